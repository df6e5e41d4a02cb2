#pragma once

#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "support/GameFixture.h"
#include "units/Skill.h"

namespace Engine {
class GameObject;
}
class AttributesController;
class ItemManager;

// A match's item slots without the HUD: the player's hero (a blue Ravager, the controlled one) in
// an input control, a game configuration listing the given item templates, a fresh save, and the
// slot manager set up. Physics runs, so the items' areas find the units in them.
class ItemsFixture : public GameFixture {
 protected:
  void AddSubsystems(Engine::EngineLoop& loop) override;
  void SetUp() override;

  // The configuration lists `templates` ("ItemsV2/06_id08_MinorHealingPotion") in that order.
  void ListTemplates(const std::vector<std::string>& templates);
  // Loadout places 0 to 2 and a stock for every listed item, then the slots load them.
  void Load(const std::vector<int>& loadout, int stock);
  // A red minion at `at` with `hitPoints`; awakened.
  AttributesController* PlaceEnemy(Engine::Vector3 at, int hitPoints = 300);
  // The item object of slot `slot` and its script.
  Skill* item(int slot) const;
  template <typename Script>
  Script* script(int slot) const;
  static int Saved(const std::string& key);

  AttributesController* hero_ = nullptr;
  ItemManager* slots_ = nullptr;
  std::vector<std::string> templates_;
};

template <typename Script>
Script* ItemsFixture::script(int slot) const {
  Skill* found = item(slot);
  return found ? found->template GetComponent<Script>() : nullptr;
}
