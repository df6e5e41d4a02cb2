// The menu's chest slots keep the background colour of their state while the mouse passes over
// them: each slot's background is its own button, which puts its state's look back on every hover.
#include <string>

#include "StoreFixture.h"
#include "core/GameTimerManager.h"
#include "economy/ChestUI.h"
#include "flow/StartupTimers.h"
#include "platform/engine/Object.h"
#include "platform/base/Color.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"

namespace {

using Engine::Color;

class ChestSlotLookTest : public StoreFixture {
 protected:
  ChestSlotLookTest() { serverDate_ = "Sun, 27 Dec 2026 15:30:20 GMT"; }

  static Engine::UISprite& Background(uint8_t slot) { return *ChestUI::instance()->m_slots.at(slot).m_bgSprite; }
  // The mouse to the middle of the slot's background (or off every widget), a few frames on.
  void MoveMouse(const Engine::UISprite* over) {
    int x = 2, y = 2;
    if (over) {
      const auto corners = over->worldCorners();
      x = static_cast<int>((corners[0].x + corners[2].x) / 2);
      y = static_cast<int>((corners[0].y + corners[2].y) / 2);
    }
    EXPECT_EQ(Play("[{\"event\": \"mousemove\", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + "}]"), "");
    Frames(2);
  }
};

TEST_F(ChestSlotLookTest, EverySlotKeepsItsStatesBackgroundAfterTheMousePassesOverIt) {
  // The slots' timers, as the start-up makes them.
  Engine::Object::DontDestroyOnLoad(
      Engine::GameObject::Create("Timers")->AddComponent<Vantiry::Game::GameTimerManager>()->gameObject());
  StartupTimers::CreateCardTimers();
  profile().AddChest(1, static_cast<int>(Loot::LootTag::Arena_01), "");
  profile().AddChest(1, static_cast<int>(Loot::LootTag::Arena_01), "");
  ChestUI::instance()->UnlockChest(1);
  Frames(2);
  const Color dark{0, 0, 0, 128.0f / 255.0f}, unlocking{84 / 255.0f, 210 / 255.0f, 21 / 255.0f, 63 / 255.0f};
  const struct {
    uint8_t slot;
    ChestUI::ChestUIState state;
    Color look;
  } cases[] = {{0, ChestUI::ChestUIState::OtherUnlocking, dark},
               {1, ChestUI::ChestUIState::Waiting, unlocking},
               {2, ChestUI::ChestUIState::None, dark}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.slot));
    Engine::UISprite& background = Background(c.slot);
    const Engine::UIButton& button = *background.gameObject()->GetComponent<Engine::UIButton>();
    ASSERT_EQ(ChestUI::instance()->SlotState(c.slot, nullptr), c.state);
    EXPECT_EQ(background.color(), c.look) << "shown in the menu";
    MoveMouse(&background);
    ASSERT_EQ(button.state(), Engine::UIButton::State::Hover);
    EXPECT_EQ(background.color(), (Color{button.hover.r, button.hover.g, button.hover.b, c.look.a})) << "hovered";
    MoveMouse(nullptr);
    EXPECT_EQ(button.state(), Engine::UIButton::State::Normal);
    EXPECT_EQ(background.color(), c.look) << "after the mouse passed over it";
  }
}

}  // namespace
