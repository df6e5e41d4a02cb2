/*
 * Collects the marked points of a unit's model and later hangs an effect on one of them. The
 * search writes the anchors and the copy only reads the head anchor, so the search has to run
 * first for the effect to land on the head.
 */
#include "units/UnitAnchors.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "units/AnchorPivot.h"

// Nothing is cleared beforehand: an anchor without a marker keeps its former value, and of two
// markers with the same position the one found later wins.
void UnitAnchors::FindAnchors(Engine::GameObject& unit, bool liftCameraPivot) {
  for (auto* anchor : unit.GetComponentsInChildren<AnchorPivot>(true)) {
    Engine::Transform* t = anchor->transform();
    switch (anchor->pivotPosition) {
      case AnchorPivot::Position::top: PivotTop = t; break;
      case AnchorPivot::Position::head: PivotHead = t; break;
      case AnchorPivot::Position::rip: PivotRip = t; break;
      case AnchorPivot::Position::feet: PivotFeet = t; break;
      case AnchorPivot::Position::cameraTarget: cameraTarget = t; break;
      case AnchorPivot::Position::cameraPivot:
        // This replaces the marker's own local position rather than adding to it, so a second
        // search leaves it at 1.5, not 3.
        if (liftCameraPivot) t->SetLocalPosition(Engine::Vector3::forward() * 1.5f);
        PivotCamera = t;
        break;
      case AnchorPivot::Position::offsetPivot: PivotOffset = t; break;
    }
  }
}

Engine::GameObject* UnitAnchors::CopyAtHead(const Engine::Template* original, Engine::Transform& unit) const {
  Engine::Transform* parent = PivotHead ? PivotHead.get() : &unit;
  // The result is null without an original or when no copy was made, so callers have to test it.
  Engine::GameObject* copy = original ? Engine::Object::Instantiate(original, parent) : nullptr;
  if (copy) copy->transform()->SetLocalPosition({});
  return copy;
}
