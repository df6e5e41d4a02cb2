#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"
#include "platform/base/Vector.h"
#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"
#include "skills/RebirthParts.h"

// The Sunbird's rebirth on a networked device: the flare, the phoenix form, the hero hidden in the
// egg for `buffDuration`, the hatch with its explosions and camera shake, and the end 2 s later.
// The hero is invincible from activation to the hatch; healing and damage are the server's. The
// cooldown call is made at activation.
class NetPhoenixRebirth : public NetSkillScript, public RebirthParts {
 public:
  NetPhoenixRebirth();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass3();
  void SkillPass4();
  void SkillPass5();
  void SkillPass6();
  void Finished();
  // No caller; the egg hit's clip may call it by name.
  void DisableHit();

  float buffDuration = 5;
  std::vector<Engine::MaterialPtr> effectMaterial;
  Engine::MaterialPtr standardMaterial;
  Engine::Vector3 originalScale{1, 1, 1}, originalPosition;
  bool didIt = false;
  bool isEgg = false;
  float timerCounter = 0;
  float effectFrequency = 0, effectFrequencyTimer = 0;
  float timeToPass1 = 0.4f;
  float timeToPass3 = 1.1f;
  float timeToPass4 = 2.5f;
  bool didPass1 = false;
  bool didPass3 = false;
  bool didPass4 = false;
  float timeToSkill = 0;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnIdleReset() override;
  void OnReset() override;

 private:
  void RestoreModel();
  void StopEggSound();
  void Wear(const Engine::MaterialPtr& material);
  std::vector<Engine::MaterialDescription> effectMaterialDescriptions_;
};
