/*
 * Fades a light's intensity between two values. Begin() sets the range from the current intensity
 * to the requested one, and OnUpdate() turns each factor into an intensity on the cached light.
 */
#include "core/TweenLight.h"

#include "platform/base/Mathf.h"
#include "platform/engine/Reflector.h"

namespace Vantiry {

AbsTweener* TweenLight::Begin(Engine::GameObject* object, float duration, float intensity) {
  TweenLight* tweener = AbsTweener::Begin<TweenLight>(object, duration);
  if (tweener == nullptr) return nullptr;
  tweener->from = tweener->value();
  tweener->to = intensity;
  // Without a duration the end value is applied at once and the tweener is switched off.
  if (duration <= 0) {
    tweener->Sample(1.0f, true);
    tweener->SetEnabled(false);
  }
  return tweener;
}

void TweenLight::Reflect(Engine::Reflector& reflector) {
  AbsTweener::Reflect(reflector);
  reflector.Field("from", from);
  reflector.Field("to", to);
}

Engine::Light* TweenLight::cachedLight() {
  if (!m_chached) {
    // Set even if no light is found, so the lookup runs once and a light added later goes
    // unnoticed.
    m_chached = true;
    m_light = gameObject()->GetComponent<Engine::Light>();
  }
  return m_light.get();
}

float TweenLight::value() {
  const Engine::Light* light = cachedLight();
  return light != nullptr ? light->intensity : 1.0f;
}

void TweenLight::SetValue(float intensity) {
  if (Engine::Light* light = cachedLight()) light->intensity = intensity;
}

void TweenLight::OnUpdate(float factor, bool isFinished) {
  // From 1 to 3, factor 0.5 gives 2; factors beyond 0 to 1 stop at the ends.
  SetValue(from + (to - from) * Engine::Mathf::Clamp01(factor));
}

}  // namespace Vantiry
