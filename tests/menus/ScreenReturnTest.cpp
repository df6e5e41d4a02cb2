// The store and the events screen, opened by their buttons and closed by theirs, leave one screen
// behind them: the main menu or the campaign map, never the main menu laid over the map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "platform/engine/GameObject.h"

namespace {

class ScreenReturnTest : public ScreensFixture {
 protected:
  static bool Shown(const std::string& path) {
    const Engine::GameObject* object = Engine::GameObject::Find(path);
    return object && object->activeInHierarchy();
  }
  // "main menu", "campaign map", or both or neither named so.
  static std::string ScreenLeft() {
    const bool menu = Shown("UI Root/MainMenu"), map = Shown("UI Root/StagePanel");
    if (menu && map) return "the main menu over the campaign map";
    if (menu) return "main menu";
    if (map) return "campaign map";
    return "neither";
  }
};

TEST_F(ScreenReturnTest, TheStoreAndTheEventsCloseOntoTheScreenBehindThem) {
  EnterWith(Save::FirstDay);
  struct Case {
    const char* name;
    std::vector<std::string> presses;
    const char* left;
  };
  const Case cases[] = {
      {"the store from the map's crystal button", {"BtnCampaign", "CrystalPlus", "UI Root/Store/Back"}, "campaign map"},
      {"the store from the map's gold button", {"BtnCampaign", "GoldPlus", "UI Root/Store/Back"}, "campaign map"},
      {"the store from the main menu", {"BtnStore", "UI Root/Store/Back"}, "main menu"},
      // The events set up an event match: the hub's map is their screen.
      {"the events from the main menu", {"BtnEvents", "EventsBack"}, "campaign map"},
  };
  for (const Case& c : cases) {
    Home();
    for (const std::string& name : c.presses) {
      EXPECT_EQ(Press(name), "") << c.name << ": " << name;
      Frames(10);
    }
    EXPECT_EQ(ScreenLeft(), c.left) << c.name;
  }
}

}  // namespace
