#pragma once

#include "platform/engine/GameObject.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/ui/UISystem.h"
#include "support/ScreenCapture.h"

namespace TestSupport {

// The GUI as DrawGui gives it, with the cameras and renderers of one scene layer drawn as the game
// draws them (the menu altars' models), the rest of the scene left out so the background stays plain.
inline Engine::Image DrawGuiAndLayer(Engine::Renderer& renderer, int layer,
                                     Engine::Color background = {0.07f, 0.09f, 0.15f, 1}) {
  const Engine::Vector2Int size = renderer.screenSize();
  Engine::RenderFrame frame;
  Engine::RenderCamera plain;
  plain.clearFlags = Engine::CameraClearFlags::SolidColor;
  plain.backgroundColor = background;
  plain.cullingMask = 0;
  plain.screenSize = size;
  frame.cameras.push_back(plain);
  Engine::Camera::SetScreenSize(size);
  Engine::UISystem::AppendToFrame(frame, size);
  for (Engine::Camera* camera : Engine::Camera::allCameras())
    if (camera->isActiveAndEnabled() && camera->gameObject()->layer() == layer) frame.cameras.push_back(camera->renderCamera());
  for (Engine::RenderComponent* drawn : Engine::RenderComponent::all())
    if (drawn->isActiveAndEnabled() && drawn->gameObject()->layer() == layer) drawn->AppendTo(frame);
  return RenderAndRead(renderer, frame);
}

}  // namespace TestSupport
