#include <filesystem>
#include <string>

#include "ConfigFixture.h"
#include "config/SaveKey.h"
#include "support/ChildProcess.h"

namespace {

using Engine::PlayerPrefs;
using TestSupport::Child;
using TestSupport::Report;

using ProfileSaveScopeTest = ConfigFixture;

// A child repeats one scoped action (gold, a chest slot, a timer key) and is killed at some moment;
// the reopened store holds whole actions only, however the scopes nest.
TEST_F(ProfileSaveScopeTest, KillInsideAScopeLeavesWholeActionsOnly) {
  const auto dir = std::filesystem::temp_directory_path() / "brightmarch-save-scope-kill";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  PlayerPrefs::Close();
  for (int round = 0; round < 3; ++round) {
    {
      Child child([&](int fd) {
        PlayerPrefs::Open(dir.string());
        Profile& p = Profile::Create();
        for (int i = 0;; ++i) {
          Profile::SaveScope commit;
          {
            Profile::SaveScope inner;  // a nested step: its end commits nothing yet
            p.AddGold(1, false);
            PlayerPrefs::Save();  // another subsystem's own save, in the middle of the action
            p.Save("actions", 1, false);
          }
          p.AddChest(1, 4, "n" + std::to_string(i));
          p.ConsumeChest(0);
          PlayerPrefs::SetInt("chestOpenSlot_value", p.RestoreInt("actions"));
          Report(fd, i);
        }
      });
      ASSERT_TRUE(child.started());
      for (int reads = 0; reads < 30 + round * 41; ++reads) ASSERT_GE(child.Read(), 0);
      child.PauseBeforeKill(round);
    }
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    Profile& p = Profile::Create();
    const int actions = p.RestoreInt("actions");
    EXPECT_GT(actions, 0);
    EXPECT_EQ(p.RestoreInt(SaveKey::GOLD), actions) << "round " << round;
    EXPECT_EQ(PlayerPrefs::GetInt("chestOpenSlot_value"), actions);
    EXPECT_FALSE(p.GetChest(0).has_value());
    Profile::Destroy();
    PlayerPrefs::Close();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
