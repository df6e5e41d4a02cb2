/*
 * Exposes the creator's four component references to the reflector by name; its start flags and
 * timers are left out, so they begin at their defaults.
 */
#include "network/PlayerCreator.h"

#include "network/NetAIStats.h"
#include "network/NetAttributesController.h"
#include "network/NetInteraction_Chase.h"
#include "platform/engine/Reflector.h"
#include "platform/graph/BehaviourGraph.h"

void PlayerCreator::Reflect(Engine::Reflector& r) {
  r.Field("Fsm", Fsm);
  r.Field("interaction_Chase", interaction_Chase);
  r.Field("_attributes", _attributes);
  r.Field("netAIStats", netAIStats);
}
