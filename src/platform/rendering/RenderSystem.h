#pragma once

#include <memory>
#include <string>

#include "platform/engine/Subsystem.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Renderer.h"
#include "platform/rendering/SceneFrameBuilder.h"

namespace Engine {

// Draws the scene every frame: after the frame's logic it gathers every enabled camera, renderer
// and light, adds what the frame contributors give (the GUI), renders, and presents at the end of
// the frame. Headless runs pass the null renderer: nothing is drawn, so no frame is gathered; the
// frame is gathered when read back, and visibility is worked out when asked.
class RenderSystem final : public Subsystem {
 public:
  explicit RenderSystem(std::unique_ptr<Renderer> renderer);
  ~RenderSystem() override;

  const char* name() const override { return "Render"; }
  void OnStartup() override;
  void OnRender() override;
  void OnFrameEnd() override;
  void OnShutdown() override;

  Renderer& renderer() { return *renderer_; }
  // The frame as drawn; with the null renderer, gathered now.
  const RenderFrame& lastFrame();
  // The last rendered frame as a PNG; false (logged) when there is none, as in headless runs.
  bool SaveScreenshot(const std::string& path);

  // Adds drawing to every frame after the scene's components; returns an id for removal.
  // `undrawn` runs in its place on a frame nobody draws.
  static int AddFrameContributor(SceneFrameBuilder::Contributor contributor,
                                 SceneFrameBuilder::Undrawn undrawn = {}) {
    return SceneFrameBuilder::AddContributor(std::move(contributor), std::move(undrawn));
  }
  static void RemoveFrameContributor(int id) { SceneFrameBuilder::RemoveContributor(id); }

 private:
  std::unique_ptr<Renderer> renderer_;
  SceneFrameBuilder builder_;
  RenderFrame frame_;
  bool rendered_ = false;
  bool frameGathered_ = false;
};

}  // namespace Engine
