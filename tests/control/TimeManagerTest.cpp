#include <gtest/gtest.h>

#include <limits>

#include "config/Profile.h"
#include "flow/TimeManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "support/GameFixture.h"

namespace {

class TimeManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Profile::Create();
  }
};

TEST_F(TimeManagerTest, AStoredSpeedThatIsNoNumberAboveZeroReadsAsOne) {
  struct Case {
    float stored;
    float read;
    int errors;
  };
  for (const Case& c : {Case{2, 2, 0}, Case{0, 1, 1}, Case{-3, 1, 1},
                        Case{std::numeric_limits<float>::quiet_NaN(), 1, 1}}) {
    TimeManager::Forget();
    Profile::instance()->Save(TimeManager::CUR_TIME_KEY, c.stored, true);
    Engine::LogCapture log;
    EXPECT_FLOAT_EQ(TimeManager::inGameTimeScale(), c.read) << "stored " << c.stored;
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), c.errors);
  }
}

TEST_F(TimeManagerTest, ResumeActsOnlyWhenPausedAndGivesOneOutsideTheMatch) {
  TimeManager::SetIngameTimeScale(3);
  TimeManager::SetIngameTimeScale(0);
  TimeManager::SetIngameTimeScale(-1);
  EXPECT_FLOAT_EQ(TimeManager::inGameTimeScale(), 3) << "0 and below are ignored";
  EXPECT_FLOAT_EQ(Profile::instance()->RestoreFloat(TimeManager::CUR_TIME_KEY), 3);

  Engine::Time::SetTimeScale(0.5f);
  TimeManager::Resume();
  EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.5f) << "not paused: nothing";
  TimeManager::Pause();
  EXPECT_TRUE(TimeManager::paused());
  TimeManager::Resume();
  EXPECT_FALSE(TimeManager::isInGame());
  EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
}

}  // namespace
