#include <gtest/gtest.h>

#include <string>

#include "ai/AISensor.h"
#include "ai/Brain.h"
#include "ai/LaneWaypoint.h"
#include "ai/LaneWaypointController.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/GameFixture.h"
#include "units/AltarRegeneration.h"
#include "units/AttributesController.h"
#include "units/SteeringAgentComponent.h"

namespace {

// The states a brain tells apart, with the mode events leading to them from anywhere.
const char* kBrainGraph = R"({"name": "BrainTest", "start": "Idle",
  "events": ["AIFlee", "AIFindMinions", "AIIdle", "AIChase", "AIAttack", "AIFollowMinions"],
  "variables": [{"name": "Opponent", "type": "object"}, {"name": "friendMinion", "type": "object"},
                {"name": "target", "type": "object"}, {"name": "isValid", "type": "bool", "value": true}],
  "globalTransitions": [{"event": "AIFlee", "to": "Flee"}, {"event": "AIFindMinions", "to": "Find Minions"},
                        {"event": "AIIdle", "to": "Idle"}, {"event": "AIChase", "to": "Chase"},
                        {"event": "AIAttack", "to": "Attack"}, {"event": "AIFollowMinions", "to": "Follow Minions"}],
  "states": [{"name": "Idle"}, {"name": "Flee"}, {"name": "Find Minions"}, {"name": "Follow Minions"},
             {"name": "Chase"}, {"name": "Attack"}, {"name": "Skill Anticipation"}, {"name": "Skill"},
             {"name": "Stun"}, {"name": "Dead"}]})";

// A hero's brain and sensor over real contacts: the sensor's trigger reaches 5 around the hero,
// every unit is a small sphere on its side's layer.
class BrainTest : public GameFixture {
 protected:
  void AddSubsystems(Engine::EngineLoop& loop) override {
    loop.AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
  }
  void SetUp() override {
    GameFixture::SetUp();
    std::string error;
    graph_ = Engine::GraphLoader::ParseText(kBrainGraph, "BrainTest", error);
    ASSERT_TRUE(graph_) << error;
    Brain::counters() = {};
    spawn_ = Engine::GameObject::Create("BlueSpawn1");
    spawn_->transform()->SetPosition({-20, 0, 0});
  }

  AttributesController* MakeUnit(const char* tag, const char* layer, Engine::Vector3 at) {
    Engine::GameObject* object = Engine::GameObject::Create(tag);
    object->SetTag(tag);
    object->SetLayer(Engine::LayerMask::NameToLayer(layer));
    object->transform()->SetPosition(at);
    object->AddComponent<Engine::SphereCollider>()->radius = 0.3f;
    object->AddComponent<Engine::Rigidbody>()->isKinematic = true;
    object->AddComponent<Engine::BehaviourGraph>()->Load(graph_);
    auto* unit = object->AddComponent<AttributesController>();
    unit->AwakeCharacter();
    object->SetLayer(Engine::LayerMask::NameToLayer(layer));  // a minion's wake-up takes its pool's side
    unit->myLayer = object->layer();
    return unit;
  }

  // A blue hero at the origin, level `level`, with `percent` of its 100 hit points.
  Brain* MakeHero(int level, int percent, const char* state = "Find Minions") {
    hero_ = MakeUnit("Hero", "BlueSide", {0, 0, 0});
    brain_ = hero_->gameObject()->AddComponent<Brain>();
    Engine::GameObject* child = Engine::GameObject::Create("AISensor", hero_->transform());
    auto* volume = child->AddComponent<Engine::SphereCollider>();
    volume->radius = 5;
    volume->isTrigger = true;
    sensor_ = child->AddComponent<AISensor>();
    hero_->target = Engine::GameObject::Create("marker");
    hero_->spawnPoint = spawn_->transform();
    Frames(1);
    hero_->hpMax = 100;
    hero_->hpCurrent = percent;
    hero_->levelCurrent = level;
    sensor_->AwakeCharacter();
    brain_->StartMe();
    hero_->behavior()->SetState(state);
    return brain_;
  }

  std::string State() const { return hero_->activeStateName(); }

  std::shared_ptr<const Engine::GraphDefinition> graph_;
  Engine::GameObject* spawn_ = nullptr;
  AttributesController* hero_ = nullptr;
  Brain* brain_ = nullptr;
  AISensor* sensor_ = nullptr;
};

