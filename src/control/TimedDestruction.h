#pragma once

#include "platform/engine/Behaviour.h"

// Lives `liveTime`, fades for `fadeTime`, then destroys its object. `CalculateAlpha` gives the
// fade's alpha; nothing applies it.
class TimedFadeText : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Update() override;
  float CalculateAlpha() const;

  float liveTime = 5;
  float fadeTime = 2;
  float startAlpha = 1;
  bool fading = false;
  float elapsed = 0;
};

// Destroys its object `selfdestruct_in` seconds after start.
class SelfDestruct : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  float selfdestruct_in = 4;
};
