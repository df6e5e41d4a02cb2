#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"
#include "platform/base/Color.h"
#include "skills/BurrowHole.h"

// The Pill Bug's burrow on a networked device: the hero digs in through a hole, hides under the
// armour pile for the level's `duration` and digs out through a second hole; the protection flags
// rise in two steps and fall together at the reset. The armour buff is the server's. The cooldown
// call is made at activation.
class NetPillbugBurrow : public NetSkillScript, public BurrowHole {
 public:
  NetPillbugBurrow();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void PlaySound();
  void SkillPass2();
  void BringArmor();
  void StartArmorAnimation();
  void ArmorDown();
  void OpenHoleOut();
  void BringPillbugBack();
  void UpdateAlpha(float newAlpha);
  void AttachHole();
  void Finished();

  std::vector<float> duration;
  Engine::Ref<Engine::Transform> pileParent, explosion;
  Engine::Ref<Engine::Animation> pile, pileMoving;
  bool isUnder = false;
  bool didBurrow = false;
  float timeToSkill = 0;
  float timeToPass1 = 0.01f;
  float timeToPass2 = 0.9f;
  float timeToPass3 = 1.2f;
  float timeToPass4 = 0.7f;
  bool didPass1 = false;
  bool didPass2 = false;
  bool didPass3 = false;
  bool didPass4 = false;
  Engine::Color newColor{0, 0, 0, 0};

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void FadeHole();
  void StopHeroSound();
};
