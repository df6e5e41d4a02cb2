#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ClassAttributes.h"
#include "platform/engine/Reflector.h"

namespace Vantiry {

class ObjectExtensions {
 public:
  // The first attribute of type A attached to the class (its bases too when `inherited`).
  template <typename A>
  static std::optional<A> GetClassAttribute(std::type_index type, bool inherited) {
    const auto all = GetClassAttributes<A>(type, inherited);
    if (all.empty()) return std::nullopt;
    return all.front();
  }

  template <typename A>
  static std::vector<A> GetClassAttributes(std::type_index type, bool inherited) {
    std::vector<A> found;
    for (std::optional<std::type_index> at = type; at; at = inherited ? ClassAttributes::BaseOf(*at) : std::nullopt) {
      for (const std::any& attribute : ClassAttributes::Of(*at)) {
        if (const A* match = std::any_cast<A>(&attribute)) found.push_back(*match);
      }
    }
    return found;
  }

  // A deep copy of a record made by writing it out and reading it back; a failure of either
  // step reaches the caller.
  template <typename T>
  static T DeepClone(const T& original) {
    T copy{};
    CopyThroughFile([&](Engine::Reflector& writer) { const_cast<T&>(original).Reflect(writer); },
                    [&](Engine::Reflector& reader) { copy.Reflect(reader); });
    return copy;
  }

 private:
  // Writes a record with `write` and reads what was written with `read`; a failed read throws.
  static void CopyThroughFile(const std::function<void(Engine::Reflector&)>& write,
                              const std::function<void(Engine::Reflector&)>& read);
};

}  // namespace Vantiry
