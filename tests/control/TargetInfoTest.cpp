/*
 * Checks the target panel and the in-game text box through their public fields, without a full
 * HUD. The panel is driven the way the game does it, through the player control service: a new
 * target sets the bar at once and moves the damage subscription to that unit, and later damage
 * only sets a value the bar eases towards. The text box switches between a plain and a shaded
 * container and can hide the plain one after a time.
 */
#include <gtest/gtest.h>

#include "control/InGameTextBox.h"
#include "control/NGTargetInfo.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "support/GameFixture.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

namespace ControlTest {
namespace {

class TargetInfoTest : public GameFixture {
 protected:
  // The bar and label are assigned after AddComponent but before the first frame, so the panel has
  // them when its frame updates begin.
  void SetUp() override {
    GameFixture::SetUp();
    auto* object = Engine::GameObject::Create("TargetInfo");
    auto* label = Engine::GameObject::Create("Name");
    label->transform()->SetParent(object->transform(), false);
    info = object->AddComponent<NGTargetInfo>();
    info->m_bar = object->AddComponent<Engine::UIProgressBar>();
    info->m_label = label->AddComponent<Engine::UILabel>();
    Frames(1);
  }
  AttributesController* Unit(const char* name, int hp, int max) {
    auto* unit = Engine::GameObject::Create(name)->AddComponent<AttributesController>();
    unit->hpMax = max;
    unit->hpCurrent = hp;
    return unit;
  }
  // The health is written before the event is raised, because the panel works out its fraction
  // from the unit. The argument is the same -1 for each hit and says nothing about the new health.
  void Damage(AttributesController* unit, int hp) {
    unit->hpCurrent = hp;
    unit->onReceiveDamage.Invoke(-1);
  }
  NGTargetInfo* info = nullptr;
};

TEST_F(TargetInfoTest, StartsHiddenAndNoneKeepsItHidden) {
  EXPECT_FALSE(info->isVisible());
  UnitServices::playerControl().updateTargetPanel(nullptr);
  EXPECT_FALSE(info->isVisible());
}

// The bar shows health over maximum: 50 of 100 gives 0.5 and 30 of 120 gives 0.25. Both appear
// without a frame, since a new target does not ease.
TEST_F(TargetInfoTest, NewTargetJumpsAndDamageEasesWhileAHealDoesNotMoveTheBar) {
  AttributesController* first = Unit("First", 50, 100);
  AttributesController* second = Unit("Second", 30, 120);
  UnitServices::playerControl().updateTargetPanel(first);
  EXPECT_TRUE(info->isVisible());
  EXPECT_FLOAT_EQ(info->m_bar->value(), 0.5f);
  UnitServices::playerControl().updateTargetPanel(second);
  EXPECT_FLOAT_EQ(info->m_bar->value(), 0.25f);
  EXPECT_EQ(info->m_target.get(), second);
  // Had the panel stayed subscribed to the first unit, the value would have become 10 of 100,
  // which is 0.1.
  Damage(first, 10);  // no longer listened to
  EXPECT_FLOAT_EQ(info->m_targetValue, 0.25f);
  second->hpCurrent = 120;  // a heal raises no damage event
  Frames(5);
  EXPECT_FLOAT_EQ(info->m_bar->value(), 0.25f);
  Damage(second, 0);
  Frames(1);
  // One frame closes 10/60 of the gap to the new value: 0.25 falls by 0.0417 to 0.2083.
  EXPECT_NEAR(info->m_bar->value(), 0.25f - 0.25f * 10 / 60.0f, 1e-4f);
  Frames(60);
  EXPECT_NEAR(info->m_bar->value(), 0, 1e-3f);
  UnitServices::playerControl().updateTargetPanel(nullptr);
  EXPECT_FALSE(info->isVisible());
  EXPECT_FALSE(info->m_target);
  // Clearing the target also unsubscribes, so the unit's event keeps no handler of the panel.
  EXPECT_EQ(second->onReceiveDamage.count(), 0u);
}

class TextBoxTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    auto* object = Engine::GameObject::Create("TextBox");
    box = object->AddComponent<InGameTextBox>();
    // The tuples hold the addresses of the box's own fields, so one loop body can build both
    // containers and assign them through the pointers.
    for (auto [container, label, name] : {std::tuple{&box->m_containter, &box->m_label, "Plain"},
                                          std::tuple{&box->m_containerShade, &box->m_labelShade, "Shade"}}) {
      auto* child = Engine::GameObject::Create(name);
      child->transform()->SetParent(object->transform(), false);
      child->SetActive(false);
      *container = child;
      *label = child->AddComponent<Engine::UILabel>();
    }
  }
  InGameTextBox* box = nullptr;
};

// The second Show comes halfway through the 1 s time-out and passes 0, which means no time-out, so
// the box is still up 2.5 s after the first. The shaded box stays past its 1 s as well: only the
// plain one times out.
TEST_F(TextBoxTest, TimeOutHidesThePlainBoxAndANewShowCancelsIt) {
  box->Show("[#FF0000]Go[-] on", false, 1);
  EXPECT_TRUE(box->m_containter->activeSelf());
  // The hash is dropped from the colour tag, giving the form the label's markup reads.
  EXPECT_EQ(box->m_label->text(), "[FF0000]Go[-] on");
  Seconds(0.5f);
  box->Show("stay", false, 0);
  Seconds(2);
  EXPECT_TRUE(box->m_containter->activeSelf());
  box->Show("shaded", true, 1);
  Seconds(2);
  EXPECT_TRUE(box->m_containerShade->activeSelf());
  box->Hide();
  EXPECT_FALSE(box->m_containter->activeSelf());
  EXPECT_FALSE(box->m_containerShade->activeSelf());
}

TEST_F(TextBoxTest, PlainBoxHidesAfterItsTimeOut) {
  box->Show("soon gone", false, 1);
  Seconds(1.2f);
  EXPECT_FALSE(box->m_containter->activeSelf());
}

}  // namespace
}  // namespace ControlTest
