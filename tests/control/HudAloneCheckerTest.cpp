/*
 * Places units around the player's hero, hits the hero and checks whether the checker reports it
 * as alone. Physics steps bring the units into the trigger on the hero's child object, the checker
 * counts them by side, and its true or false answers land in reports through the installed
 * callback. A crowd therefore needs a few frames before the hit. The counts start again after
 * about a second, so tests that place a second crowd or look for a recount must let that time
 * pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control/AloneChecker.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/GameFixture.h"
#include "units/AttributesController.h"

namespace ControlTest {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// The smallest graph a unit can run here: one state and the isValid flag, which a test turns off
// to make a unit stop counting.
const char* kUnitGraph = R"({"name": "AloneTest", "start": "Idle",
  "variables": [{"name": "isValid", "type": "bool", "value": true}], "states": [{"name": "Idle"}]})";

// The player's hero with the checker on a radius-3 trigger child, as the match hints give it, and
// the reports it makes.
class AloneCheckerTest : public GameFixture {
 protected:
  void AddSubsystems(Engine::EngineLoop& loop) override {
    // Without physics running, no unit would ever enter the trigger.
    loop.AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
  }
  void SetUp() override {
    GameFixture::SetUp();
    std::string error;
    graph_ = Engine::GraphLoader::ParseText(kUnitGraph, "AloneTest", error);
    ASSERT_TRUE(graph_) << error;
    // Both callbacks read the fixture through this when they are called, so a test can still
    // change hintsExist after SetUp.
    AloneChecker::Install({[this] { return hintsExist; }, [this](bool alone) { reports.push_back(alone); }});
    hero = Unit("Hero", "BlueSide", {0, 0, 0});
    // The other units have colliders but no body, so this is the scene's one rigidbody. Being
    // kinematic, it is neither pushed by the crowd nor pulled down by gravity.
    hero->gameObject()->AddComponent<Engine::Rigidbody>()->isKinematic = true;
    GameObject* sensor = GameObject::Create("AloneSensor");
    sensor->SetLayer(Engine::LayerMask::NameToLayer("BlueSide"));
    // Passing false keeps the local position, which puts the trigger's centre on the hero.
    sensor->transform()->SetParent(hero->transform(), false);
    auto* volume = sensor->AddComponent<Engine::SphereCollider>();
    volume->radius = 3;
    volume->isTrigger = true;
    checker = sensor->AddComponent<AloneChecker>();
  }

  AttributesController* Unit(const char* name, const char* layer, Vector3 at) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(Engine::LayerMask::NameToLayer(layer));
    object->transform()->SetPosition(at);
    object->AddComponent<Engine::SphereCollider>()->radius = 0.45f;
    // All units share one parsed graph, yet each has its own component, so isValid can be changed
    // for one unit alone.
    object->AddComponent<Engine::BehaviourGraph>()->Load(graph_);
    auto* unit = object->AddComponent<AttributesController>();
    unit->AwakeCharacter();
    // Leaves plenty of health for the hits of 10 points.
    unit->hpMax = unit->hpCurrent = 1000;
    return unit;
  }
  void Hit() { hero->SetCurrentHealth(-10, true, true, nullptr); }
  // An empty result means no report at all, which the row without any units must tell apart from a
  // report of false.
  std::optional<bool> LastReport() const {
    return reports.empty() ? std::nullopt : std::optional<bool>(reports.back());
  }

  std::shared_ptr<const Engine::GraphDefinition> graph_;
  AttributesController* hero = nullptr;
  AloneChecker* checker = nullptr;
  bool hintsExist = true;
  std::vector<bool> reports;
};

TEST_F(AloneCheckerTest, HitAmongTwoMoreEnemiesThanAlliesReportsAlone) {
  // Alone needs at least two more enemies than allies: 3 against 1 is enough, 2 against 1 is not.
  // With nobody near, even the hit reports nothing.
  struct Case {
    int enemies;
    int allies;
    std::optional<bool> afterHit;
  } cases[] = {{2, 0, true}, {3, 1, true}, {1, 0, false}, {2, 1, false}, {0, 0, std::nullopt}};
  for (const Case& c : cases) {
    std::vector<GameObject*> crowd;
    // Spaced so that the whole crowd fits the radius of 3: the third enemy, at 1.5 and 1.0, is
    // about 1.8 away.
    for (int i = 0; i < c.enemies; ++i) crowd.push_back(Unit("Enemy", "RedSide", {1.5f, 0, 0.5f * i})->gameObject());
    for (int i = 0; i < c.allies; ++i) crowd.push_back(Unit("Ally", "BlueSide", {-1.5f, 0, 0.5f * i})->gameObject());
    reports.clear();
    Frames(3);
    Hit();
    EXPECT_EQ(LastReport(), c.afterHit) << c.enemies << " enemies, " << c.allies << " allies";
    for (GameObject* unit : crowd) GameObject::Destroy(unit);
    Seconds(1.1f);  // a fresh counting window
  }
}

TEST_F(AloneCheckerTest, UnitsOutsideTheRadiusOrInvalidDoNotCount) {
  // With its collider radius of 0.45, a unit at 4 reaches in to 3.55, still outside the trigger.
  Unit("Far", "RedSide", {4, 0, 0});
  Unit("Far", "RedSide", {0, 0, 4});
  AttributesController* dead = Unit("Near", "RedSide", {1, 0, 0});
  dead->GetComponent<Engine::BehaviourGraph>()->SetBool("isValid", false);
  Unit("Near", "RedSide", {0, 0, 1});
  Frames(3);
  Hit();
  // One valid enemy is left in range, a lead of 1. Counting the invalid unit or a far one would
  // make it 2 and report true.
  EXPECT_NE(LastReport(), std::optional<bool>(true));
}

TEST_F(AloneCheckerTest, CountsStartAgainEachWindowAndTheFirstUnitReportsNotAlone) {
  Unit("Enemy", "RedSide", {1, 0, 0});
  Unit("Enemy", "RedSide", {0, 0, 1});
  Frames(3);
  Hit();
  ASSERT_EQ(LastReport(), std::optional<bool>(true));
  reports.clear();
  // Just over one window. The two enemies have not moved and are counted again from zero, so the
  // first one counted leads by only 1 and gives false.
  Seconds(1.05f);
  ASSERT_FALSE(reports.empty());
  EXPECT_FALSE(reports.front());
}

TEST_F(AloneCheckerTest, NothingIsReportedWithoutTheHints) {
  // The crowd below is the one that reports alone in the test above, so the silence comes from
  // this flag.
  hintsExist = false;
  Unit("Enemy", "RedSide", {1, 0, 0});
  Unit("Enemy", "RedSide", {0, 0, 1});
  Frames(3);
  Hit();
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace ControlTest
