#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
class TweenAlpha;
}

// Fades its target's alpha from `m_fromTo` x to y while the pointer hovers over the button, and
// back when it leaves, through the target's alpha tween.
class UIButtonAlpha : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnHover(bool isOver);

  Engine::Ref<Engine::GameObject> m_tweenTarget;
  Engine::Vector2 m_fromTo{0, 1};
  float m_duration = 0.2f;
  bool m_started = false;

 private:
  void SetUp();
  Engine::TweenAlpha* tween() const;

  Engine::Ref<Engine::TweenAlpha> tween_;
};
