#pragma once

#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "skills/RedStormRules.h"
#include "skills/SkillScript.h"

namespace Engine {
class TrailRenderer;
}
class SkillEffect;

// A sword wave that leaves the hero, slows down and widens at every tick, its damage falling with
// its speed, until it stops at the level's least speed. Each unit the moving wave meets gets
// `damageEffect`, whose level value is set to the wave's damage at that moment and put back at
// the end; units already in the area at the launch get the skill's own effects.
class RedStormCaladbolg : public SkillScript {
 public:
  static constexpr const char* kWeapon = RedStormRules::kWeapon;

  RedStormCaladbolg() { parking = {0, -5000, 0}; }
  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  void UpdateAlpha(float alpha);
  void SetTarget(Engine::Transform* unit);
  void Finished();
  // The damage a unit met now takes (negative).
  float WaveDamage() const;

  float timeToPass1 = 0.45f;
  float timeToPass2 = 0.7f;
  float timeToPass3 = 1.07f;
  float updateTick = 0.1f;
  std::vector<float> speedFactor, minSpeed, scaleFactor, constDamage, damageMultiplier;
  Engine::Ref<SkillEffect> damageEffect;
  Engine::Ref<Engine::GameObject> wave;
  Engine::Ref<Engine::TrailRenderer> trail;
  Engine::Ref<Engine::GameObject> glowWeapon;
  Engine::Vector3 originalScale{1, 1, 1};
  float originalSpeed = 0;
  bool isMoving = false;
  float updateTimer = 0;
  bool didPass1 = false, didPass2 = false, didPass3 = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

  // What the R77's Pulse Canon does differently: its clip, its blade effect, no trail.
  virtual std::string clip() const { return "caladbolg"; }
  virtual std::string fireObjectPath() const { return std::string(kWeapon) + "caladbolg_fire"; }
  virtual bool hasTrail() const { return true; }

 private:
  void Launch();
  void Tick();
  void ShowTrail(bool on);
  bool startTaken_ = false;
  float levelDamage_ = 0;
  int damageLevel_ = -1;
};
