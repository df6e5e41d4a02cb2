#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine

// One exchange offer of crystals for gold on a card of the widget toolkit; its price is red while
// the crystals do not cover it.
class NGIAPCard : public Engine::Behaviour {
 public:
  enum class Type : int32_t { None = 0, Conversion = 1 };

  void Reflect(Engine::Reflector& reflector) override;
  void OnDestroy() override;

  void Init(int price, int amount, const std::string& description, const std::string& picture);
  void OnCurrencyUpdate();
  void OnButtonClick();
  void Convert();

  std::vector<Engine::Ref<Engine::UILabel>> m_labels;  // [0] description, [1] price
  Engine::Ref<Engine::UISprite> m_texture;
  Engine::Ref<Engine::GameObject> m_icon;
  Engine::Ref<Engine::UIButton> m_button;
  Type m_type = Type::None;
  int m_price = 0, m_amount = 0;

 private:
  int subscription_ = 0;
};
