#pragma once

#include <any>
#include <optional>
#include <typeindex>
#include <vector>

namespace Vantiry {

// Metadata attached to classes (C++ has no class attributes): any value per class, plus the
// base class, so that inherited look-ups can walk up.
class ClassAttributes {
 public:
  // One value of each kind per class: attaching a second of the same kind replaces the first, so
  // describing the classes again changes nothing.
  static void Attach(std::type_index type, std::any attribute);
  static void SetBase(std::type_index type, std::type_index base);
  static const std::vector<std::any>& Of(std::type_index type);
  static std::optional<std::type_index> BaseOf(std::type_index type);
};

}  // namespace Vantiry
