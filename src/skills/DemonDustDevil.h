/*
 * Declares a timed skill script that plugs into SkillScript through its protected overrides.
 * Progress is held in the pass marker, the elapsed-time fields and the one-shot flags, while the
 * references hold the opponent and the effect pieces.
 */
#pragma once

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

// The aimed enemy is stunned for a fixed 2.6 s, dragged to the Demon and hit twice. During the
// storm the Demon aims it from farther away.
class DemonDustDevil : public SkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass2 = 1, Final = 2 };
  static constexpr float kStunTime = 2.6f;

  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  void UpdatePosition(Engine::Vector3 v);
  void StunEffect(Engine::GameObject* unit);
  void PlaySound();

  // Starts at -1, which is no valid list index, so it can't be mistaken for the first entry.
  int skillIndex = -1;
  Engine::Vector3 targetPosition;
  Engine::Ref<Engine::GameObject> myOpponent;
  Engine::Ref<Engine::Transform> skillTarget;
  Engine::Ref<Engine::Transform> target;
  Engine::Ref<Engine::GameObject> enemyEffectPivot;
  float fSkillPassDuration = 0;
  float fCastingDuration = 0;
  SkillPass currentPass = SkillPass::Activated;
  Engine::Ref<AttributesController> targetAttributes;
  // By default the thresholds fall in the order 0.75, 1, 1.1, 1.8, 2.5 and 4, leaving the trails a
  // window of 0.7 between start and finish.
  float timeSkillPass2 = 0.75f, timeToFinishAnimation = 2.5f, timeFinal = 1, timeStartTrail = 1.1f,
        timeFinishTrail = 1.8f, timeToFinish = 4;
  bool bStartedTrails = false, bFinishedTrails = false, bFinished = false, didFinishAnimation = false,
       activateSoundPlayed = false;
  Engine::Ref<Engine::GameObject> handFX1, handFX2, maraca1, maraca2;
  // The storm's reach below is one and a half times this one: 9 against 6.
  float range = 6;
  float rangRain = 9;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void FollowStorm();
  void ShowHands(bool on);
  void SkillPass2();
  void Final();
  Engine::AudioSource* victimSource() const;
};
