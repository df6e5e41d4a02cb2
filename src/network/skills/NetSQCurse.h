#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"

namespace Engine {
class RenderComponent;
}

// The Sand Queen's curse on a networked device: the hands glow while the hero faces the opponent,
// a cursed sphere settles on it, then a cylinder rises and fades. An activation without an opponent
// ends at once, with no cooldown call.
class NetSQCurse : public NetSkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass1, SkillPass2, SkillPass3, SkillPass4, SkillPass5, SkillPass6 };

  NetSQCurse();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  // No caller: the end the per-frame step runs.
  void SkillPass6();
  void UpdateAlphaSphere(float alpha);
  void UpdateAlphaCilindro(float alpha);

  float timeToSkill = 0;
  bool didEffect1 = false, didEffect2 = false, didEffect3 = false;
  Engine::Ref<Engine::GameObject> explosion, explosion2;
  std::vector<float> timeToFinish;
  float timeToEffect1 = 0, timeToEffect2 = 0;
  bool finishLookAt = false;
  Engine::Ref<Engine::Transform> FXTargets, target;
  Engine::Ref<Engine::GameObject> cilindro, esfera;
  Engine::Ref<Engine::Transform> plane_cursedown1, plane_cursedown2;
  Engine::Ref<Engine::GameObject> sphere_curse, cilindro_cursefinish1, cilindro_cursefinish2;
  SkillPass currentPass = SkillPass::Activated;
  float fSkillPassDuration = 0, fCastingDuration = 0;
  float timeSkillPass1 = 0.55f, timeSkillPass2 = 1.55f, timeSkillPass6 = 0.5f;
  bool completedCurse = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void SkillPass3();
  void SkillPass4();
  void SkillPass5();
  void Glow(bool on);
};
