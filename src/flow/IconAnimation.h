#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Transform;
}

// One result icon of the post-match screen: once reached it lights up, flashes white and leaves a
// growing, fading copy behind. Layers are hidden and shown by their local depth; steps count frames.
class IconAnimation : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  void Update() override;

  // Plays once; later calls do nothing.
  void StartAnimation();

  bool animationStarted() const { return animationStarted_; }
  bool finished() const { return pass3_ && increasingAlpha_ <= 0; }

  Engine::Ref<Engine::Transform> blackIcon, whiteIcon, emptyIcon, filledIcon, increasingIcon;
  float animationScale = 0.07f;
  float farZ = 0, nearZ = 0, nearZeffect = 0;

 private:
  static void SetDepth(const Engine::Ref<Engine::Transform>& icon, float z);
  static void SetAlpha(const Engine::Ref<Engine::Transform>& icon, float alpha);

  bool animationStarted_ = false;
  bool pass1_ = false, pass2_ = false, pass3_ = false;
  float whiteAlpha_ = 1;
  float increasingAlpha_ = 1;
};
