#pragma once

#include "network/skills/NetSoultakerShot.h"

// The Soultaker's dagger on a networked device: the dagger flies at the opponent and, on the hit, a
// ghost rises on it and an effect on the hero for the level's number of one-second ticks, then the
// ghost fades. The hit sound loops until the reset.
class NetSoultakerSacrificialDagger : public NetSoultakerShot {
 public:
  static constexpr const char* ON_UPDATE = "onupdate";
  static constexpr const char* ON_COMPLETE = "oncomplete";
  static constexpr const char* TIME = "time";
  static constexpr const char* DELAY = "delay";
  static constexpr const char* EASE_TYPE = "easeType";
  static constexpr const char* FROM = "from";
  static constexpr const char* TO = "to";

  NetSoultakerSacrificialDagger();
  void Reflect(Engine::Reflector& r) override;

  void ApplyDamage();
  void UpdateFXAlpha(float alpha);
  void Finished();

  float effectTimes = 0;
  Engine::Ref<Engine::Transform> enemyEffect, casterEffect;
  Engine::Ref<Engine::Animation> enemyEffectAnimation;
  bool affecting = false;

 protected:
  void OnStartMe() override;
  void OnShotStart() override;
  void OnHit() override;
  void OnReset() override;
};
