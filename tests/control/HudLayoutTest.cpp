// The match HUD's controls in both schemes, on a wide and a narrow screen: each lies wholly on the
// screen, and a touch on its centre reaches it and no other control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/InputController.h"
#include "control/ScreenEdges.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"
#include "support/GameFixture.h"
#include "units/AttributesController.h"

namespace {

using Engine::GameObject;

struct Screen {
  int width, height;
};

const std::vector<std::string> kEitherScheme{"PauseButton", "ItemSlot01", "ItemSlot02", "ItemSlot03",
                                             "Portrait0",   "Portrait1"};
const std::vector<std::string> kTapScheme{"Skill01Slot", "Skill02Slot", "Skill03Slot", "Skill04Slot"};
const std::vector<std::string> kJoystickScheme{"Skill01Btn", "Skill02Btn",    "Skill03Btn",
                                               "Skill04Btn", "AttackMainBtn", "MovementJoystick"};

class HudLayoutTest : public GameFixture {
 protected:
  void TearDown() override {
    SetScreen({1280, 720});
    GameFixture::TearDown();
  }
  static void SetScreen(Screen screen) {
    Engine::Input::SetScreenSize(screen.width, screen.height);
    Engine::UIRoot::SetScreenSize({screen.width, screen.height});
    Engine::Camera::SetScreenSize({screen.width, screen.height});
  }
  // The test scene with three items taken into it, every level-up button shown.
  void Play(int scheme, Screen screen) {
    SetScreen(screen);
    Engine::PlayerPrefs::SetInt(SaveKey::CONTROL_SCHEME, scheme);
    Profile& profile = Profile::instance() ? *Profile::instance() : Profile::Create();
    for (const int place : {0, 1, 2}) {
      profile.Save(SaveKey::PLAYER_TAKEN_ITEM_PREFIX + std::to_string(place), 7 + place, true);
    }
    Engine::SceneManager::LoadScene("PlayerControlTest");
    Frames(3);
    for (int i = 0; i < 4; ++i) InputController::instance()->SetSkillLevelUpButton(i, true);
    Frames(2);
  }
  static bool Within(const GameObject* object, const GameObject* control) {
    for (const Engine::Transform* at = object ? object->transform() : nullptr; at; at = at->parent()) {
      if (at->gameObject() == control) return true;
    }
    return false;
  }
};

TEST_F(HudLayoutTest, EachControlIsOnTheScreenAndATouchOnItsCentreReachesIt) {
  for (const Screen screen : {Screen{1280, 720}, Screen{600, 450}}) {
    for (const int scheme : {0, 1}) {
      StartFresh();
      Play(scheme, screen);
      std::vector<std::string> names = kEitherScheme;
      const auto& own = scheme == 1 ? kJoystickScheme : kTapScheme;
      names.insert(names.end(), own.begin(), own.end());
      for (const std::string& name : names) {
        const std::string where = name + " in scheme " + std::to_string(scheme) + " at " +
                                  std::to_string(screen.width) + "x" + std::to_string(screen.height);
        const GameObject* control = GameObject::Find(name);
        ASSERT_NE(control, nullptr) << where;
        ASSERT_TRUE(control->activeInHierarchy()) << where;
        const auto* widget = control->GetComponent<Engine::UIWidget>();
        ASSERT_NE(widget, nullptr) << where;
        const auto corners = widget->worldCorners();
        EXPECT_GE(corners[0].x, 0) << where;
        EXPECT_GE(corners[0].y, 0) << where;
        EXPECT_LE(corners[2].x, screen.width) << where;
        EXPECT_LE(corners[2].y, screen.height) << where;
        const Engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        // A disabled slot (a passive item's) takes no touch, and lets none through to another.
        const GameObject* hit = Engine::UISystem::RaycastObject(centre);
        EXPECT_TRUE(hit ? Within(hit, control) : !widget->raycastTarget)
            << where << " is covered by " << (hit ? hit->name() : "nothing");
      }
      EndRun();
    }
  }
}

// Every part of the skill controls a player reads, down to the small level marks under the tap
// scheme's slots and the level-up buttons at their corners, keeps clear of the screen's edges at the
// window sizes a desktop offers.
TEST_F(HudLayoutTest, EveryPartOfTheSkillControlsKeepsClearOfTheScreensEdges) {
  constexpr float kMargin = 4;
  std::string faults;
  for (const Screen screen : {Screen{1280, 720}, Screen{1024, 768}, Screen{1920, 1080}, Screen{1280, 800}}) {
    for (const int scheme : {0, 1}) {
      StartFresh();
      Play(scheme, screen);
      const GameObject* controls = GameObject::Find(scheme == 1 ? "JoystickPanel" : "SkillPanel");
      ASSERT_NE(controls, nullptr);
      const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
      for (const auto* widget : controls->GetComponentsInChildren<Engine::UIWidget>()) {
        if (!widget->isActiveAndEnabled() || widget->finalAlpha() <= 0.001f) continue;
        if (!EdgesCrossedBy(*widget, {w, h}, kMargin).any()) continue;
        const auto corners = widget->worldCorners();
        faults += std::to_string(screen.width) + "x" + std::to_string(screen.height) + " scheme " +
                  std::to_string(scheme) + ": " + widget->gameObject()->name() + " under " +
                  widget->transform()->parent()->gameObject()->name() + " at (" +
                  std::to_string(static_cast<int>(corners[0].x)) + "," + std::to_string(static_cast<int>(corners[0].y)) +
                  ")-(" + std::to_string(static_cast<int>(corners[2].x)) + "," +
                  std::to_string(static_cast<int>(corners[2].y)) + ")\n";
      }
      EndRun();
    }
  }
  EXPECT_EQ(faults, "");
}

// In the tap scheme each slot's cooldown bar, and the level marks under it, stand clear below the
// slot's frame: the bar's track lay over the frame's bottom edge.
TEST_F(HudLayoutTest, TheTapSlotsBarsStandClearBelowTheirFrames) {
  Play(0, {1280, 720});
  for (const std::string& name : kTapScheme) {
    const GameObject* slot = GameObject::Find(name);
    ASSERT_NE(slot, nullptr) << name;
    const auto bottom = [](const Engine::UIWidget& widget) { return widget.worldCorners()[0].y; };
    const auto top = [](const Engine::UIWidget& widget) { return widget.worldCorners()[2].y; };
    const auto* frame = slot->GetComponent<Engine::UIWidget>();
    const Engine::Transform* track = slot->transform()->Find("Cooldown/Track");
    const Engine::Transform* levels = slot->transform()->Find("SkillLevelBar/Fill");
    ASSERT_TRUE(frame && track && levels) << name;
    const auto& bar = *track->GetComponent<Engine::UIWidget>();
    const auto& marks = *levels->GetComponent<Engine::UIWidget>();
    EXPECT_LE(top(bar), bottom(*frame)) << name << "'s cooldown bar overlaps its frame";
    EXPECT_LE(top(marks), bottom(bar)) << name << "'s level marks overlap its cooldown bar";
  }
}

// In the joystick scheme a skill's aim pad, shown while the finger holds and drags its button,
// keeps above the bottom edge, and each button's level bar, partly filled, reads as a bar on a
// track of its own clear of every other control: the lowest pad ran off the bottom edge, and a
// low level showed only as a small mark at a button's corner, one of them under a level-up button.
TEST_F(HudLayoutTest, TheJoystickSchemesAimPadsKeepAboveTheBottomAndItsLevelBarsLieClear) {
  constexpr float kMargin = 4;
  struct Box {
    float left, bottom, right, top;
  };
  const auto box = [](const Engine::UIWidget& widget) {
    const auto corners = widget.worldCorners();
    return Box{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
  };
  const auto overlap = [](Box a, Box b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
  };
  std::string faults;
  for (const Screen screen : {Screen{1280, 720}, Screen{1024, 768}, Screen{1920, 1080}}) {
    StartFresh();
    Play(1, screen);
    const std::string at = std::to_string(screen.width) + "x" + std::to_string(screen.height) + ": ";
    const GameObject* buttons = GameObject::Find("ButtonsContainer");
    ASSERT_NE(buttons, nullptr);
    for (int i = 0; i < 4; ++i) InputController::instance()->SetSkillLevelBar(i, 0.2f);
    std::vector<const Engine::UIWidget*> controls;
    for (const auto* widget : buttons->GetComponentsInChildren<Engine::UIWidget>()) {
      if (widget->isActiveAndEnabled() && widget->finalAlpha() > 0.001f) controls.push_back(widget);
    }
    for (int n = 1; n <= 4; ++n) {
      const std::string nn = "0" + std::to_string(n);
      const Engine::Transform* button = buttons->transform()->Find("Skill" + nn + "Btn");
      const Engine::Transform* bar = buttons->transform()->Find("SkillBorderPanel/Skill" + nn + "Border");
      ASSERT_TRUE(button && bar) << n;
      Engine::GameObject* pad = button->Find("Body")->gameObject();
      pad->SetActive(true);  // as a held press shows it
      const Engine::Vector2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
      if (EdgesCrossedBy(*pad->GetComponent<Engine::UIWidget>(), size, kMargin).bottom) {
        faults += at + "the aim pad of skill " + nn + " runs off the bottom edge\n";
      }
      pad->SetActive(false);
      const auto parts = bar->gameObject()->GetComponentsInChildren<Engine::UIWidget>();
      if (parts.size() < 2) faults += at + "skill " + nn + "'s level bar has no track\n";
      for (const Engine::UIWidget* part : parts) {
        for (const Engine::UIWidget* other : controls) {
          if (other->transform() == bar || other->transform()->IsChildOf(bar)) continue;
          if (overlap(box(*part), box(*other))) {
            faults += at + "skill " + nn + "'s level bar lies on " + other->gameObject()->name() + " under " +
                      other->transform()->parent()->gameObject()->name() + "\n";
          }
        }
      }
    }
    EndRun();
  }
  EXPECT_EQ(faults, "");
}

// The heroes' minimap markers, the controlled one's the largest, are small beside the smallest
// minimap's view (27.4 units high on the short map): scaled as model pieces, they were 20 units.
TEST_F(HudLayoutTest, HeroMarkersAreDotsOnTheMinimap) {
  Play(0, {1280, 720});
  const int minimap = Engine::LayerMask::NameToLayer("Minimap");
  int heroes = 0;
  for (AttributesController* unit : GameObject::FindObjectsOfType<AttributesController>()) {
    if (!unit->isHero()) continue;
    ++heroes;
    const Engine::Transform* marker = unit->transform()->Find("x_minimap");
    ASSERT_NE(marker, nullptr) << unit->name();
    EXPECT_EQ(marker->gameObject()->layer(), minimap) << unit->name();
    auto* renderer = marker->GetComponent<Engine::RenderComponent>();
    ASSERT_NE(renderer, nullptr);
    const float width = renderer->bounds().size.x;
    EXPECT_GT(width, 0.7f) << unit->name();
    EXPECT_LT(width, unit->isControlled() ? 2.5f : 1.8f) << unit->name();
  }
  EXPECT_EQ(heroes, 3);
}

}  // namespace
