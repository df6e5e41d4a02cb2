#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

// A curse on the aimed enemy: after the casting the mark appears on it, the curse takes hold
// (armour lowered, damage over time) and fades out at the level's time.
class SQCurse : public SkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass1, SkillPass2, SkillPass3, SkillPass4, SkillPass5, SkillPass6 };

  SQCurse();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void SkillPass3();
  void SkillPass4();
  void SkillPass5();
  void SkillPass6();
  void UpdateAlphaSphere(float a);
  void UpdateAlphaCilindro(float a);

  bool didEffect1 = false, didEffect2 = false, didEffect3 = false;
  Engine::Ref<Engine::GameObject> explosion, explosion2;
  std::vector<float> timeToFinish;
  float timeToEffect1 = 0.8f;
  float timeToEffect2 = 1.3f;
  Engine::Vector3 targetPosition;
  bool finishLookAt = false;
  Engine::Ref<Engine::GameObject> FXTargets;
  Engine::Ref<Engine::Transform> target;
  Engine::Ref<Engine::GameObject> cilindro, esfera, plane_cursedown1, plane_cursedown2, sphere_curse,
      cilindro_cursefinish1, cilindro_cursefinish2;
  float fSkillPassDuration = 0;
  float fCastingDuration = 0;
  SkillPass currentPass = SkillPass::Activated;
  float timeSkillPass1 = 0.5f;
  float timeSkillPass2 = 1.25f;
  float timeSkillPass6 = 0.45f;
  bool completedCurse = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void FaceTarget();
  void NextPass(SkillPass pass);
};
