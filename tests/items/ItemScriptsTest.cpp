/*
 * Fires single item scripts and checks their effects just before and just after the moments they
 * are due. Fire arms the item in slot 0, sets its aim and activates its script without going
 * through the slot manager's own UseItem. FireNow does the same and restarts the clock that Until
 * measures from, so times given to Until are absolute and must rise within a test. Tests that call
 * Fire directly use Seconds, which adds to the time already played.
 */
#include <cmath>
#include <string>

#include "ItemsFixture.h"
#include "items/ItemAreaBuff.h"
#include "items/ItemBlackHole.h"
#include "items/ItemConcussionBomb.h"
#include "items/ItemConcussionBombHeroBuff.h"
#include "items/ItemEarthquake.h"
#include "items/ItemEntangle.h"
#include "items/ItemHealth.h"
#include "items/ItemHealthAndBuff.h"
#include "items/ItemHeroBuff.h"
#include "items/ItemManager.h"
#include "items/ItemTeleport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/ParticleSystem.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

namespace {

// Arms slot 0 on the hero at `aim` and starts its script as the hero's graph would.
template <typename Script>
Script* Fire(ItemsFixture& fixture, ItemManager& slots, AttributesController& hero, Engine::Vector3 aim) {
  // At least one item must be loaded first, since front() on an empty list is undefined behaviour,
  // and its template must carry a Script component.
  Skill* item = slots.lstItens.front().get();
  item->SetHero(hero.gameObject());
  item->UseItem(ItemManager::kPlayerTeam, 0, hero.gameObject());
  // The aim is written after the use and before the activation, so the script starts with it in
  // place. An item without a skillPosition ignores it.
  if (item->skillPosition) item->skillPosition->tmpLocation = aim;
  auto* script = item->GetComponent<Script>();
  script->ActivateSkill(0);
  return script;
}

float Distance(const AttributesController* unit, Engine::Vector3 from) {
  return Engine::Vector3::Distance(unit->transform()->position(), from);
}

class ItemScriptsTest : public ItemsFixture {
 protected:
  // Plays on to `at` seconds after the use FireNow started.
  void Until(float at) {
    // Plays only the difference: Until(0.15f) followed by Until(0.25f) advances 0.1 s the second
    // time.
    Seconds(at - elapsed_);
    elapsed_ = at;
  }
  template <typename Script>
  Script* FireNow(Engine::Vector3 aim = {}) {
    elapsed_ = 0;
    return Fire<Script>(*this, *slots_, *hero_, aim);
  }
  bool parked() const { return item(0)->transform()->position() == ItemScript::kParking; }

