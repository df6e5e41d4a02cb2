/*
 * Drives the physics world through the fixture's probed objects and compares its answers with
 * values worked out by hand. One test sweeps a sphere down through three colliders and reads the
 * order, distance, layer and normal of the hits. The other adds forces to bodies and advances the
 * world with Step(), where the force turns into velocity and movement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace PhysicsTest {
namespace {

using Engine::GameObject;
using Engine::LayerMask;
using Engine::Physics;
using Engine::Vector3;

class SweepAndForceTest : public PhysicsFixture {};

TEST_F(SweepAndForceTest, SphereCastDownReportsEachColliderMetWithItsDistanceLayerAndName) {
  GameObject* ground = Probed("ground", {0, -0.5f, 0}, "Obstaculo");
  ground->AddComponent<Engine::BoxCollider>()->size = {10, 1, 10};
  GameObject* rock = Probed("Rock", {3, 0.5f, 0}, "Obstaculo");
  rock->AddComponent<Engine::SphereCollider>()->radius = 0.5f;
  GameObject* tower = Probed("Tower", {0.2f, 0.2f, 0}, "RedStructures");
  tower->AddComponent<Engine::SphereCollider>()->radius = 0.3f;

  // From 1 above the ground over 2: a sphere of 0.5 touches the tower (top at 0.5) first, then the ground.
  auto hits = Physics::SphereCastAll({0, 1, 0}, 0.5f, {0, -1, 0}, 2);
  // Rock is 3 to the side, beyond the 1.0 that the two radii of 0.5 add up to, so the sweep passes
  // it by.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->name(), "Tower");
  EXPECT_EQ(hits[0].collider->gameObject()->layer(), LayerMask::NameToLayer("RedStructures"));
  EXPECT_NEAR(hits[0].distance, 1.0f - (0.2f + std::sqrt(0.64f - 0.04f)), 1e-3f);  // centres 0.8 apart
  EXPECT_EQ(hits[1].collider->name(), "ground");
  EXPECT_NEAR(hits[1].distance, 0.5f, 1e-3f);
  EXPECT_EQ(hits[1].normal, Vector3(0, 1, 0));

  // Out of reach, out of the mask, or a sphere that starts touching.
  EXPECT_TRUE(Physics::SphereCastAll({0, 5, 0}, 0.5f, {0, -1, 0}, 2).empty());
  EXPECT_TRUE(Physics::SphereCastAll({0, 1, 0}, 0.5f, {0, -1, 0}, 2, LayerMask::GetMask({"BlueSide"})).empty());
  // The sweep starts at Rock's own centre, and an overlap at the start counts as a hit at distance
  // 0. The ground shares this mask and lies within reach too, so only the first entry is checked.
  auto inside = Physics::SphereCastAll({3, 0.5f, 0}, 0.2f, {0, -1, 0}, 1, LayerMask::GetMask({"Obstaculo"}));
  ASSERT_FALSE(inside.empty());
  EXPECT_EQ(inside[0].collider->name(), "Rock");
  EXPECT_EQ(inside[0].distance, 0.0f);
  EXPECT_TRUE(Physics::SphereCastAll({0, 1, 0}, 0.5f, {0, 0, 0}, 2).empty());  // no direction
}

TEST_F(SweepAndForceTest, AForceMovesOnlyADynamicBodyAndLastsOneStep) {
  GameObject* dynamic = Probed("Dynamic", {0, 0, 0});
  auto* body = dynamic->AddComponent<Engine::Rigidbody>();
  body->mass = 2;
  GameObject* pinned = Probed("Pinned", {5, 0, 0});
  auto* kinematic = pinned->AddComponent<Engine::Rigidbody>();
  kinematic->isKinematic = true;

  body->AddForce({1, 0, 0});
  body->AddForce({1, 0, 0});
  kinematic->AddForce({100, 0, 0});
  // A kinematic body drops the force in AddForce itself, before any step has run.
  EXPECT_EQ(kinematic->pendingForce(), Vector3());
  Step();
  const float step = Engine::Time::fixedDeltaTime();
  EXPECT_NEAR(body->velocity.x, 2 / 2.0f * step, 1e-6f);  // force / mass x step
  // The position moves by the velocity the force has just produced, not by the zero the body
  // started the step with.
  EXPECT_NEAR(dynamic->transform()->position().x, body->velocity.x * step, 1e-6f);
  EXPECT_EQ(body->pendingForce(), Vector3());
  Step();
  EXPECT_NEAR(body->velocity.x, step, 1e-6f);  // no force this step: the speed holds
  EXPECT_EQ(pinned->transform()->position(), Vector3(5, 0, 0));
}

}  // namespace
}  // namespace PhysicsTest
