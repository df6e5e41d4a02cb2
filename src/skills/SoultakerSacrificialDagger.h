#pragma once

#include "platform/base/Vector.h"
#include "skills/SoultakerShot.h"

namespace Engine {
class RenderComponent;
}

// A dagger at the aimed enemy: from the hit the drain takes attack and health from it and gives
// them to the hero for the level's whole seconds, with a pulsing mark on both, then fades.
class SoultakerSacrificialDagger : public SoultakerShot {
 public:
  SoultakerSacrificialDagger();
  void Reflect(Engine::Reflector& r) override;

  void ApplyDamage();
  void Pulse();
  void UpdateFXAlpha(float a);
  void Finished();
  // The pulse's alpha at a moment of game time: from 0.2 up to 0.6 and back every 1.6 s.
  static float PulseAlpha(float gameTime);

  Engine::Vector3 disposePosition{-5000, -5000, -5000};
  float effectTimes = 0;
  Engine::Ref<Engine::GameObject> enemyEffect;
  Engine::Ref<Engine::RenderComponent> enemyEffectRenderer;
  Engine::Ref<Engine::GameObject> casterEffect;
  float fxAlpha = 0;
  bool pulse = false;

 protected:
  void OnStartMe() override;
  void OnShotStart() override;
  void OnHit() override;
  void AfterHit() override;
  void OnReset() override;
};
