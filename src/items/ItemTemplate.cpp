/*
 * Finds the first component of type "Skill" in a template's JSON description and fills a fresh
 * Skill from its fields through the same Reflect method the class defines for loading. The caller
 * owns the result.
 */
#include "items/ItemTemplate.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "units/Skill.h"

std::unique_ptr<Skill> ItemTemplate::ReadSkill(const Engine::Template& itemTemplate) {
  const Engine::Json& root = itemTemplate.description();
  const auto components = root.find("components");
  if (components != root.end() && components->is_array()) {
    for (const Engine::Json& component : *components) {
      if (component.value("type", std::string()) != "Skill") continue;
      auto skill = std::make_unique<Skill>();
      // Stands in for a missing "fields" entry; being static, it outlives the reader that refers
      // to it.
      static const Engine::Json kNoFields = Engine::Json::object();
      const auto fields = component.find("fields");
      Engine::Reflector reader(fields != component.end() ? *fields : kNoFields, nullptr);
      skill->Reflect(reader);
      return skill;
    }
  }
  Engine::Debug::LogWarning("The item template \"" + itemTemplate.path() + "\" has no Skill on its root", "ItemTemplate");
  return nullptr;
}
