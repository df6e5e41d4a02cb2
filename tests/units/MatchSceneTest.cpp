#include <gtest/gtest.h>

#include "UnitsTestSupport.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "ai/Brain.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Rigidbody.h"
#include "units/Ammunition.h"

namespace UnitsTest {
namespace {

const char* const kHeroTemplates[] = {"01Orc",         "02Paladin",      "03Soultaker", "04SandQueen", "05MindEater",
                                      "06Phoenix",     "07PillBug",      "08RedStorm",  "09GhostEmperor",
                                      "10DarkElf",     "11ElectricDemon", "12Giant",    "13Barbarian", "14R77",
                                      "15Alice"};

class MatchSceneTest : public UnitsFixture {
 protected:
  // What the match bootstrap does: heroes get their record, spawn point and slot, then every
  // unit hears "FindPathManager" and "AwakeCharacter".
  void AwakeAll() {
    for (auto* unit : Engine::GameObject::FindObjectsOfType<AttributesController>()) {
      unit->gameObject()->BroadcastMessage("FindPathManager", {}, Engine::SendMessageOptions::DontRequireReceiver);
    }
    for (auto* unit : Engine::GameObject::FindObjectsOfType<AttributesController>()) unit->AwakeCharacter();
  }
};

TEST_F(MatchSceneTest, EveryHeroTemplateCarriesTheUnitHierarchy) {
  for (const char* name : kHeroTemplates) {
    auto* hero = SpawnUnit(std::string("Heroes/") + name, "RedSide", {});
    ASSERT_TRUE(hero) << name;
    hero->LoadHeroStats(false);
    for (const char* child : {"SoundEffect", "AttackRange", "ViewRange", "ancora1", "Graphics/stun", "target", "AISensor",
                              "Feedback/SelectionRed", "Feedback/SelectionBlueSource", "Graphics/_high/shadow",
                              "Graphics/_high/selection", "Skins", "x_minimap"}) {
      EXPECT_TRUE(hero->transform()->Find(child)) << name << " lacks " << child;
    }
    EXPECT_TRUE(hero->PivotHead && hero->PivotFeet && hero->cameraTarget) << name;
    EXPECT_FALSE(hero->skinsList.empty()) << name;
    hero->AwakeCharacter();
    EXPECT_EQ(hero->characterType, CharacterType::Hero);
    EXPECT_TRUE(hero->behaviorAI && hero->behaviorPlayer) << name;
    EXPECT_EQ(hero->behavior(), hero->behaviorAI.get());
    EXPECT_TRUE(hero->enemyFeedback);
    EXPECT_EQ(hero->enemyFeedback->gameObject()->name(), "SelectionBlue");  // a red unit marks blue enemies
    if (hero->isRanged) {
      EXPECT_EQ(hero->lstAmmunition.size(), 6u);
    }
    Engine::Object::DestroyImmediate(hero->gameObject());
  }
}

TEST_F(MatchSceneTest, ProjectilePoolHoldsInactiveCopiesOnly) {
  auto* tower = SpawnUnit("Structures/RedTower1", "", {});
  tower->totalAmmunition = 10;
  tower->AwakeCharacter();
  ASSERT_EQ(tower->lstAmmunition.size(), 10u);
  for (const auto& ammo : tower->lstAmmunition) {
    ASSERT_TRUE(ammo);
    EXPECT_FALSE(ammo->gameObject()->activeSelf());
  }
  EXPECT_EQ(tower->characterType, CharacterType::Tower);
}

TEST_F(MatchSceneTest, TwoTeamsFightUntilTheRedTowerFalls) {
  Engine::LogCapture log;
  // One seeded fight: unseeded, about one run in four of these few units never brought the tower down
  // within the limit below.
  Engine::Random::InitState(11);
  Engine::SceneManager::LoadScene("UnitsTestMatch");
  Frames(1);
  auto* blueSpawn = Engine::GameObject::Find("BlueSpawn1")->transform();
  auto* redSpawn = Engine::GameObject::Find("RedSpawn1")->transform();
  SpawnUnit("Structures/BlueNexus", "", {2, 0, 10});
  SpawnUnit("Structures/BlueTower1", "", {12, 0, 10});
  auto* redTower = SpawnUnit("Structures/RedTower1", "", {30, 0, 10});
  SpawnUnit("Structures/RedNexus", "", {41, 0, 10});
  std::vector<AttributesController*> heroes;
  const std::pair<const char*, const char*> roster[] = {
      {"Heroes/01Orc", "BlueSide"}, {"Heroes/04SandQueen", "BlueSide"}, {"Heroes/13Barbarian", "RedSide"},
      {"Heroes/10DarkElf", "RedSide"}};
  int slot = 1;
  for (const auto& [path, side] : roster) {
    const bool blue = std::string(side) == "BlueSide";
    auto* hero = SpawnUnit(path, side, blue ? Engine::Vector3{5, 0, 9.0f + slot} : Engine::Vector3{39, 0, 9.0f + slot});
    hero->LoadHeroStats(false);
    hero->heroSlot = blue ? slot : -slot;
    hero->spawnPoint = blue ? blueSpawn : redSpawn;
    heroes.push_back(hero);
    ++slot;
  }
  std::vector<std::pair<AttributesController*, Engine::Vector3>> minions;
  for (int i = 0; i < 3; ++i) {
    minions.emplace_back(SpawnUnit("Minions/MinionBlue", "", {8, 0, 8.0f + 2 * i}), Engine::Vector3{41, 0, 10});
    minions.emplace_back(SpawnUnit("Minions/MinionRed", "", {36, 0, 8.0f + 2 * i}), Engine::Vector3{2, 0, 10});
  }
  AwakeAll();
  Frames(1);
  // Minions wait parked until a wave sends them, walking to their marker: here, the enemy base.
  for (const auto& [minion, goal] : minions) {
    if (minion->target) minion->target->transform()->SetPosition(goal);
    minion->behavior()->SendEvent("Spawn");
  }
  for (auto* hero : heroes) {
    hero->SetLevel(hero->onBlueLayer() ? 20 : 1);
    hero->StartHP();
  }
  int damageTaken = 0;
  for (auto* unit : Engine::GameObject::FindObjectsOfType<AttributesController>()) {
    unit->onReceiveDamage.Add([&](int) { ++damageTaken; });
  }
  // Minions fight through their range volumes and the tower cuts down a few before they reach
  // it: the siege takes five to six minutes of game time here.
  for (int second = 0; second < 480 && redTower->hpCurrent > 0; ++second) Seconds(1);
  EXPECT_EQ(redTower->hpCurrent, 0);
  EXPECT_EQ(redTower->activeStateName(), "Destroyed");
  EXPECT_GT(damageTaken, 20);
  int deaths = 0;
  for (auto* unit : Engine::GameObject::FindObjectsOfType<AttributesController>()) deaths += unit->totalDead;
  // Heroes run their brains now and fall back to heal before they die here: a hero's death and
  // respawn are the autoplay run's to show.
  EXPECT_GT(deaths, 2);
  EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0) << log.text();
}


// A hero that reaches far fights a tower from where its attack volume first meets the tower's side,
// 10.7 from its centre for a reach of 10: it neither walks on nor flips back to a chase each step.
TEST_F(MatchSceneTest, AFarReachingComputerHeroFightsATowerFromTheEdgeOfItsReach) {
  Engine::SceneManager::LoadScene("UnitsTestMatch");
  Frames(1);
  auto* tower = SpawnUnit("Structures/RedTower1", "", {30, 0, 10});
  auto* hero = SpawnUnit("Heroes/08RedStorm", "BlueSide", {19.3f, 0, 10});
  hero->LoadHeroStats(false);
  hero->heroSlot = 1;
  hero->spawnPoint = Engine::GameObject::Find("BlueSpawn1")->transform();
  AwakeAll();
  Frames(2);
  ASSERT_FLOAT_EQ(hero->attackRange, 10);
  tower->cannotAttack = true;
  hero->behavior()->SetObject("Opponent", tower->gameObject());
  auto* brain = hero->GetComponent<Brain>();
  ASSERT_NE(brain, nullptr);
  brain->SetAttack();
  Frames(1);
  ASSERT_EQ(hero->activeStateName(), "Attack");
  const Engine::Vector3 stood = hero->transform()->position();
  int framesOutOfAttack = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    if (hero->activeStateName() != "Attack") ++framesOutOfAttack;
  }
  EXPECT_EQ(framesOutOfAttack, 0);
  EXPECT_LT((hero->transform()->position() - stood).magnitude(), 0.05f);
}

