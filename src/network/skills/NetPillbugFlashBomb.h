#pragma once

#include "network/skills/NetSkillScript.h"
#include "platform/base/Vector.h"

namespace Engine {
class RenderComponent;
}

// The Pill Bug's Flash Bomb on a networked device: the bomb shows in the hand, is lobbed onto the
// aimed point and explodes there; the use resets 1 s after the explosion. The stun is the
// server's. The finish step only lets the graph leave "Skill"; the cooldown call is made at the
// reset of a running use.
class NetPillbugFlashBomb : public NetSkillScript {
 public:
  NetPillbugFlashBomb();

  void SkillPass1();
  void SkillPass2();
  void UpdatePosition(Engine::Vector3 newPosition);
  void Explode();
  // No caller: the frame step does the same at timeToFinish.
  void Finished();

  Engine::Ref<Engine::RenderComponent> holdingBomb;
  Engine::Ref<Engine::Transform> flashBomb;
  Engine::Ref<Engine::Animation> explosion;
  Engine::Vector3 targetPosition;
  float height = 1.4f;
  float time = 0.6f;
  float timeToSkill = 0;
  float timeToPass1 = 0.25f;
  float timeToPass2 = 0.5f;
  float timeToFinish = 1.25f;
  bool didPass1 = false;
  bool didPass2 = false;
  bool didFinish = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;
};
