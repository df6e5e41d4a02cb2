#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"
#include "platform/base/Color.h"

// A networked item that spreads an area around its user for `timeToFinish` seconds and marks the
// units of the side its effects reach while they stand inside, the marks taken in turn. The use is
// confirmed on the slot and the item's cooldown asked for at activation, and the hero leaves the
// "Skill" state at once.
class NetItemAreaBuff : public NetSkillScript {
 public:
  static constexpr const char* PLAY = "Play";
  static constexpr const char* SKILL_PASS_1 = "SkillPass1";
  static constexpr const char* SKILL_PASS_2 = "SkillPass2";
  static constexpr const char* ON_UPDATE = "onupdate";
  static constexpr const char* ON_COMPLETE = "oncomplete";
  static constexpr const char* UPDATE_VALUE = "UpdateValue";
  static constexpr const char* COMPLETE_TWEEN = "CompleteTween";
  static constexpr const char* TIME = "time";
  static constexpr const char* DELAY = "delay";
  static constexpr const char* EASE_TYPE = "easeType";
  static constexpr const char* FROM = "from";
  static constexpr const char* TO = "to";

  NetItemAreaBuff();
  void Reflect(Engine::Reflector& r) override;
  // There is no failed use: an idle reset parks the item like any other.
  void ResetScript() override;

  void SkillPass1();
  void SkillPass2();
  void UpdateValue(Engine::Vector3 scale);
  void SetTarget(Engine::Transform* unit);
  void UnsetTarget(Engine::Transform* unit);

  Engine::Color FXColor{1, 1, 1, 1};
  Engine::Ref<Engine::Transform> FX1;
  std::vector<Engine::Ref<Engine::Transform>> FXTargets;
  Engine::Ref<Engine::Transform> areaFX;
  int fxIndex = 0;
  float timeToFinish = 0;
  int team = 0;
  Engine::Vector3 skillArea;
  float areaFXScalingTime = 0.3f;
  bool affectEnemies = false, affectAllies = false;
  int enemyLayer = 0, allyLayer = 0;
  std::vector<Engine::Ref<Engine::Transform>> lstTargets;
  Engine::Ref<Engine::Transform> otherParent;

 protected:
  void OnStartMe() override;
  void OnActivate() override;

 private:
  void TintAll() const;
  bool Marks(const Engine::Transform* unit) const;
  bool Listed(const Engine::Transform* unit) const;
};
