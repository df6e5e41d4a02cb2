#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"

// The Soultaker's nest on a networked device: the nest hops from the hero to the aimed point and
// bursts, and a hornet of the pool settles on each enemy in the area with a looping buzz, for
// `effectDuration` seconds. Enemies beyond the pool get no hornet.
class NetSoultakerHornetNest : public NetSkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass1 = 1, SkillPass2 = 2 };
  static constexpr const char* ON_UPDATE = "onupdate";
  static constexpr const char* ON_COMPLETE = "oncomplete";
  static constexpr const char* UPDATE_POSITION = "UpdatePosition";
  static constexpr const char* SKILL_PASS_2 = "SkillPass2";
  static constexpr const char* TIME = "time";
  static constexpr const char* DELAY = "delay";
  static constexpr const char* EASE_TYPE = "easeType";
  static constexpr const char* FROM = "from";
  static constexpr const char* TO = "to";
  static constexpr int kBuzz = 2;

  NetSoultakerHornetNest();
  void Reflect(Engine::Reflector& r) override;

  void PlaySound();
  void UpdatePosition(Engine::Vector3 position);
  void SkillPass2();
  void SetTargetClient(Engine::GameObject* unit);

  Engine::Ref<Engine::Transform> attackPivot;
  Engine::Vector3 target;
  Engine::Ref<Engine::Transform> hornetNestPivot, hornetNest, explosionFX;
  std::vector<Engine::Ref<Engine::Transform>> hornets;
  int maximumHornets = 8;
  float effectDuration = 0;
  float hornetHeight = 1.4f, movementTime = 0.6f;
  float durationTimer = 0;
  std::vector<Engine::Ref<Engine::GameObject>> affectedTargets;
  int countTargets = -1;
  SkillPass currentPass = SkillPass::Activated;
  float fSkillPassDuration = 0;
  bool bActivateSound = false;
  float timeActivated = 0.35f, timeSkillPass1 = 0.5f;
  bool applyDamage = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void SkillPass1();
  void Settle(Engine::GameObject* unit, int hornet);
};
