#pragma once

#include <array>
#include <vector>

#include "network/skills/NetSkillScript.h"
#include "platform/base/Vector.h"

namespace Engine {
class RenderComponent;
class TrailRenderer;
}  // namespace Engine

// The Crusader's ball of light on a networked device: the ball grows on the hero, its flame, planes
// and the sky mesh light up, and it stays for the level's duration after the hero's skill state has
// ended. The cooldown call is made at activation and again at the reset.
class NetPaladinBlindingLight : public NetSkillScript {
 public:
  static constexpr const char* SKY_LIGHT_ANIM = "blinding_sky_anima";
  static constexpr const char* UPDATE_SCALE = "UpdateScale";

  NetPaladinBlindingLight();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void PlaySound();
  void UpdateScale(Engine::Vector3 newScale);

  std::vector<Engine::Ref<Engine::TrailRenderer>> trails;  // editor data without a role
  std::array<Engine::Ref<Engine::RenderComponent>, 4> FX{};
  std::vector<float> timeToFinish;
  float effectTimer = 0;
  float timer = 0;
  Engine::Vector3 targetPosition{};
  Engine::Ref<Engine::Transform> FxTransform;
  Engine::Ref<Engine::Animation> skyLight;
  Engine::Ref<Engine::Transform> blindingBall;
  Engine::Vector3 initialScale{};
  Engine::Vector3 finalScale{1, 1, 1};
  float timeToSkill = 0;
  float timeToPass1 = 0.5f;
  bool didPass1 = false;
  float timeToPass2 = 1.25f;
  bool didPass2 = false;
  float scallingTime = 0.5f;
  bool exitingSkill = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnIdleReset() override;
  void OnReset() override;

 private:
  void SkillPass2();
  // The idle shape: the light hidden at full scale, the skill object parked, the clocks at zero.
  void IdleShape();
};
