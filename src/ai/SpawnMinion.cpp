#include "ai/SpawnMinion.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/graph/BehaviourGraph.h"
#include "units/AttributesController.h"

namespace {

constexpr float kParkRadius = 500;

}  // namespace

void SpawnMinion::Reflect(Engine::Reflector& r) { r.Field("maxMinions", maxMinions); }

// Units are kept on the ground, so only the park's place on the map counts, not its depth.
bool SpawnMinion::Parked(Engine::Vector3 position) {
  const Engine::Vector3 offset = position - kParkPosition;
  return offset.x * offset.x + offset.z * offset.z < kParkRadius * kParkRadius;
}

// The pool is awakened in the frame the bootstrap sets `maxMinions`; its graphs are held after
// that, once, so that awakening still binds their variables.
void SpawnMinion::LateUpdate() {
  if (held_ || maxMinions <= 0) return;
  HoldParkedMinions();
  held_ = true;
}

void SpawnMinion::HoldParkedMinions() {
  for (AttributesController* unit : Engine::Object::FindObjectsOfType<AttributesController>()) {
    if (unit->characterType != CharacterType::Minion || !Parked(unit->transform()->position())) continue;
    for (auto* graph : unit->gameObject()->GetComponentsInChildren<Engine::BehaviourGraph>(true)) {
      graph->SetEnabled(false);
    }
  }
}
