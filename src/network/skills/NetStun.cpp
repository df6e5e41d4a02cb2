/*
 * Decides whether a unit can be stunned and, if so, sends its behaviour graph into the stun. The
 * tests run first and leave the unit untouched when one of them fails.
 */
#include "network/skills/NetStun.h"

#include <array>
#include <string_view>

#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/graph/BehaviourGraph.h"

namespace {
constexpr std::array<std::string_view, 6> kUnstunnable{"Waiting Respawn", "Dead", "ZeroHP", "Spawn", "Check Idle", "start"};
}  // namespace

void NetStun::Apply(NetAttributesController* unit, float stunTime) {
  Engine::BehaviourGraph* graph = unit ? unit->behavior.get() : nullptr;
  if (!graph) return;
  // One match is enough to refuse the stun.
  for (std::string_view state : kUnstunnable) {
    if (graph->IsInState(state)) return;
  }
  if (unit->isInvisible || unit->isInvincible || unit->gameObject()->layer() == Engine::LayerMask::NameToLayer("Morto")) return;
  NetSkillController* slots = unit->skillController.get();
  if (graph->IsInState("Skill") && slots) {
    const int running = graph->GetInt("indexSkill");
    // The index from the graph is checked by ValidSkill before it is used on `skill`.
    if (slots->ValidSkill(running, "StunEffect") && slots->skill[running]) {
      slots->skill[running]->SendMessage("ResetScript", Engine::SendMessageOptions::DontRequireReceiver);
    }
  }
  // Written before the event, so the value is in place when the graph reacts.
  graph->SetFloat("stunTime", stunTime);
  graph->SendEvent("ToStun");
}
