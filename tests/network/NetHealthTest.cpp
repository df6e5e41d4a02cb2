// The networked health bar and manager, and the pooled projectiles of networked ranged units.
#include <gtest/gtest.h>

#include "NetFixtures.h"
#include "network/NetAmmunition.h"
#include "network/NetAttributesController.h"
#include "network/NetHealthBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/render/Material.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"

namespace NetTest {
namespace {

class NetHealthTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    MakeMatch();
  }
  void TearDown() override {
    // The camera's screen size outlives a test, and the narrow-screen test leaves it at 601, so it
    // is put back for those that follow.
    Engine::Camera::SetScreenSize({1280, 720});
    NetworkFixture::TearDown();
  }
  NetHealthBar* MakeBar(Engine::Transform* unit) {
    auto* object = Engine::GameObject::Create("Bar");
    // The bar shows its side through this renderer's material, so the renderer has to be there
    // before the side is applied.
    object->AddComponent<Engine::MeshRenderer>();
    auto* bar = object->AddComponent<NetHealthBar>();
    bar->redMaterial = Engine::Material::Create("red bar");
    bar->blueMaterial = Engine::Material::Create("blue bar");
    bar->redMinimap = Engine::Material::Create("red marker");
    bar->blueMinimap = Engine::Material::Create("blue marker");
    // May be null when a test looks at nothing but the bar itself, as the one on its scale does.
    bar->myParent = unit;
    return bar;
  }
  NetAmmunition* MakeProjectile(float speed) {
    auto* projectile = Engine::GameObject::Create("Projectile")->AddComponent<NetAmmunition>();
    projectile->speed = speed;
    return projectile;
  }
};

TEST_F(NetHealthTest, OnANarrowScreenTheBarIsDrawnSmaller) {
  // The two sides of the limit: 600 pixels still count as narrow, 601 do not.
  const std::pair<int, float> cases[] = {{600, 0.8f}, {601, 1.0f}};
  for (const auto& [width, scale] : cases) {
    // Set before AwakeHealth, which picks the scale from the width; a bar that is already awake is
    // not tested for later changes.
    Engine::Camera::SetScreenSize({width, 720});
    NetHealthBar* bar = MakeBar(nullptr);
    bar->AwakeHealth();
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, scale) << width << " pixels";
    Engine::Object::DestroyImmediate(bar->gameObject());
  }
}

TEST_F(NetHealthTest, TheBarAndTheHerosMarkerTakeTheColoursOfItsSide) {
  // A layer of neither side, here "Default", falls to blue.
  const std::pair<const char*, bool> cases[] = {
      {"RedStructures", true}, {"RedSide", true}, {"BlueSide", false}, {"Default", false}};
  for (const auto& [layer, red] : cases) {
    auto* hero = Engine::GameObject::Create("Hero");
    hero->SetTag("Hero");
    hero->SetLayer(Engine::LayerMask::NameToLayer(layer));
    // The marker hangs under the hero and not under the bar, so SetLayerSide has to reach it
    // through myParent.
    auto* marker = Engine::GameObject::Create("x_minimap", hero->transform())->AddComponent<Engine::MeshRenderer>();
    NetHealthBar* bar = MakeBar(hero->transform());
    bar->SetLayerSide();
    EXPECT_EQ(bar->GetComponent<Engine::MeshRenderer>()->sharedMaterial(), red ? bar->redMaterial : bar->blueMaterial) << layer;
    EXPECT_EQ(marker->sharedMaterial(), red ? bar->redMinimap : bar->blueMinimap) << layer;
    Engine::Object::DestroyImmediate(bar->gameObject());
    Engine::Object::DestroyImmediate(hero);
  }
}

