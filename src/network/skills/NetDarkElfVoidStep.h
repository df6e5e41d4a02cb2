#pragma once

#include "network/skills/NetSkillScript.h"

// The Dark Elf's short teleport on a networked device: after a second the hero vanishes, slides to
// the aimed point (or its spawn point, for the town gate) in 0.25 s and shows again; the use ends
// 5 s after the arrival. The hero is invincible until it lands, unless it already was.
class NetDarkElfVoidStep : public NetSkillScript {
 public:
  static constexpr const char* PLAY = "Play";
  static constexpr const char* SKILL_PASS_1 = "SkillPass1";
  static constexpr const char* ON_UPDATE = "onupdate";
  static constexpr const char* ON_COMPLETE = "oncomplete";
  static constexpr const char* UPDATE_POSITION = "UpdatePosition";
  static constexpr const char* COMPLETE_TELEPORT = "CompleteTeleport";
  static constexpr const char* TIME = "time";
  static constexpr const char* DELAY = "delay";
  static constexpr const char* EASE_TYPE = "easeType";
  static constexpr const char* FROM = "from";
  static constexpr const char* TO = "to";

  NetDarkElfVoidStep();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void UpdatePosition(Engine::Vector3 v);
  void CompleteTeleport();
  void ShowHero();

  // This script's editor data names its per-level cooldowns so.
  std::vector<float>& cooldowns = cooldown;
  Engine::Ref<Engine::Transform> FX1, FX2;
  float buffDuration = 5, timeToActivate = 1, movementTime = 0.25f;
  int team = 0;
  bool outOfSKill = false, completedTeleport = false;
  Engine::Vector3 teleportTarget;
  float timeWithBuff = 0;
  bool isTowngate = false, alreadyInvi = false;

 protected:
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  Engine::Vector3 Destination() const;
  // On the server a living hero is moved by physics again (the teleport's slide and landing).
  void FreeHeroBody();
  bool heroHidden_ = false;
};
