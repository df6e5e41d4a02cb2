#include <filesystem>
#include <string>

#include "ConfigFixture.h"
#include "support/ChildProcess.h"

namespace {

using TestSupport::Child;
using TestSupport::Report;

int WriteIndex(const std::string& text) { return text.empty() ? -1 : std::stoi(text.substr(text.find('-') + 1)); }

// A child writes to the profile as fast as it can and reports each completed write; it is killed
// at some moment in the middle. Every write it reported must be there after reopening.
TEST_F(ConfigFixture, KillDuringABurstOfProfileWritesLosesNoCompletedWrite) {
  const auto dir = std::filesystem::temp_directory_path() / "brightmarch-profile-burst";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Engine::PlayerPrefs::Close();

  for (int round = 0; round < 3; ++round) {
    long long lastReported = -1;
    {
      Child child([&](int fd) {
        Engine::PlayerPrefs::Open(dir.string());
        Profile& profile = Profile::Create();
        for (int i = 0;; ++i) {
          profile.Save("burstCount", i, true);
          profile.Save("burstText", "write-" + std::to_string(i), true);
          Report(fd, i);
        }
      });
      ASSERT_TRUE(child.started());
      for (int reads = 0; reads < 40 + round * 37; ++reads) {
        const long long value = child.Read();
        ASSERT_GE(value, 0) << "the child stopped reporting";
        lastReported = value;
      }
      child.PauseBeforeKill(round);
    }  // killed here, possibly in the middle of a save

    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.string()));
    Profile& profile = Profile::Create();
    const int count = profile.RestoreInt("burstCount");
    const int textIndex = WriteIndex(profile.RestoreString("burstText"));
    EXPECT_GE(count, lastReported) << "round " << round;
    EXPECT_TRUE(textIndex == count || textIndex == count - 1) << count << " vs " << textIndex;
    Profile::Destroy();
    Engine::PlayerPrefs::Close();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
