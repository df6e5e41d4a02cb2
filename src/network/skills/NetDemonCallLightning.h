#pragma once

#include "network/skills/NetSkillScript.h"

// The Demon's lightning on a networked device: a staff stands at the aimed point with its rays, then
// rays fall from the sky and the aimed area explodes. In rain mode the aimed area is larger.
class NetDemonCallLightning : public NetSkillScript {
 public:
  NetDemonCallLightning();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1() { didPass1 = true; }
  void SkillPass2();
  void Finished();
  void Explode();
  void RemoveEffect();

  float explosionArea = 1, explosionAreaRain = 1;
  Engine::Ref<Engine::Transform> cajado, cajadoRaios, raiosInicio, raiosCajado, explosion, handFX1, handFX2;
  float timeToPass1 = 0.25f, timeToPass2 = 0.5f, timeToFinish = 0.5f;
  bool didPass1 = false, didPass2 = false, didFinish = false;
  float timeToSkill = 0;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void FitArea();
};
