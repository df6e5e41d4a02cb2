/*
 * Checks the match speed, from the profile it is stored in to the debug slider that sets it.
 * TimeManager keeps the in-game speed apart from the engine's time scale: setting it saves it,
 * while Pause and Resume act on the engine's scale. The speed, the profile and the debug switch
 * are static, so the tests reset what they depend on.
 */
#include <gtest/gtest.h>

#include <limits>

#include "config/Profile.h"
#include "core/DebugU.h"
#include "flow/DebugSpeedControlPanel.h"
#include "flow/TimeManager.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "support/GameFixture.h"

namespace {

class TimeManagerTest : public GameFixture {
 protected:
  // The speed is saved to and restored from the profile, so one must exist before TimeManager is
  // used.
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
  // NaN needs its own case because it compares false with everything: a check for zero or below
  // would let it through.
  for (const Case& c : {Case{2, 2, 0}, Case{0, 1, 1}, Case{-3, 1, 1},
                        Case{std::numeric_limits<float>::quiet_NaN(), 1, 1}}) {
    // Drops the speed already held, so that the next read comes from the profile. Without it the
    // later cases would see the first one's value.
    TimeManager::Forget();
    Profile::instance()->Save(TimeManager::CUR_TIME_KEY, c.stored, true);
    // Opened after the save, so it counts only errors logged by the read.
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

  // Set on the engine directly, so that a Resume that acted without a pause would show as a change
  // from 0.5.
  Engine::Time::SetTimeScale(0.5f);
  TimeManager::Resume();
  EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.5f) << "not paused: nothing";
  TimeManager::Pause();
  EXPECT_TRUE(TimeManager::paused());
  TimeManager::Resume();
  EXPECT_FALSE(TimeManager::isInGame());
  // Neither the stored 3 nor the 0.5 from before the pause comes back: outside a match the scale
  // is 1.
  EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
}

// The speed panel of --debug: the slider's tenth is 1x, its floor 0.1x; without --debug it goes.
TEST_F(TimeManagerTest, TheDebugSpeedPanelSetsTheMatchSpeedAndShowsItOnlyWithDebug) {
  const auto makePanel = [] {
    Engine::GameObject* object = Engine::GameObject::Create("DebugSpeedControlPanel");
    auto* panel = object->AddComponent<DebugSpeedControlPanel>();
    panel->m_slider = Engine::GameObject::Create("Slider")->AddComponent<Engine::UISlider>();
    panel->m_label = Engine::GameObject::Create("Label")->AddComponent<Engine::UILabel>();
    return panel;
  };
  // Debug is still off here, so the panel removes its own object within two frames.
  makePanel();
  Frames(2);
  EXPECT_EQ(Engine::GameObject::Find("DebugSpeedControlPanel"), nullptr);

  Vantiry::DebugU::SetEnabled(true);
  DebugSpeedControlPanel* panel = makePanel();
  Frames(2);
  ASSERT_NE(Engine::GameObject::Find("DebugSpeedControlPanel"), nullptr);
  EXPECT_FLOAT_EQ(panel->m_slider->value(), 0.1f);
  EXPECT_EQ(panel->m_label->text(), "1.00x");
  struct Case {
    float slider;
    float speed;
    const char* label;
  };
  // Speed is ten times the slider, so 0.25 gives 2.5. At 0 the speed stops at its floor of 0.1,
  // while the label shows the slider's own 0.00x.
  for (const Case& c : {Case{0.25f, 2.5f, "2.50x"}, Case{0, 0.1f, "0.00x"}, Case{1, 10, "10.00x"}}) {
    panel->m_slider->SetValue(c.slider);
    panel->OnSliderChange();
    EXPECT_FLOAT_EQ(TimeManager::inGameTimeScale(), c.speed) << c.slider;
    EXPECT_EQ(panel->m_label->text(), c.label);
  }
  // The switch is static and would stay on for later tests.
  Vantiry::DebugU::SetEnabled(false);
}

}  // namespace

