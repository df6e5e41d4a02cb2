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
  static void Attach(std::type_index type, std::any attribute);
  static void SetBase(std::type_index type, std::type_index base);
  static const std::vector<std::any>& Of(std::type_index type);
  static std::optional<std::type_index> BaseOf(std::type_index type);
};

}  // namespace Vantiry
