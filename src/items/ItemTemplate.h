#pragma once

#include <memory>
#include <vector>

namespace Engine {
class Template;
}
class Skill;

// What an item template says of its item without making its object: the fields of the `Skill` on
// the template's root, read from the file as an unattached copy. The slots match loadout ids and
// the menus list the catalogue with it.
class ItemTemplate {
 public:
  // Null, with a log line naming the template, when the template has no `Skill` on its root.
  static std::unique_ptr<Skill> ReadSkill(const Engine::Template& itemTemplate);
};
