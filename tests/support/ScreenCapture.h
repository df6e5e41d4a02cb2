#pragma once

#include "platform/render/Image.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UISystem.h"

namespace TestSupport {

// Renders one frame, presents it and reads it back.
inline Engine::Image RenderAndRead(Engine::Renderer& renderer, const Engine::RenderFrame& frame) {
  renderer.Render(frame);
  renderer.Present();
  Engine::Image image;
  renderer.ReadLastFrame(image);
  return image;
}

// The widgets of the GUI layer over a plain background, as a screen test sees them.
inline Engine::Image DrawGui(Engine::Renderer& renderer, Engine::Color background = {0.07f, 0.09f, 0.15f, 1}) {
  Engine::RenderFrame frame;
  Engine::RenderCamera camera;
  camera.clearFlags = Engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = background;
  camera.cullingMask = 0;
  camera.screenSize = renderer.screenSize();
  frame.cameras.push_back(camera);
  Engine::UISystem::AppendToFrame(frame, renderer.screenSize());
  return RenderAndRead(renderer, frame);
}

}  // namespace TestSupport
