#pragma once

#include <functional>
#include <vector>

#include "core/AutoSingleton.h"
#include "platform/base/Color.h"

// The full-screen fade kept across scenes ("_SceneTransitionEffect"). A fade runs over
// transitionSpeed seconds of scaled time with ease-in-out; starting one replaces the one running.
class SceneTransitionEffect : public Vantiry::AutoSingleton<SceneTransitionEffect> {
 public:
  using Callback = std::function<void()>;

  static constexpr Engine::Color fullBlack{0, 0, 0, 1};
  static constexpr Engine::Color transparent{0, 0, 0, 0};

  void Update() override;

  // Blocks input and fades from transparent to black, then calls onFaded.
  void FadeToBlack(Callback onFaded);
  // Stops blocking input and fades from black to transparent, then calls onFaded.
  void FadeToTransparent(Callback onFaded);
  void SetFullBlack();

  bool isFading() const { return fading_; }
  bool blocksInput() const { return blocking_; }
  Engine::Color color() const;
  float alpha() const { return alpha_; }

  float transitionSpeed = 0.42f;

 private:
  void StartFade(float from, float to, Callback onFaded);

  float alpha_ = 0;
  bool reachedTarget_ = false;  // the final colour is on screen; the callback runs next frame
  std::vector<Callback> replaced_;  // callbacks of fades that a newer one replaced
  float from_ = 0;
  float to_ = 0;
  float elapsed_ = 0;
  bool fading_ = false;
  bool blocking_ = false;
  Callback onFaded_;
};
