#include <gtest/gtest.h>

#include "ai/MinimapController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/MeshRenderer.h"
#include "support/GameFixture.h"
#include "units/AttributesController.h"

namespace {

constexpr Engine::Vector3 kNear{2, 0, 0}, kFar{40, 0, 0};

// A blue unit's minimap trigger over real contacts, with a living red unit that comes and goes.
class MinimapControllerTest : public GameFixture {
 protected:
  void AddSubsystems(Engine::EngineLoop& loop) override {
    loop.AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
  }

  void MakeUnits(const char* tag) {
    unit_ = Engine::GameObject::Create(tag);
    unit_->SetTag(tag);
    unit_->SetLayer(Engine::LayerMask::NameToLayer("BlueSide"));
    Engine::GameObject* trigger = Engine::GameObject::Create("Minimap", unit_->transform());
    trigger->SetLayer(Engine::LayerMask::NameToLayer("TriggerBlue"));
    trigger->AddComponent<Engine::SphereCollider>()->isTrigger = true;
    trigger->AddComponent<Engine::Rigidbody>()->isKinematic = true;
    trigger->AddComponent<MinimapController>();

    enemy_ = Engine::GameObject::Create("Enemy");
    enemy_->SetLayer(Engine::LayerMask::NameToLayer("RedSide"));
    enemy_->transform()->SetPosition(kFar);
    enemy_->AddComponent<Engine::SphereCollider>()->radius = 0.3f;
    enemy_->AddComponent<Engine::Rigidbody>()->isKinematic = true;
    enemy_->AddComponent<AttributesController>()->hpCurrent = 100;
  }

  Engine::MeshRenderer* MakeMarker(const char* name) {
    auto* marker = Engine::GameObject::Create(name, unit_->transform())->AddComponent<Engine::MeshRenderer>();
    marker->SetEnabled(false);
    return marker;
  }

  // Shown or hidden only every second physics step: a few frames settle it either way.
  void EnemyAt(Engine::Vector3 at) {
    enemy_->transform()->SetPosition(at);
    Frames(8);
  }

  Engine::GameObject* unit_ = nullptr;
  Engine::GameObject* enemy_ = nullptr;
};

// Each kind of unit shows its own marker while an enemy stands near, and a marker put in place of
// the one it had (a model made again) is the one shown from then on.
TEST_F(MinimapControllerTest, TheUnitsMarkerShowsWithAnEnemyNearEvenOnceReplaced) {
  struct Case {
    const char* tag;
    const char* shown;
    const char* other;
  };
  for (const Case& c : {Case{"Hero", "x_minimap", "plane_minimap"}, Case{"Minion", "plane_minimap", "x_minimap"}}) {
    SCOPED_TRACE(c.tag);
    MakeUnits(c.tag);
    Engine::MeshRenderer* marker = MakeMarker(c.shown);
    Engine::MeshRenderer* other = MakeMarker(c.other);
    EnemyAt(kNear);
    EXPECT_TRUE(marker->enabled());
    EXPECT_FALSE(other->enabled());
    EnemyAt(kFar);
    EXPECT_FALSE(marker->enabled());

    Engine::Object::DestroyImmediate(marker->gameObject());
    Engine::MeshRenderer* again = MakeMarker(c.shown);
    EnemyAt(kNear);
    EXPECT_TRUE(again->enabled());
    EnemyAt(kFar);
    EXPECT_FALSE(again->enabled());
    EXPECT_FALSE(other->enabled());

    Engine::Object::DestroyImmediate(unit_);
    Engine::Object::DestroyImmediate(enemy_);
  }
}

}  // namespace
