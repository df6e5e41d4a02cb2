#pragma once

#include "core/AbsTweener.h"
#include "platform/engine/Ref.h"
#include "platform/rendering/Light.h"

namespace Vantiry {

// Tweens the intensity of the light on its object; without a light it changes nothing.
class TweenLight : public AbsTweener {
 public:
  static AbsTweener* Begin(Engine::GameObject* object, float duration, float intensity);

  void Reflect(Engine::Reflector& reflector) override;
  float value();
  void SetValue(float intensity);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  float from = 1;
  float to = 1;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  Engine::Light* cachedLight();

  bool m_chached = false;
  Engine::Ref<Engine::Light> m_light;
};

}  // namespace Vantiry
