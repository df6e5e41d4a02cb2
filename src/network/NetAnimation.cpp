/*
 * Registers a unit's clip and projectile settings with the reflector, then looks up the unit's
 * attributes and Animation component in Start.
 */
#include "network/NetAnimation.h"

#include "network/NetAttributesController.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/graph/BehaviourGraph.h"
#include "units/GameRandom.h"

void NetAnimation::Reflect(Engine::Reflector& r) {
  r.Field("animador", animador);
  r.Field("forceVector", forceVector);
  r.Field("isRanged", isRanged);
  r.Field("projectileDelay", projectileDelay);
  r.Field("attack1", attack1);
  r.Field("attack2", attack2);
  r.Field("projectileTime1", projectileTime1);
  r.Field("projectileTime2", projectileTime2);
}

void NetAnimation::Start() {
  // These two fields are not reflected, so the values set here replace the zeros they are declared
  // with.
  cooldownReset = 1;
  projectileStart = 0.57f;
  _attributes = GetComponent<NetAttributesController>();
  // Stays null when animador is unset, so code that plays clips has to test it first.
  animation = animador ? animador->GetComponent<Engine::Animation>() : nullptr;
}

int NetAnimation::DoRandom() { return GameRandom::Range(0, 2); }
