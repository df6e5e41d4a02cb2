/*
 * Checks whom a tower aims at, when it shoots and how it stops. SetUp builds the tower and wakes
 * it; Enemy makes a unit and hands its collider straight to OnTriggerEnter, without waiting for a
 * contact, so the order of the Enemy calls is the order of arrival. The frames that follow let the
 * tower choose from its queue, and the tests read the choice through Aim and the shots through
 * shootIndex.
 */
#include <gtest/gtest.h>

#include <string>

#include "ai/TowerBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/MeshRenderer.h"
#include "support/GameFixture.h"
#include "units/Ammunition.h"
#include "units/AttributesController.h"

namespace {

class TowerBehaviourTest : public GameFixture {
 protected:
  // A red tower at the origin with a range of 6 and a pool of four shots.
  void SetUp() override {
    GameFixture::SetUp();
    Engine::GameObject* structure = Engine::GameObject::Create("RedTower1");
    structure->SetTag("Tower");
    structure->SetLayer(Engine::LayerMask::NameToLayer("RedStructures"));
    structure->AddComponent<AttributesController>();
    Engine::GameObject* range = Engine::GameObject::Create("Range", structure->transform());
    range->SetLayer(Engine::LayerMask::NameToLayer("TriggerRed"));
    auto* sphere = range->AddComponent<Engine::SphereCollider>();
    sphere->radius = 6;
    sphere->isTrigger = true;
    Engine::GameObject* shot = Engine::GameObject::Create("Shot");
    tower_ = range->AddComponent<TowerBehaviour>();
    tower_->lstAmmunition.emplace_back(shot->AddComponent<Ammunition>());
    // The list holds a single shot so far; AwakeCharacter fills it up to this number, so both must
    // be set before it runs.
    tower_->totalAmmunition = 4;
    Engine::GameObject* disc = Engine::GameObject::Create("Disc");
    tower_->rangeIndicatorRenderer = disc->AddComponent<Engine::MeshRenderer>();
    tower_->AwakeCharacter();
  }

  AttributesController* Enemy(const char* tag, float x) {
    // The name joins the tag and the whole part of x, such as Hero2, which is what Aim returns.
    // Two units of one tag need different x values to be told apart.
    Engine::GameObject* object = Engine::GameObject::Create(std::string(tag) + std::to_string(static_cast<int>(x)));
    object->SetTag(tag);
    object->SetLayer(Engine::LayerMask::NameToLayer("BlueSide"));
    object->transform()->SetPosition({x, 0, 0});
    object->AddComponent<Engine::SphereCollider>();
    auto* unit = object->AddComponent<AttributesController>();
    tower_->OnTriggerEnter(object->GetComponent<Engine::SphereCollider>());
    return unit;
  }

  std::string Aim() const { return tower_->mainTarget ? tower_->mainTarget->name() : "none"; }

  TowerBehaviour* tower_ = nullptr;
};

TEST_F(TowerBehaviourTest, MinionsBeforeHeroesAndInTurn) {
  EXPECT_EQ(tower_->lstAmmunition.size(), 4u);
  Enemy("Hero", 2);
  Enemy("Minion", 3);
  Frames(2);
  EXPECT_EQ(Aim(), "Minion3");
  EXPECT_EQ(tower_->shootIndex, 1);  // the first shot goes at once
  Enemy("Minion", 4);
  Enemy("Minion", 5);
  std::string turns = Aim();
  for (int frame = 0; frame < 100; ++frame) {  // every 0.5 s the next minion
    const std::string before = Aim();
    Frames(1);
    // Only changes are noted, and a frame that ended without a target would add "none" to the
    // list, so the turns must pass with no gap.
    if (Aim() != before) turns += " " + Aim();
  }
  // 36 characters hold four names with their spaces and the start of a fifth: the turns come round
  // to the first minion and go on.
  EXPECT_EQ(turns.substr(0, 36), "Minion3 Minion4 Minion5 Minion3 Mini");
}

TEST_F(TowerBehaviourTest, AHeroOnlyWhenNoMinionIsQueuedAndTheIndicatorSaysSo) {
  const auto colour = [this] { return tower_->rangeIndicatorRenderer->material()->color(); };
  Enemy("Hero", 2);
  Frames(2);
  EXPECT_EQ(Aim(), "Hero2");
  EXPECT_EQ(colour(), Engine::Color(1, 0, 0, 210.0f / 255.0f));
  AttributesController* minion = Enemy("Minion", 3);
  Enemy("Minion", 4);
  Frames(2);
  EXPECT_EQ(Aim(), "Minion3");
  EXPECT_EQ(colour(), Engine::Color(0, 1, 0, 210.0f / 255.0f));  // more minions queued
  tower_->OnTriggerExit(minion->GetComponent<Engine::SphereCollider>());
  EXPECT_EQ(Aim(), "none");  // dropped at once
  Frames(2);
  EXPECT_EQ(Aim(), "Minion4");
  // Yellow marks the last minion, even though Hero2 is still waiting in range.
  EXPECT_EQ(colour(), Engine::Color(1, 1, 0, 210.0f / 255.0f));
}

TEST_F(TowerBehaviourTest, AnInvisibleTargetGoesBackUnshot) {
  AttributesController* hero = Enemy("Hero", 2);
  Frames(2);
  const int shots = tower_->shootIndex;
  hero->isInvisible = true;
  Seconds(0.6f);
  EXPECT_EQ(tower_->shootIndex, shots);
  hero->isInvisible = false;
  Seconds(0.6f);
  // Taken again without a second OnTriggerEnter, so the hero stayed known to the tower while
  // invisible.
  EXPECT_EQ(Aim(), "Hero2");
  EXPECT_NE(tower_->shootIndex, shots);
}

TEST_F(TowerBehaviourTest, ADestroyedTowerStopsAndAnUndestructibleOneStands) {
  Enemy("Hero", 2);
  Frames(2);
  tower_->isUndestructible = true;
  tower_->DestroyTower();
  EXPECT_TRUE(tower_->bActive);
  tower_->isUndestructible = false;
  tower_->DestroyTower();
  EXPECT_FALSE(tower_->bActive);
  // The dead layer goes to the structure, the parent of the object that holds TowerBehaviour.
  EXPECT_EQ(tower_->transform()->parent()->gameObject()->layer(), Engine::LayerMask::NameToLayer("Morto"));
  // Static, so one answer serves all towers; the fall must withdraw it, as this tower was aiming
  // at a hero.
  EXPECT_FALSE(TowerBehaviour::targetingHero());
}

}  // namespace
