#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UISprite;
class UITweener;
}  // namespace Engine

// A chest picture of three sprites (body, glow, lid) with a ready-to-open effect and an opening
// animation. Used by the chest slots, the chest screen, the hub's badge chest and the free chest.
class NGChest : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;

  int depth() const;
  // Body at the value, glow one above, lid two above.
  void SetDepth(int value);
  Engine::Color color() const;
  void SetColor(Engine::Color value);
  // The sprites "chest_NN_base", "_top" and "_glow"; nothing when the body already shows NN.
  void SetChestSprite(uint8_t id);
  void SetOpenable(bool value);
  bool openable() const { return m_openable.value_or(false); }
  // Starts the opening; `onComplete` fires once when the editor-bound tween ends (OnTweenEnd).
  void Play(std::function<void()> onComplete);
  void OnTweenEnd();
  void Reset();
  bool opening() const { return opening_; }

  Engine::Ref<Engine::GameObject> m_openFX;
  std::vector<Engine::Ref<Engine::UITweener>> m_tweens;
  Engine::Ref<Engine::UITweener> m_openableTween;
  Engine::Ref<Engine::UISprite> m_topSprite, m_baseSprite, m_fxSprite;
  Engine::Ref<Engine::GameObject> m_readtFx;

 private:
  Engine::Routine Opening();
  Engine::GameObject* glowGroup() const;

  std::optional<bool> m_openable;
  std::function<void()> m_onTweenEnd;
  bool opening_ = false;
};
