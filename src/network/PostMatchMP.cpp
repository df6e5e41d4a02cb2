#include "network/PostMatchMP.h"

#include "platform/engine/GameObject.h"

void PostMatchMP::Awake() {
  if (instance) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
}

void PostMatchMP::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void PostMatchMP::AddKill(int victimIndex, int killerIndex) {
  if (killerIndex < 0 || killerIndex >= kSlots) return;
  if (victimIndex == -1) ++iMinionKills[killerIndex];
  else if (victimIndex == -2 || victimIndex == -3) ++iStructuresDestroyed[killerIndex];
  else if (victimIndex >= 0 && victimIndex < kSlots) ++iHeroKills[killerIndex];
}
