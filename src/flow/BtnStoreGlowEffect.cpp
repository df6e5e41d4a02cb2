/*
 * Holds the store button's glow in its reset look and switches the component on and off. Start and
 * switching off share ResetEffect, while switching on sets the timer and leaves the materials
 * alone. The renderers and the transform are optional, and each is checked before use.
 */
#include "flow/BtnStoreGlowEffect.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"

namespace {

void SetMaterialColor(const Engine::Ref<Engine::RenderComponent>& renderer, Engine::Color color) {
  if (renderer) renderer->material()->SetColor(color);
}

}  // namespace

void BtnStoreGlowEffect::Reflect(Engine::Reflector& r) {
  r.Field("whiteButton", whiteButton);
  r.Field("glowRenderer", glowRenderer);
  r.Field("glow", glow);
  r.Field("alhpaLimit", alhpaLimit);
  r.Field("ScaleLimit", ScaleLimit);
}

void BtnStoreGlowEffect::Start() { ResetEffect(); }

void BtnStoreGlowEffect::SetEffectActive(bool turnOn) {
  effectActive = turnOn;
  if (turnOn) {
    timer = gapTime;
    SetEnabled(true);
  } else {
    ResetEffect();
    SetEnabled(false);
  }
}

void BtnStoreGlowEffect::ResetEffect() {
  timer = 0;
  // Only the alpha is zero. The colour stays white because SetAlpha changes nothing but alpha and
  // relies on the colour already there.
  SetMaterialColor(whiteButton, Engine::Color(1, 1, 1, 0));
  SetMaterialColor(glowRenderer, Engine::Color(1, 1, 1, 0));
  if (glow) glow->SetLocalScale(Engine::Vector3(kResetGlowScale, kResetGlowScale, kResetGlowScale));
}

void BtnStoreGlowEffect::SetAlpha(float alpha) {
  const float clamped = std::clamp(alpha, 0.0f, 1.0f);
  // The list holds pointers because a list of the references themselves would copy them.
  for (const auto* renderer : {&whiteButton, &glowRenderer}) {
    if (!*renderer) continue;
    Engine::Material* material = (*renderer)->material();
    Engine::Color color = material->color();
    color.a = clamped;
    material->SetColor(color);
  }
}
