#pragma once

#include <memory>

#include "network/NetSkill.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// The trigger volume of a networked skill, on its aiming object: collects the units of both sides
// inside it (the side lists every skill keeps), hands them to the skill, and tells the skill
// script which units enter and, for a standing area, leave.
class NetSkillTargets : public Engine::Behaviour {
 public:
  using UnitList = NetSkill::UnitList;
  static constexpr const char* IS_VALID = "isValid";
  static constexpr const char* SET_TARGET_IN_AREA = "SetTarget";
  static constexpr const char* UNSET_TARGET_IN_AREA = "UnsetTarget";
  static constexpr float kRestartSeconds = 0.5f;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerStay(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

  void SetSkillType(NetSkill::typeSkill type) { skillType = type; }
  void SetTargets(Engine::GameObject* target, Engine::GameObject* newHero) { hero = newHero; }
  void ResetScript();
  void SetCanUseSkill(bool canUse);
  UnitList& GetEnemyTargets(int requesterLayer);
  UnitList& GetAllyTargets(int requesterLayer);

  std::shared_ptr<UnitList> redTeam = std::make_shared<UnitList>(), blueTeam = std::make_shared<UnitList>();
  Engine::Ref<Engine::GameObject> hero;
  float timeToStop = 0;
  bool doTimer = false;
  bool canUseSkill = false;
  NetSkill::typeSkill skillType = NetSkill::typeSkill::Start;
  Engine::Ref<NetSkill> skill;
  int blueSideLayer = -1, redSideLayer = -1;
  Engine::Ref<Engine::GameObject> lastLeaving;

 private:
  void FindParts();
};
