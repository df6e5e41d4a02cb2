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
  reachedTarget_ = false;
  onFaded_ = {};
  replaced_.clear();
  alpha_ = 1;
}

// A fade that replaces a running one keeps the old callback for its own end, so a flow waiting on
// the first fade still goes on.
void SceneTransitionEffect::StartFade(float from, float to, Callback onFaded) {
  if (fading_ && onFaded_) replaced_.push_back(std::move(onFaded_));
  reachedTarget_ = false;
  from_ = from;
  to_ = to;
  alpha_ = from;
  elapsed_ = 0;
  fading_ = true;
  onFaded_ = std::move(onFaded);
}

void SceneTransitionEffect::Update() {
  if (!fading_) return;
  if (reachedTarget_) {
    fading_ = false;
    reachedTarget_ = false;
    // Callbacks may start the next fade.
    std::vector<Callback> done = std::exchange(replaced_, {});
    if (Callback last = std::exchange(onFaded_, {})) done.push_back(std::move(last));
    for (Callback& callback : done) callback();
    return;
  }
  elapsed_ += Engine::Time::deltaTime();
  const float t = transitionSpeed > 0 ? std::clamp(elapsed_ / transitionSpeed, 0.0f, 1.0f) : 1.0f;
  alpha_ = from_ + (to_ - from_) * EaseInOut(t);
  if (t >= 1) {
    alpha_ = to_;
    reachedTarget_ = true;
  }
}

Engine::Color SceneTransitionEffect::color() const { return Engine::Color(0, 0, 0, alpha_); }
