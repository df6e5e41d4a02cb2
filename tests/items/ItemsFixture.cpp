/*
 * Builds the smallest match in which item slots work: a fresh profile, a controlled blue hero, an
 * input controller that lists it, and an initialized slot manager. A test then calls ListTemplates
 * to publish the configuration and Load to write the save and start the slots. That order matters
 * because Load takes its stock keys from the listed templates.
 */
#include "ItemsFixture.h"

#include <memory>

#include "config/GameConfig.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/InputController.h"
#include "items/ItemManager.h"
#include "items/ItemTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "support/TestMinion.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/UnitTypes.h"

void ItemsFixture::AddSubsystems(Engine::EngineLoop& loop) {
  loop.AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
}

void ItemsFixture::SetUp() {
  GameFixture::SetUp();
  Profile::Create();
  hero_ = SpawnUnit("Heroes/01Orc", "", {});
  // A fatal failure in SetUp makes the test framework skip the test body, so tests can use hero_
  // without checking it.
  ASSERT_NE(hero_, nullptr);
  hero_->characterType = CharacterType::Hero;
  hero_->heroSlot = 1;
  hero_->isPlayer = true;
  hero_->AwakeCharacter();
  hero_->SetLayers("BlueSide");
  auto* input = Engine::GameObject::Create("InputController")->AddComponent<InputController>();
  input->myHeroes = {hero_};
  slots_ = Engine::GameObject::Create("ItemManager")->AddComponent<ItemManager>();
  slots_->AwakeMe();
  slots_->Initialize();
  slots_->playerHero = hero_;
  Frames(2);
}

void ItemsFixture::ListTemplates(const std::vector<std::string>& templates) {
  // Kept for Load, which goes through the same paths to write the stocks.
  templates_ = templates;
  auto* config = Engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
  for (const std::string& path : templates) {
    config->ItemsV2.emplace_back(Engine::Resources::LoadTemplate(path));
    EXPECT_TRUE(config->ItemsV2.back()) << "no item template " << path;
  }
  GameConfig::SetInstance(config);
}

void ItemsFixture::Load(const std::vector<int>& loadout, int stock) {
  Profile* profile = Profile::instance();
  for (size_t place = 0; place < loadout.size(); ++place) {
    // Only the places given are written: a loadout of one entry sets place 0 and leaves the others
    // as the new profile has them.
    profile->Save(SaveKey::PLAYER_TAKEN_ITEM_PREFIX + std::to_string(place), loadout[place], true);
  }
  for (const std::string& path : templates_) {
    // The stock key is built from the name stored in the template's skill data, not from its path.
    // A template without readable skill data gets no stock.
    auto fields = ItemTemplate::ReadSkill(*Engine::Resources::LoadTemplate(path));
    if (fields) profile->Save(SaveKey::ITEMV2_QUANTITY_PREFIX + fields->sName, stock, true);
  }
  // Started last, so the loadout and stocks are already saved when the slots load them.
  slots_->StartMe();
  Frames(2);
}

AttributesController* ItemsFixture::PlaceEnemy(Engine::Vector3 at, int hitPoints) {
  return TestSupport::PlaceRedMinion(at, hitPoints);
}

Skill* ItemsFixture::item(int slot) const {
  // Gives null past the last slot, which script() passes on as null.
  return slot < static_cast<int>(slots_->lstItens.size()) ? slots_->lstItens[slot].get() : nullptr;
}

int ItemsFixture::Saved(const std::string& key) { return Profile::instance()->RestoreInt(key); }
