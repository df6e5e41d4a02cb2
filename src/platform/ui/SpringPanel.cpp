/*
 * Moves an object towards a local position by a share of the remaining distance on each update,
 * then disables itself and raises `onFinished`. Begin reuses a spring already on the object, so a
 * second call changes its target.
 */
#include "platform/ui/SpringPanel.h"

#include <cmath>

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIScrollView.h"

namespace Engine {

SpringPanel* SpringPanel::Begin(GameObject* object, Vector3 position, float strength) {
  if (object == nullptr) return nullptr;
  auto* spring = object->GetComponent<SpringPanel>();
  if (spring == nullptr) spring = object->AddComponent<SpringPanel>();
  spring->target = position;
  spring->strength = strength;
  spring->SetEnabled(true);
  return spring;
}

void SpringPanel::Reflect(Reflector& reflector) {
  reflector.Field("target", target);
  reflector.Field("strength", strength);
}

void SpringPanel::Update() { Step(Time::unscaledDeltaTime()); }

void SpringPanel::Step(float seconds) {
  const Vector3 before = transform()->localPosition();
  // The exponential makes the motion independent of frame rate: at strength 10, one step of 0.1 s
  // covers about 63% of the way, and so do two steps of 0.05 s.
  const float t = 1.0f - std::exp(-strength * seconds);
  Vector3 after = before + (target - before) * t;
  // The easing only ever approaches the target, so the last hundredth of a unit is snapped.
  const bool arrived = (after - target).magnitude() < 0.01f;
  if (arrived) after = target;
  if (auto* scroll = gameObject()->GetComponent<UIScrollView>()) {
    scroll->MoveRelative(after - before);
  } else {
    transform()->SetLocalPosition(after);
  }
  if (arrived) {
    // Disabled before the callback, so a handler that calls Begin again leaves the spring running.
    SetEnabled(false);
    onFinished();
  }
}

}  // namespace Engine
