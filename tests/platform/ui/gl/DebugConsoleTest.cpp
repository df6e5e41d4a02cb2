// The debug GUI's console over the window, read back from the window's framebuffer.
#include <gtest/gtest.h>

#include "GlUiFixture.h"
#include "platform/base/Log.h"
#include "platform/debuggui/DebugConsole.h"
#include "platform/debuggui/DebugGui.h"
#include "platform/render/GlApi.h"

using namespace Engine;

using DebugConsoleTest = UiTest::GlUiFixture;

TEST_F(DebugConsoleTest, ShowsTheRecentLogLines) {
  DebugConsole console(3);
  Debug::Log("first line", "Boot");
  Debug::LogWarning("remote configuration is late", "Boot");
  Debug::LogError("store file broken: using defaults", "Boot");
  Debug::Log("fourth line", "Boot");
  ASSERT_EQ(console.lines().size(), 3u) << "only the most recent lines are kept";
  EXPECT_NE(console.lines().front().text.find("remote configuration"), std::string::npos);
  EXPECT_EQ(console.lines()[1].level, LogLevel::Error);

  std::string error;
  std::unique_ptr<DebugGui> gui = DebugGui::Create(*window_, &error);
  ASSERT_NE(gui, nullptr) << error;
  gui->AddPanel([&console] { console.Draw(); });
  Image image(960, 540);
  for (int frame = 0; frame < 3; ++frame) {  // the first frames settle the window's size
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0.1f, 0.1f, 0.12f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    gui->Frame();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 960, 540, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    window_->SwapBuffers();
  }
  ASSERT_TRUE(WritePng(image, OutputPath("debug-console.png")));
  // The console window sits at the top-left: its title bar and lines are lit pixels.
  int lit = 0;
  for (int y = 540 - 300; y < 540 - 16; ++y)
    for (int x = 16; x < 620; ++x)
      if (image.At(x, y).r > 150) ++lit;
  EXPECT_GT(lit, 500);
  gui.reset();
  EXPECT_NE(DebugGui::Create(*window_, &error), nullptr) << "a GUI can start again after the last one ended";
}
