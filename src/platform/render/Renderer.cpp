/*
 * Saves the last frame as a PNG, and implements the renderer that draws nothing, for which a
 * screenshot fails at the read.
 */
#include "platform/render/Renderer.h"

#include "platform/base/Log.h"

namespace Engine {

bool Renderer::SaveScreenshot(const std::string& path) {
  Image image;
  if (!ReadLastFrame(image)) {
    Debug::LogError("no screenshot: there is no rendered frame to save", path);
    return false;
  }
  std::string error;
  if (!WritePng(image, path, &error)) {
    Debug::LogError("no screenshot: " + error, path);
    return false;
  }
  return true;
}

void NullRenderer::Render(const RenderFrame& frame) {
  // Starts from zero, so draws and triangles stay at none and only cameras are counted.
  stats_ = RenderStats();
  stats_.cameras = static_cast<uint32_t>(frame.cameras.size());
}

bool NullRenderer::ReadLastFrame(Image& image) {
  image = Image();
  return false;
}

}  // namespace Engine
