/*
 * Holds the state of one rebirth: the thresholds compared with timeToSkill, a latch for each timed
 * pass, the egg's separate timer, and the model pose and material to return to.
 */
#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"
#include "skills/RebirthParts.h"
#include "skills/SkillScript.h"

// The hero turns invincible into an egg for `buffDuration` and hatches in an explosion that
// hits and heals through the framework; the skill ends 2 s after the hatch.
class PhoenixRebirth : public SkillScript, public RebirthParts {
 public:
  static constexpr const char* ACTIVATE = "Activate";
  static constexpr const char* DEACTIVATE = "Deactivate";

  PhoenixRebirth() {
    parking = disposePosition;
    placeOnStart = false;
  }
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass3();
  void SkillPass4();
  void SkillPass5();
  void SkillPass6();
  void Finished();
  void DisableHit();

  int skillIndex = -1;
  Engine::Vector3 disposePosition{0, -5000, 0};
  // Seconds spent as an egg. With the defaults the egg is laid at about 2.5 s, hatches at 7.5 s
  // and the skill ends at 9.5 s.
  float buffDuration = 5;
  // One entry per skin, rebuilt from effectMaterialDescriptions_ whenever Reflect reads.
  std::vector<Engine::MaterialPtr> effectMaterial;
  Engine::MaterialPtr standardMaterial;
  Engine::Vector3 originalScale{1, 1, 1}, originalPosition;
  bool didIt = false;
  // True only between SkillPass4 and the hatch or a reset.
  bool isEgg = false;
  float timerCounter = 0;
  float timeToPass1 = 0.4f;
  float timeToPass3 = 1.1f;
  float timeToPass4 = 2.5f;
  bool didPass1 = false;
  bool didPass3 = false;
  bool didPass4 = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnIdleReset() override;
  void OnReset() override;

 private:
  void RestoreModel();
  void StopTargetsSource();
  std::vector<Engine::MaterialDescription> effectMaterialDescriptions_;
};
