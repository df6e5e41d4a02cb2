#pragma once

#include <filesystem>
#include <string>

#include "ChestFixture.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ChildProcess.h"

// A child repeats one player action as fast as it can and is killed at some moment in the middle;
// the reopened store must hold whole actions only.
class KillFixture : public ChestFixture {
 protected:
  void SetUp() override {
    ChestFixture::SetUp();
    dir_ = std::filesystem::temp_directory_path() / ("brightmarch-kill-" + std::string(Name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    ChestFixture::TearDown();
  }
  static const char* Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

  // Runs `action(profile, i)` in a child killed a varied moment after `reports` reports (`round`
  // varies it), then reopens the store.
  template <typename Action>
  void KillDuring(int reports, int round, Action action) {
    // Nothing of this process may be pending over the child's file when it is read back.
    Profile::Destroy();
    Engine::PlayerPrefs::Close();
    {
      TestSupport::Child child([&](int fd) {
        Engine::PlayerPrefs::Open(dir_.string());
        Profile::Destroy();
        Profile& p = Profile::Create();
        p.Save("firstCrusaderCards", 1, true);
        p.Save("firstRedCards", 1, true);
        for (int i = 0;; ++i) {
          action(p, i);
          TestSupport::Report(fd, i);
        }
      });
      ASSERT_TRUE(child.started());
      for (int i = 0; i < reports; ++i) ASSERT_GE(child.Read(), 0) << "the child stopped";
      TestSupport::Child::PauseBeforeKill(round);
    }
    Profile::Destroy();
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir_.string()));
    profile_ = &Profile::Create();
  }
  // The next round starts on an empty store.
  void EndRound() {
    Profile::Destroy();
    Engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir_);
  }

  int Cards(uint16_t id) const {
    const auto card = profile_->GetCard(id);
    return card ? card->quantity : 0;
  }

  std::filesystem::path dir_;
};
