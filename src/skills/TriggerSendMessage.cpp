/*
 * Hands colliders that enter or leave the trigger to the army in go, as a target to set or unset,
 * and ignores them while go is null.
 */
#include "skills/TriggerSendMessage.h"

#include "platform/engine/Reflector.h"
#include "skills/GhostEmperorEternalArmy.h"

void TriggerSendMessage::Reflect(Engine::Reflector& r) {
  r.Field("go", go);
  r.Field("onEnterMessage", onEnterMessage);
  r.Field("onExitMessage", onExitMessage);
}

void TriggerSendMessage::OnTriggerEnter(Engine::Collider* other) {
  if (go) go->SetArmyTarget(other);
}

void TriggerSendMessage::OnTriggerExit(Engine::Collider* other) {
  if (go) go->UnsetArmyTarget(other);
}
