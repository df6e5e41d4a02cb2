#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"
#include "../UiTestSupport.h"

namespace UiTest {

// One hidden 960 x 540 window and renderer for the whole program: GL contexts are slow to make.
class GlUiFixture : public UiFixture {
 protected:
  static void SetUpTestSuite() {
    Engine::WindowSettings settings;
    settings.width = 960;
    settings.height = 540;
    settings.hidden = true;
    settings.vsync = false;
    std::string error;
    window_ = Engine::Window::Create(settings, &error).release();
    if (window_ != nullptr) renderer_ = Engine::GlRenderer::Create(*window_, {}, &error).release();
    setupError_ = error;
  }
  static void TearDownTestSuite() {
    delete renderer_;
    delete window_;
    renderer_ = nullptr;
    window_ = nullptr;
  }
  void SetUp() override {
    UiFixture::SetUp();
    // No display or no GL 3.3 is a failure of the machine the tests run on, not a reason to skip.
    ASSERT_NE(window_, nullptr) << "cannot open a window with an OpenGL 3.3 context: " << setupError_;
    ASSERT_NE(renderer_, nullptr) << "cannot start the GL renderer: " << setupError_;
    Screen(renderer_->screenSize().x, renderer_->screenSize().y);
  }

  static std::string OutputPath(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(OutputDir()) / "ui-samples";
    std::filesystem::create_directories(folder);
    return (folder / file).string();
  }

  static Engine::Window* window_;
  static Engine::GlRenderer* renderer_;
  static std::string setupError_;
};

inline Engine::Window* GlUiFixture::window_ = nullptr;
inline Engine::GlRenderer* GlUiFixture::renderer_ = nullptr;
inline std::string GlUiFixture::setupError_;

}  // namespace UiTest
