#pragma once

#include <vector>

#include "core/DateTime.h"
#include "economy/DealListeners.h"
#include "economy/NGStoreTabPanel.h"

class NGHeroItem;

// The store's hero tab: today's hero-card deals by the trusted clock's UTC weekday, one row per
// deal, a countdown to the next UTC midnight, and the new day's deals loaded when it comes.
class NGStoreHeroesTabPanel : public NGStoreTabPanel {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void Init(NGStore* store, NGStoreTabItem::Data* data) override;
  void UpdateLabels() override;
  void OnDisplayed(bool value) override { ScheduleScrollReset(value); }
  void OnStoreDisplayed(bool value) override { ScheduleScrollReset(value); }
  void UpdatePrices();
  void UpdateTimeLabel();
  void RepositionScroll();
  void OnCurrencyUpdate() { UpdatePrices(); }
  void OnCardsAmountUpdate(uint16_t id);
  void OnSync(bool success);

  const std::vector<Engine::Ref<NGHeroItem>>& items() const { return m_items; }

  Engine::Ref<NGHeroItem> m_heroTemplate;

 private:
  void Subscribe();

  bool m_firstInit = false;
  std::vector<Engine::Ref<NGHeroItem>> m_items;
  float m_updateDelay = 0;
  Vantiry::DateTime m_lastDate;
  DealListeners listeners_;
};