  float elapsed_ = 0;
};

TEST_F(ItemScriptsTest, AHealHealsAtTwoTenthsParksAfterItsTimeAndFreesTheSlotAtOneSecond) {
  ListTemplates({"Test/Items/Health"});
  Load({201}, 3);
  // With 50 points missing, the heal of 40 stays below the cap and shows in full.
  hero_->hpCurrent = hero_->hpMax - 50;
  const int before = hero_->hpCurrent;
  FireNow<ItemHealth>();
  Until(0.15f);
  EXPECT_EQ(hero_->hpCurrent, before);
  Until(0.25f);
  EXPECT_EQ(hero_->hpCurrent, before + 40);
  // T 0.5 after the pass at 0.2.
  Until(0.65f);
  EXPECT_FALSE(parked());
  Until(0.75f);
  EXPECT_TRUE(parked());
  // Parking the item and freeing its slot are separate steps: the item is away by 0.75 s, but the
  // slot stays in use until 1 s.
  EXPECT_TRUE(slots_->isUsingItemIndex(0));
  Until(1.05f);
  EXPECT_FALSE(slots_->isUsingItemIndex(0));
  // Still one heal of 40, so nothing was added between the first pass and the release of the slot.
  EXPECT_EQ(hero_->hpCurrent, before + 40);
}

TEST_F(ItemScriptsTest, AHealAndBuffActsAfterItsDelayAndEndsAfterItsTime) {
  ListTemplates({"Test/Items/HealthAndBuff"});
  Load({202}, 3);
  hero_->hpCurrent = hero_->hpMax - 50;
  const int before = hero_->hpCurrent;
  auto* use = FireNow<ItemHealthAndBuff>();
  Until(0.2f);
  EXPECT_EQ(hero_->hpCurrent, before);
  EXPECT_EQ(hero_->armorBuff, 0);
  Until(0.3f);
  EXPECT_EQ(hero_->hpCurrent, before + 30);
  EXPECT_EQ(hero_->armorBuff, 3);
  // Delay 0.25 + T 2: the use ends at 2.25, the slot is free at 2.35.
  Until(2.2f);
  EXPECT_TRUE(use->isUsed);
  Until(2.3f);
  EXPECT_FALSE(use->isUsed);
  EXPECT_TRUE(parked());
  EXPECT_TRUE(slots_->isUsingItemIndex(0));
  Until(2.4f);
  EXPECT_FALSE(slots_->isUsingItemIndex(0));
}

TEST_F(ItemScriptsTest, AHeroBuffLastsFromTwoTenthsForItsTime) {
  ListTemplates({"ItemsV2/04_id02_FineWeapon"});
  Load({2}, 3);
  // Set on the loaded item before it fires. The buff begins at 0.2 s, so 5 s more ends it at 5.2
  // s, between the checks at 5.15 and 5.25.
  script<ItemHeroBuff>(0)->timeToFinish = 5;
  FireNow<ItemHeroBuff>();
  Until(0.15f);
  EXPECT_EQ(hero_->damageBuff, 0);
  Until(0.25f);
  EXPECT_EQ(hero_->damageBuff, 3);
  Until(5.15f);
  EXPECT_EQ(hero_->damageBuff, 3);
  Until(5.25f);
  EXPECT_EQ(hero_->damageBuff, 0);
  EXPECT_TRUE(parked());
  EXPECT_TRUE(slots_->isUsingItemIndex(0));
  Until(5.4f);
  EXPECT_FALSE(slots_->isUsingItemIndex(0));
}

TEST_F(ItemScriptsTest, AnEntangleRootsWhatStandsInItAndWhatEntersOnceUntilItCloses) {
  ListTemplates({"Test/Items/Entangle"});
  Load({206}, 3);
  const Engine::Vector3 aim{10, 0, 0};
  AttributesController* standing = PlaceEnemy(aim);
  // Starts 20 units from the aim, outside the area, so that it can walk in while the area is open.
  AttributesController* walker = PlaceEnemy({30, 0, 0});
  Frames(2);
  auto* entangle = FireNow<ItemEntangle>(aim);
  EXPECT_NEAR(slots_->cooldownLst[0], 3.45f, 1e-4f);
  Until(0.15f);
  EXPECT_EQ(standing->hpCurrent, 300);
  Until(0.25f);
  EXPECT_LT(standing->hpCurrent, 300);
  const int rooted = standing->hpCurrent;
  // Entering the open area roots once; leaving and coming back does nothing more.
  for (const float x : {10.0f, 30.0f, 10.0f}) {
    // Three moves of 0.3 s take the clock from 0.25 to 1.15 s, well before the area closes, so the
    // second entry still meets an open area.
    walker->transform()->SetPosition({x, 0, 0});
    Until(elapsed_ + 0.3f);
  }
  // Both enemies began with 300 points, so equal values mean the walker took the same single hit
  // as the one standing inside.
  EXPECT_EQ(walker->hpCurrent, rooted);
  EXPECT_TRUE(entangle->isUsed);
  Until(3.25f);
  EXPECT_FALSE(entangle->isUsed);
  EXPECT_EQ(item(0)->transform()->position(), ItemEntangle::kDisposePosition);
  EXPECT_EQ(standing->hpCurrent, rooted);
}

TEST_F(ItemScriptsTest, TheHeroBuffBombBuffsAHeldPlaceUntilItIsOffAndStillBlasts) {
  ListTemplates({"Test/Items/BombPassive"});
  Load({205}, 3);
  auto* bomb = script<ItemConcussionBombHeroBuff>(0);
  bomb->ActivatePassive(0);
  bomb->ActivatePassive(0);
  // Two activations for the same place give 2 and not 4: a place that already holds the buff is
  // not buffed again.
  EXPECT_EQ(hero_->damageBuff, 2);
  // No hero in place 1: nothing.
  bomb->ActivatePassive(1);
  bomb->DeactivatePassive(0);
  EXPECT_EQ(hero_->damageBuff, 0);
  // Switched on again so that the blast below happens while the buff is held. The last check shows
  // that firing the bomb does not take the buff away.
  bomb->ActivatePassive(0);
  EXPECT_EQ(hero_->damageBuff, 2);

  const Engine::Vector3 blast{10, 0, 0};
  AttributesController* near = PlaceEnemy({11, 0, 0});
  Frames(2);
  FireNow<ItemConcussionBombHeroBuff>(blast);
  EXPECT_NEAR(slots_->cooldownLst[0], 1.45f, 1e-4f);
  Until(0.2f);
  EXPECT_EQ(near->hpCurrent, 300);
  Until(1.2f);
  EXPECT_LT(near->hpCurrent, 300);
  // The enemy stood 1 unit from the blast, so a distance above 2 means it was pushed outward by
  // more than 1.
  EXPECT_GT(Distance(near, blast), 2.0f);
  EXPECT_EQ(hero_->damageBuff, 2);
}

TEST_F(ItemScriptsTest, TheBombKnocksEnemiesInsideItsRadiusOutward) {
  ListTemplates({"ItemsV2/20_id19_ConcussionBomb1"});
  Load({19}, 3);
  const Engine::Vector3 blast{10, 0, 0};
  AttributesController* near = PlaceEnemy({11, 0, 0});
  Frames(2);
  Fire<ItemConcussionBomb>(*this, *slots_, *hero_, blast);
  EXPECT_NEAR(slots_->cooldownLst[0], 1.45f, 1e-4f);
  // The blast shows where it lands: its effect object was switched off by its own controller.
  Seconds(0.3f);
  Engine::Transform* explosion = slots_->lstItens.front()->transform()->Find("Explosion");
  ASSERT_NE(explosion, nullptr);
  EXPECT_TRUE(explosion->gameObject()->activeInHierarchy());
  auto* particles = explosion->GetComponent<Engine::ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  EXPECT_GT(particles->particleCount(), 0);
  EXPECT_NEAR(Engine::Vector3::Distance(explosion->position(), blast), 0.0f, 1e-3f);
  Seconds(0.9f);
  // Radius 3 (scale 6, sphere 0.5): 1 from the centre is pushed (3 - 1) x 0.9 = 1.8 out.
  EXPECT_NEAR(Distance(near, blast), 2.8f, 0.05f);
  EXPECT_LT(near->hpCurrent, 300);
  // Brings the total to 1.3 s after the use, by which time the bomb is back at its parking place.
  Seconds(0.1f);
  EXPECT_EQ(slots_->lstItens.front()->transform()->position(), ItemScript::kParking);
}

TEST_F(ItemScriptsTest, TheEarthquakeHitsEveryEnemyOfTheMapOncePerSecondThenResets) {
  ListTemplates({"ItemsV2/22_id21_EarthquakeLevel1"});
  Load({21}, 3);
  // The two enemies stand on opposite sides of the origin, about 72 and 58 units away, so a hit on
  // both cannot come from a small area around the aim.
  AttributesController* far = PlaceEnemy({60, 0, 40});
  AttributesController* other = PlaceEnemy({-50, 0, -30});
  Frames(2);
  auto* quake = Fire<ItemEarthquake>(*this, *slots_, *hero_, {});
  // Interval 1 and five more passes: cooldown 5 + 1.5.
  EXPECT_NEAR(slots_->cooldownLst[0], 6.5f, 1e-4f);
  Seconds(0.3f);
  // The first pass takes 5 points by 0.3 s. Five more passes, one second apart, bring the total to
  // 30, which gives the 270 read at 5.5 s.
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
  // Begins 2 units from the centre, so the near-zero distance checked later can only come from the
  // pull.
  AttributesController* pulled = PlaceEnemy({12, 0, 0});
  Frames(2);
  auto* hole = Fire<ItemBlackHole>(*this, *slots_, *hero_, centre);
  EXPECT_NEAR(slots_->cooldownLst[0], 2.95f, 1e-4f);
  Seconds(2.45f);
  // The script has already finished by 2.45 s. Position and hit points are read 0.4 s later.
  EXPECT_FALSE(hole->isUsed);
  Seconds(0.4f);
  EXPECT_NEAR(Distance(pulled, centre), 0.0f, 0.05f);
  // Taken by the pass and hit by it, then by five applications: 6 x 10.
  EXPECT_EQ(pulled->hpCurrent, 240);
}

TEST_F(ItemScriptsTest, AnAimedTeleportLandsAtHeightZeroAndEndsTheInvincibilityItGave) {
  ListTemplates({"ItemsV2/18_id17_TeleportEngine"});
  Load({17}, 3);
  // The aim has height 3, while the landing is expected at height 0: only x and z are taken from
  // it.
  auto* teleport = Fire<ItemTeleport>(*this, *slots_, *hero_, {6, 3, 2});
  EXPECT_TRUE(hero_->isInvincible);
  // Charge 5 s, glide 0.25 s, 0.5 s after it: cooldown 5.85.
  EXPECT_NEAR(slots_->cooldownLst[0], 5.85f, 1e-4f);
  // 5.4 s falls after the landing at 5 + 0.25 = 5.25 s and before the end at 5.75 s, so the hero
  // is already vulnerable while the script still counts as used.
  Seconds(5.4f);
  const Engine::Vector3 at = hero_->transform()->position();
  EXPECT_NEAR(at.x, 6.0f, 1e-3f);
  EXPECT_NEAR(at.y, 0.0f, 0.05f);
  EXPECT_NEAR(at.z, 2.0f, 1e-3f);
  EXPECT_FALSE(hero_->isInvincible);
  EXPECT_TRUE(teleport->isUsed);
}

// Its flashes are effect objects switched off until the teleport shows them: where it leaves, then
// where it lands.
TEST_F(ItemScriptsTest, ATeleportShowsItsFlashAtBothEnds) {
  ListTemplates({"ItemsV2/18_id17_TeleportEngine"});
  Load({17}, 3);
  auto* teleport = Fire<ItemTeleport>(*this, *slots_, *hero_, {6, 0, 0});
  ASSERT_TRUE(teleport->FX1 && teleport->FX2);
  // Checked as off first, so the wait below proves that the landing flash was switched on during
  // this use.
  EXPECT_FALSE(teleport->FX2->activeInHierarchy());
  EXPECT_TRUE(FramesUntil([&] { return teleport->FX1->activeInHierarchy(); }, 60 * 6));
  EXPECT_TRUE(FramesUntil([&] { return teleport->FX2->activeInHierarchy(); }, 60 * 6));
}

TEST_F(ItemScriptsTest, ATeleportResetWhileChargingGivesBackTheInvincibilityItAdded) {
  ListTemplates({"ItemsV2/18_id17_TeleportEngine"});
  Load({17}, 3);
  // Both starting values are needed: with false the reset must remove the invincibility the
  // teleport gave, and with true it must leave what the hero already had.
  for (const bool before : {false, true}) {
    hero_->isInvincible = before;
    auto* teleport = Fire<ItemTeleport>(*this, *slots_, *hero_, {6, 0, 0});
    Seconds(0.5f);
    teleport->ResetScript();
    // Runs past the full 5.85 s of an uninterrupted use, so a step still pending after the reset
    // would have had time to change the flag.
    Seconds(6.0f);
    EXPECT_EQ(hero_->isInvincible, before) << "invincible before the use: " << before;
    // Clears the cooldown left by this round, so the next one starts from zero.
    slots_->cooldownLst[0] = 0;
  }
}

TEST_F(ItemScriptsTest, ALastingAreaHandsItsPoolOutInACycleAndFreesOnlyUnheldVisuals) {
  ListTemplates({"ItemsV2/09_id06_SymbolOfCaution"});
  Load({6}, 3);
  auto* aura = Fire<ItemAreaBuff>(*this, *slots_, *hero_, {});
  // Two visuals for three units force the pool to wrap: A takes the first, B the second, and C
  // takes the first away from A.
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
  // A no longer holds a visual, so dropping it must not pull the first one off C.
  aura->UnsetTarget(units[0]);
  EXPECT_EQ(first->transform()->parent(), units[2]);
  EXPECT_EQ(second->transform()->parent(), units[1]);
  // B still holds the second visual, so this one does go back under the aura and to the disposal
  // position.
  aura->UnsetTarget(units[1]);
  EXPECT_EQ(second->transform()->parent(), aura->transform());
  EXPECT_EQ(second->transform()->position(), ItemAreaScript::kDisposePosition);
  EXPECT_EQ(first->transform()->parent(), units[2]);
}

}  // namespace
