#include "selection/HeroModelBuilder.h"

#include <map>
#include <set>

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

// Renderers of the rig below `object` (at `at`) switched on when the basic skin lists them, off otherwise.
void ShowSkin(Engine::Json& object, const std::string& at, const std::set<std::string>& shown) {
  const std::string here = at + "/" + object.value("name", std::string());
  if (object.contains("components") && object["components"].is_array())
    for (Engine::Json& component : object["components"])
      if (component.value("type", std::string()).ends_with("Renderer")) component["enabled"] = shown.contains(here);
  if (object.contains("children") && object["children"].is_array())
    for (Engine::Json& child : object["children"]) ShowSkin(child, here, shown);
}

// The skin object as the altar shows it: the basic skin's renderers switched on, the others off.
Engine::Json SkinObject(const Engine::Json& skin, bool shown) {
  Engine::Json copy = skin;
  if (copy.contains("components") && copy["components"].is_array())
    for (Engine::Json& component : copy["components"])
      if (component.value("type", std::string()).ends_with("Renderer")) component["enabled"] = shown;
  return copy;
}

// The model of a unit whose body hangs on a rig: the rig and the clips of "Graphics", and the skins
// of the unit's "Skins" with their renderers' paths moved from the unit's "Graphics" to the model.
Engine::Json RigModel(const Engine::Json& unit, const Engine::Json& graphics, const std::string& root) {
  const std::string unitGraphics = root + "/Graphics/";
  std::set<std::string> shown;
  Engine::Json skins = Engine::Json::array();
  if (const Engine::Json* list = ChildNamed(unit, "Skins")) {
    for (const Engine::Json& skin : list->value("children", Engine::Json::array())) {
      Engine::Json renderers = Engine::Json::array();
      for (const Engine::Json& component : skin.value("components", Engine::Json::array())) {
        if (component.value("type", std::string()) != "SkinAttributes") continue;
        const Engine::Json fields = component.value("fields", Engine::Json::object());
        for (const Engine::Json& ref : fields.value("skinRenders", Engine::Json::array())) {
          std::string at = ref.is_object() ? ref.value("path", std::string()) : std::string();
          if (!at.starts_with(unitGraphics)) continue;
          at = root + "/" + at.substr(unitGraphics.size());
          if (skins.empty()) shown.insert(at);
          renderers.push_back({{"path", at}});
        }
      }
      skins.push_back({{"renderers", std::move(renderers)}});
    }
  }
  Engine::Json rig = *ChildNamed(graphics, "Rig");
  ShowSkin(rig, root, shown);
  Engine::Json components = Engine::Json::array();
  for (const Engine::Json& component : graphics.value("components", Engine::Json::array()))
    if (component.value("type", std::string()) == "Animation") components.push_back(component);
  components.push_back({{"type", "HeroModelSkin"}, {"fields", {{"m_skins", std::move(skins)}}}});
  return {{"name", root}, {"components", std::move(components)}, {"children", Engine::Json::array({std::move(rig)})}};
}

// Only the unit's description is read: the menu builds none of its play (skills, brain, bars), so
// neither is loaded nor checked here; a match loads the unit whole.
TemplatePtr Build(const std::string& path) {
  const Engine::Json unit = Engine::Resources::LoadDescription(path);
  if (unit.is_discarded()) {
    Engine::Debug::LogWarning("no unit template " + path + " for an altar model", kLogContext);
    return nullptr;
  }
  // A template's name, as Template::name() gives it: its own, else its file's.
  const std::string name = unit.value("name", path.substr(path.find_last_of('/') + 1));
  const Engine::Json* graphics = ChildNamed(unit, "Graphics");
  if (graphics && ChildNamed(*graphics, "Rig"))
    return std::make_shared<const Engine::Template>(path + "#altar", RigModel(unit, *graphics, name));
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
  Engine::Json model = {{"name", name},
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
