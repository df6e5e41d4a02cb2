/*
 * Keeps a networked unit's clip names, attack timings and references together for other code to
 * read. Part of the fields are offered to the reflector as settings, while Start fills the
 * references and two of the timings, so those are not usable before it has run.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Animation;
class BehaviourGraph;
class GameObject;
}  // namespace Engine
class NetAttributesController;

// The animation settings of a networked unit; it plays nothing itself.
class NetAnimation : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  // 0 or 1 with equal chance.
  int DoRandom();

  uint8_t state = 0, oldState = 0;
  Engine::Vector3 oldPosition;
  // Ordinary members rather than constants: every instance carries its own copies.
  uint8_t ANIMATION_IDLE = 0, ANIMATION_RUN = 1, ANIMATION_ATTACK = 2, ANIMATION_DEATH = 3, ANIMATION_SKILL = 4,
          ANIMATION_STUN = 5;
  Engine::Ref<Engine::GameObject> animador;
  Engine::Vector3 forceVector;
  bool isRanged = false;
  bool projectileStarted = false;
  float cooldownTimer = 0;
  float cooldownReset = 0;
  float projectileStart = 0;
  float projectileDelay = 0.4f;
  int shootIndex = 0;
  Engine::Ref<Engine::GameObject> targetOpponent;
  Engine::Ref<NetAttributesController> _attributes;
  float timeToNextAttack = 0;
  bool didShot = false;
  Engine::Ref<Engine::BehaviourGraph> behavior;
  std::string attack1 = "attack1", attack2 = "attack2";
  float projectileTime1 = 0.57f, projectileTime2 = 0.57f;
  // Taken from animador in Start; null if that object is unset or has no Animation.
  Engine::Ref<Engine::Animation> animation;
};
