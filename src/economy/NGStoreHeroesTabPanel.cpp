/*
 * Keeps a pool of hero rows and refills it with the deals of one remembered date, m_lastDate.
 * FixedUpdate compares that date with the current UTC day once a second and reruns Init when the
 * day has passed. Currency and card events only refresh the rows that are active. Init starts the
 * subscriptions and OnDestroy ends them.
 */
#include "economy/NGStoreHeroesTabPanel.h"

#include "config/DateTimeLogic.h"
#include "config/Profile.h"
#include "core/UIPopup.h"
#include "economy/HeroDeals.h"
#include "economy/NGHeroItem.h"
#include "economy/NGStore.h"
#include "economy/NGStoreTabItem.h"
#include "economy/StoreHooks.h"
#include "localization/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "selection/SelectionText.h"

void NGStoreHeroesTabPanel::Reflect(Engine::Reflector& r) {
  NGStoreTabPanel::Reflect(r);
  r.Field("m_heroTemplate", m_heroTemplate);
}

void NGStoreHeroesTabPanel::Subscribe() {
  listeners_.Subscribe({[this] { OnCurrencyUpdate(); }, [this](uint16_t id) { OnCardsAmountUpdate(id); },
                        [this](bool success) { OnSync(success); }});
}

void NGStoreHeroesTabPanel::OnDestroy() {
  NGStoreTabPanel::OnDestroy();
  listeners_.Unsubscribe();
}

// Runs at the store's creation, after a synchronisation and at the UTC day change. A second run
// with today's deals loaded shows today's rows again, so a sync after a trusted device clock
// loaded them keeps them on screen.
void NGStoreHeroesTabPanel::Init(NGStore* store, NGStoreTabItem::Data* data) {
  NGStoreTabPanel::Init(store, data);
  Subscribe();
  if (m_heroTemplate) m_heroTemplate->gameObject()->SetActive(false);
  const DateTimeLogic& clock = DateTimeLogic::instance();
  if (!m_firstInit) {
    // The date is taken only while no deals are loaded, so later runs stay on the same day. With
    // an unsynchronised clock or a day without deals the tab button is hidden and m_firstInit
    // stays false, so the next Init tries again.
    m_lastDate = clock.UtcNow();
    const bool open = clock.synced() && !HeroDeals::DealsOf(m_lastDate).empty();
    if (NGStoreTabItem* button = tabButton()) button->SetActive(open);
    if (!open) return;
    m_firstInit = true;
  }
  // Hiding all rows first keeps old deals off the screen when the new day has fewer: going from 5
  // deals to 3 reuses rows 0 to 2 and leaves rows 3 and 4 hidden.
  for (const auto& item : m_items)
    if (item) item->SetActive(false);
  const auto& deals = HeroDeals::DealsOf(m_lastDate);
  // The row takes its index as a uint8_t, so at most 255 rows are filled, with indexes 0 to 254.
  for (size_t i = 0; i < deals.size() && i < 255; ++i) {
    if (i >= m_items.size()) {
      if (!m_heroTemplate) break;
      NGHeroItem* row = Engine::Object::Instantiate(m_heroTemplate.get(), m_heroTemplate->transform()->parent());
      row->gameObject()->SetName("HeroDeal" + SelectionText::TwoDigits(static_cast<int>(i) + 1));
      m_items.emplace_back(row);
    }
    m_items[i]->Init(static_cast<uint8_t>(i), deals[i])->SetActive(true);
  }
  UpdatePrices();
  UpdateTimeLabel();
}

void NGStoreHeroesTabPanel::UpdateLabels() { SetLabel(1, Strings::OFFER_DAILY_HEROES.str()); }

void NGStoreHeroesTabPanel::UpdatePrices() {
  for (const auto& item : m_items)
    if (item && item->activeSelf()) item->UpdateItem();
}

void NGStoreHeroesTabPanel::UpdateTimeLabel() { SetLabel(0, HeroDeals::TimeLabel(DateTimeLogic::instance().UtcNow())); }

void NGStoreHeroesTabPanel::FixedUpdate() {
  m_updateDelay += Engine::Time::fixedDeltaTime();
  if (m_updateDelay < 1.0f) return;
  // Subtracting the second instead of zeroing keeps the remainder, so 1.01 leaves 0.01 and the
  // ticks do not drift.
  m_updateDelay -= 1.0f;
  UpdateTimeLabel();
  // The day change waits while a popup is on screen and is tried again a second later; the
  // countdown above still moves.
  if (Vantiry::UIPopup::inScreen()) return;
  if (m_lastDate < HeroDeals::UtcMidnight(DateTimeLogic::instance().UtcNow())) {
    // Without clearing the flag, Init would keep the old date and show yesterday's deals again.
    m_firstInit = false;
    Init(m_store.get(), m_data);
  }
}

void NGStoreHeroesTabPanel::RepositionScroll() {
  if (m_heroTemplate) ResetScrollAbove(*m_heroTemplate->transform());
}

void NGStoreHeroesTabPanel::OnCardsAmountUpdate(uint16_t id) {
  // The loop goes on after a match, so several active rows with the same id are all refreshed.
  for (const auto& item : m_items)
    if (item && item->activeSelf() && item->autoId() == id) item->UpdateItem();
}

void NGStoreHeroesTabPanel::OnSync(bool) {
  listeners_.StopSync();
  Init(m_store.get(), m_data);
}
