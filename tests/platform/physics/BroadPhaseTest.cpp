#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/Layers.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeQueries.h"
#include "platform/physics/SphereCollider.h"

namespace PhysicsTest {
namespace {

using Engine::Collider;
using Engine::GameObject;
using Engine::LayerMask;
using Engine::Physics;
using Engine::PhysicsWorld;
using Engine::Vector3;

class BroadPhaseTest : public PhysicsFixture {
 protected:
  // A kinematic unit with a solid capsule and, on a child, a range (a trigger sphere).
  GameObject* Unit(const std::string& name, Vector3 at, const std::string& side, float range) {
    GameObject* unit = Probed(name, at, side);
    unit->AddComponent<Engine::Rigidbody>()->isKinematic = true;
    unit->AddComponent<Engine::CapsuleCollider>()->radius = 0.4f;
    GameObject* view = Probed(name + "Range", at, side == "BlueSide" ? "TriggerBlue" : "TriggerRed");
    view->transform()->SetParent(unit->transform());
    auto* sphere = view->AddComponent<Engine::SphereCollider>();
    sphere->radius = range;
    sphere->isTrigger = true;
    return unit;
  }
  GameObject* Post(const std::string& name, Vector3 at, float radius, bool trigger) {
    GameObject* post = Probed(name, at);
    auto* sphere = post->AddComponent<Engine::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = trigger;
    return post;
  }

  // Every pair of colliders taking part, checked exactly as the rules say.
  static void ExpectContactsOfEveryPair(const std::vector<Collider*>& colliders, int step) {
    PhysicsWorld& world = PhysicsWorld::instance();
    for (size_t i = 0; i < colliders.size(); ++i)
      for (size_t j = i + 1; j < colliders.size(); ++j) {
        Collider* a = colliders[i];
        Collider* b = colliders[j];
        const bool bothTakePart = a->participates() && b->participates();
        const Engine::Rigidbody* bodyA = a->attachedRigidbody();
        const Engine::Rigidbody* bodyB = b->attachedRigidbody();
        const bool meet = bothTakePart && !Physics::GetIgnoreLayerCollision(a->gameObject()->layer(), b->gameObject()->layer()) &&
                          (bodyA || bodyB) && bodyA != bodyB && !Physics::GetIgnoreCollision(a, b) &&
                          Engine::ShapeQueries::Overlaps(a->worldShape(), b->worldShape());
        ASSERT_EQ(world.AreTouching(a, b), meet)
            << "step " << step << ": " << a->gameObject()->name() << " and " << b->gameObject()->name();
      }
  }
};

// Units walk in small steps, some jump across the field, change side, switch off and on, ignore one
// another, or go and come back; after every step the contacts are exactly those of an exact check of
// every pair, whatever the broad phase kept from the steps before.
TEST_F(BroadPhaseTest, ContactsMatchAnExactCheckOfEveryPairWhileACrowdWanders) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-12, 12), nudge(-0.15f, 0.15f), chance(0, 1);
  std::vector<GameObject*> units;
  for (int i = 0; i < 24; ++i)
    units.push_back(Unit("U" + std::to_string(i), {across(random), 0, across(random)}, i % 2 ? "BlueSide" : "RedSide",
                         0.5f + 2.5f * chance(random)));
  for (int i = 0; i < 6; ++i) Post("Post" + std::to_string(i), {across(random), 0, across(random)}, 1.5f, i % 2 == 0);
  const auto colliders = [] {
    std::vector<Collider*> all;
    for (Collider* collider : Engine::Object::FindObjectsOfType<Collider>(true)) all.push_back(collider);
    return all;
  };
  for (int step = 0; step < 300; ++step) {
    for (size_t i = 0; i < units.size(); ++i) {
      GameObject* unit = units[i];
      const float roll = chance(random);
      if (roll < 0.02f) {
        unit->transform()->SetPosition({across(random), 0, across(random)});
      } else if (roll < 0.03f) {
        unit->SetLayer(LayerMask::NameToLayer(unit->layer() == LayerMask::NameToLayer("BlueSide") ? "RedSide" : "BlueSide"));
      } else if (roll < 0.04f) {
        unit->SetActive(!unit->activeSelf());
      } else if (roll < 0.05f) {
        Collider* own = unit->GetComponent<Collider>();
        Collider* other = units[(i + 1) % units.size()]->GetComponent<Collider>();
        Physics::IgnoreCollision(own, other, !Physics::GetIgnoreCollision(own, other));
      } else if (roll < 0.055f) {
        const std::string name = unit->name();
        const Vector3 at = unit->transform()->position();
        Engine::Object::DestroyImmediate(unit);
        units[i] = Unit(name, at, i % 2 ? "BlueSide" : "RedSide", 1.5f);
      } else {
        const Vector3 at = unit->transform()->position();
        unit->transform()->SetPosition({at.x + nudge(random), 0, at.z + nudge(random)});
      }
    }
    Step();
    ExpectContactsOfEveryPair(colliders(), step);
    if (HasFatalFailure()) return;
  }
}

