#pragma once

#include <vector>

#include "skills/SkillScript.h"

namespace Engine {
class Animation;
}
class ParticleSystemsController;

// For the level's duration every basic attack of the hero heals it by a share of its damage.
class BarbarianVampirism : public SkillScript {
 public:
  BarbarianVampirism() { parkOnReset = false; }
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void OnAttack(int damage);
  void FinishedSkill();
  void UpdateAlpha(float) {}
  void Finished() { ReleaseHero(); }
  // The heal for an attack of `damage` at a share of `lifeSteal`: halves round to even.
  static int Heal(float lifeSteal, int damage);

  std::vector<float> duration;
  std::vector<float> lifeSteal;
  Engine::Ref<Engine::Animation> skillAnim;
  Engine::Ref<ParticleSystemsController> m_particles;
  int skillIndex = -1;
  float timeToPass1 = 0.1f;
  bool didPass1 = false;
  float timeToPass2 = 0.84f;
  bool didPass2 = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  // Every end ends the life steal, and a pending end belongs to the ended use.
  void OnReset() override;

 private:
  int attackListener_ = -1;
};
