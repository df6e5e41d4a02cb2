/*
 * Runs raycasts and sphere overlaps through the Physics interface against real objects in a
 * running engine. Each test places colliders, mostly through Ball, and queries them at once
 * without stepping a frame. The checks cover which collider is reported, in what order, and how
 * layer masks, triggers and disabled objects change the answer.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/engine/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

namespace PhysicsTest {
namespace {

using Engine::Collider;
using Engine::GameObject;
using Engine::LayerMask;
using Engine::Physics;
using Engine::QueryTriggerInteraction;
using Engine::Ray;
using Engine::RaycastHit;
using Engine::SphereCollider;
using Engine::Vector3;

class QueriesTest : public PhysicsFixture {
 protected:
  // Builds on Probed, so the object already has its position and layer when the collider is added.
  // The radius stays at its default of 0.5, on which the distances in these tests rest.
  SphereCollider* Ball(const std::string& name, Vector3 position, const std::string& layer = "Default",
                       bool trigger = false) {
    GameObject* object = Probed(name, position, layer);
    auto* sphere = object->AddComponent<SphereCollider>();
    sphere->isTrigger = trigger;
    return sphere;
  }
  static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->name());
    return names;
  }
  // Starts at x = -10 and runs through the origin, so a surface at x is hit at distance x + 10.
  const Ray alongX_{{-10, 0, 0}, {1, 0, 0}};
};

TEST_F(QueriesTest, RaycastHitsEachShapeAtItsSurface) {
  struct Case {
    const char* shape;
    float distance;
  };
  // Each distance is 10 minus the shape's reach along x: 0.5 for the default sphere, 1 for half
  // the box, 0.25 for the upright capsule's radius and 1.5 for half the lying capsule's height.
  const Case cases[] = {{"sphere", 9.5f}, {"box", 9.0f}, {"upright capsule", 9.75f}, {"lying capsule", 8.5f}};
  for (const Case& c : cases) {
    GameObject* object = GameObject::Create(c.shape);
    // A std::string makes the comparisons below compare characters, not pointers.
    const std::string shape = c.shape;
    if (shape == "sphere") {
      object->AddComponent<SphereCollider>();
    } else if (shape == "box") {
      object->AddComponent<Engine::BoxCollider>()->size = {2, 2, 2};
    } else {
      auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
      capsule->radius = 0.25f;
      capsule->height = 3.0f;
      capsule->direction = shape == "lying capsule" ? 0 : 1;
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(alongX_, 100.0f, Physics::kAllLayers, hit)) << c.shape;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.shape;
    EXPECT_NEAR(hit.point.x, -10.0f + c.distance, 1e-4f) << c.shape;
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f) << c.shape;
    EXPECT_EQ(hit.collider, object->GetComponent<Collider>()) << c.shape;
    // Stopping 0.01 before the surface has to miss, which shows the length limit is applied.
    EXPECT_FALSE(Physics::Raycast(alongX_, c.distance - 0.01f, Physics::kAllLayers, hit)) << c.shape;
    // The shapes all sit at the origin, so each has to be gone before the next ray is cast.
    Engine::Object::DestroyImmediate(object);
  }
}

TEST_F(QueriesTest, RaycastTakesTheNearestColliderInTheMask) {
  const SphereCollider* near = Ball("Near", {0, 0, 0}, "RedSide");
  const SphereCollider* far = Ball("Far", {5, 0, 0}, "BlueSide");
  // Nearest to the ray's start, at distance 4.5 against 9.5 and 14.5. Calls without a mask skip
  // its layer, while kAllLayers includes it.
  Ball("Hidden", {-5, 0, 0}, "Ignore Raycast");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(alongX_, hit));
  EXPECT_EQ(hit.collider, near);
  ASSERT_TRUE(Physics::Raycast(alongX_, Physics::kInfinity, LayerMask::GetMask({"BlueSide"}), hit));
  EXPECT_EQ(hit.collider, far);
  EXPECT_FALSE(Physics::Raycast(alongX_, Physics::kInfinity, LayerMask::GetMask({"Morto"}), hit));
  ASSERT_TRUE(Physics::Raycast(alongX_, Physics::kInfinity, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider->name(), "Hidden");

  const auto all = Physics::RaycastAll(alongX_);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, near);
  EXPECT_EQ(all[1].collider, far);
  EXPECT_LT(all[0].distance, all[1].distance);
}

TEST_F(QueriesTest, TriggersAreHitUnlessTheQueryOrTheSettingSaysOtherwise) {
  const SphereCollider* range = Ball("Range", {0, 0, 0}, "TriggerBlue", true);
  const SphereCollider* wall = Ball("Wall", {5, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(alongX_, hit));
  EXPECT_EQ(hit.collider, range);
  // The argument of a single query wins over the global setting, in both directions: Ignore here
  // while triggers are on, Collide below while they are off.
  ASSERT_TRUE(Physics::Raycast(alongX_, 100.0f, Physics::kAllLayers, hit, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, wall);

  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast(alongX_, hit));
  EXPECT_EQ(hit.collider, wall);
  ASSERT_TRUE(Physics::Raycast(alongX_, 100.0f, Physics::kAllLayers, hit, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider, range);
  // Both balls are within 10, but with no argument given the setting decides and drops the
  // trigger.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 10.0f)), std::vector<std::string>{"Wall"});
}

TEST_F(QueriesTest, OverlapSphereListsTouchingCollidersByDistanceThenId) {
  Ball("Far", {3, 0, 0}, "RedSide");
  // Both ties lie 2 from the origin, so the one created first is expected first.
  Ball("TieFirst", {0, 0, 2}, "RedSide");
  Ball("TieSecond", {0, 0, -2}, "BlueSide");
  Ball("Near", {1, 0, 0}, "BlueSide");
  Ball("Outside", {6, 0, 0}, "RedSide");
  // This ball and the next would be the closest of all, so their absence shows that a disabled
  // collider and an inactive object are both left out.
  Ball("Off", {0.5f, 0, 0})->SetEnabled(false);
  Ball("Asleep", {0.5f, 0, 0})->gameObject()->SetActive(false);

  using Names_ = std::vector<std::string>;
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 3.0f)), (Names_{"Near", "TieFirst", "TieSecond", "Far"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 3.0f, LayerMask::GetMask({"RedSide"}))),
            (Names_{"TieFirst", "Far"}));
  // Queries see moves made since the last step.
  GameObject::Find("Outside")->transform()->SetPosition({0, 0, 0});
  // Reach is 0.1 plus the ball's 0.5, so "Near" at 1 stays out.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.1f)), Names_{"Outside"});
}

}  // namespace
}  // namespace PhysicsTest
