#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class RenderComponent;
class Transform;
}  // namespace Engine

// The glow of the in-match store button. It keeps its reset look: the match clock only sets the
// gap between glows, and no glow is driven from these values.
class BtnStoreGlowEffect : public Engine::Behaviour {
 public:
  static constexpr float kResetGlowScale = 0.5f;

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  void SetEffectActive(bool turnOn);
  // Both materials' alpha, kept within 0 to 1.
  void SetAlpha(float alpha);

  Engine::Ref<Engine::RenderComponent> whiteButton, glowRenderer;
  Engine::Ref<Engine::Transform> glow;
  float alhpaLimit = 1;
  float ScaleLimit = 1;
  float timer = 0;
  float wholeAnimationTime = 1.5f;
  float gapTime = 4;
  bool effectActive = true;

 private:
  void ResetEffect();
};
