#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>

#include "core/ColorU.h"

namespace Vantiry {

enum class EnclosingType { None = 0, Brackets = 1, Parentheses = 2, Braces = 3, AngleBrackets = 4 };

namespace Internal {

enum class GeneralClassType : uint32_t {
  Unclassified = 0,
  StaticManager = 1,
  InstantiatedManager = 2,
  StaticController = 4,
  InstantiatedController = 8,
  Abstract = 64,
  Interface = 128,
  Internal = 256,
};

// The class metadata of library classes: how their log prefix is coloured in the editor.
struct VantiryClass {
  explicit VantiryClass(GeneralClassType classType) : type(classType) {}

  GeneralClassType type;
  std::optional<Color32> customColor;

  // Throws std::logic_error for a type without a colour of its own (combinations included).
  Color32 defaultLogColor() const;
};

class ObjectExtensions {
 public:
  // The class's plain name, coloured only inside the editor, then enclosed as asked.
  static std::string GetClassLogPrefix(const std::type_info& type, EnclosingType enclosing);
  template <typename T>
  static std::string GetObjectClassLogPrefix(const T& object, EnclosingType enclosing) {
    return GetClassLogPrefix(typeid(object), enclosing);
  }
  static std::string Enclose(const std::string& text, EnclosingType enclosing);
};

}  // namespace Internal
}  // namespace Vantiry
