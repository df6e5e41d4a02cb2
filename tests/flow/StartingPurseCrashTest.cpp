#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "flow/SplashScreen.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

using Engine::PlayerPrefs;

// A child gives a new save its starting purse over and over, each time on a save reset to
// "never started", and is killed at some moment; the reopened store holds the flag with the whole
// purse, or neither.
TEST(StartingPurseCrashTest, KillDuringTheFirstStartLeavesTheFlagAndThePurseTogether) {
  const TestSupport::TempFolder folder("brightmarch-starting-purse-kill");
  const std::filesystem::path& dir = folder.path();
  ASSERT_FALSE(dir.empty()) << "no temporary folder";
  for (int round = 0; round < 8; ++round) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
      TestSupport::Child child([&](int fd) {
        PlayerPrefs::Open(dir.string());
        Profile& profile = Profile::Create();
        for (int i = 0;; ++i) {
          {
            Profile::SaveScope reset;
            profile.Save(SaveKey::GAMEFLOW_FIRST_GAMEPLAY, 0, true);
            profile.Save(SaveKey::GOLD, 0, true);
            profile.Save(SaveKey::CRYSTALS, 0, true);
          }
          SplashScreen::GiveStartingPurse();
          TestSupport::Report(fd, i);
        }
      });
      ASSERT_TRUE(child.started());
      for (int reads = 0; reads < 20 + 17 * round; ++reads) ASSERT_GE(child.Read(), 0) << "the child stopped";
      child.PauseBeforeKill(round);
    }
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    Profile& profile = Profile::Create();
    const bool started = profile.RestoreInt(SaveKey::GAMEFLOW_FIRST_GAMEPLAY) == 1;
    EXPECT_EQ(profile.RestoreInt(SaveKey::GOLD), started ? Constants::INITIAL_GOLD : 0) << "round " << round;
    EXPECT_EQ(profile.RestoreInt(SaveKey::CRYSTALS), started ? SplashScreen::kStartingCrystals : 0);
    SplashScreen::GiveStartingPurse();
    SplashScreen::GiveStartingPurse();
    EXPECT_EQ(profile.RestoreInt(SaveKey::GOLD), Constants::INITIAL_GOLD) << "given once";
    Profile::Destroy();
    PlayerPrefs::Close();
  }
}

}  // namespace
