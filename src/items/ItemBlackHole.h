#pragma once

#include <vector>

#include "items/ItemScript.h"
#include "platform/animation/ValueTween.h"

// Pulls the enemies of the aimed area to its centre over a fixed time and applies the item's
// effects to every pulled unit a fixed number of times; late comers are pulled to arrive with the
// others, and a unit the lasting area reports as leaving is let go.
class ItemBlackHole : public ItemScript {
 public:
  static constexpr const char* PULL_TWEEN = "itemblackhole";
  static constexpr const char* APPLY_EFFECT = "ApplyEffect";
  static constexpr Engine::Vector3 kDisposePosition{0, -5000, 0};

  void Reflect(Engine::Reflector& r) override;
  void Update() override;
  void SetUserHero(Engine::GameObject* userHero) override;

  void ActivateSkill(int indexSkill);
  void SkillPass1();
  void ApplyEffect();
  void SetTarget(Engine::Transform* targ);
  void UnsetTarget(Engine::Transform* targ);
  void ResetScript();

  std::vector<Engine::Ref<Engine::GameObject>> affectedTargets;
  Engine::Vector3 disposePosition = kDisposePosition;
  Engine::TweenEase easeType = Engine::TweenEase::EaseInCubic;
  float timeActive = 0;
  bool bStartedEffect = false;
  bool affectEnemies = false, affectAllies = false;
  Engine::Vector3 destinationPos;
  float ImpulseDuration = 0;
  int timesEffected = 0;
  int timesToApplyEffect = 5;
  float intervalBetweenEffects = 0.5f;
  Engine::Ref<Engine::GameObject> blackHole;
  int allyLayer = -1, enemyLayer = -1;

 protected:
  void OnAwake() override;

 private:
  void Pull(Engine::GameObject* unit, float seconds) const;
};