// An attacking minion's body alternates between kinematic and free each step; whatever step the attack
// ends on, the minion leaves it free, so its steering can move it again.
TEST_F(MatchSceneTest, AMinionLeavesItsAttackWithABodyItsSteeringCanMove) {
  Engine::SceneManager::LoadScene("UnitsTestMatch");
  Frames(1);
  auto* minion = SpawnUnit("Minions/MinionBlue", "", {8, 0, 10});
  auto* enemy = SpawnUnit("Minions/MinionRed", "", {40, 0, 30});
  AwakeAll();
  Frames(1);
  minion->behavior()->SendEvent("Spawn");
  Frames(1);
  Engine::Rigidbody* body = minion->rigidbody();
  ASSERT_NE(body, nullptr);
  minion->behavior()->SetObject("Opponent", enemy->gameObject());
  minion->behavior()->SendEvent("OnAttackRange");
  ASSERT_EQ(minion->activeStateName(), "Attack");
  for (int frame = 0; frame < 10 && !body->isKinematic; ++frame) Frames(1);
  ASSERT_TRUE(body->isKinematic) << "the attack alternates the body";
  minion->behavior()->SendEvent("InvalidOpponent");
  Frames(1);
  EXPECT_NE(minion->activeStateName(), "Attack");
  EXPECT_FALSE(body->isKinematic);
}

}  // namespace
}  // namespace UnitsTest
