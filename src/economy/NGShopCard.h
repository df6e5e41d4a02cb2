#pragma once

#include <vector>

#include "config/Constants.h"
#include "core/DateTime.h"
#include "economy/DealListeners.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
}  // namespace Engine

class NGHeroSelectionIcon;

// The compact deal card of a menu screen: today's hero-card deals, one hero icon and buy button
// per position. It shares the purchase records with the store's hero tab.
class NGShopCard : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void OnButtonClick(int index);
  void UpdateIcons(bool first);
  bool CheckPurchased(int index) const;
  void UpdatePrices();
  void UpdateTimeLabel();
  void UpdateLabels();
  void OnCurrencyUpdate();
  void OnCardsAmountUpdate(uint16_t id);
  void OnSync(bool success);

  std::vector<Engine::Ref<NGHeroSelectionIcon>> m_cards;
  std::vector<Engine::Ref<Engine::UIButton>> m_buttons;
  Engine::Ref<Engine::GameObject> m_container;
  std::vector<Engine::Ref<Engine::GameObject>> m_gridDummies;
  Engine::Ref<Engine::UIGrid> m_cardsGrid;
  std::vector<Engine::Ref<Engine::UILabel>> m_labels;  // 0 and 1 "bought", 2 countdown
  std::vector<Engine::Ref<Engine::UILabel>> m_priceLabels, m_amountLabels;

 private:
  void ShowContainer(bool value);
  bool containerShown() const;
  void SetLabel(size_t index, const std::string& text);
  void BindTile(NGHeroSelectionIcon* card, uint8_t heroId);

  std::vector<Constants::HeroCardsDeal> m_deals;
  float m_updateDelay = 0;
  Vantiry::DateTime m_lastDate;
  bool first = true;
  DealListeners listeners_;
};
