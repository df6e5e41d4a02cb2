#pragma once

#include "network/skills/NetSkillScript.h"

// The Demon's dust devil on a networked device: maracas in the hero's hands; the opponent is
// stunned on this device and dragged to the hero's "skillTarget" point. In rain mode the skill
// reaches farther. An activation without an opponent ends at once, with no cooldown call.
class NetDemonDustDevil : public NetSkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass2, Final };

  NetDemonDustDevil();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass2();
  void Final();
  void FinishAnimation();
  void PlaySound();
  void UpdatePosition(Engine::Vector3 position);
  void StunEffect(NetAttributesController* unit);
  void ToFinish();

  float range = 0, rangRain = 0;
  Engine::Ref<Engine::GameObject> enemyEffectPivot, myOpponent;
  Engine::Ref<Engine::Transform> skillTarget, target;
  Engine::Ref<NetAttributesController> targetAttributes;
  Engine::Ref<Engine::Transform> handFX1, handFX2, maraca1, maraca2;
  SkillPass currentPass = SkillPass::Activated;
  float fSkillPassDuration = 0, fCastingDuration = 0;
  float timeSkillPass2 = 0.75f, timeFinal = 1, timeToFinishAnimation = 2.5f, timeToFinish = 4;
  bool bFinished = false, didFinishAnimation = false;
  bool activateSoundPlayed = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void ShowHands(bool on);
  Engine::AudioSource* OpponentSource() const;
};
