#pragma once

#include <string>

#include "core/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UILabel;
class UIWidget;
}

// The match's text box for tutorial instructions: a plain box that may hide itself after a
// time, and a shaded one that stays until hidden.
class InGameTextBox : public Vantiry::Singleton<InGameTextBox> {
 public:
  void Reflect(Engine::Reflector& r) override;

  void Show(const std::string& text, bool shade, float timeOut);
  void Hide();
  // "[#RRGGBB]" written for the label as "[RRGGBB]".
  static std::string LabelText(const std::string& text);

  Engine::Ref<Engine::GameObject> m_containter;
  Engine::Ref<Engine::UILabel> m_label;
  Engine::Ref<Engine::GameObject> m_containerShade;
  Engine::Ref<Engine::UILabel> m_labelShade;
  Engine::Ref<Engine::UIWidget> bottomRightCorner;
  Engine::Ref<Engine::UIWidget> bottomRightCornerShade;
};
