#pragma once

#include <chrono>
#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/AdaptiveRenderScale.h"
#include "platform/render/DynamicGeometry.h"
#include "platform/render/GlResources.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Material.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneStretch.h"
#include "platform/render/Window.h"

namespace Engine {

struct GlRendererSettings {
  int msaaSamples = 0;  // 0 for none; the software rasteriser pays dearly for each sample
  // Draw the 3D scene at a lower resolution while frames take too long to draw (the GUI stays
  // sharp); off, every frame is drawn at full resolution, as a replay frame for frame needs.
  bool adaptiveScale = false;
  // Keep each frame readable after it is shown (screenshots, tests); off, frames are drawn straight
  // into the window, without an off-screen frame and its copy, and cannot be read back.
  bool readableFrames = true;
};

// Draws frames with OpenGL 3.3 into an off-screen target of the window's size, which Present()
// copies to the window and which keeps the last frame for screenshots; or, where nothing reads
// frames back, straight into the window. Present() leaves the frame drawing and the next Render()
// swaps it first, so that the software rasteriser's threads draw while the game's thread works out
// the next frame: what the window shows is one frame behind the game.
class GlRenderer final : public Renderer {
 public:
  // Nothing and a reason in `error` when the context lacks what the renderer needs.
  static std::unique_ptr<GlRenderer> Create(Window& window, const GlRendererSettings& settings = {},
                                            std::string* error = nullptr);
  ~GlRenderer() override;

  void Render(const RenderFrame& frame) override;
  void Present() override;
  // Drawn over the game's frame on the window only, just before the swap (the debug panels), so
  // screenshots and the last frame stay the game's own.
  void SetOverlay(std::function<void()> overlay) { overlay_ = std::move(overlay); }
  Vector2Int screenSize() const override { return window_.drawableSize(); }
  // Without readable frames, only until the frame is shown.
  bool ReadLastFrame(Image& image) override;
  // The share of the screen's resolution the last frame's 3D scene was drawn at.
  float renderScale() const { return drawnScale_; }
  // Fixed from now on, 1 for full resolution; adaptive settings pick it again from the next frame.
  void SetRenderScale(float scale) { fixedScale_ = scale; }

 private:
  struct Target {
    unsigned framebuffer = 0, color = 0, depth = 0;
    unsigned colorTexture = 0;  // the colour of a target drawn from, in place of `color`
  };
  struct Instance {
    float model[16];
    float lightmapScaleOffset[4];
  };
  struct DynamicRange {
    uint32_t first = 0, count = 0;
  };

  GlRenderer(Window& window, const GlRendererSettings& settings, uint32_t context);
  bool Initialise(std::string* error);
  void ReleaseTargets();
  void EnsureTargets(Vector2Int size);
  static bool MakeTarget(Target& target, Vector2Int size, int samples, bool withDepth);
  static void ReleaseTarget(Target& target);
  // A target whose colour the stretch reads as a texture.
  static bool MakeSceneTarget(Target& target, Vector2Int size);
  // A depth buffer of `samples` (0: a plain one) attached to the bound framebuffer.
  static void AttachDepth(Target& target, Vector2Int size, int samples);
  // The smaller target the 3D scene is drawn into at a render scale below 1.
  bool EnsureSceneTarget(Vector2Int size);
  float WantedScale() const;
  // How many of the cameras, from the first, draw the 3D scene: the rest draw only the GUI.
  static size_t SceneCameras(const RenderFrame& frame, const std::vector<uint32_t>& order);
  void ScaleSceneUp();
  // Swaps the frame Present left drawing, once its pixels are done.
  void ShowPendingFrame();

  bool FillsTarget(const RenderFrame& frame, const std::vector<uint32_t>& order) const;
  // The frame drawn straight into the window: no off-screen frame to copy and none to read.
  bool drawsToWindow() const { return !settings_.readableFrames && settings_.msaaSamples <= 0; }
  // The framebuffer the finished frame ends up in: the off-screen one, or the window's (0).
  unsigned finalFramebuffer() const { return drawsToWindow() ? 0 : resolved_.framebuffer; }
  void DrawCamera(const RenderFrame& frame, const RenderCamera& camera);
  void Clear(const RenderFrame& frame, const RenderCamera& camera);
  void ClearPendingDepth();
  void DrawSky(const RenderFrame& frame, const RenderCamera& camera);
  void UploadInstances(const RenderFrame& frame);
  void BuildDynamicGeometry(const RenderFrame& frame, const RenderCamera& camera);
  void SetMeshUniforms(const RenderFrame& frame, const RenderCamera& camera);
  void DrawMeshBatch(const RenderFrame& frame, const std::vector<uint32_t>& order, RenderQueue::Range range,
                     uint32_t firstInstance);
  // A line's or particle system's material, the default one where it names none.
  const Material& EffectMaterial(const RenderFrame& frame, const RenderQueue::TransparentDraw& draw) const;
  void DrawDynamic(const Material& material, DynamicRange range, const Matrix4x4& viewProjection);
  void DrawQuads(const RenderFrame& frame, const RenderCamera& camera);
  void ApplyMaterialState(const Material& material);
  void ApplyBlend(BlendMode blend);

  Window& window_;
  GlRendererSettings settings_;
  GlShaders shaders_;
  GlResources resources_;
  SceneStretch stretch_;
  Target multisampled_, resolved_, scene_;
  Vector2Int targetSize_{0, 0};
  Vector2Int sceneSize_{0, 0};
  Vector2Int drawSize_{0, 0};  // of the target being drawn into
  AdaptiveRenderScale adaptive_;
  float fixedScale_ = -1;  // below 0: the settings decide
  float drawnScale_ = 1;
  // Render's time counts the wait for the last frame's swap; with Present's, the adaptive scale's
  // measure of what drawing costs the game's thread.
  std::chrono::steady_clock::time_point renderBegan_, renderEnded_;
  bool swapPending_ = false;
  bool hasFrame_ = false;
  bool depthClearPending_ = false;  // of the target being drawn into
  unsigned instanceBuffer_ = 0;
  unsigned dynamicArray_ = 0, dynamicBuffer_ = 0;
  unsigned emptyArray_ = 0;

  RenderQueue queue_;
  std::vector<Instance> instances_;
  std::vector<uint32_t> opaqueInstanceStart_, transparentInstanceStart_;
  std::vector<DynamicVertex> dynamicVertices_;
  std::vector<DynamicRange> transparentDynamic_, quadRanges_;
  std::shared_ptr<Material> lineMaterial_, particleMaterial_;
  TexturePtr particleTexture_;
  std::function<void()> overlay_;
};

}  // namespace Engine
