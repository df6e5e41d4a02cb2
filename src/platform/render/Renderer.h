#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Vector.h"
#include "platform/render/Image.h"
#include "platform/render/RenderFrame.h"

namespace Engine {

struct RenderStats {
  uint32_t cameras = 0;
  uint32_t drawCalls = 0;
  uint32_t instances = 0;
  uint64_t triangles = 0;
  uint32_t culled = 0;
};

// Draws frames. The GL renderer shows them in the window; the null renderer of headless runs
// takes the same calls and draws nothing.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void Render(const RenderFrame& frame) = 0;
  // Hands the rendered frame to the screen, which may show it only as the next Render begins. The
  // frame stays readable until the next Render.
  virtual void Present() = 0;
  // The drawable size in pixels: what cameras take as their screen.
  virtual Vector2Int screenSize() const = 0;
  // The last rendered frame, rows from the bottom up; false when there is none.
  virtual bool ReadLastFrame(Image& image) = 0;
  // The last rendered frame as a PNG file; failures are logged with the path and the reason.
  bool SaveScreenshot(const std::string& path);

  virtual bool isNull() const { return false; }
  const RenderStats& stats() const { return stats_; }

 protected:
  RenderStats stats_;
};

class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(Vector2Int screenSize = {1280, 720}) : size_(screenSize) {}

  void Render(const RenderFrame& frame) override;
  void Present() override {}
  Vector2Int screenSize() const override { return size_; }
  void SetScreenSize(Vector2Int size) { size_ = size; }
  bool ReadLastFrame(Image& image) override;
  bool isNull() const override { return true; }

 private:
  Vector2Int size_;
};

}  // namespace Engine
