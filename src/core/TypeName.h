#pragma once

#include <string>
#include <typeinfo>

namespace Vantiry {

// A class's plain name, as the library's log lines show it: no namespaces and no template
// arguments ("Vantiry::Singleton<Foo>" reads "Singleton").
std::string PlainTypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
  return PlainTypeName(typeid(T));
}

// The full name with namespaces ("Vantiry::Game::GameTimer").
std::string FullTypeName(const std::type_info& type);

}  // namespace Vantiry