// The hero is never its own friend: alone at 39 % it goes home from level 5, whatever frames run
// without a physics step; beside a friendly minion it stays.
TEST_F(BrainTest, ALowHeroAloneReturnsToItsAltarFromLevelFive) {
  struct Case {
    int level;
    bool friendlyMinion;
    bool returns;
  };
  for (const Case& c : {Case{5, false, true}, Case{4, false, false}, Case{5, true, false}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.friendlyMinion ? " beside a minion" : " alone"));
    MakeHero(c.level, 100);
    if (c.friendlyMinion) MakeUnit("Minion", "BlueSide", {-2, 0, 0});
    Frames(3);
    hero_->hpCurrent = 39;
    for (int frame = 0; frame < 12; ++frame) {
      Frames(1);
      EXPECT_EQ(brain_->totalHeroFriends, 0);
      EXPECT_EQ(brain_->totalMinionFriends, c.friendlyMinion ? 1 : 0);
    }
    EXPECT_EQ(brain_->returningToAltar, c.returns);
    EXPECT_EQ(State() == "Flee", c.returns) << State();
    EXPECT_EQ(Brain::counters().altarReturns, c.returns ? 1 : 0);
    Brain::counters() = {};
    for (auto* unit : Engine::GameObject::FindObjectsOfType<AttributesController>()) {
      Engine::Object::Destroy(unit->gameObject());
    }
    Frames(1);
  }
}

// The brain's arrival distance reaches the hero's steering: its own at set-up and after most mode
// changes, 1 while it follows a minion, and a tight one while the player drives the hero.
TEST_F(BrainTest, TheArrivalDistanceGoesToTheSteering) {
  MakeHero(3, 100, "Idle");
  auto* steering = hero_->gameObject()->AddComponent<SteeringAgentComponent>();
  brain_->arrivalDist = 0.7f;
  brain_->StartMe();
  EXPECT_FLOAT_EQ(steering->m_arrivalDistance, 0.7f);
  hero_->behavior()->SetObject("friendMinion", MakeUnit("Minion", "BlueSide", {-2, 0, 0})->gameObject());
  brain_->SetFollowMinions();
  ASSERT_EQ(State(), "Follow Minions");
  EXPECT_FLOAT_EQ(steering->m_arrivalDistance, 1);
  brain_->SetIdle();
  EXPECT_FLOAT_EQ(steering->m_arrivalDistance, 0.7f);
  hero_->isPlayer = true;
  brain_->StartMe();
  EXPECT_FLOAT_EQ(steering->m_arrivalDistance, 0.15f);
}

TEST_F(BrainTest, WithNothingAroundTheScoreIsTheHerosOwnTermAndTheDraw) {
  MakeHero(3, 70);
  Frames(2);  // the sensor's first publication
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    EXPECT_GE(brain_->error, -1);
    EXPECT_LE(brain_->error, 1);
    EXPECT_NEAR(brain_->chanceCalculation, brain_->error + 7, 1e-4);
  }
}

TEST_F(BrainTest, ChaseAndIdleRunOutHealingEndsAtNinetyNine) {
  Engine::GameObject* lane = Engine::GameObject::Create("LaneA");
  for (int i = 0; i < 3; ++i) {
    Engine::GameObject* point = Engine::GameObject::Create("waypoint" + std::to_string(i), lane->transform());
    point->transform()->SetPosition({30.0f + 10.0f * static_cast<float>(i), 0, 0});
    point->AddComponent<LaneWaypoint>()->laneNumber = 1;
  }
  lane->AddComponent<LaneWaypointController>();
  Frames(1);
  MakeHero(3, 100, "Chase");
  AttributesController* enemy = MakeUnit("Hero", "RedSide", {40, 0, 0});
  hero_->behavior()->SetObject("Opponent", enemy->gameObject());
  brain_->mantainOpponent = true;
  Seconds(3.4f);
  EXPECT_EQ(State(), "Chase");
  Seconds(0.2f);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(hero_->behavior()->GetObject("Opponent"), nullptr);
  EXPECT_FALSE(brain_->mantainOpponent);
  EXPECT_GT(enemy->hpCurrent, 0);

  hero_->laneWayPoint = 1;  // blue walks from the last waypoint: blue index 1 is "waypoint1"
  Seconds(2.6f);
  EXPECT_EQ(State(), "Find Minions");
  EXPECT_FLOAT_EQ(hero_->target->transform()->position().x, 40);

  hero_->behavior()->SetState("Idle");
  brain_->healingOnAltar = true;
  hero_->transform()->SetPosition(spawn_->transform()->position());
  hero_->hpCurrent = 98;
  Seconds(3);
  EXPECT_EQ(State(), "Idle");  // healing holds the idle hero at its altar
  hero_->hpCurrent = 99;
  Frames(2);
  EXPECT_FALSE(brain_->healingOnAltar);
}

