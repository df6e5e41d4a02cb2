/*
 * Fits an object to the current screen using the settings listed in Reflect. SetUp runs once, from
 * Awake or Start as onAwake selects, and sizes the scroll list before it places the object through
 * a UIScreenPlacement component. LateUpdate then does the height scaling and the growth to full
 * screen, and normally removes the component in the same call. DebugMode skips that removal and
 * repeats the placement on later updates, while InvokeDestroy leaves removal to the delayed
 * Destroy in SetUp.
 */
#include "control/AbstractScreenPlacement.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScreenPlacement.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UIWidget.h"

namespace {

Engine::Vector2 Screen() {
  const Engine::Vector2Int size = Engine::UIRoot::screenSize();
  return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

// NONE breaks out to the final return, which also catches a number outside the enum.
Engine::UIScreenPlacement::Horizontal ToPlacement(HorizontalAlignment alignment) {
  using H = Engine::UIScreenPlacement::Horizontal;
  switch (alignment) {
    case HorizontalAlignment::LEFT: return H::ScreenLeft;
    case HorizontalAlignment::CENTER: return H::Center;
    case HorizontalAlignment::RIGHT: return H::ScreenRight;
    case HorizontalAlignment::OBJECT: return H::Object;
    case HorizontalAlignment::NONE: break;
  }
  return H::None;
}

Engine::UIScreenPlacement::Vertical ToPlacement(VerticalAlignment alignment) {
  using V = Engine::UIScreenPlacement::Vertical;
  switch (alignment) {
    case VerticalAlignment::TOP: return V::ScreenTop;
    case VerticalAlignment::CENTER: return V::Center;
    case VerticalAlignment::BOTTOM: return V::ScreenBottom;
    case VerticalAlignment::OBJECT: return V::Object;
    case VerticalAlignment::NONE: break;
  }
  return V::None;
}

}  // namespace

void AbstractScreenPlacement::Reflect(Engine::Reflector& r) {
  r.Field("GUICamera", GUICamera);
  r.Field("AutoScale", AutoScale);
  r.Field("FullScreen", FullScreen);
  r.Field("AdjustPosition", AdjustPosition);
  r.Field("AbstractPosition", AbstractPosition);
  r.Field("ignoreZ", ignoreZ);
  r.Field("horizontalAlignment", horizontalAlignment);
  r.Field("verticalAlignment", verticalAlignment);
  r.Field("relativeObject", relativeObject);
  r.Field("AdjustScrollArea", AdjustScrollArea);
  r.Field("scrollViewArea", scrollViewArea);
  r.Field("DebugMode", DebugMode);
  r.Field("InvokeDestroy", InvokeDestroy);
  r.Field("reduceItemSpace", reduceItemSpace);
  r.Field("reduceValue", reduceValue);
  r.Field("alwaysRecursive", alwaysRecursive);
  r.Field("onAwake", onAwake);
}

void AbstractScreenPlacement::Awake() {
  if (onAwake) SetUp();
}

void AbstractScreenPlacement::Start() {
  if (!onAwake) SetUp();
}

void AbstractScreenPlacement::SetUp() {
  if (AdjustScrollArea && GetComponent<Engine::UIScrollList>()) SizeScrollArea();
  if (AdjustPosition) Place(true);
  // LateUpdate does not remove the component when InvokeDestroy is set, so this delay is not cut
  // short.
  if (InvokeDestroy) {
    if (screenPlacement) Destroy(screenPlacement, 0.25f);
    Destroy(this, 0.25f);
  }
}

// Measures with the camera found by name, not with the GUICamera field, which is filled in here
// when empty so that GrowToScreen can use it. The caller must have checked that the object has a
// scroll list, as it is used below without a test.
void AbstractScreenPlacement::SizeScrollArea() {
  Engine::Camera* camera = Engine::Camera::FindByName("GUICamera");
  if (!camera) {
    Engine::Debug::LogWarning("AbstractScreenPlacement: no \"GUICamera\" to measure the scroll area of " +
                              gameObject()->name());
    return;
  }
  const Engine::Vector3 toObject = transform()->position() - camera->transform()->position();
  // The depth along the camera's view axis, not the straight distance, is what ScreenToWorldPoint
  // takes as z.
  const float d = Engine::Vector3::Dot(toObject, camera->transform()->forward());
  // Two points one pixel apart at the object's depth give the world length of a pixel.
  const float u = Engine::Vector3::Distance(camera->ScreenToWorldPoint({0, 1, d}), camera->ScreenToWorldPoint({0, 0, d}));
  const Engine::Vector2 screen = Screen();
  // The screen width cancels out in the second case: a fraction of 0.5 on 1920 pixels gives 960 *
  // 1.05 / 2 = 504 pixels' worth, the same as on 960. With AutoScale on a low screen the height
  // ratio is used instead, so 480 by 320 gives 240 / 0.5 = 480.
  float width = AutoScale && screen.y <= 639 ? u * (scrollViewArea.x * screen.x) * (1 / (screen.y / 640))
                                             : u * (scrollViewArea.x * screen.x) * (1.05f / (screen.x / 960));
  // The screen height cancels out too: a fraction of 0.5 comes to 320 pixels' worth on any screen.
  float height = u * (scrollViewArea.y * screen.y) * (1 / (screen.y / 640));
  if (!GUICamera) GUICamera = camera;
  auto* list = GetComponent<Engine::UIScrollList>();
  // A fraction of zero keeps the list's own size on that axis.
  if (width == 0) {
    width = list->viewableArea().x;
    Engine::Debug::Log("test x0");
  }
  if (height == 0) {
    height = list->viewableArea().y;
    Engine::Debug::Log("test y0");
  }
  tmpX = width;
  tmpY = height;
  list->SetViewableArea(width, height);
  if (auto* volume = GetComponent<Engine::BoxCollider>()) volume->size = {width, height, volume->size.z};
  // Comes last so that the items are laid out in the new area.
  list->RepositionItems();
}

// An AbstractPosition of (0.5, 0.25) on a 960 by 640 screen gives (480, -160); z passes through
// unscaled.
Engine::Vector3 AbstractScreenPlacement::ScreenPosition() const {
  const Engine::Vector2 screen = Screen();
  // y counts down from the top of the screen.
  return {AbstractPosition.x * screen.x, -(AbstractPosition.y * screen.y), AbstractPosition.z};
}

void AbstractScreenPlacement::Place(bool) {
  if (!screenPlacement) screenPlacement = GetComponent<Engine::UIScreenPlacement>();
  if (!screenPlacement) screenPlacement = gameObject()->AddComponent<Engine::UIScreenPlacement>();
  screenPlacement->ignoreZ = ignoreZ;
  // An empty relativeObject leaves one already set on an existing placement component in force.
  if (relativeObject) screenPlacement->relativeObject = relativeObject;
  screenPlacement->vertical = ToPlacement(verticalAlignment);
  screenPlacement->horizontal = ToPlacement(horizontalAlignment);
  screenPlacement->screenPos = ScreenPosition();
  screenPlacement->PositionOnScreen();
}

// A height of 480 gives 0.75, 640 gives 1 and 1280 gives 2 * 0.85 = 1.7.
float AbstractScreenPlacement::HeightScale(int screenHeight) {
  if (screenHeight <= 639) return static_cast<float>(screenHeight) / 640;
  if (screenHeight >= 641) return static_cast<float>(screenHeight) / 640 * 0.85f;
  return 1;
}

void AbstractScreenPlacement::LateUpdate() {
  // The factor multiplies the current scale, so without the flag each later update under DebugMode
  // would compound it.
  if (AutoScale && !scaled) {
    scaled = true;
    const float factor = HeightScale(Engine::UIRoot::screenSize().y);
    Engine::Vector3 scale = transform()->localScale();
    transform()->SetLocalScale({scale.x * factor, scale.y * factor, scale.z});
  }
  // GrowToScreen destroys the collider once the screen is covered, which makes this test fail on
  // later updates and ends the growth.
  if (FullScreen && GetComponent<Engine::UIWidget>() && GetComponent<Engine::BoxCollider>()) GrowToScreen();
  if (DebugMode && AdjustPosition) Place(false);
  if (!DebugMode && !InvokeDestroy) Destroy(this);
}

void AbstractScreenPlacement::GrowToScreen() {
  auto* volume = GetComponent<Engine::BoxCollider>();
  if (!GUICamera) {
    Engine::Debug::LogWarning("AbstractScreenPlacement: " + gameObject()->name() + " has no GUICamera to grow by");
    return;
  }
  const Engine::Vector2 screen = Screen();
  // Each short axis gains 0.05 a step, so one call adds at most 400 * 0.05 = 20 to it. An axis
  // that has reached the screen edge stops while the other goes on.
  for (int step = 0; step < kMaxGrowthSteps; ++step) {
    // Bounds follow the scale at once: the volume's world box is measured afresh each step.
    const Engine::Vector3 corner = GUICamera->WorldToScreenPoint(volume->bounds().max());
    const bool shortX = corner.x < screen.x;
    const bool shortY = corner.y < screen.y;
    if (!shortX && !shortY) {
      Destroy(volume);
      return;
    }
    Engine::Vector3 scale = transform()->localScale();
    transform()->SetLocalScale({scale.x + (shortX ? 0.05f : 0), scale.y + (shortY ? 0.05f : 0), scale.z});
  }
  Engine::Debug::LogWarning("AbstractScreenPlacement: " + gameObject()->name() + " still short of the screen after " +
                            std::to_string(kMaxGrowthSteps) + " growth steps; left at its scale");
}
