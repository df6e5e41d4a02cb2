#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Transform;
class UIWidget;
}  // namespace Engine

// A badge's pop effect, sized to the badge, that calls back 1.5 s after it starts.
class NGBadge : public Engine::Behaviour {
 public:
  static constexpr float kEffectSeconds = 1.5f;

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;

  void Play(std::function<void()> onComplete);
  void OnComplete();
  void Reset();

  std::vector<Engine::Ref<Engine::Transform>> m_transforms;  // entry 1 is the effect

 private:
  Engine::Ref<Engine::GameObject> m_fxGO;
  Engine::Ref<Engine::UIWidget> m_widget;
  std::function<void()> m_onComplete;
};
