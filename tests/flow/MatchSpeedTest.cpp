#include <gtest/gtest.h>

#include <optional>

#include "MatchFixture.h"
#include "config/LiveProfile.h"
#include "flow/TimeManager.h"
#include "platform/engine/Time.h"

namespace {

class MatchSpeedTest : public MatchFixture {};

// A pause inside the match gives back the match's stored speed, unless the run was started at a
// speed of its own (--time-scale), which the loading screen keeps: then that one.
TEST_F(MatchSpeedTest, APauseInTheMatchComesBackToTheRunsOwnSpeed) {
  UseStage(3);
  ASSERT_TRUE(StartMatch());
  ASSERT_TRUE(TimeManager::isInGame());
  LiveProfile().Save(TimeManager::kStoredTimeScaleKey, 1.5f, true);
  struct Case {
    std::optional<float> runSpeed;
    float resumed;
  };
  for (const Case& c : {Case{std::nullopt, 1.5f}, Case{1, 1.5f}, Case{4, 4}}) {
    TimeManager::Forget();
    if (c.runSpeed) TimeManager::KeepRunTimeScale(*c.runSpeed);
    TimeManager::Pause();
    TimeManager::Resume();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), c.resumed) << "run speed " << c.runSpeed.value_or(0);
  }
  Engine::Time::SetTimeScale(1);
}

}  // namespace