// The altar's own trigger and heal pass: a hero its lane sends home fleeing heals there, idle, and
// the altar's rim on the far side from its spawn point is still its altar; out of the altar's
// zone it heals no more.
TEST_F(BrainTest, AHeroFleeingHomeHealsOnItsAltarUntilItLeavesIt) {
  Engine::GameObject* altar = Engine::GameObject::Create("AltarRegenerationBlue");
  altar->SetLayer(Engine::LayerMask::NameToLayer("TriggerBlue"));
  altar->transform()->SetPosition({-20, 0, -2});  // its spawn point 2 from its centre
  auto* trigger = altar->AddComponent<Engine::SphereCollider>();
  trigger->radius = 3;
  trigger->isTrigger = true;
  auto* regeneration = altar->AddComponent<AltarRegeneration>();
  regeneration->effectFrequency = 1;
  regeneration->effectHP = 10;
  MakeHero(3, 30, "Flee");
  hero_->transform()->SetPosition({-20, 0, -5.2f});  // on the rim, 5.2 from its spawn point
  ASSERT_TRUE(FramesUntil([&] { return brain_->healingOnAltar; }, 10));
  Seconds(4);
  EXPECT_EQ(State(), "Idle");
  EXPECT_TRUE(brain_->healingOnAltar);
  EXPECT_GE(hero_->hpCurrent, 60);

  hero_->transform()->SetPosition({-20, 0, -6});
  Frames(2);
  EXPECT_FALSE(brain_->healingOnAltar);
}

TEST_F(BrainTest, RefusedModeChangesLeaveTheStateAlone) {
  MakeHero(3, 40, "Idle");
  brain_->SetChase();  // no "Opponent"
  EXPECT_EQ(State(), "Idle");
  hero_->behavior()->SetState("Flee");
  Engine::LogCapture log;
  brain_->SetAttack();  // 40 % is not above HpToFlee
  EXPECT_EQ(State(), "Flee");
  EXPECT_TRUE(log.Contains("Hero False False"));
  brain_->ReturnToAltar(false);
  hero_->behavior()->SetState("Idle");
  brain_->SetFindMinions();  // returning
  EXPECT_EQ(State(), "Idle");
}

// The reactions, with the score fixed by hand between reports.
TEST_F(BrainTest, ReactionsFollowDistanceScoreAndKind) {
  MakeHero(3, 100, "Find Minions");
  AttributesController* far = MakeUnit("Minion", "RedSide", {4.6f, 0, 0});
  brain_->chanceCalculation = 100;
  brain_->EnemyInRange(far->gameObject());
  EXPECT_EQ(State(), "Find Minions");  // beyond 4.5

  AttributesController* tower = MakeUnit("Tower", "RedStructures", {3, 0, 0});
  brain_->chanceCalculation = brain_->chanceFlee - 2;
  brain_->EnemyInRange(tower->gameObject());
  EXPECT_EQ(State(), "Flee");
  hero_->behavior()->SetState("Find Minions");
  brain_->chanceCalculation = brain_->chanceFlee - 1.9f;
  brain_->EnemyInRange(tower->gameObject());
  EXPECT_EQ(State(), "Chase");
  EXPECT_EQ(hero_->behavior()->GetObject("Opponent"), tower->gameObject());

  hero_->behavior()->SetState("Find Minions");
  hero_->behavior()->SetObject("Opponent", nullptr);
  AttributesController* minion = MakeUnit("Minion", "RedSide", {1, 0, 0});
  brain_->totalHeroOpponents = 1;
  brain_->chanceCalculation = 100;
  brain_->EnemyInRange(minion->gameObject());
  EXPECT_EQ(State(), "Find Minions");  // enemy heroes around: a minion starts nothing
  brain_->totalHeroOpponents = 0;
  brain_->EnemyInRange(minion->gameObject());
  EXPECT_EQ(State(), "Attack");

  AttributesController* first = MakeUnit("Hero", "RedSide", {1, 0, 1});
  AttributesController* second = MakeUnit("Hero", "RedSide", {1, 0, -1});
  hero_->behavior()->SetObject("Opponent", nullptr);
  hero_->behavior()->SetState("Idle");
  brain_->isAttacking = false;
  brain_->EnemyInRange(first->gameObject());
  EXPECT_EQ(State(), "Attack");
  EXPECT_EQ(hero_->behavior()->GetObject("Opponent"), first->gameObject());
  brain_->EnemyInRange(second->gameObject());
  EXPECT_EQ(hero_->behavior()->GetObject("Opponent"), first->gameObject());
}

