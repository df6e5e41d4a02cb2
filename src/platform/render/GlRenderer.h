#pragma once

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/DynamicGeometry.h"
#include "platform/render/GlResources.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Material.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace Engine {

struct GlRendererSettings {
  int msaaSamples = 0;  // 0 for none; the software rasteriser pays dearly for each sample
};

// Draws frames with OpenGL 3.3 into an off-screen target of the window's size, which Present()
// copies to the window; the target keeps the last frame for screenshots.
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
  bool ReadLastFrame(Image& image) override;

 private:
  struct Target {
    unsigned framebuffer = 0, color = 0, depth = 0;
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

  bool FillsTarget(const RenderFrame& frame, const std::vector<uint32_t>& order) const;
  void DrawCamera(const RenderFrame& frame, const RenderCamera& camera);
  void Clear(const RenderFrame& frame, const RenderCamera& camera);
  void DrawSky(const RenderFrame& frame, const RenderCamera& camera);
  void UploadInstances(const RenderFrame& frame);
  void BuildDynamicGeometry(const RenderFrame& frame, const RenderCamera& camera);
  void SetMeshUniforms(const RenderFrame& frame, const RenderCamera& camera);
  void DrawMeshBatch(const RenderFrame& frame, const std::vector<uint32_t>& order, RenderQueue::Range range,
                     uint32_t firstInstance);
  void DrawDynamic(const Material& material, DynamicRange range, const Matrix4x4& viewProjection);
  void DrawQuads(const RenderFrame& frame, const RenderCamera& camera);
  void ApplyMaterialState(const Material& material);
  void ApplyBlend(BlendMode blend);

  Window& window_;
  GlRendererSettings settings_;
  GlShaders shaders_;
  GlResources resources_;
  Target multisampled_, resolved_;
  Vector2Int targetSize_{0, 0};
  bool hasFrame_ = false;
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
