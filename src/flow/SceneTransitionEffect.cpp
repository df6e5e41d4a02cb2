#include "flow/SceneTransitionEffect.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Time.h"

namespace {

float EaseInOut(float t) { return t * t * (3 - 2 * t); }

}  // namespace

void SceneTransitionEffect::FadeToBlack(Callback onFaded) {
  blocking_ = true;
  StartFade(0, 1, std::move(onFaded));
}

void SceneTransitionEffect::FadeToTransparent(Callback onFaded) {
  blocking_ = false;
  StartFade(1, 0, std::move(onFaded));
}

void SceneTransitionEffect::SetFullBlack() {
  fading_ = false;
  onFaded_ = {};
  alpha_ = 1;
}

void SceneTransitionEffect::StartFade(float from, float to, Callback onFaded) {
  from_ = from;
  to_ = to;
  alpha_ = from;
  elapsed_ = 0;
  fading_ = true;
  onFaded_ = std::move(onFaded);
}

void SceneTransitionEffect::Update() {
  if (!fading_) return;
  elapsed_ += Engine::Time::deltaTime();
  const float t = transitionSpeed > 0 ? std::clamp(elapsed_ / transitionSpeed, 0.0f, 1.0f) : 1.0f;
  alpha_ = from_ + (to_ - from_) * EaseInOut(t);
  if (t < 1) return;
  fading_ = false;
  // The callback may start the next fade.
  if (Callback done = std::exchange(onFaded_, {})) done();
}

Engine::Color SceneTransitionEffect::color() const { return Engine::Color(0, 0, 0, alpha_); }
