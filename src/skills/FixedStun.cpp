/*
 * Stuns a unit for a given time by driving its behaviour graph, unless its state, flags or layer
 * rule that out.
 */
#include "skills/FixedStun.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Message.h"
#include "platform/graph/BehaviourGraph.h"
#include "units/AttributesController.h"
#include "units/SkillSlots.h"

namespace {
// States are matched by exact name, so renaming one in the graph without changing it here would
// let the stun through.
bool CannotBeStunned(const std::string& state) {
  return state == "Waiting Respawn" || state == "Dead" || state == "Zero HP" || state == "Spawn" ||
         state == "Check Idle" || state == "start";
}
}  // namespace

void FixedStun::Apply(Engine::GameObject* unit, float seconds) {
  auto* attributes = unit ? unit->GetComponent<AttributesController>() : nullptr;
  if (!attributes) return;
  Engine::BehaviourGraph* graph = attributes->behavior();
  const std::string state = attributes->activeStateName();
  if (CannotBeStunned(state) || attributes->isInvisible || attributes->isInvincible ||
      unit->layer() == Engine::LayerMask::NameToLayer("Morto")) {
    return;
  }
  if (!graph) return;
  // A skill in progress is reset before the stun event, while `indexSkill` still tells which one
  // is running.
  if (state == "Skill" && attributes->skillController) {
    if (Engine::GameObject* running = attributes->skillController->skill(graph->GetInt("indexSkill"))) {
      running->SendMessage("ResetScript", Engine::SendMessageOptions::DontRequireReceiver);
    }
  }
  // The duration is written before the event, so it is already in place when the graph reacts.
  graph->SetFloat("stunTime", seconds);
  graph->SendEvent("ToStun");
}
