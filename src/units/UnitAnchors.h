#pragma once

#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Template;
class Transform;
}  // namespace Engine

// The anchor points of a unit's model, as its AnchorPivot markers name them, for every kind of unit
// component.
struct UnitAnchors {
  Engine::Ref<Engine::Transform> PivotTop, PivotHead, PivotRip, PivotFeet, PivotCamera, PivotOffset, cameraTarget;

  // Every marker under `unit` sets its anchor. With `liftCameraPivot` the camera pivot stands 1.5
  // ahead of the model, where a match unit's camera looks.
  void FindAnchors(Engine::GameObject& unit, bool liftCameraPivot);
  // The death effect: a copy of `original` at local zero under the head anchor, or under the unit
  // itself without one.
  Engine::GameObject* CopyAtHead(const Engine::Template* original, Engine::Transform& unit) const;
};
