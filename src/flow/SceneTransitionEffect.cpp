/*
 * Runs one fade at a time as a small state machine that Update moves on once a frame. StartFade
 * stores the end points and the callback, Update computes the alpha, and SetAlpha puts it on the
 * quad. The end takes two updates: one sets the final alpha and the next runs the callbacks, so
 * that work begun by a callback starts with the final colour already set.
 */
#include "flow/SceneTransitionEffect.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"

namespace {

// Maps 0..1 onto 0..1 with no slope at either end: 0.25 gives 0.15625, 0.5 gives 0.5.
float EaseInOut(float t) { return t * t * (3 - 2 * t); }

}  // namespace

// One fade for the whole game: a second object (one placed in a scene) goes at once.
void SceneTransitionEffect::Awake() {
  for (const SceneTransitionEffect* other : Engine::GameObject::FindObjectsOfType<SceneTransitionEffect>(true)) {
    // Only an object that has already claimed bInstance counts, so of two new ones the first to
    // wake stays.
    if (other != this && other->bInstance) {
      Engine::Object::Destroy(gameObject());
      return;
    }
  }
  bInstance = true;
  BuildScreen();
  SetAlpha(1);
  Engine::Object::DontDestroyOnLoad(gameObject());
}

void SceneTransitionEffect::OnDestroy() {
  // A duplicate turned away in Awake never set bInstance and so skips the base class's teardown.
  if (bInstance) AutoSingleton::OnDestroy();
}

void SceneTransitionEffect::BuildScreen() {
  const auto screen = Engine::Resources::LoadTemplate(kTemplate);
  Engine::GameObject* built = screen ? Engine::Object::Instantiate(screen.get(), transform()) : nullptr;
  if (!built) {
    // The pointers stay null, which SetAlpha and ShowBlock allow for, so fades keep their timing
    // and still run their callbacks.
    Engine::Debug::LogError(std::string("no fade template \"") + kTemplate + "\": fades run unseen", "SceneTransitionEffect");
    return;
  }
  quad_ = built->GetComponentInChildren<Engine::RenderComponent>(true);
  fadeMaterial = quad_ ? quad_->material() : nullptr;
  if (Engine::Transform* block = built->transform()->Find("BlockInput")) blockInput = block->gameObject();
  ShowBlock(false);
}

void SceneTransitionEffect::FadeToBlack(Callback onFaded) {
  ShowBlock(true);
  SetAlpha(0);
  StartFade(0, 1, std::move(onFaded));
}

void SceneTransitionEffect::FadeToTransparent(Callback onFaded) {
  ShowBlock(false);
  SetAlpha(1);
  StartFade(1, 0, std::move(onFaded));
}

void SceneTransitionEffect::SetFullBlack() {
  // Pending callbacks are dropped without being called, and the input block stays as it was.
  fading_ = false;
  reachedTarget_ = false;
  onFaded_ = {};
  replaced_.clear();
  SetAlpha(1);
}

void SceneTransitionEffect::FinishFadeIn() {
  // A fade towards black is left to run; for one towards transparent, Update sees reachedTarget_
  // and runs the callbacks.
  if (!fading_ || to_ != 0) return;
  SetAlpha(0);
  reachedTarget_ = true;
}

void SceneTransitionEffect::ShowBlock(bool shown) {
  blocking_ = shown;
  if (blockInput && blockInput->activeSelf() != shown) blockInput->SetActive(shown);
}

// A transparent quad is not drawn at all.
void SceneTransitionEffect::SetAlpha(float alpha) {
  alpha_ = alpha;
  if (fadeMaterial) fadeMaterial->SetColor(color());
  if (quad_) quad_->SetEnabled(alpha > 0);
}

// A fade that replaces a running one keeps the old callback for its own end, so a flow waiting on
// the first fade still goes on.
void SceneTransitionEffect::StartFade(float from, float to, Callback onFaded) {
  // This must come before onFaded_ is overwritten. Callbacks already in replaced_ stay there, so
  // they later run oldest first.
  if (fading_ && onFaded_) replaced_.push_back(std::move(onFaded_));
  reachedTarget_ = false;
  from_ = from;
  to_ = to;
  elapsed_ = 0;
  fading_ = true;
  onFaded_ = std::move(onFaded);
}

void SceneTransitionEffect::Update() {
  if (!fading_) return;
  if (reachedTarget_) {
    // All state is reset before the callbacks run. A reset after them would wipe a fade that one
    // of them had started, and the loop walks a local list because StartFade may add to replaced_.
    fading_ = false;
    reachedTarget_ = false;
    // Callbacks may start the next fade.
    std::vector<Callback> done = std::exchange(replaced_, {});
    if (Callback last = std::exchange(onFaded_, {})) done.push_back(std::move(last));
    for (Callback& callback : done) callback();
    return;
  }
  elapsed_ += Engine::Time::deltaTime();
  // A speed of zero or less ends the fade on its first update. With 0.42, 0.105 s gives t = 0.25,
  // which is alpha 0.156 on the way to black.
  const float t = transitionSpeed > 0 ? std::clamp(elapsed_ / transitionSpeed, 0.0f, 1.0f) : 1.0f;
  // The end value is taken as it is, so a fade to transparent lands on exactly 0, where SetAlpha
  // switches the quad off.
  SetAlpha(t >= 1 ? to_ : from_ + (to_ - from_) * EaseInOut(t));
  reachedTarget_ = t >= 1;
}

Engine::Color SceneTransitionEffect::color() const { return Engine::Color(0, 0, 0, alpha_); }
