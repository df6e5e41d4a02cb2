#pragma once

#include "skills/SkillScript.h"

class ParticleSystemsController;

// A slam of the ground around the hero: the hit, then the floor cracks and the camera shakes, and
// the skill ends when the rocks are removed.
class BarbarianSlam : public SkillScript {
 public:
  BarbarianSlam() { parkOnReset = false; }
  void Reflect(Engine::Reflector& r) override;

  void PlaySound();
  void SkillPass1();
  void CrackFloor();
  void RemoveRocks();
  void UpdateAlpha(float) {}
  void Finished();

  int skillIndex = -1;
  float timeToSound = 0.63f;
  bool didSound = false;
  float timeToPass1 = 0.63f;
  bool didPass1 = false;
  float timeToPass2 = 1.2f;
  bool didPass2 = false;
  Engine::Ref<ParticleSystemsController> m_particles;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  // A crack or rock removal still pending belongs to the ended use, not to the next one.
  void OnReset() override;
};
