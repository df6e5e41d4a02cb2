#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

// A sandstorm that travels from the Sand Queen to the aimed area, grows there and stands until
// the level's time, then collapses. Its lasting area gives its auras to the enemies inside; while
// she stands in it herself its instant effects come again each second.
class SQStorm : public SkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass2 = 1, SkillPass3 = 2, SkillPass4 = 3, SkillPass5 = 4 };

  SQStorm();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass2();
  void SkillPass3();
  void ToFinish();
  void SkillPass4();
  void SkillPass5();
  void UpdatePosition(Engine::Vector3 v);
  void SetTarget(Engine::Transform* unit);
  void UnsetTarget(Engine::Transform* unit);

  bool didEffect = false, didEffect2 = false, didEffect3 = false;
  Engine::Ref<Engine::GameObject> explosion;
  std::vector<float> timeToFinish;
  int skillIndex = -1;
  Engine::Vector3 targetPosition;
  Engine::Ref<Engine::GameObject> stormEffect;
  float timeToHealth = 0;
  bool heroInStorm = false;
  float fSkillPassDuration = 0;
  SkillPass currentPass = SkillPass::Activated;
  float timeSkillPass2 = 0.4f;
  float timeSkillPass5 = 0.2f;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void HideStorm();
};
