// The follow camera's zoom in the tap scheme: a pinch on touch screens, minus / equals and the wheel
// on the desktop.
#include <algorithm>

#include "control/CameraZoom.h"
#include "control/InputController.h"
#include "control/SmoothFollow.h"
#include "platform/input/Input.h"

void InputController::UpdateZoom() {
  if (m_joystickInput || !cam) return;
  if (Engine::Input::touchSupported()) {
    const int touches = Engine::Input::touchCount();
    const Engine::Vector2 a = touches == 2 ? Engine::Input::GetTouch(0).position : Engine::Vector2{};
    const Engine::Vector2 b = touches == 2 ? Engine::Input::GetTouch(1).position : Engine::Vector2{};
    PinchStep(touches, a, b);
    ApplyZoom(true);
    return;
  }
  // Clamped like the wheel and the pinch: unclamped, holding a key would run the zoom past its
  // range and the bound test would then freeze the camera until the key had undone the excess.
  if (Engine::Input::GetKey(Engine::KeyCode::Minus)) currentZoom = std::min(currentZoom + ZoomSpeed, 1.0f);
  if (Engine::Input::GetKey(Engine::KeyCode::Equals)) currentZoom = std::max(currentZoom - ZoomSpeed, 0.01f);
  ApplyZoom(true);
  const float wheel = Engine::Input::GetAxis("Mouse ScrollWheel");
  if (wheel != 0) {
    currentZoom = CameraZoom::Wheeled(currentZoom, wheel);
    ApplyZoom(false);
  }
}

void InputController::PinchStep(int touches, Engine::Vector2 touch1, Engine::Vector2 touch2) {
  if (touches == 2) {
    const float spread = Engine::Vector2::Distance(touch1, touch2);
    if (!bStartedZoom) {
      bStartedZoom = true;
      fTouchDistance = spread;
    }
    currentZoom = CameraZoom::Pinched(currentZoom, fTouchDistance, spread);
    fTouchDistance = spread;
  } else if (bStartedZoom) {
    bStartedZoom = false;
    fTouchDistance = 1;
  }
}

void InputController::ApplyZoom(bool boundTest) {
  if (cam) CameraZoom{minDistance, maxDistance, minHeight, maxHeight}.Apply(*cam, currentZoom, boundTest);
}
