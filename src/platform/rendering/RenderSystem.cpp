/*
 * Drives one frame: OnRender gathers and draws the scene, and OnFrameEnd presents it. With a null
 * renderer OnRender only skips, and lastFrame() gathers on demand.
 */
#include "platform/rendering/RenderSystem.h"

#include "platform/base/Log.h"
#include "platform/rendering/Camera.h"

namespace Engine {

RenderSystem::RenderSystem(std::unique_ptr<Renderer> renderer) : renderer_(std::move(renderer)) {
  if (!renderer_) renderer_ = std::make_unique<NullRenderer>();
}

// The deferred flag is static and would outlive this object.
RenderSystem::~RenderSystem() { SceneFrameBuilder::SetVisibilityDeferred(false); }

void RenderSystem::OnStartup() { Camera::SetScreenSize(renderer_->screenSize()); }

void RenderSystem::OnRender() {
  if (renderer_->isNull()) {
    builder_.Skip(renderer_->screenSize());
    frameGathered_ = false;
    return;
  }
  builder_.Build(frame_, renderer_->screenSize());
  frameGathered_ = true;
  renderer_->Render(frame_);
  rendered_ = true;
}

const RenderFrame& RenderSystem::lastFrame() {
  // Gathers at most once per skipped frame; further calls return the same frame until OnRender
  // clears the flag.
  if (!frameGathered_ && renderer_->isNull()) {
    builder_.Build(frame_, renderer_->screenSize());
    renderer_->Render(frame_);
    frameGathered_ = true;
  }
  return frame_;
}

void RenderSystem::OnFrameEnd() {
  if (rendered_) renderer_->Present();
  rendered_ = false;
}

void RenderSystem::OnShutdown() {
  // The frame points into components that are gone by now.
  frame_ = RenderFrame();
  // Stops lastFrame() from gathering again after shutdown; it returns the empty frame instead.
  frameGathered_ = true;
  SceneFrameBuilder::SetVisibilityDeferred(false);
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
  if (renderer_->isNull()) {
    Debug::LogError("no screenshot: a headless run draws nothing", path);
    return false;
  }
  const bool saved = renderer_->SaveScreenshot(path);
  if (saved) Debug::Log("Screenshot written to " + path);
  return saved;
}

}  // namespace Engine