// Under rules that stay, a pair keeps the last exact test's answer while its sides have moved less
// than they were from meeting or parting. Whatever moves them (a walk, a creep across a range's
// edge, a range that grows or shrinks, a unit that tilts its capsule), the contacts stay those of
// an exact check after every step.
TEST_F(BroadPhaseTest, ContactsMatchAnExactCheckWhileRangesWalkCreepGrowAndTilt) {
  struct Motion {
    const char* name;
    float walk;   // at most this far a step along x and z
    float grow;   // a range's radius changes by at most this much a step
    float tilt;   // a unit turns by at most this many degrees a step
  };
  const Motion motions[] = {
      {"walk", 0.15f, 0, 0}, {"creep", 0.002f, 0, 0}, {"grow", 0, 0.08f, 0}, {"tilt", 0, 0, 12}, {"all", 0.1f, 0.04f, 6}};
  for (const Motion& motion : motions) {
    SCOPED_TRACE(motion.name);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-6, 6), chance(-1, 1);
    std::vector<GameObject*> units;
    for (int i = 0; i < 16; ++i)
      units.push_back(Unit(std::string(motion.name) + std::to_string(i), {across(random), 0, across(random)},
                           i % 2 ? "BlueSide" : "RedSide", 1.0f + 0.2f * static_cast<float>(i % 5)));
    const std::vector<Collider*> colliders = [] {
      std::vector<Collider*> all;
      for (Collider* collider : Engine::Object::FindObjectsOfType<Collider>(true)) all.push_back(collider);
      return all;
    }();
    for (int step = 0; step < 200; ++step) {
      for (GameObject* unit : units) {
        Engine::Transform* transform = unit->transform();
        transform->SetPosition(transform->position() + Vector3(motion.walk * chance(random), 0, motion.walk * chance(random)));
        if (motion.tilt > 0)
          transform->SetRotation(Engine::Quaternion::AngleAxis(motion.tilt * chance(random), Vector3(1, 0, 0)) *
                                 transform->rotation());
        auto* range = unit->transform()->GetChild(0)->gameObject()->GetComponent<Engine::SphereCollider>();
        range->radius = std::max(0.1f, range->radius + motion.grow * chance(random));
      }
      Step();
      ExpectContactsOfEveryPair(colliders, step);
      if (HasFatalFailure()) return;
    }
    for (GameObject* unit : units) Engine::Object::DestroyImmediate(unit);
    Step();
  }
}

// Posts standing in one heap make no candidate pair among themselves, and units spread along a
// road make a few each, however long the road: the pairs grow with the units, not their square.
TEST_F(BroadPhaseTest, StaticCollidersNeverPairAndAWalkingColumnPairsWithItsNeighbours) {
  for (int i = 0; i < 40; ++i) Post("Post" + std::to_string(i), {0.01f * static_cast<float>(i), 0, 0}, 2, i % 2 == 0);
  Step();
  EXPECT_EQ(PhysicsWorld::instance().candidateCount(), 0u);

  const auto column = [&](int units, float x0) {
    std::vector<GameObject*> made;
    for (int i = 0; i < units; ++i)
      made.push_back(Unit("C" + std::to_string(units) + "_" + std::to_string(i), {x0 + 2.0f * static_cast<float>(i), 0, 50}, "BlueSide", 1.5f));
    return made;
  };
  const auto walk = [&](std::vector<GameObject*>& units) {
    for (int step = 0; step < 20; ++step) {
      for (GameObject* unit : units) unit->transform()->SetPosition(unit->transform()->position() + Vector3(0.1f, 0, 0));
      Step();
    }
  };
  std::vector<GameObject*> short_ = column(50, 0);
  walk(short_);
  const size_t fifty = PhysicsWorld::instance().candidateCount();
  for (GameObject* unit : short_) Engine::Object::DestroyImmediate(unit);
  std::vector<GameObject*> long_ = column(200, 0);
  walk(long_);
  const size_t twoHundred = PhysicsWorld::instance().candidateCount();
  EXPECT_GT(fifty, 0u);
  // Four times the short column's, give or take the pairs a column's two ends lack: each unit
  // pairs with the next two or so on either side, as far as the held bounds reach.
  EXPECT_LE(twoHundred, 4 * fifty + 16);
}

}  // namespace
}  // namespace PhysicsTest
