/*
 * Gives UI tests a freshly reset engine, a plain white atlas and helpers that build roots and
 * sprites. A test calls MakeRoot first, hangs sprites below it with MakeSprite, then advances time
 * with Frames or sends touches. The sprites share the fixture's one atlas, so no art files are
 * needed to draw them.
 */
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIComponents.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"

namespace UiTest {

inline std::string ContentDir() {
  return Engine::Application::DefaultContentPath();
}

// Falls back to the working directory when the variable is not set.
inline std::string OutputDir() {
  const char* dir = std::getenv("BRIGHTMARCH_BIN_DIR");
  return dir != nullptr ? dir : ".";
}

// A 16 x 16 atlas of one opaque white sprite "white" (whole image) with 4-pixel borders.
inline std::shared_ptr<Engine::UIAtlas> WhiteAtlas() {
  auto texture = std::make_shared<Engine::Texture>("white", 16, 16);
  texture->Fill(Engine::Color::white());
  auto atlas = std::make_shared<Engine::UIAtlas>("TestWhite", texture);
  Engine::UISpriteData sprite;
  sprite.name = "white";
  sprite.width = sprite.height = 16;
  sprite.borderLeft = sprite.borderRight = sprite.borderTop = sprite.borderBottom = 4;
  atlas->SetSprite(sprite);
  return atlas;
}

// A clean engine with the UI types registered, a 1280 x 720 screen and no touches.
class UiFixture : public ::testing::Test {
 protected:
  // Old state is cleared before the new loop exists; the atlas and screen size then go into the
  // clean engine. A derived fixture must call this before it builds anything.
  void SetUp() override {
    Engine::Application::SetContentPath(ContentDir());
    Engine::RegisterUIComponents(Engine::ComponentRegistry::instance());
    Engine::EngineLoop::ResetAll();
    Engine::UICamera::Reset();
    loop_ = std::make_unique<Engine::EngineLoop>(true);
    atlas_ = WhiteAtlas();
    Engine::UIAtlas::Register(atlas_);
    Screen(1280, 720);
  }
  void TearDown() override {
    Engine::UICamera::Reset();
    // The loop is destroyed before the reset, so none is alive while the engine's state is
    // cleared.
    loop_.reset();
    Engine::EngineLoop::ResetAll();
  }

  void Screen(int width, int height) { Engine::UISystem::UpdateLayout({width, height}); }
  // Steps have a fixed length, so 30 frames are half a second however fast the machine runs.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
  }

  // A GUI root at the screen's centre, one virtual pixel per screen pixel at 720 lines.
  Engine::GameObject* MakeRoot() {
    Engine::GameObject* root = Engine::GameObject::Create("UI Root");
    root->AddComponent<Engine::UIRoot>();
    root->AddComponent<Engine::UIPanel>();
    // The size is unchanged, but this root did not exist when SetUp laid out the screen, so the
    // layout runs again.
    Screen(Engine::UIRoot::screenSize().x, Engine::UIRoot::screenSize().y);
    return root;
  }

  // The position is local to the parent: {100, 200, 0} directly under the root is (740, 560) on a
  // 1280 x 720 screen.
  Engine::UISprite* MakeSprite(const std::string& name, Engine::GameObject* parent, Engine::Vector3 position,
                               int width, int height, int depth = 0) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent->transform());
    object->SetLayer(Engine::UISystem::kGuiLayer);
    object->transform()->SetLocalPosition(position);
    auto* sprite = object->AddComponent<Engine::UISprite>();
    sprite->SetAtlas(atlas_);
    sprite->SetSpriteName("white");
    sprite->SetDimensions(width, height);
    sprite->SetDepth(depth);
    return sprite;
  }

  std::unique_ptr<Engine::EngineLoop> loop_;
  std::shared_ptr<Engine::UIAtlas> atlas_;
};

}  // namespace UiTest
