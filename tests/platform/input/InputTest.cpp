/*
 * Feeds events from small JSON scripts into the static Input state and checks what a caller polls
 * from it: touches and their phases, mouse, keys, buttons, axes and whether a mouse is present.
 * Results are read after Frame has both begun the input frame and delivered the script's events
 * for it. The state is shared between tests, so SetUp resets it before each one.
 */
#include <gtest/gtest.h>

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptedRun.h"

using namespace Engine;

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }

  // Runs one frame: begin, then the script's events for it.
  void Frame(ScriptedRun& script) {
    // The fixed step of 1/60 second makes smoothed axis values predictable.
    Input::BeginFrame(1.0f / 60.0f);
    script.OnFrameBegin();
  }

  std::unique_ptr<ScriptedRun> Script(const std::string& text) {
    std::string error;
    auto script = ScriptedRun::Parse(text, "test", {}, error);
    EXPECT_NE(script, nullptr) << error;
    // EXPECT_NE does not end the test, so a text that fails to parse is replaced by an empty
    // script; callers dereference the result without checking it.
    return script ? std::move(script) : ScriptedRun::Parse("[]", "test", {}, error);
  }
};

TEST_F(InputTest, ScriptedTouchGoesThroughEveryPhase) {
  const auto run = Script(R"([
    {"frame": 1, "event": "touchdown", "x": 100, "y": 200},
    {"frame": 3, "event": "touchmove", "x": 130, "y": 200},
    {"frame": 5, "event": "touchup", "x": 130, "y": 200}])");
  ScriptedRun& script = *run;
  // Events arrive in frames 1, 3 and 5. In the frames between them the finger is still down but
  // has no event, which reads as Stationary.
  const std::vector<std::pair<int, TouchPhase>> expected = {
      {1, TouchPhase::Began}, {2, TouchPhase::Stationary}, {3, TouchPhase::Moved},
      {4, TouchPhase::Stationary}, {5, TouchPhase::Ended}};
  // Script frames count from 0, so this call is the frame before the touch and the loop below
  // starts at frame 1.
  Frame(script);
  EXPECT_EQ(Input::touchCount(), 0);
  for (const auto& [frame, phase] : expected) {
    Frame(script);
    ASSERT_EQ(Input::touchCount(), 1) << "frame " << frame;
    EXPECT_EQ(Input::GetTouch(0).phase, phase) << "frame " << frame;
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  }
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 130);
  // An ended touch stays readable, position included, for the frame in which it ends and is gone
  // in the next.
  Frame(script);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameStillShowsBegan) {
  const auto run = Script(R"([
    {"frame": 0, "event": "touchdown", "x": 10, "y": 10},
    {"frame": 0, "event": "touchup", "x": 10, "y": 10}])");
  ScriptedRun& script = *run;
  Frame(script);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Both events came in frame 0, yet that frame shows only Began. The end is held over to this
  // frame, for which the script has no event, so code polling once a frame sees both phases.
  Frame(script);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, MouseAndFingerAreTwoTouchesAndCancelIsNotAnEnd) {
  const auto run = Script(R"([
    {"frame": 0, "event": "touchdown", "x": 100, "y": 100},
    {"frame": 0, "event": "fingerdown", "id": 77, "x": 900, "y": 100},
    {"frame": 2, "event": "fingercancel", "id": 77, "x": 900, "y": 100}])");
  ScriptedRun& script = *run;
  Frame(script);
  ASSERT_EQ(Input::touchCount(), 2);
  // The script's id 77 is not passed on: the mouse press is finger 0 and the added finger becomes
  // 1.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  Frame(script);
  // The second of these two frames is script frame 2, which brings the cancel. The canceled touch
  // still counts in it, while the mouse touch is unaffected.
  Frame(script);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, KeysButtonsAndAxes) {
  const auto run = Script(R"([
    {"frame": 0, "event": "keydown", "key": "escape"},
    {"frame": 0, "event": "keydown", "key": "d"},
    {"frame": 0, "event": "wheel", "delta": 2},
    {"frame": 1, "event": "keyup", "key": "escape"}])");
  ScriptedRun& script = *run;
  Frame(script);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetButtonDown("Cancel"));
  // A wheel delta of 2 reads as 0.2 and lasts one frame; the next frame reads 0.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  // The raw axis jumps to 1 at once, while the smoothed one climbs over the following frames.
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  Frame(script);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
  // Smoothing climbs at the axis sensitivity (3 per second) while "d" stays held.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60.0f, 1e-5f);
  // At 0.05 a frame the axis needs about 20 frames to reach 1; running 60 shows that it stops
  // there.
  for (int i = 0; i < 60; ++i) Frame(script);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

// A headless run's GUI must not hover a mouse nobody holds; a script's pointer makes one appear.
TEST_F(InputTest, HeadlessHasAMouseOnlyOnceAScriptMovesOrPressesIt) {
  struct Case {
    const char* name;
    bool headless, touch;
    const char* script;
    bool present;
  } cases[] = {
      {"window", false, false, "[]", true},
      {"window with touch", false, true, "[]", false},
      {"headless", true, false, "[]", false},
      {"headless, a key", true, false, R"([{"frame": 0, "event": "keydown", "key": "d"}])", false},
      {"headless, moved", true, false, R"([{"frame": 0, "event": "mousemove", "x": 5, "y": 5}])", true},
      {"headless, pressed", true, false, R"([{"frame": 0, "event": "touchdown", "x": 5, "y": 5}])", true},
      {"touch, pressed", false, true, R"([{"frame": 0, "event": "touchdown", "x": 5, "y": 5}])", true},
  };
  for (const Case& c : cases) {
    // Each case starts afresh, so a pointer that one script made appear does not count for the
    // next.
    Input::Reset();
    Application::SetHeadless(c.headless);
    Input::SetTouchSupported(c.touch);
    const auto run = Script(c.script);
    Frame(*run);
    EXPECT_EQ(Input::mousePresent(), c.present) << c.name;
  }
  // SetUp resets Input only, so the headless setting is put back here for the tests that follow.
  Application::SetHeadless(false);
}

TEST_F(InputTest, BadAxesAreReported) {
  LogCapture log;
  EXPECT_FALSE(Input::LoadAxes("/nonexistent/input.json"));
  EXPECT_TRUE(log.Contains("/nonexistent/input.json"));
  EXPECT_TRUE(Input::LoadAxes(std::string(std::getenv("BRIGHTMARCH_CONTENT_DIR")) + "/input.json"));
  // An unknown axis reads as 0 and is named in the log.
  EXPECT_EQ(Input::GetAxis("Nope"), 0.0f);
  EXPECT_TRUE(log.Contains("\"Nope\""));
}

}  // namespace
