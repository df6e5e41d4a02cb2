#pragma once

#include <vector>

#include "skills/BurrowHole.h"
#include "skills/PillbugScript.h"

namespace Engine {
class RenderComponent;
class Rigidbody;
}
class Interaction_Chase;

// The hero digs in, moves hidden and invincible under a pile of earth with a buff for the level's
// duration, and digs out again; the hole it leaves fades out each time.
class PillbugBurrow : public PillbugScript, public BurrowHole {
 public:

  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void PlaySound();
  void SkillPass2();
  void BringPillbugBack();
  void BringArmor();
  void StartArmorAnimation();
  void ArmorDown();
  void OpenHoleOut();
  void Finished();
  void UpdateAlpha(float alpha);
  void AttachHole();

  std::vector<float> duration;
  Engine::Ref<Engine::Rigidbody> heroRigidy;
  Engine::Ref<Interaction_Chase> heroChase;
  Engine::Ref<Engine::Transform> pileParent;
  Engine::Ref<Engine::Animation> pile, pileMoving;
  Engine::Ref<Engine::RenderComponent> avalanche, stones;
  Engine::Ref<Engine::Transform> explosion;
  bool isUnder = false;
  bool didBurrow = false;
  float timeToPass1 = 0.01f;
  float timeToPass2 = 0.9f;
  float timeToPass3 = 1.2f;
  float timeToPass4 = 0.7f;
  bool didPass1 = false;
  bool didSound = false;
  bool didPass2 = false;
  bool didComeBack = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void FollowChase();
  void FadeHole();
  void StopHeroSound(bool clearClip);
};
