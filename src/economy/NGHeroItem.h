#pragma once

#include <cstdint>

#include "config/Constants.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine

// One row of the store's hero tab: a deal of cards of one hero for crystals, at a position of
// today's list; bought once a day per position.
class NGHeroItem : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;

  NGHeroItem* Init(uint8_t index, const Constants::HeroCardsDeal& deal);
  void UpdateItem();
  // Toggles the row only when it differs, then repositions the parent grid.
  void SetActive(bool value);
  void Purchase();

  uint8_t autoId() const { return m_deal.autoID; }
  uint8_t index() const { return m_index; }
  bool activeSelf() const;
  bool purchaseAble() const;

  Engine::Ref<Engine::UISprite> m_icon;
  Engine::Ref<Engine::UISprite> m_synergyIcon;
  Engine::Ref<Engine::UILabel> m_heroNameLabel;
  Engine::Ref<Engine::UILabel> m_amountLabel;
  Engine::Ref<Engine::UILabel> m_priceLabel;
  Engine::Ref<Engine::UISprite> m_priceIcon;
  Engine::Ref<Engine::UIButton> m_button;

 private:
  uint8_t m_index = 0;
  Constants::HeroCardsDeal m_deal;
  bool bound_ = false;
};
