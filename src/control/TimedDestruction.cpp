/*
 * Removes objects after a delay, either through a live phase and a fade phase counted by one
 * timer, or by a single delayed destroy.
 */
#include "control/TimedDestruction.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"

void TimedFadeText::Reflect(Engine::Reflector& r) {
  r.Field("liveTime", liveTime);
  r.Field("fadeTime", fadeTime);
  r.Field("startAlpha", startAlpha);
}

void TimedFadeText::Update() {
  elapsed += Engine::Time::deltaTime();
  if (!fading) {
    if (elapsed < liveTime) return;
    fading = true;
    // The timer starts over, so from here `elapsed` measures the fade alone.
    elapsed = 0;
    return;
  }
  if (elapsed >= fadeTime) Destroy(gameObject());
}

float TimedFadeText::CalculateAlpha() const {
  // Smoothstep from `startAlpha` down to 0: with `fadeTime` 2 and `elapsed` 0.5, t is 0.75 and the
  // factor 0.5625 * 1.5 = 0.84.
  const float t = std::clamp((fadeTime - elapsed) / fadeTime, 0.0f, 1.0f);
  return startAlpha * t * t * (3 - 2 * t);
}

void SelfDestruct::Reflect(Engine::Reflector& r) { r.Field("selfdestruct_in", selfdestruct_in); }

void SelfDestruct::Start() { Destroy(gameObject(), selfdestruct_in); }
