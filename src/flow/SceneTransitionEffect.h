#pragma once

#include <functional>
#include <vector>

#include "core/AutoSingleton.h"
#include "platform/base/Color.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Material;
class RenderComponent;
}  // namespace Engine

// The full-screen fade kept across scenes ("_SceneTransitionEffect"): a black quad on its own
// camera, "FadeEffectCamera", drawn over every camera and the GUI, and a full-screen widget that
// swallows touches while the screen goes black. A fade runs over transitionSpeed seconds of scaled
// time with ease-in-out; starting one replaces the one running.
class SceneTransitionEffect : public Vantiry::AutoSingleton<SceneTransitionEffect> {
 public:
  using Callback = std::function<void()>;

  static constexpr Engine::Color fullBlack{0, 0, 0, 1};
  static constexpr Engine::Color transparent{0, 0, 0, 0};
  static constexpr const char* kTemplate = "UI/SceneTransitionEffect";

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Blocks input and fades from transparent to black, then calls onFaded.
  void FadeToBlack(Callback onFaded);
  // Stops blocking input and fades from black to transparent, then calls onFaded.
  void FadeToTransparent(Callback onFaded);
  void SetFullBlack();
  // A fade to transparent that is running reaches transparent at once (its callback runs next
  // frame): a screen that pauses the game would otherwise hold the fade, and the screen dim, for good.
  void FinishFadeIn();

  bool isFading() const { return fading_; }
  bool inTransition() const { return fading_; }
  bool blocksInput() const { return blocking_; }
  Engine::Color color() const;
  float alpha() const { return alpha_; }

  bool bInstance = false;
  float transitionSpeed = 0.42f;
  Engine::Material* fadeMaterial = nullptr;  // the quad's own copy
  Engine::Ref<Engine::GameObject> blockInput;

 private:
  void BuildScreen();
  void StartFade(float from, float to, Callback onFaded);
  void SetAlpha(float alpha);
  void ShowBlock(bool shown);

  Engine::Ref<Engine::RenderComponent> quad_;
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
