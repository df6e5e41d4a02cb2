/*
 * Feeds key and mouse events through the engine's input and records the events CrossInputHandler
 * raises from them. The Frame helper plays one frame: it begins the input frame, hands over the
 * events and then steps the engine, which polls the handler. Some tests skip the input layer and
 * call FireOnDown and FireOnRelease on a bare InputActions, once per frame as the handler would.
 * Taps and double taps are judged by game time, so the number of frames between calls decides the
 * outcome.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/CrossInputHandler.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

namespace {

class CrossInputHandlerTest : public CoreTest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    handler_ = Engine::GameObject::Create("Input")->AddComponent<CrossInputHandler>();
    // Away from game time 0, where a first press would read as a double tap of the press at 0.
    Frames(60);
  }

  // A frame with the given key events fed in first, as the window's event pump does.
  void Frame(std::vector<Engine::InputEvent> events = {}) {
    // BeginFrame must come before the events, as they belong to the frame it opens, and the engine
    // step last, as it is what lets the handler see them.
    Engine::Input::BeginFrame(static_cast<float>(Engine::EngineLoop::kHeadlessFrameSeconds));
    for (const auto& event : events) Engine::Input::HandleEvent(event);
    Frames(1);
  }
  static Engine::InputEvent Key(Engine::InputEvent::Type type, Engine::KeyCode key) {
    Engine::InputEvent event;
    event.type = type;
    event.key = key;
    return event;
  }

  // Writes all events of one action into a single log, so that a test can compare their order as
  // well as their number.
  void Record(CrossInputHandler::InputActions& actions) {
    actions.onPress.Add([this] { log_.push_back("press"); });
    actions.onDoubleTap.Add([this] { log_.push_back("double"); });
    actions.OnHold.Add([this] { log_.push_back("hold"); });
    actions.OnTap.Add([this] { log_.push_back("tap"); });
    actions.onRelease.Add([this] { log_.push_back("release"); });
    actions.onAxis.Add([this](float value) { log_.push_back("axis " + std::to_string(value)); });
  }

  CrossInputHandler* handler_ = nullptr;
  std::vector<std::string> log_;
};

using Type = Engine::InputEvent::Type;

// The frame of the press already raises a hold, and on release the tap comes before the release
// event.
TEST_F(CrossInputHandlerTest, AOneFrameButtonPressIsATap) {
  Record(handler_->m_jump);
  Frame({Key(Type::KeyDown, Engine::KeyCode::Space)});
  Frame({Key(Type::KeyUp, Engine::KeyCode::Space)});
  EXPECT_EQ(log_, (std::vector<std::string>{"press", "hold", "tap", "release"}));
}

// The key is down for four frames, which gives four holds, and by then too much time has passed
// for a tap, so the release comes alone.
TEST_F(CrossInputHandlerTest, AFourFrameButtonPressIsNoTap) {
  Record(handler_->m_jump);
  Frame({Key(Type::KeyDown, Engine::KeyCode::Space)});
  Frame();
  Frame();
  Frame();
  Frame({Key(Type::KeyUp, Engine::KeyCode::Space)});
  EXPECT_EQ(log_, (std::vector<std::string>{"press", "hold", "hold", "hold", "hold", "release"}));
}

// The presses are 0.15 s apart. The second makes a double tap with the first. The third is just as
// close to the second, yet the count stays at 1, because a press that completed a double tap does
// not start another.
TEST_F(CrossInputHandlerTest, ASecondPressWithinTheDelayIsADoubleTapAndAThirdIsNot) {
  CrossInputHandler::InputActions actions;
  int doubleTaps = 0;
  actions.onDoubleTap.Add([&doubleTaps] { ++doubleTaps; });
  for (int press = 0; press < 3; ++press) {
    actions.FireOnDown(0);
    actions.FireOnRelease();
    EXPECT_EQ(doubleTaps, press == 0 ? 0 : 1) << "press " << press;
    Frames(9);  // 0.15 s
  }
}

TEST_F(CrossInputHandlerTest, AxesCountFromTheMinimumInput) {
  CrossInputHandler::InputActions actions;
  std::vector<float> values;
  int releases = 0;
  actions.onAxis.Add([&values](float value) { values.push_back(value); });
  actions.onRelease.Add([&releases] { ++releases; });
  actions.FireOnDown(-0.1f);
  // An axis reports its value on every call while it is deflected, also when the value is
  // unchanged, and negative values keep their sign.
  actions.FireOnDown(-0.1f);
  EXPECT_EQ(values, (std::vector<float>{-0.1f, -0.1f}));
  actions.FireOnRelease();
  EXPECT_EQ(releases, 1);
  // Nothing is pressed any more, so a second release in a row is silent.
  actions.FireOnRelease();
  EXPECT_EQ(releases, 1);

  Record(handler_->m_axis_hor);
  Frame({Key(Type::KeyDown, Engine::KeyCode::D)});
  ASSERT_FALSE(log_.empty());
  EXPECT_EQ(log_.front(), "press");
  // to_string on both sides gives the same six decimals, so comparing text is exact here.
  EXPECT_EQ(log_.back(), "axis " + std::to_string(1.0f));
}

TEST_F(CrossInputHandlerTest, WhilePausedEveryReleaseIsATap) {
  CrossInputHandler::InputActions actions;
  int taps = 0;
  actions.OnTap.Add([&taps] { ++taps; });
  Engine::Time::SetTimeScale(0);
  // Thirty frames would be 0.5 s, far too long for a tap, but with the time scale at 0 the
  // measured press length stays 0.
  for (int frame = 0; frame < 30; ++frame) {
    actions.FireOnDown(0);
    Frames(1);
  }
  actions.FireOnRelease();
  Engine::Time::SetTimeScale(1);
  EXPECT_EQ(taps, 1);
}

TEST_F(CrossInputHandlerTest, MouseButtonsAndMovement) {
  std::vector<std::string> mouse;
  int moves = 0;
  handler_->m_mouse.onPress.Add([&mouse](int button) { mouse.push_back("down " + std::to_string(button)); });
  handler_->m_mouse.onRelease.Add([&mouse](int button) { mouse.push_back("up " + std::to_string(button)); });
  // The axis event comes once per frame even when the mouse has not moved: two frames without a
  // motion event give two calls.
  handler_->m_mouse.onMouseAxis.Add([&moves](float, float) { ++moves; });
  Engine::InputEvent down;
  down.type = Type::MouseDown;
  down.button = 1;
  Frame({down});
  EXPECT_TRUE(handler_->m_mouse.rightMB);
  Engine::InputEvent up = down;
  up.type = Type::MouseUp;
  Frame({up});
  EXPECT_FALSE(handler_->m_mouse.rightMB);
  EXPECT_EQ(mouse, (std::vector<std::string>{"down 1", "up 1"}));
  EXPECT_EQ(moves, 2);
  EXPECT_EQ(CrossInputHandler::instance(), handler_);
}

}  // namespace
