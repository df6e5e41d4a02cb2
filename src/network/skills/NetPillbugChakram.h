#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"
#include "skills/ChakramRing.h"

// The Pill Bug's chakram on a networked device: the ring shows in the hand at 0.25 s and flies,
// once the network layer has handed in its targets through SetTargets, from target to target in
// the order handed in, at most `numberOfTargets`; the use ends at 1.5 s at the latest. Nothing is
// applied to the units reached. The cooldown call is made at the reset.
class NetPillbugChakram : public NetSkillScript, public ChakramRing {
 public:
  NetPillbugChakram();
  void Reflect(Engine::Reflector& r) override;

  // The network layer's hand-in, one call per target: the first call of a use opens the list, the
  // call numbered `numTargets` launches the throw.
  void SetTargets(Engine::GameObject* myTarget, int numTargets);
  void SkillPass1();
  void SkillPass2();
  void Finished();
  void NextTarget();
  void FinishedSkill();
  // Orders `vetor` nearest to the hero first, in place; the throw keeps the hand-in order.
  std::vector<Engine::Ref<Engine::GameObject>>& BubbleSort(std::vector<Engine::Ref<Engine::GameObject>>& vetor) const;

  int hitIndex = 0;
  bool chakramMoving = false;
  float speed = 0;
  std::vector<Engine::Ref<Engine::GameObject>> targets;
  Engine::Ref<Engine::Transform> currTarget;
  int targetNumbers = 0;
  int numberOfTargets = 3;
  int targetsCounter = 0;
  float timeToSkill = 0;
  float timeToPass1 = 0.25f;
  float timeToPass2 = 1;
  float timeToFinish = 1.5f;
  bool didPass1 = false;
  bool didPass2 = false;
  bool didFinish = false;
  float crakramTimeout = 3;
  float chakramTimerTimeout = 0;
  int totalTargets = 0;
  int countTargets = -1;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void Fly();
  void Hit();
  void ReturnHitEffects();
  void StopFlightSound();
  void TakeNextTarget();
};