TEST_F(BrainTest, AWoundedHeroOnlyTriesToHealWhenAFriendlyMinionComes) {
  MakeHero(3, 59, "Idle");
  AttributesController* minion = MakeUnit("Minion", "BlueSide", {2, 0, 0});
  brain_->FriendInRange(minion->gameObject());
  EXPECT_EQ(hero_->behavior()->GetObject("friendMinion"), nullptr);
  EXPECT_EQ(State(), "Idle");
  hero_->hpCurrent = 80;
  brain_->FriendInRange(minion->gameObject());
  EXPECT_EQ(hero_->behavior()->GetObject("friendMinion"), minion->gameObject());
  EXPECT_EQ(State(), "Follow Minions");
}

// Sensor: what is listed, counted and reported over one frame of contacts.
TEST_F(BrainTest, TheSensorListsValidUnitsAndHoldsOnAListedStructure) {
  MakeHero(3, 100, "Idle");
  brain_->chanceFlee = -100;
  brain_->chanceAssassinate = 100;
  AttributesController* dead = MakeUnit("Minion", "RedSide", {1, 0, 0});
  dead->behavior()->SetBool("isValid", false);
  AttributesController* hidden = MakeUnit("Hero", "RedSide", {0, 0, 1});
  hidden->isInvisible = true;
  Frames(4);
  EXPECT_EQ(brain_->totalMinionOpponents, 0);  // never the invalid one
  EXPECT_EQ(brain_->totalHeroOpponents, 1);    // the invisible one counts
  EXPECT_EQ(State(), "Idle");                  // but is not reported
  AttributesController* guarded = MakeUnit("Minion", "RedSide", {0, 0, -1});
  guarded->isInvincible = true;
  Frames(4);
  EXPECT_EQ(brain_->totalMinionOpponents, 1);

  AttributesController* tower = MakeUnit("Tower", "RedStructures", {-1, 0, 0});
  Frames(4);  // reported on contact; in "Attack" the sensor lists nothing more
  EXPECT_EQ(hero_->behavior()->GetObject("Opponent"), tower->gameObject());
  EXPECT_EQ(State(), "Attack");

  hero_->behavior()->SetState("Idle");
  sensor_->enemyTeam.clear();
  sensor_->enemyTeam.emplace_back(tower->gameObject());
  AttributesController* late = MakeUnit("Minion", "RedSide", {1, 0, 1});
  sensor_->OnTriggerStay(late->GetComponent<Engine::SphereCollider>());
  EXPECT_EQ(sensor_->enemyTeam.size(), 1u);  // the tower is re-reported, the newcomer waits
}

// A stay re-reports the first standing structure listed, however many enemies before it were
// passed over by earlier stays: one listed after them, and the next one once it is gone.
TEST_F(BrainTest, TheSensorReReportsTheFirstStandingStructureListed) {
  MakeHero(3, 100, "Idle");
  AttributesController* minion = MakeUnit("Minion", "RedSide", {1, 0, 0});
  AttributesController* tower = MakeUnit("Tower", "RedStructures", {-1, 0, 0});
  AttributesController* nexus = MakeUnit("Nexus", "RedStructures", {0, 0, 2});
  AttributesController* late = MakeUnit("Minion", "RedSide", {0, 0, -2});
  const auto stay = [this](AttributesController* unit) {
    hero_->behavior()->SetState("Idle");
    hero_->behavior()->SetObject("Opponent", nullptr);
    brain_->mantainOpponent = false;
    brain_->tmpOpponent = nullptr;
    sensor_->OnTriggerStay(unit->GetComponent<Engine::SphereCollider>());
  };
  stay(minion);
  stay(tower);
  ASSERT_EQ(sensor_->enemyTeam.size(), 2u);
  for (int again = 0; again < 2; ++again) {
    stay(late);
    EXPECT_EQ(brain_->tmpOpponent.get(), tower->gameObject());
    EXPECT_EQ(sensor_->enemyTeam.size(), 2u);  // the newcomer waits while the tower is listed
  }

  Engine::Object::DestroyImmediate(tower->gameObject());
  stay(nexus);
  ASSERT_EQ(sensor_->enemyTeam.size(), 3u);
  for (int again = 0; again < 2; ++again) {
    stay(late);
    EXPECT_EQ(brain_->tmpOpponent.get(), nexus->gameObject());
    EXPECT_EQ(sensor_->enemyTeam.size(), 3u);
  }
}

}  // namespace
