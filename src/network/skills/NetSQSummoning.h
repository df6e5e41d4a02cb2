#pragma once

#include "network/skills/NetSkillScript.h"

namespace Engine {
class TrailRenderer;
}

// The Sand Queen's summoning on a networked device: an effect on the hero and one on the opponent,
// which this device stuns itself (a running skill of the opponent is reset first); the networked
// side may pull the opponent to a point; a trail on the hero near the end. An activation without an
// opponent ends at once, with no cooldown call.
class NetSQSummoning : public NetSkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass2, Final };
  static constexpr float kStunTime = 2.6f;  // the stun written on the opponent's graph

  NetSQSummoning();
  void Reflect(Engine::Reflector& r) override;

  void StartTrail();
  void FinishTrail();
  void SkillPass2();
  void ToFinish();
  void SetTargetOnProxy(Engine::Vector3 proxyOpponentPosition, Engine::Vector3 targetPosition);
  void UpdateAlpha(float alpha);
  void UpdatePosition(Engine::Vector3 position);
  void StunEffect(NetAttributesController* agent);

  Engine::Ref<NetAttributesController>& heroNetAttributesController = heroAttributesController;
  Engine::Ref<Engine::GameObject> explosion, myOpponent, enemyEffectPivot, enemyEffect;
  Engine::Ref<Engine::TrailRenderer> trails;
  SkillPass currentPass = SkillPass::Activated;
  float fSkillPassDuration = 0, fCastingDuration = 0;
  float timeSkillPass2 = 0.75f, timeFinal = 1, timeStartTrail = 1.1f, timeFinishTrail = 1.8f, timeToFinish = 1.9f;
  bool bStartedTrails = false, bFinishedTrails = false, bFinished = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void FinalPass();
  NetAttributesController* Opponent() const;
};
