#pragma once

#include "items/ItemScript.h"

namespace Engine {
class Animation;
}

// Moves the user hero after a charge-up: it vanishes, glides to the aimed point at height 0 (or,
// for a town gate, to its respawn point), reappears there and drops its pending move order. Health
// losses that respect invincibility do not reach it from the use until the arrival.
class ItemTeleport : public ItemScript {
 public:
  static constexpr const char* UPDATE_POSITION = "UpdatePosition";
  static constexpr const char* COMPLETE_TELEPORT = "CompleteTeleport";
  static constexpr Engine::Vector3 kVisualRest{0, -6000, 0};

  void Reflect(Engine::Reflector& r) override;
  void SetUserHero(Engine::GameObject* userHero) override;

  void ActivateSkill(int indexSkill);
  void SkillPass1();
  void UpdatePosition(Engine::Vector3 newPosition);
  void CompleteTeleport();
  void ResetScript();

  Engine::Ref<Engine::Transform> heroTransform;
  Engine::Ref<Engine::GameObject> FX1, FX2;
  Engine::Ref<Engine::Animation> animatedFX;
  float timeToActivate = 1;
  float movementTime = 0.25f;
  Engine::Vector3 disposePosition = kVisualRest;
  Engine::Vector3 teleportTarget;
  bool isTowngate = false;
  bool alreadyInvi = false;
  Engine::Ref<AttributesController> heroAtt;

 protected:
  void OnAwake() override;
  std::vector<Engine::GameObject*> TintedVisuals() const override;
  // The time after the arrival until the reset, at the item's level where the script has levels.
  virtual float FinishTime() const { return timeToFinish; }

 private:
  void SetKinematic(bool kinematic) const;
  // The chase drops its target for the hero's own marker, put where the hero stands.
  void StopAtMarker() const;
  void ReturnVisual(Engine::GameObject* visual);
  bool userDead() const;
  // Set when this use made the hero invincible and no arrival has given it back yet.
  bool gaveInvincibility_ = false;
  bool departed_ = false;
  bool wasKinematic_ = false;
};
