#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

// "Ghost Step": the hero vanishes, flies to the aimed point (or, as a town gate, to its spawn
// point) and gets a buff on arrival; invincible until it lands.
class DarkElfVoidStep : public SkillScript {
 public:
  DarkElfVoidStep();
  void Reflect(Engine::Reflector& r) override;

  void StartMe();
  void SkillPass1();
  void CompleteTeleport();
  void ShowHero();
  void UpdatePosition(Engine::Vector3 point);

  Engine::Ref<Engine::Transform> heroTransform;
  Engine::Ref<Engine::GameObject> FX1, FX2;
  float buffDuration = 5;
  float timeToActivate = 1;
  float movementTime = 0.25f;
  int skillIndex = -1;
  int team = 0;
  Engine::Vector3 disposePosition{0, -6000, 0};
  bool outOfSKill = false;
  bool completedTeleport = false;
  Engine::Vector3 teleportTarget;
  float timeWithBuff = 0;
  bool isTowngate = false;
  bool alreadyInvi = false;

 protected:
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  bool heroOnMorto() const;
  void ChaseOwnMarker();
  void ParkEffect(Engine::GameObject* effect);
  bool departed_ = false;
  bool heroShown_ = true;
};
