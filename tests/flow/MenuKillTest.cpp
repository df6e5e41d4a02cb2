// What a player did in the menu is in the store's file the moment it is done: the file is all a
// run killed then leaves to the next start, which would otherwise find the change undone.
#include <filesystem>
#include <string>
#include <variant>

#include "MenuRunFixture.h"
#include "config/SaveKey.h"
#include "core/UIPopup.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PrefsDatabase.h"

namespace {

using Engine::PlayerPrefs;

class MenuKillTest : public MenuRunFixture {
 protected:
  static std::filesystem::path Script(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path() / "scripts" / name;
  }
  // The store as a start after a kill at this moment would load it, read beside the running game.
  Engine::PrefMap OnDisk() const {
    Engine::PrefsDatabase store;
    EXPECT_EQ(store.Open((dataDir_ / "prefs.sqlite").string()), Engine::PrefsDatabase::OpenResult::Opened);
    return store.LoadAll();
  }
};

// The hero-unlocked notice, once shown, is gone from the file: it came back after a killed run.
TEST_F(MenuKillTest, TheHeroUnlockedNoticeShownIsGoneFromTheFile) {
  SkipMenuTours();
  Save(SaveKey::GAMEFLOW_STAGE_HERO_UNLOCKED, 1);
  Play(Script("menu-entry.json"));
  ASSERT_TRUE(FramesUntil([] { return Vantiry::UIPopup::type() == Vantiry::UIPopup::PopupType::UnlockedHero; }, 2000))
      << Logged();
  EXPECT_FALSE(OnDisk().contains(Key(SaveKey::GAMEFLOW_STAGE_HERO_UNLOCKED)));
}

// The options page's control switch, pressed, is in the file: it waited for the next save.
TEST_F(MenuKillTest, TheControlSchemeSwitchedIsInTheFile) {
  SkipMenuTours();
  PlayerPrefs::SetInt(SaveKey::CONTROL_SCHEME, 0);
  Play(Script("joystick-switch.json"));
  ASSERT_EQ(PlayerPrefs::GetInt(SaveKey::CONTROL_SCHEME), 1) << Logged();
  const Engine::PrefMap stored = OnDisk();
  const auto scheme = stored.find(SaveKey::CONTROL_SCHEME);
  ASSERT_NE(scheme, stored.end());
  EXPECT_EQ(std::get<int>(scheme->second), 1);
}

}  // namespace
