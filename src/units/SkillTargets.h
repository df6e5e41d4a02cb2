#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "units/Skill.h"

// Collects the valid units of each side inside a skill's area and hands the lists to the skill
// when a cast is confirmed; a lasting area also reports units entering and leaving.
class SkillTargets : public Engine::Behaviour {
 public:
  using UnitList = Skill::UnitList;
  static constexpr const char* IS_VALID = "isValid";
  static constexpr const char* SET_TARGET_IN_AREA = "SetTarget";
  static constexpr const char* UNSET_TARGET_IN_AREA = "UnsetTarget";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerStay(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;
  uint32_t TriggerStayLayers() const override;

  void SetTargets(Engine::GameObject* target, Engine::GameObject* newHero);
  void SetSkillType(Skill::typeSkill type) {
    skillType = type;
    Wake();
  }
  void SetCanUseSkill(bool canUse);
  void ResetScript();
  UnitList& GetEnemyTargets(int requesterLayer);
  UnitList& GetEnemyTargets();
  UnitList& GetAllyTargets(int requesterLayer);
  UnitList& GetAllyTargets();

  std::shared_ptr<UnitList> redTeam = std::make_shared<UnitList>(), blueTeam = std::make_shared<UnitList>();
  Engine::Ref<Engine::GameObject> hero;
  float timeToStop = 0;
  bool doTimer = false;
  bool canUseSkill = false;
  Skill::typeSkill skillType = Skill::typeSkill::Start;
  Engine::Ref<Skill> skill;
  int blueSideLayer = -1, redSideLayer = -1;
  Engine::Ref<Engine::GameObject> otherObject;

 private:
  void FindLayers();
  int heroLayer() const;
  void RestartLists();
};
