#pragma once

#include "network/skills/NetSkillScript.h"

namespace Engine {
class TrailRenderer;
}

// The Dark Elf's poison bolt on a networked device: the bolt travels as the aiming object's wave
// and marks the first enemy it meets; the use ends 6 s after the hit, or once the bolt has
// travelled 2.5 s without one.
class NetDarkElfPoisonBolt : public NetSkillScript {
 public:
  enum class SkillState { Activation = 0, SkillPass1 = 1, SkillPass2 = 2, SkillPass3 = 3, Finished = 4 };

  NetDarkElfPoisonBolt();
  void Reflect(Engine::Reflector& r) override;

  void PositionSkill();
  void SkillPass1();
  void SetTarget(Engine::Transform* unit);
  void SetTargetClient(Engine::Transform* unit);

  float timeOnSkill = 0;
  float timeToPass1 = 0.5f, timeToPass2 = 2.05f, timeToPass3 = 5;
  SkillState state = SkillState::Activation;
  float effectDuration = 5;
  Engine::Ref<Engine::Transform> poisonBolt, hitEffect, enemyEffect;
  Engine::Ref<Engine::TrailRenderer> boltTrail;
  Engine::Ref<Engine::Transform> target;
  bool outOfSkill = false;
  int enemylayer = 0;
  int poisonApplied = 0, poisonToApply = 5;
  bool waveStarted = false;
  float waveTime = 0, waveDuration = 2.5f;
  bool positioned = false;
  Engine::Ref<Engine::Transform> pivot;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void TakeEnemyLayer();
  // The hit's visuals on `unit`, the same for a hit found here and one named by the other side.
  void ShowHit(Engine::Transform* unit);
};
