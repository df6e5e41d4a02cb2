/*
 * Checks how a unit's view and attack volumes choose its opponent and drive its behaviour graph.
 * MakeUnit, MakeBody and MakeTower build bodies that share one parsed graph, and AddVolume hangs a
 * trigger on a unit. The tests then call OnTriggerStay themselves, let physics deliver it, or just
 * step time so that the volume measures distance and chase time. Results are read from the graph:
 * its Opponent variable and its active state. Reach is the volume's radius plus the opponent's
 * half-depth plus 0.1, and the boundary checks place opponents 0.05 to either side of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ai/Brain.h"
#include "ai/TriggerControllers.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/GameFixture.h"
#include "units/AttributesController.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

// The range events as a unit graph answers them; "Gave Up" shows a chase given up.
const char* kRangeGraph = R"({"name": "RangeTest", "start": "Idle",
  "events": ["OnViewRange", "OnAttackRange", "OutOfAttackRange", "OutOfChaseRange", "AIChase", "AIAttack",
             "AIIdle", "InvalidOpponent"],
  "variables": [{"name": "Opponent", "type": "object"}, {"name": "isValid", "type": "bool", "value": true}],
  "states": [{"name": "Idle", "transitions": [{"event": "OnViewRange", "to": "Chase"},
                                             {"event": "OnAttackRange", "to": "Attack"}]},
             {"name": "Chase", "transitions": [{"event": "OutOfChaseRange", "to": "Gave Up"},
                                              {"event": "OnAttackRange", "to": "Attack"}]},
             {"name": "Attack", "transitions": [{"event": "AIChase", "to": "Chase"},
                                               {"event": "OutOfAttackRange", "to": "Out Of Reach"}]},
             {"name": "Gave Up"}, {"name": "Out Of Reach"}]})";

class TriggerControllersTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    std::string error;
    graph_ = Engine::GraphLoader::ParseText(kRangeGraph, "RangeTest", error);
    ASSERT_TRUE(graph_) << error;
  }

  GameObject* MakeUnit(const char* name, const char* tag, const char* layer, Vector3 at) {
    GameObject* object = MakeBody(name, tag, layer, at);
    object->AddComponent<Engine::SphereCollider>()->radius = 0.45f;
    return object;
  }

  // Adds no collider: callers that need one bring their own shape, and the last reach test uses a
  // body without any.
  GameObject* MakeBody(const char* name, const char* tag, const char* layer, Vector3 at) {
    GameObject* object = GameObject::Create(name);
    object->SetTag(tag);
    object->SetLayer(Engine::LayerMask::NameToLayer(layer));
    object->transform()->SetPosition(at);
    object->AddComponent<Engine::BehaviourGraph>()->Load(graph_);
    auto* unit = object->AddComponent<AttributesController>();
    // Set before AwakeCharacter runs: 1 for RedSide and 2 for any other layer, the tower's
    // included.
    unit->minionSide = std::string(layer) == "RedSide" ? 1 : 2;  // a minion's side is its template's
    unit->AwakeCharacter();
    return object;
  }

  GameObject* MakeTower(Vector3 at) {
    GameObject* tower = MakeBody("BlueTower", "Tower", "BlueStructures", at);
    // The half-depth is 1, which is what a tower adds to the reach of a range.
    tower->AddComponent<Engine::BoxCollider>()->size = {2, 4, 2};
    return tower;
  }

  TriggerControllers* AddVolume(GameObject* unit, TriggerControllers::tipo range, float radius) {
    GameObject* volume = GameObject::Create(range == TriggerControllers::tipo::View ? "ViewRange" : "AttackRange");
    volume->SetLayer(Engine::LayerMask::NameToLayer("TriggerRed"));
    // With false the local position is kept, so the volume is centred on the unit wherever the
    // unit was made.
    volume->transform()->SetParent(unit->transform(), false);
    auto* sphere = volume->AddComponent<Engine::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = true;
    auto* trigger = volume->AddComponent<TriggerControllers>();
    // The kind of range is set before StartMe. The layer is TriggerRed for every volume, so the
    // tests give volumes to red units only.
    trigger->range = range;
    trigger->StartMe();
    return trigger;
  }

  static Engine::BehaviourGraph* Graph(GameObject* object) { return object->GetComponent<Engine::BehaviourGraph>(); }

  std::shared_ptr<const Engine::GraphDefinition> graph_;
};

TEST_F(TriggerControllersTest, AMinionTakesAnEnemyTowerInViewOverTheOpponentItHas) {
  GameObject* minion = MakeUnit("MinionRed", "Minion", "RedSide", {0, 0, 0});
  TriggerControllers* view = AddVolume(minion, TriggerControllers::tipo::View, 7);
  GameObject* enemy = MakeUnit("MinionBlue", "Minion", "BlueSide", {3, 0, 0});
  GameObject* tower = MakeTower({5, 0, 0});
  Frames(1);

  view->OnTriggerStay(enemy->GetComponent<Engine::Collider>());
  EXPECT_EQ(Graph(minion)->GetObject("Opponent"), enemy);
  // Back to Idle, the one state that answers OnViewRange. The tower must then win at distance 5
  // against an opponent at distance 3.
  Graph(minion)->SetState("Idle");
  view->OnTriggerStay(tower->GetComponent<Engine::Collider>());
  EXPECT_EQ(Graph(minion)->GetObject("Opponent"), tower);
  // The opponent is in place as soon as the call returns; the state it leads to is read a frame
  // later.
  Frames(1);
  EXPECT_EQ(Graph(minion)->activeStateName(), "Chase");

  // A ruined tower is never taken.
  Graph(minion)->SetState("Idle");
  Graph(minion)->SetObject("Opponent", enemy);
  Graph(tower)->SetBool("isValid", false);
  view->OnTriggerStay(tower->GetComponent<Engine::Collider>());
  EXPECT_EQ(Graph(minion)->GetObject("Opponent"), enemy);
}

// The same with the physics stepping, so that the stays come as a match delivers them.
class TriggerControllersContactTest : public TriggerControllersTest {
 protected:
  void AddSubsystems(Engine::EngineLoop& loop) override {
    loop.AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
  }
};

// An attack range never takes a friend, takes the first enemy, and with an opponent leaves the
// other enemies in range alone.
TEST_F(TriggerControllersContactTest, AnAttackRangeTakesAnEnemyNeverAFriendAndKeepsItsOpponent) {
  GameObject* minion = MakeUnit("MinionRed", "Minion", "RedSide", {0, 0, 0});
  minion->AddComponent<Engine::Rigidbody>()->isKinematic = true;
  AddVolume(minion, TriggerControllers::tipo::Attack, 1.8f);
  MakeUnit("Friend", "Minion", "RedSide", {1, 0, 0});
  GameObject* first = MakeUnit("First", "Minion", "BlueSide", {1.2f, 0, 0.5f});
  // Second is the nearest at about 0.71, the friend stands at 1 and First at 1.3, all within 1.8,
  // so the choice of First is not a matter of distance.
  GameObject* second = MakeUnit("Second", "Minion", "BlueSide", {0.5f, 0, -0.5f});
  Frames(6);
  EXPECT_EQ(Graph(minion)->GetObject("Opponent"), first);
  EXPECT_EQ(Graph(minion)->activeStateName(), "Attack");

  // First is still in range: the volume must bring the unit back to Attack without putting First
  // in Second's place.
  Graph(minion)->SetObject("Opponent", second);
  Graph(minion)->SetState("Idle");
  Frames(3);
  EXPECT_EQ(Graph(minion)->GetObject("Opponent"), second);
  EXPECT_EQ(Graph(minion)->activeStateName(), "Attack");
}

TEST_F(TriggerControllersTest, TheChaseClockCarriesOverFromOneChaseToTheNext) {
  GameObject* minion = MakeUnit("MinionRed", "Minion", "RedSide", {0, 0, 0});
  TriggerControllers* attack = AddVolume(minion, TriggerControllers::tipo::Attack, 1.8f);
  Frames(1);
  Graph(minion)->SetState("Chase");
  // 0.6 s of chase, a second of idling that neither counts nor resets, then 0.3 s: 0.9 s in all
  // and still chasing. The next 0.2 s make 1.1 s, and the chase is given up.
  Seconds(0.6f);
  Graph(minion)->SetState("Idle");
  Seconds(1.0f);
  Graph(minion)->SetState("Chase");
  Seconds(0.3f);
  EXPECT_EQ(Graph(minion)->activeStateName(), "Chase") << attack->tmpTimeToQuitChase;
  Seconds(0.2f);
  EXPECT_EQ(Graph(minion)->activeStateName(), "Gave Up");
  // Giving up starts the clock afresh, so nothing of this chase is counted against the next.
  EXPECT_LT(attack->tmpTimeToQuitChase, 0.1f);
}

TEST_F(TriggerControllersTest, AHeroOnATowerIsToldToChaseOnlyBeyondTheTowersHalfDepthAndATenth) {
  GameObject* hero = MakeUnit("Hero", "Hero", "RedSide", {0, 0, 0});
  hero->AddComponent<Brain>();
  AddVolume(hero, TriggerControllers::tipo::Attack, 2);
  // Reach is 2 + 1 + 0.1 = 3.1: at 3.05 the hero goes on attacking, at 3.15 it is told to chase.
  GameObject* tower = MakeTower({3.05f, 0, 0});
  Frames(1);
  Graph(hero)->SetObject("Opponent", tower);
  Graph(hero)->SetState("Attack");
  Frames(3);
  EXPECT_EQ(Graph(hero)->activeStateName(), "Attack");
  tower->transform()->SetPosition({3.15f, 0, 0});
  Frames(3);
  EXPECT_EQ(Graph(hero)->activeStateName(), "Chase");
  // The hero keeps the tower as its opponent, where the minion below loses its own.
  EXPECT_EQ(Graph(hero)->GetObject("Opponent"), tower);

  // A minion drops an opponent beyond its reach, counted to the opponent's edge (radius 0.45).
  GameObject* minion = MakeUnit("MinionRed", "Minion", "RedSide", {20, 0, 0});
  AddVolume(minion, TriggerControllers::tipo::Attack, 1.8f);
  // Reach is 1.8 + 0.45 + 0.1 = 2.35 from x = 20, so 22.3 is inside and 22.4 is outside.
  GameObject* enemy = MakeUnit("MinionBlue", "Minion", "BlueSide", {22.3f, 0, 0});
  Frames(1);
  Graph(minion)->SetObject("Opponent", enemy);
  Graph(minion)->SetState("Attack");
  Frames(3);
  EXPECT_EQ(Graph(minion)->activeStateName(), "Attack");
  enemy->transform()->SetPosition({22.4f, 0, 0});
  Frames(3);
  EXPECT_EQ(Graph(minion)->activeStateName(), "Out Of Reach");
  EXPECT_EQ(Graph(minion)->GetObject("Opponent"), nullptr);
}

// Reach is counted to the edge of the opponent of the moment: one taken in place of another at
// the same distance, or given a collider once taken, brings its own half-depth.
TEST_F(TriggerControllersTest, ReachFollowsTheOpponentItHasNow) {
  GameObject* minion = MakeUnit("MinionRed", "Minion", "RedSide", {0, 0, 0});
  AddVolume(minion, TriggerControllers::tipo::Attack, 2);
  GameObject* tower = MakeTower({3.05f, 0, 0});
  // As far away as the tower, but along z. Had the tower's half-depth been kept, 3.05 would lie
  // within 3.1; with the enemy's own 0.45 the reach is only 2.55.
  GameObject* enemy = MakeUnit("MinionBlue", "Minion", "BlueSide", {0, 0, 3.05f});
  Frames(1);
  Graph(minion)->SetObject("Opponent", tower);
  Graph(minion)->SetState("Attack");
  Frames(3);
  EXPECT_EQ(Graph(minion)->activeStateName(), "Attack");
  Graph(minion)->SetObject("Opponent", enemy);  // 2 + 0.45 + 0.1 short of it
  Frames(3);
  EXPECT_EQ(Graph(minion)->activeStateName(), "Out Of Reach");

  GameObject* bare = MakeBody("Bare", "Minion", "BlueSide", {2.5f, 0, 0});
  Graph(minion)->SetObject("Opponent", bare);
  Graph(minion)->SetState("Attack");
  Frames(3);
  EXPECT_EQ(Graph(minion)->activeStateName(), "Out Of Reach");  // no edge: 2 + 0.1 short of it
  // Going out of reach cleared the opponent, so it is set again. The collider comes only
  // afterwards: the reach grows from 2.1 to 2.55, and the distance of 2.5 now lies inside.
  Graph(minion)->SetObject("Opponent", bare);
  Graph(minion)->SetState("Attack");
  bare->AddComponent<Engine::SphereCollider>()->radius = 0.45f;
  Frames(3);
  EXPECT_EQ(Graph(minion)->activeStateName(), "Attack");
}

}  // namespace