TEST_F(NetHealthTest, AShotCarriesItsDamageRoundedToTheEvenWhole) {
  auto* target = Engine::GameObject::Create("Target");
  // Halves go to the even neighbour: -7.5 becomes -8 and -6.5 becomes -6, where rounding away from
  // zero would give -7. -7.2 simply goes to the nearest, -7.
  const std::pair<float, int> cases[] = {{-7.5f, -8}, {-6.5f, -6}, {-7.2f, -7}};
  for (const auto& [given, kept] : cases) {
    NetAmmunition* projectile = MakeProjectile(12);
    ASSERT_TRUE(projectile->Shoot({}, target->transform(), given, 2));
    EXPECT_EQ(projectile->damage, kept) << given;
    EXPECT_EQ(projectile->shooterIndex, 2);
  }
}

// At speed 20 and 60 frames a second a frame moves 1/3: the hit comes within two frames' moves.
TEST_F(NetHealthTest, AProjectileHitsOnceWithinTwoStepsOfItsTarget) {
  // Two moves are 0.667. After the first frame's move of 0.333, a start at 0.95 leaves 0.617, a
  // hit, while 1.05 leaves 0.717 and needs another frame.
  const std::pair<float, bool> cases[] = {{0.95f, true}, {1.05f, false}};
  for (const auto& [away, hitsFirstFrame] : cases) {
    auto* target = Engine::GameObject::Create("Target");
    target->transform()->SetPosition({0, 0, away});
    NetAmmunition* projectile = MakeProjectile(20);
    Frames(3);  // the smoothed frame time settles
    ASSERT_TRUE(projectile->Shoot({}, target->transform(), -5, 0));
    Frames(1);
    EXPECT_EQ(!projectile->activated, hitsFirstFrame) << away;
  }
}

TEST_F(NetHealthTest, AProjectileWhoseTargetHasGoneGoesBackToItsPool) {
  auto* target = Engine::GameObject::Create("Target");
  // At speed 5 the distance of 50 would take 10 seconds, far longer than this test runs, so the
  // projectile cannot end by hitting.
  target->transform()->SetPosition({0, 0, 50});
  NetAmmunition* projectile = MakeProjectile(5);
  ASSERT_TRUE(projectile->Shoot({}, target->transform(), -5, 0));
  Frames(2);
  // Destroy takes effect at the end of a frame, so frames have to run before the projectile can
  // notice the loss.
  Engine::Object::Destroy(target);
  Frames(2);
  EXPECT_FALSE(projectile->activated);
  // The flag drops first and the object is switched off later, within 90 frames or 1.5 seconds, so
  // the two are checked apart.
  EXPECT_TRUE(FramesUntil([&] { return !projectile->gameObject()->activeSelf(); }, 90));
}

TEST_F(NetHealthTest, AShotAtAnInvisibleTargetIsRefusedAndItsProjectileSwitchedOffAgain) {
  NetAmmunition* projectile = MakeProjectile(12);
  // Left asleep, so that the ammunition can be assigned before AwakeCharacter sets up the archer's
  // projectiles from it.
  UnitOptions options{.isRanged = true, .awake = false};
  NetAttributesController* archer = MakeUnit(options);
  archer->lstAmmunition = {projectile};
  archer->AwakeCharacter();
  NetAttributesController* enemy = MakeUnit({.name = "Enemy", .layer = "RedSide", .at = {0, 0, 3}});
  enemy->isInvisible = true;
  // RangedAttack takes its target from this graph variable, so the test needs no search for an
  // enemy.
  GraphOf(*archer).SetObject("Opponent", enemy->gameObject());
  archer->RangedAttack();
  EXPECT_FALSE(archer->hasShot);
  // A refused shot must not move the index on, so the next attack takes the same projectile.
  EXPECT_EQ(archer->shootIndex, 0);
  for (const auto& copy : archer->lstAmmunition) EXPECT_FALSE(copy->gameObject()->activeSelf());
  // The same enemy, now visible, shows that invisibility alone caused the refusal and that the
  // archer can still shoot afterwards.
  enemy->isInvisible = false;
  archer->RangedAttack();
  EXPECT_TRUE(archer->hasShot);
  EXPECT_EQ(archer->shootIndex, 1);
}

}  // namespace
}  // namespace NetTest
