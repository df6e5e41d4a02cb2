#include "selection/HeroModelBuilder.h"

#include <map>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Resources.h"

namespace {

constexpr const char* kLogContext = "HeroModelAltar";

using TemplatePtr = std::shared_ptr<const Engine::Template>;

std::map<std::string, TemplatePtr>& Cache() {
  static std::map<std::string, TemplatePtr> cache;
  return cache;
}

const Engine::Json* ChildNamed(const Engine::Json& object, const std::string& name) {
  const auto children = object.find("children");
  if (children == object.end() || !children->is_array()) return nullptr;
  for (const Engine::Json& child : *children)
    if (child.is_object() && child.value("name", std::string()) == name) return &child;
  return nullptr;
}

// The skin object as the altar shows it: the basic skin's renderers switched on, the others off.
Engine::Json SkinObject(const Engine::Json& skin, bool shown) {
  Engine::Json copy = skin;
  if (copy.contains("components") && copy["components"].is_array())
    for (Engine::Json& component : copy["components"])
      if (component.value("type", std::string()).ends_with("Renderer")) component["enabled"] = shown;
  return copy;
}

TemplatePtr Build(const std::string& path) {
  const TemplatePtr unit = Engine::Resources::LoadTemplate(path);
  if (!unit) {
    Engine::Debug::LogWarning("no unit template " + path + " for an altar model", kLogContext);
    return nullptr;
  }
  const Engine::Json* graphics = ChildNamed(unit->description(), "Graphics");
  Engine::Json children = Engine::Json::array();
  for (int k = 0; graphics; ++k) {
    const Engine::Json* skin = ChildNamed(*graphics, "Skin" + std::to_string(k));
    if (!skin) break;
    children.push_back(SkinObject(*skin, k == 0));
  }
  if (children.empty()) {
    Engine::Debug::LogWarning("the unit template " + path + " has no skin meshes for an altar model", kLogContext);
    return nullptr;
  }
  Engine::Json model = {{"name", unit->name()},
                        {"components", Engine::Json::array({{{"type", "HeroModelSkin"}}})},
                        {"children", std::move(children)}};
  return std::make_shared<const Engine::Template>(path + "#altar", std::move(model));
}

}  // namespace

TemplatePtr HeroModelBuilder::ModelOf(const std::string& unitTemplatePath) {
  auto [it, added] = Cache().try_emplace(unitTemplatePath);
  if (added) it->second = Build(unitTemplatePath);
  return it->second;
}

void HeroModelBuilder::Clear() { Cache().clear(); }
