#pragma once

#include "network/skills/NetSkillScript.h"
#include "platform/animation/ValueTween.h"
#include "platform/base/Vector.h"

// The Crusader's leap on a networked device: the model rises with the eagle, a great sword is shown
// on the hero, the owner's hero flies to its aimed point (a proxy's to the point the server sends),
// the sword strikes, stays behind and fades, and is put away two seconds after the end. The hero is
// invincible meanwhile; the cooldown call is made at the reset.
class NetPaladinEagleFlight : public NetSkillScript {
 public:
  static constexpr const char* EAGLE_START = "eaglestart";
  static constexpr const char* EAGLE_END = "eagleend";
  static constexpr const char* FX_EAGLE_START = "EagleFlight _anima";
  static constexpr const char* FX_EAGLE_END = "EagleFlight _end_anima";
  static constexpr const char* UPDATE_POSITION = "UpdatePosition";

  NetPaladinEagleFlight();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  // Network layer, no caller: the landing point of a proxy's flight.
  void SetTargetOnProxy(Engine::Vector3 proxyTargetPosition);
  void PlaySound();
  void UpdatePosition(Engine::Vector3 newPosition);
  void SyncProxys() {}
  void UpdateFXAlpha(float newAlpha);
  void DeactivateSword();

  float flightTime = 0.35f;
  Engine::Vector3 targetPosition{};
  float lobHeight = 5;
  float lobTime = 1;
  Engine::Ref<Engine::Animation> eagleEffect;
  Engine::Ref<Engine::GameObject> blindingBall;
  Engine::Ref<Engine::Transform> target;
  Engine::Ref<Engine::Transform> brightAndMagicSwordOfHeavens;
  Engine::Ref<Engine::Transform> sword, cometa, explosion, fire;
  Engine::Ref<Engine::Transform> graphics;
  float fadeOutDelay = 1;
  float fadeOutTime = 1;
  float timeToSkill = 0;
  float timeToPass1 = 0.85f;
  bool didPass1 = false;
  float timeToImpactFX = 1.3f;
  bool didImpactFX = false;
  float timeToPass2 = 1.0f;
  bool didPass2 = false;
  float timeToPass3 = 1.5f;
  bool didPass3 = false;
  float timeToReset = 2.0f;
  bool didReset = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void ImpactFX();
  void SkillPass3();
  void ActivateSword();
  void Lob(float modelRise, Engine::TweenEase ease, float delay);
  void Drop();
  void Fly(Engine::Vector3 to, bool completes);
  void UnturnedButYaw(Engine::Transform* node, float yaw) const;
};
