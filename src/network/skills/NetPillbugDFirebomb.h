#pragma once

#include "network/skills/NetSkillScript.h"
#include "platform/base/Vector.h"
#include "skills/FirebombBall.h"

namespace Engine {
class Collider;
}

// The Pill Bug's Dwarven Firebomb on a networked device: no timed passes. Activation records where
// the hero stands; the launch, the hop back and the end run only when the network layer calls
// SkillPass1, MovePillBugBack and Finished by name, so a use stays open until a reset arrives.
// The cooldown call is made at the reset.
class NetPillbugDFirebomb : public NetSkillScript, public FirebombBall {
 public:
  NetPillbugDFirebomb();
  void Reflect(Engine::Reflector& r) override;

  void SetTarget(Engine::Transform* targ);
  void SkillPass1();
  void MovePillBugBack();
  void UpdatePosition(Engine::Vector3 newPosition);
  void FinishSkill();
  void UpdateAlpha(float newAlpha);
  void Finished();

  Engine::Ref<Engine::Collider> heroCollider;
  Engine::Vector3 target;
  bool isChasing = false;
  Engine::Vector3 initialPosition;
  float height = 1.4f;
  float time = 0.6f;
  float positionOriginalScale = 1;
  float explosionArea = 4;
  float timeToSkill = 0;
  // Unread: kept for a device-side timing of the launch and the end.
  float timeToPass1 = 0.5f;
  float timeToPass2 = 0.4f;
  bool didPass1 = false;
  bool didPass2 = false;
  bool didChase = false;
  bool movedBack = false;
  bool didFinished = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnReset() override;

 private:
  void StopAimSource();
};
