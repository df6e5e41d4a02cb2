/*
 * Switches the frame rate read-out on and off and looks for it among the items the debug panels
 * are given.
 */
#include <algorithm>

#include "CoreFixture.h"
#include "core/FPSDisplay.h"
#include "platform/debuggui/DebugText.h"
#include "platform/input/Input.h"

namespace CoreTest {
namespace {

// Returns null when the read-out is not listed. The pointer leads into the live list, so use it
// before another frame runs.
const Engine::DebugText::Item* ReadOut() {
  const auto& items = Engine::DebugText::items();
  const auto found = std::find_if(items.begin(), items.end(), [](const auto& i) { return i.id == "_FPSDisplay"; });
  return found != items.end() ? &*found : nullptr;
}

// The read-out reaches the debug panels while shown and leaves them when switched off.
TEST_F(CoreFixture, FrameRateReadOutIsHandedToTheDebugPanels) {
  Vantiry::FPSDisplay::SetEnable(true, 0.1f);
  Frames(30);
  const Engine::DebugText::Item* item = ReadOut();
  ASSERT_NE(item, nullptr);
  EXPECT_NE(item->text.find("fps: "), std::string::npos) << item->text;
  EXPECT_TRUE(item->alignRight);
  // The rectangle ends exactly at the screen height.
  EXPECT_FLOAT_EQ(item->rect.yMax(), static_cast<float>(Engine::Input::screenHeight()));

  Vantiry::FPSDisplay::SetEnabled(false);
  // The list is looked at one frame after the switch, when it no longer has the item.
  Frames(1);
  EXPECT_EQ(ReadOut(), nullptr);
}

}  // namespace
}  // namespace CoreTest
