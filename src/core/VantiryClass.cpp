/*
 * Builds the class-name prefix put before log messages. GetClassLogPrefix takes the plain type
 * name, wraps it inside the editor in a colour tag picked from the class's attribute, and passes
 * the result to Enclose. Outside the editor the attribute is not looked up at all, so the name
 * stays bare.
 */
#include "core/VantiryClass.h"

#include <stdexcept>
#include <typeindex>

#include "core/ObjectExtensions.h"
#include "core/TypeName.h"
#include "platform/base/Application.h"

namespace Vantiry::Internal {

Color32 VantiryClass::defaultLogColor() const {
  switch (type) {
    case GeneralClassType::StaticManager:
    case GeneralClassType::InstantiatedManager:
      return {0x80, 0xC7, 0x4F, 0xFF};
    case GeneralClassType::StaticController:
    case GeneralClassType::InstantiatedController:
      return {0xFF, 0xCD, 0x22, 0xFF};
    case GeneralClassType::Abstract:
    case GeneralClassType::Internal:
      return {0xA0, 0x82, 0xFF, 0xFF};
    case GeneralClassType::Interface:
      return {0xB8, 0xD7, 0xFF, 0xFF};
    // The cases match single values only, so Unclassified and a combination such as StaticManager
    // with Abstract (1 | 64 = 65) both end here.
    default:
      throw std::logic_error("VantiryClass: no default log colour for class type " +
                             std::to_string(static_cast<uint32_t>(type)));
  }
}

std::string ObjectExtensions::Enclose(const std::string& text, EnclosingType enclosing) {
  switch (enclosing) {
    case EnclosingType::Brackets: return "[" + text + "]";
    case EnclosingType::Parentheses: return "(" + text + ")";
    case EnclosingType::Braces: return "{" + text + "}";
    case EnclosingType::AngleBrackets: return "<" + text + ">";
    default: return text;
  }
}

std::string ObjectExtensions::GetClassLogPrefix(const std::type_info& type, EnclosingType enclosing) {
  std::string name = PlainTypeName(type);
  if (Engine::Application::isEditor()) {
    const auto attribute = Vantiry::ObjectExtensions::GetClassAttribute<VantiryClass>(std::type_index(type), false);
    if (attribute && attribute->type != GeneralClassType::Unclassified) {
      // The custom colour is tried first, so a combined type that has one never reaches the throw
      // in defaultLogColor.
      const Color32 color = attribute->customColor ? *attribute->customColor : attribute->defaultLogColor();
      name = "<color=#" + ColorU::ColorToHex(color) + ">" + name + "</color>";
    }
  }
  return Enclose(name, enclosing);
}

}  // namespace Vantiry::Internal
