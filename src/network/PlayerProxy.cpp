/*
 * Puts skill and item objects into the hero's slots: both setters look for a NetSkill under the
 * given object, make this hero its owner and let Bind place and start it.
 */
#include "network/PlayerProxy.h"

#include <string>

#include "network/NetSkill.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"

void PlayerProxy::Reflect(Engine::Reflector& r) { r.Field("Fsm", Fsm); }

bool PlayerProxy::SlotInRange(int i, int size, const char* what) const {
  if (i >= 0 && i < size) return true;
  Engine::Debug::LogError("refused " + std::string(what) + " slot " + std::to_string(i) + " of " + gameObject()->name() +
                              ": slots run from 0 to " + std::to_string(size - 1),
                          "PlayerProxy");
  return false;
}

// The skill object moves to this hero, which it now belongs to, and everything under `go` starts.
void PlayerProxy::Bind(Engine::GameObject& skillObject, Engine::GameObject& go) {
  skillObject.transform()->SetPosition(transform()->position());
  go.BroadcastMessage("StartMe", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

void PlayerProxy::SetSkillSlot(int i, Engine::GameObject* go) {
  NetSkill* found = go ? go->GetComponentInChildren<NetSkill>(true) : nullptr;
  if (!found) return;
  const bool item = found->isItem;
  // The found skill's isItem picks the array and its limit: index 4 is refused for a skill (0 to
  // 3) but fits an item (0 to 4).
  if (!SlotInRange(i, item ? kItems : kSkills, item ? "item" : "skill")) return;
  // The owner is set before Bind, so whatever StartMe runs can already read it.
  found->hero = gameObject();
  (item ? items[i] : skill[i]) = found->gameObject();
  Bind(*found->gameObject(), *go);
}

void PlayerProxy::SetItemSlot(int i, Engine::GameObject* go) {
  if (!go || !SlotInRange(i, kItems, "item")) return;
  // Kept even when no NetSkill is under it; when there is one, that skill's own object takes the
  // slot below.
  items[i] = go;
  NetSkill* found = go->GetComponentInChildren<NetSkill>(true);
  if (!found) return;
  items[i] = found->gameObject();
  found->hero = gameObject();
  Bind(*found->gameObject(), *go);
}
