#include <string>

#include "TutorialFixture.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "config/LiveProfile.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ChildProcess.h"
#include "tutorial/TutorialManager.h"

namespace {

using Lesson = TutorialManager::TutorialLessons;

// The first match played in a child process that is killed at a chosen moment; the parent then
// opens the child's save as the next start of the game would.
class TutorialCrashTest : public TutorialFixture {
 protected:
  struct Stored {
    bool opened = false;
    int completed = 0, objective = 0, gold = 0, crystals = 0;
  };

  // The child plays `play`, reporting through `report`, and is killed a varied moment after the
  // parent has read `reports` reports.
  template <typename Play>
  Stored KillDuring(int reports, int round, Play play) {
    Engine::PlayerPrefs::Save();
    {
      TestSupport::Child child([&](int fd) {
        play([fd](long long value) { TestSupport::Report(fd, value); });
        for (;;) Frames(1);
      });
      EXPECT_TRUE(child.started());
      for (int i = 0; i < reports; ++i) {
        if (child.Read() < 0) {
          ADD_FAILURE() << "the child stopped after " << i << " reports";
          break;
        }
      }
      TestSupport::Child::PauseBeforeKill(round);
    }
    return Reopen();
  }

  // The store as the child left it, read without this process's copy of it.
  Stored Reopen() {
    Profile::Destroy();
    Engine::PlayerPrefs::Close();
    Stored stored;
    stored.opened = Engine::PlayerPrefs::Open(dataDir_.string());
    const Profile& profile = Profile::Create();
    stored.completed = profile.RestoreInt(SaveKey::TUTORIAL_COMPLETED);
    stored.objective = profile.RestoreInt(SaveKey::StageKey(-1, SaveKey::MAP_MAIN_OBJECTIVE));
    stored.gold = profile.RestoreInt(SaveKey::GOLD);
    stored.crystals = profile.RestoreInt(SaveKey::CRYSTALS);
    return stored;
  }

  void ToCastLesson() {
    ASSERT_TRUE(StartTutorial());
    Frames(30);
    Tap();
    Tap(300);
    Tap();
    Seconds(3);
    Director().OnKilledTutorialMinion();
    Director().OnKilledTutorialMinion();
    Director().OnSkillLevelIncrease(1);
    ASSERT_EQ(Director().lesson(), Lesson::_CastSkillLesson);
  }
};

TEST_F(TutorialCrashTest, AKillInTheCastLessonLeavesTheTutorialToReplayWithThePurseUnchanged) {
  const int gold = LiveProfile().RestoreInt(SaveKey::GOLD), crystals = LiveProfile().RestoreInt(SaveKey::CRYSTALS);
  for (int round = 0; round < 2; ++round) {
    const Stored stored = KillDuring(1, round, [this](auto report) {
      ToCastLesson();
      report(1);
    });
    ASSERT_TRUE(stored.opened) << "round " << round;
    EXPECT_EQ(stored.completed, 0) << "the next start plays the tutorial again";
    EXPECT_EQ(stored.objective, 0);
    EXPECT_EQ(stored.gold, gold);
    EXPECT_EQ(stored.crystals, crystals);
  }
}

// Killed at varied frames around the results screen, the save holds the whole end of the tutorial
// (completion, objective, achievement and its gold) or none of it.
TEST_F(TutorialCrashTest, AKillAroundTheResultsKeepsTheTutorialsEndWholeOrNotAtAll) {
  const int gold = LiveProfile().RestoreInt(SaveKey::GOLD);
  bool sawAfter = false;
  for (int round = 0; round < 6; ++round) {
    const Stored stored = KillDuring(1 + round * 25, round, [this](auto report) {
      ASSERT_TRUE(StartTutorial());
      Frames(30);
      Director().SkipTutorial();
      for (long long frame = 0;; ++frame) {
        Frames(1);
        report(frame);
      }
    });
    ASSERT_TRUE(stored.opened) << "round " << round;
    if (stored.completed == 1) {
      sawAfter = true;
      EXPECT_EQ(stored.objective, 1) << "round " << round;
      EXPECT_GT(stored.gold, gold) << "round " << round;
    } else {
      EXPECT_EQ(stored.objective, 0) << "round " << round;
      EXPECT_EQ(stored.gold, gold) << "round " << round;
    }
  }
  EXPECT_TRUE(sawAfter) << "no kill landed after the results' commit";
}

}  // namespace
