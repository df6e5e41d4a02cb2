#pragma once

#include "network/skills/NetSkillScript.h"
#include "skills/MindEaterBrain.h"

// The Mind Eater's black hole on a networked device: the brain and rays in the black-hole materials
// and the waves on the hero, until the brain's clip has played three times.
class NetMindEaterBlackHole : public NetSkillScript {
 public:
  NetMindEaterBlackHole();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void DeactivateBrain();
  void FinishSkill();

  MindEaterBrain brainLook{"blackhole"};
  float timeToPass1 = 0.1f, timeToSkill = 0;
  bool didPass1 = false, didPass2 = false, didDeactivateBrain = false;
  bool suckingEnemies = false;
  Engine::Ref<Engine::GameObject> blackholeWaves;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;
};
