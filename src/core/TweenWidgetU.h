#pragma once

#include "core/AbsTweener.h"
#include "platform/base/Color.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"

namespace Vantiry {

// Tweeners of a GUI element on the object: the colour of its sprite (else of its label) and
// the fill amount of its sprite. The target is looked up on first use.

class TweenColorUGUI : public AbsTweener {
 public:
  static TweenColorUGUI* Begin(Engine::GameObject* object, float duration, Engine::Color color);

  void Reflect(Engine::Reflector& reflector) override;
  Engine::Color value();
  void SetValue(Engine::Color color);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  Engine::Color from = Engine::Color::white();
  Engine::Color to = Engine::Color::white();

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  // False, with the tweener disabled, when the object has neither a sprite nor a label.
  bool Cache();

  bool m_chached = false;
  Engine::Ref<Engine::UIWidget> m_target;
};

class TweenFillUGUI : public AbsTweener {
 public:
  static TweenFillUGUI* Begin(Engine::GameObject* object, float duration, float fillAmount);

  void Reflect(Engine::Reflector& reflector) override;
  float value();
  void SetValue(float fillAmount);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  float from = 1;
  float to = 1;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  void Cache();

  bool m_chached = false;
  Engine::Ref<Engine::UISprite> m_image;
};

}  // namespace Vantiry
