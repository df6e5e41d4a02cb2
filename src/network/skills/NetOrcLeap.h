#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"

namespace Engine {
class TrailRenderer;
}

// The Orc's leap on a networked device: the hero, invincible with its trails on, leaps in an arc to
// the aimed point on the ground in a second; the camera shakes and an effect bursts on landing.
class NetOrcLeap : public NetSkillScript {
 public:
  static constexpr const char* SKILL_2_A = "skill2a";
  static constexpr const char* SKILL_2_C = "skill2c";
  static constexpr const char* TARGET = "target";
  static constexpr const char* UPDATE_POSITION = "UpdatePosition";
  static constexpr const char* SKILL_PASS_2 = "SkillPass2";
  static constexpr const char* EASE_TYPE = "easeType";

  NetOrcLeap();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void UpdatePosition(Engine::Vector3 position);
  void SkillPass2();
  void SkillPass3();
  void ShakePosition();

  Engine::Ref<Engine::GameObject> FX;
  float timeToFinish = 0, lobHeight = 3, lobTime = 1, timeToSkill = 0;
  std::vector<Engine::Ref<Engine::TrailRenderer>> trails;
  Engine::Ref<Engine::Transform> target;
  Engine::Vector3 targetPosition;
  bool isFinished = false, didEffect = false, did = false;
  Engine::Ref<NetAttributesController>& heroAttributes = heroAttributesController;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void SetTrails(bool on);
};
