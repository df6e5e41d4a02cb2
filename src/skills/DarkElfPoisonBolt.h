#pragma once

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

namespace Engine {
class TrailRenderer;
}

// A bolt flies from the hero as the skill's wave; the first enemy it meets takes damage and
// poison. Its own side and structures never stop it.
class DarkElfPoisonBolt : public SkillScript {
 public:
  enum class SkillState { Activation = 0, SkillPass1 = 1, SkillPass2 = 2, SkillPass3 = 3, Finished = 4 };
  static constexpr float timeToPass1 = 0.5f;
  static constexpr float waveDuration = 2.5f;

  DarkElfPoisonBolt();
  void Reflect(Engine::Reflector& r) override;

  void SetTarget(Engine::Transform* unit);

  Engine::Vector3 disposePosition{-5000, -5000, -5000};
  SkillState state = SkillState::Activation;
  float effectDuration = 5;
  Engine::Ref<Engine::GameObject> poisonBolt, hitEffect, enemyEffect;
  Engine::Ref<Engine::TrailRenderer> boltTrail;
  Engine::Ref<Engine::Transform> target;
  bool outOfSkill = false;
  int enemylayer = -1;
  bool waveStarted = false;
  float waveTime = 0;
  bool positioned = false;
  Engine::Ref<Engine::Transform> pivot;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void SkillPass1();
  void ShowTrail(bool on);
  void Park(Engine::GameObject* effect);
};
