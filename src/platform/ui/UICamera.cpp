/*
 * Turns each frame's touch and mouse input into messages to GUI objects. ProcessInput feeds the
 * touches to ProcessTouch and, while the left button is up, the mouse to ProcessHover; both find
 * the object under the point with UISystem::RaycastObject and send through Notify. A touch keeps
 * one record from Began to its end, and its drags and release go to the object it was pressed on,
 * even after the finger has left it.
 */
#include "platform/ui/UICamera.h"

#include "platform/input/Input.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace Engine {

UICamera::MouseOrTouch* UICamera::currentTouch = nullptr;
int UICamera::currentTouchID = -1;
Vector2 UICamera::lastEventPosition;
Ref<GameObject> UICamera::hoveredObject;
bool UICamera::isDragging = false;
float UICamera::mouseDragThreshold = 4;
float UICamera::touchDragThreshold = 40;
// For the mouse the two limits overlap: a 6 pixel move is above 4, so it drags, and within 10, so
// it still clicks.
float UICamera::mouseClickThreshold = 10;
float UICamera::touchClickThreshold = 40;

std::map<int, UICamera::MouseOrTouch>& UICamera::touches() {
  static std::map<int, MouseOrTouch> active;
  return active;
}

RenderCamera UICamera::currentCamera() { return UISystem::GuiCamera(UIRoot::screenSize()); }

void UICamera::Notify(GameObject* object, const std::string& method, const MessageArg& arg) {
  // Checked for every message, so an object that its own OnPress handler deactivates gets no
  // OnClick.
  if (object == nullptr || !object->activeInHierarchy()) return;
  object->SendMessage(method, arg, SendMessageOptions::DontRequireReceiver);
}

bool UICamera::IsPressed(const GameObject* object) {
  if (object == nullptr) return false;
  for (const auto& [id, touch] : touches()) {
    if (touch.pressed.get() == object) return true;
  }
  return false;
}

// Sends no closing messages; a finger still down is ignored until its next Began.
void UICamera::Reset() {
  touches().clear();
  currentTouch = nullptr;
  currentTouchID = -1;
  hoveredObject = nullptr;
  isDragging = false;
}

void UICamera::ProcessInput() {
  for (const Touch& touch : Input::touches()) {
    // The mouse is touch 0 while its button is held; it has no real finger.
    const bool isMouse = !Input::touchSupported() || touch.fingerId == 0;
    ProcessTouch(touch.fingerId, touch.phase, touch.position, isMouse);
  }
  if (Input::mousePresent() && !Input::GetMouseButton(0)) {
    const Vector3 mouse = Input::mousePosition();
    ProcessHover({mouse.x, mouse.y});
  }
}

void UICamera::ProcessHover(Vector2 mousePosition) {
  GameObject* under = UISystem::RaycastObject(mousePosition);
  if (under == hoveredObject.get()) return;
  lastEventPosition = mousePosition;
  GameObject* previous = hoveredObject.get();
  // Stored before the messages go out, so inside the handlers IsHovered already answers for the
  // new object.
  hoveredObject = under;
  Notify(previous, "OnHover", false);
  Notify(under, "OnHover", true);
}

void UICamera::ProcessTouch(int fingerId, TouchPhase phase, Vector2 position, bool isMouse) {
  auto& active = touches();
  // Drops a record left by an earlier touch with the same id, so the new one starts from defaults.
  if (phase == TouchPhase::Began) active.erase(fingerId);
  auto found = active.find(fingerId);
  if (found == active.end()) {
    if (phase != TouchPhase::Began) return;  // a touch that began before we listened
    found = active.emplace(fingerId, MouseOrTouch{}).first;
    found->second.fingerId = fingerId;
    found->second.pos = found->second.lastPos = position;
  }
  MouseOrTouch& touch = found->second;
  touch.isMouse = isMouse;
  touch.lastPos = touch.pos;
  touch.pos = position;
  touch.delta = position - touch.lastPos;
  touch.current = UISystem::RaycastObject(position);
  lastEventPosition = position;
  currentTouch = &touch;
  currentTouchID = fingerId;

  if (phase == TouchPhase::Began) {
    touch.totalDelta = {};
    touch.dragStarted = false;
    touch.pressed = touch.current;
    Notify(touch.pressed.get(), "OnPress", true);
  } else if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
    touch.totalDelta += touch.delta;
    const float threshold = isMouse ? mouseDragThreshold : touchDragThreshold;
    // totalDelta is the net move, not the path: 30 right and 30 back make 0. The start and the
    // first OnDrag can fall in the same step, and that OnDrag carries only this step's move.
    if (!touch.dragStarted && touch.totalDelta.magnitude() > threshold) {
      touch.dragStarted = true;
      Notify(touch.pressed.get(), "OnDragStart");
    }
    if (touch.dragStarted && (touch.delta.x != 0 || touch.delta.y != 0)) {
      isDragging = true;
      Notify(touch.pressed.get(), "OnDrag", touch.delta);
      isDragging = false;
    }
  } else {
    // Copied and decided before any handler runs, so nothing a handler does to the record changes
    // the verdict on the click.
    const Ref<GameObject> pressed = touch.pressed;
    const bool dragged = touch.dragStarted;
    const float clickThreshold = isMouse ? mouseClickThreshold : touchClickThreshold;
    const bool click = phase == TouchPhase::Ended && pressed && touch.current == pressed &&
                       touch.totalDelta.magnitude() <= clickThreshold;
    if (dragged) Notify(pressed.get(), "OnDragEnd");
    Notify(pressed.get(), "OnPress", false);
    if (click) Notify(pressed.get(), "OnClick");
    // The record goes last, so IsPressed is still true for the object inside the release handlers.
    active.erase(fingerId);
  }
  currentTouch = nullptr;
  currentTouchID = -1;
}

}  // namespace Engine
