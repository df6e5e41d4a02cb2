#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

// A nest lobbed onto the aimed point: where it lands every enemy takes the damage over time and
// the slow, and up to `maximumHornets` of them carry a buzzing hornet until the effect ends.
class SoultakerHornetNest : public SkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass1 = 1, SkillPass2 = 2 };

  SoultakerHornetNest();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void UpdatePosition(Engine::Vector3 v);

  Engine::Ref<Engine::Transform> heroTransform;
  int skillIndex = -1;
  Engine::Ref<Engine::Transform> attackPivot;
  Engine::Vector3 disposePosition{0, -5000, 0};
  Engine::Vector3 target;
  Engine::Ref<Engine::GameObject> hornetNestPivot;
  Engine::Ref<Engine::GameObject> hornetNest;
  Engine::Ref<Engine::GameObject> explosionFX;
  std::vector<Engine::Ref<Engine::GameObject>> hornets;
  int maximumHornets = 8;
  float effectDuration = 5;
  float hornetHeight = 1.4f;
  float movementTime = 0.6f;
  float durationTimer = 0;
  std::vector<Engine::Ref<Engine::GameObject>> affectedTargets;
  float fSkillPassDuration = 0;
  SkillPass currentPass = SkillPass::Activated;
  bool bActivateSound = false;
  float timeActivated = 0.35f;
  float timeSkillPass1 = 0.5f;
  bool applyDamage = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void MakeHornets();
  void HangHornet(Engine::GameObject* enemy, Engine::GameObject* hornet);
  // Sources of the affected units that still play the buzzing clip.
  std::vector<Engine::AudioSource*> BuzzingSources() const;
};
