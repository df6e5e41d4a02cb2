/*
 * Demangles a std::type_info into a readable class name, falling back to the raw name on failure.
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vantiry {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string PlainTypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // Arguments go first, since rfind could otherwise stop at a "::" inside them: "A::B<C::D>"
  // becomes "A::B", then "B".
  if (const size_t open = name.find('<'); open != std::string::npos) name.erase(open);
  if (const size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace Vantiry
