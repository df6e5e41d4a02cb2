#pragma once

#include <functional>
#include <string>

#include "economy/GoldExchange.h"
#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine

// One row of the crystal tab: `m_price` crystals for `m_amount` gold. Its price is red while the
// crystals do not cover it.
class NGStoreItem : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void OnDestroy() override;

  NGStoreItem* Init(int price, int amount, const std::string& image);
  NGStoreItem* Init(std::function<void()> onClick);
  void UpdateItem();
  void OnCurrencyUpdate() { UpdateItem(); }
  // The row's button: one commit charges the crystals and grants the gold.
  void Convert();
  bool isConvert() const { return GoldExchange::Valid(m_price, m_amount); }
  int price() const { return m_price; }
  int amount() const { return m_amount; }

  Engine::Ref<Engine::UISprite> m_icon;
  Engine::Ref<Engine::UILabel> m_amountLabel;
  Engine::Ref<Engine::UISprite> m_amountIcon;
  Engine::Ref<Engine::UILabel> m_priceLabel;
  Engine::Ref<Engine::UISprite> m_priceIcon;
  Engine::Ref<Engine::GameObject> m_firstPurchase;
  Engine::Ref<Engine::UIButton> m_button;

 private:
  void ShowExchange();

  int m_price = 0;
  int m_amount = 0;
  std::string m_spriteName;
  Engine::Color m_originalColor = Engine::Color::white();
  bool bound_ = false;
  int currencySubscription_ = 0;
};
