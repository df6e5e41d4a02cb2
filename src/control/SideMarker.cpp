/*
 * Looks up the unit among the parents once, then compares its layer with the worn side each late
 * frame. `Wear` touches the renderer only when the side changes.
 */
#include "control/SideMarker.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AttributesController.h"

void SideMarker::Reflect(Engine::Reflector& r) {
  r.Field("blue", blue);
  r.Field("red", red);
}

void SideMarker::Start() { unit_ = GetComponentInParent<AttributesController>(); }

void SideMarker::LateUpdate() {
  const AttributesController* unit = unit_.get();
  if (!unit) return;
  if (unit->onBlueLayer()) Wear(Side::Blue);
  else if (unit->onRedLayer()) Wear(Side::Red);
}

void SideMarker::Wear(Side side) {
  if (side == worn_) return;
  auto* renderer = GetComponent<Engine::RenderComponent>();
  if (!renderer) return;
  // Recorded only once a renderer is found; until then each frame tries again.
  worn_ = side;
  renderer->SetSharedMaterial(Engine::MaterialLibrary::Get(side == Side::Blue ? blue : red));
}
