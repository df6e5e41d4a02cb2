#include <cmath>
#include <string>

#include "ItemsFixture.h"
#include "items/ItemAreaBuff.h"
#include "items/ItemBlackHole.h"
#include "items/ItemConcussionBomb.h"
#include "items/ItemEarthquake.h"
#include "items/ItemManager.h"
#include "items/ItemTeleport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

namespace {

// Arms slot 0 on the hero at `aim` and starts its script as the hero's graph would.
template <typename Script>
Script* Fire(ItemsFixture& fixture, ItemManager& slots, AttributesController& hero, Engine::Vector3 aim) {
  Skill* item = slots.lstItens.front().get();
  item->SetHero(hero.gameObject());
  item->UseItem(ItemManager::kPlayerTeam, 0, hero.gameObject());
  if (item->skillPosition) item->skillPosition->tmpLocation = aim;
  auto* script = item->GetComponent<Script>();
  script->ActivateSkill(0);
  return script;
}

float Distance(const AttributesController* unit, Engine::Vector3 from) {
  return Engine::Vector3::Distance(unit->transform()->position(), from);
}

class ItemScriptsTest : public ItemsFixture {};

TEST_F(ItemScriptsTest, TheBombKnocksEnemiesInsideItsRadiusOutward) {
  ListTemplates({"ItemsV2/20_id19_ConcussionBomb1"});
  Load({19}, 3);
  const Engine::Vector3 blast{10, 0, 0};
  AttributesController* near = PlaceEnemy({11, 0, 0});
  Frames(2);
  Fire<ItemConcussionBomb>(*this, *slots_, *hero_, blast);
  EXPECT_NEAR(slots_->cooldownLst[0], 1.45f, 1e-4f);
  Seconds(1.2f);
  // Radius 3 (scale 6, sphere 0.5): 1 from the centre is pushed (3 - 1) x 0.9 = 1.8 out.
  EXPECT_NEAR(Distance(near, blast), 2.8f, 0.05f);
  EXPECT_LT(near->hpCurrent, 300);
  Seconds(0.1f);
  EXPECT_EQ(slots_->lstItens.front()->transform()->position(), ItemScript::kParking);
}

TEST_F(ItemScriptsTest, TheEarthquakeHitsEveryEnemyOfTheMapOncePerSecondThenResets) {
  ListTemplates({"ItemsV2/22_id21_EarthquakeLevel1"});
  Load({21}, 3);
  AttributesController* far = PlaceEnemy({60, 0, 40});
  AttributesController* other = PlaceEnemy({-50, 0, -30});
  Frames(2);
  auto* quake = Fire<ItemEarthquake>(*this, *slots_, *hero_, {});
  // Interval 1 and five more passes: cooldown 5 + 1.5.
  EXPECT_NEAR(slots_->cooldownLst[0], 6.5f, 1e-4f);
  Seconds(0.3f);
  EXPECT_EQ(far->hpCurrent, 295);
  Seconds(5.2f);
  EXPECT_EQ(far->hpCurrent, 270);
  EXPECT_EQ(other->hpCurrent, 270);
  EXPECT_FALSE(quake->isUsed);
  EXPECT_EQ(hero_->hpCurrent, hero_->hpMax);
}

TEST_F(ItemScriptsTest, TheBlackHolePullsEnemiesToItsCentreAndHitsThemSixTimes) {
  ListTemplates({"Test/Items/BlackHole"});
  Load({207}, 3);
  const Engine::Vector3 centre{10, 0, 0};
  AttributesController* pulled = PlaceEnemy({12, 0, 0});
  Frames(2);
  auto* hole = Fire<ItemBlackHole>(*this, *slots_, *hero_, centre);
  EXPECT_NEAR(slots_->cooldownLst[0], 2.95f, 1e-4f);
  Seconds(2.45f);
  EXPECT_FALSE(hole->isUsed);
  Seconds(0.4f);
  EXPECT_NEAR(Distance(pulled, centre), 0.0f, 0.05f);
  // Taken by the pass and hit by it, then by five applications: 6 x 10.
  EXPECT_EQ(pulled->hpCurrent, 240);
}

TEST_F(ItemScriptsTest, AnAimedTeleportLandsAtHeightZeroAndEndsTheInvincibilityItGave) {
  ListTemplates({"ItemsV2/18_id17_TeleportEngine"});
  Load({17}, 3);
  auto* teleport = Fire<ItemTeleport>(*this, *slots_, *hero_, {6, 3, 2});
  EXPECT_TRUE(hero_->isInvincible);
  // Charge 5 s, glide 0.25 s, 0.5 s after it: cooldown 5.85.
  EXPECT_NEAR(slots_->cooldownLst[0], 5.85f, 1e-4f);
  Seconds(5.4f);
  const Engine::Vector3 at = hero_->transform()->position();
  EXPECT_NEAR(at.x, 6.0f, 1e-3f);
  EXPECT_NEAR(at.y, 0.0f, 0.05f);
  EXPECT_NEAR(at.z, 2.0f, 1e-3f);
  EXPECT_FALSE(hero_->isInvincible);
  EXPECT_TRUE(teleport->isUsed);
}

TEST_F(ItemScriptsTest, ATeleportResetWhileChargingGivesBackTheInvincibilityItAdded) {
  ListTemplates({"ItemsV2/18_id17_TeleportEngine"});
  Load({17}, 3);
  for (const bool before : {false, true}) {
    hero_->isInvincible = before;
    auto* teleport = Fire<ItemTeleport>(*this, *slots_, *hero_, {6, 0, 0});
    Seconds(0.5f);
    teleport->ResetScript();
    Seconds(6.0f);
    EXPECT_EQ(hero_->isInvincible, before) << "invincible before the use: " << before;
    slots_->cooldownLst[0] = 0;
  }
}

TEST_F(ItemScriptsTest, ALastingAreaHandsItsPoolOutInACycleAndFreesOnlyUnheldVisuals) {
  ListTemplates({"ItemsV2/09_id06_SymbolOfCaution"});
  Load({6}, 3);
  auto* aura = Fire<ItemAreaBuff>(*this, *slots_, *hero_, {});
  aura->FXTargets.resize(2);
  std::vector<Engine::Transform*> units;
  for (const char* name : {"A", "B", "C"}) {
    auto* unit = Engine::GameObject::Create(name);
    unit->SetLayer(hero_->gameObject()->layer());
    units.push_back(unit->transform());
    aura->SetTarget(unit->transform());
  }
  Engine::GameObject* first = aura->FXTargets[0].get();
  Engine::GameObject* second = aura->FXTargets[1].get();
  EXPECT_EQ(first->transform()->parent(), units[2]);
  EXPECT_EQ(second->transform()->parent(), units[1]);
  aura->UnsetTarget(units[0]);
  EXPECT_EQ(first->transform()->parent(), units[2]);
  EXPECT_EQ(second->transform()->parent(), units[1]);
  aura->UnsetTarget(units[1]);
  EXPECT_EQ(second->transform()->parent(), aura->transform());
  EXPECT_EQ(second->transform()->position(), ItemAreaScript::kDisposePosition);
  EXPECT_EQ(first->transform()->parent(), units[2]);
}

}  // namespace
