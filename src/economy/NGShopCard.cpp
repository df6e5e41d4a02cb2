/*
 * Shows today's hero deals as tiles with buy buttons and swaps in the next day's list at UTC
 * midnight. UpdateIcons is the centre: a first load takes a copy of the day's deals and notes the
 * time, while a plain refresh keeps that copy and only updates tiles, buttons and prices.
 * Enabling, clock sync, a purchase and the one-second tick in FixedUpdate all lead to it. Nothing
 * is shown until the clock is synced, because the list depends on the date.
 */
#include "economy/NGShopCard.h"

#include "config/DateTimeLogic.h"
#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "config/Profile.h"
#include "core/UIPopup.h"
#include "economy/HeroDeals.h"
#include "economy/StoreHooks.h"
#include "economy/StoreText.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "selection/NGHeroSelectionIcon.h"

namespace {
void ShowLabel(Engine::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

void NGShopCard::Reflect(Engine::Reflector& r) {
  r.Field("m_cards", m_cards);
  r.Field("m_buttons", m_buttons);
  r.Field("m_container", m_container);
  r.Field("m_gridDummies", m_gridDummies);
  r.Field("m_cardsGrid", m_cardsGrid);
  r.Field("m_labels", m_labels);
  r.Field("m_priceLabels", m_priceLabels);
  r.Field("m_amountLabels", m_amountLabels);
}

void NGShopCard::Start() {
  listeners_.Subscribe({[this] { OnCurrencyUpdate(); }, [this](uint16_t id) { OnCardsAmountUpdate(id); },
                        [this](bool success) { OnSync(success); }});
  for (size_t i = 0; i < m_buttons.size(); ++i) {
    // `i` is captured by value, so each button keeps its own position.
    if (m_buttons[i]) Engine::EventDelegate::Add(m_buttons[i]->onClick, [this, i] { OnButtonClick(static_cast<int>(i)); });
  }
  UpdateLabels();
}

void NGShopCard::OnDestroy() { listeners_.Unsubscribe(); }

void NGShopCard::OnEnable() {
  UpdateIcons(first);
  // Stays true until a load has really filled the deals. If the card is enabled before the clock
  // is synced, the next enabling is again a first load.
  if (!m_deals.empty()) first = false;
}

void NGShopCard::SetLabel(size_t index, const std::string& text) {
  if (index < m_labels.size()) ShowLabel(m_labels[index].get(), text);
}

void NGShopCard::UpdateLabels() {
  SetLabel(0, Strings::IAP_PURCHASED.str());
  SetLabel(1, Strings::IAP_PURCHASED.str());
}

bool NGShopCard::containerShown() const { return m_container && m_container->activeSelf(); }

void NGShopCard::ShowContainer(bool value) {
  if (m_container) m_container->SetActive(value);
  for (const auto& dummy : m_gridDummies)
    if (dummy) dummy->SetActive(value);
  // Laid out after the toggles, so that the grid works with the new active states.
  if (m_cardsGrid) m_cardsGrid->Reposition();
}

void NGShopCard::UpdateIcons(bool firstLoad) {
  const DateTimeLogic& clock = DateTimeLogic::instance();
  ShowContainer(clock.synced());
  if (!clock.synced()) return;
  // Only a first load moves the date. A refresh just after midnight therefore still reads the old
  // day's list, in step with the copy in m_deals.
  if (firstLoad) m_lastDate = clock.UtcNow();
  const auto& deals = HeroDeals::DealsOf(m_lastDate);
  if (deals.empty()) {
    ShowContainer(false);
    return;
  }
  // Sized by the tiles, not by the deals: with 6 tiles and 4 deals, entries 4 and 5 stay default
  // and their tiles and buttons are hidden below. An index valid in m_deals is thus valid in
  // m_cards too, as OnButtonClick relies on.
  if (firstLoad) m_deals.assign(m_cards.size(), {});
  // Without the hero panel's copies a tile would show the bare packaged record: no card goal, level 1.
  StoreHooks::menus().buildHeroCatalogue();
  if (m_container && !m_container->activeSelf()) ShowContainer(true);
  for (size_t p = 0; p < m_cards.size(); ++p) {
    NGHeroSelectionIcon* card = m_cards[p].get();
    Engine::UIButton* buy = p < m_buttons.size() ? m_buttons[p].get() : nullptr;
    if (p >= deals.size()) {
      if (card) card->gameObject()->SetActive(false);
      if (buy) buy->gameObject()->SetActive(false);
      continue;
    }
    if (firstLoad) {
      m_deals[p] = deals[p];
      if (card) card->gameObject()->SetActive(true);
      if (p < m_amountLabels.size()) ShowLabel(m_amountLabels[p].get(), StoreText::Shaped("X" + std::to_string(deals[p].amount)));
    }
    if (p < m_deals.size()) BindTile(card, m_deals[p].autoID);
    if (buy) buy->gameObject()->SetActive(!CheckPurchased(static_cast<int>(p)));
  }
  UpdatePrices();
  UpdateTimeLabel();
}

// A tile follows the catalogue's record of its hero, binding again when that record changed.
void NGShopCard::BindTile(NGHeroSelectionIcon* card, uint8_t heroId) {
  const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(heroId);
  // Without a record for the hero the tile is left as it is.
  if (!hero || !card) return;
  if (card->hero() != hero.get()) {
    card->Init(*hero, 0);
  } else {
    card->UpdateIcon();
  }
}

bool NGShopCard::CheckPurchased(int index) const {
  return HeroDeals::Bought(index, DateTimeLogic::instance().UtcNow(), "dailyDealCard ");
}

void NGShopCard::UpdatePrices() {
  const Profile* profile = Profile::instance();
  for (size_t p = 0; p < m_deals.size() && p < m_priceLabels.size(); ++p) {
    const int price = m_deals[p].price;
    const bool affordable = profile && profile->CheckCurrency(false, price);
    ShowLabel(m_priceLabels[p].get(), (affordable ? "[FFFFFF]" : "[FF0000]") + StoreText::Number(price));
  }
}

void NGShopCard::UpdateTimeLabel() { SetLabel(2, HeroDeals::TimeLabel(DateTimeLogic::instance().UtcNow())); }

void NGShopCard::OnButtonClick(int index) {
  if (index < 0 || index >= static_cast<int>(m_deals.size()) || CheckPurchased(index)) return;
  StoreHooks::menus().playClickSound();
  // A copy, so that the log and the refreshes below speak of the deal that was bought, even if
  // m_deals is loaded again meanwhile.
  const Constants::HeroCardsDeal deal = m_deals[static_cast<size_t>(index)];
  Vantiry::UIPopup* popup = Vantiry::UIPopup::instance();
  if (!HeroDeals::Buy(index, deal, DateTimeLogic::instance().UtcNow())) {
    if (popup) popup->Message(Strings::CRYSTALS_NOTENOUGH.str(), Strings::POPUP_OK.str(), nullptr, "");
    return;
  }
  Engine::Debug::Log("Hero deal bought: position " + std::to_string(index) + ", " + std::to_string(deal.amount) +
                         " cards of hero " + std::to_string(deal.autoID) + " for " + std::to_string(deal.price),
                     "NGShopCard");
  StoreHooks::menus().updateGold();
  if (NGHeroSelectionIcon* card = m_cards[static_cast<size_t>(index)].get()) card->UpdateIcon();
  HeroDeals::RefreshHeroIcon(deal.autoID);
  StoreHooks::menus().updateSelectedHero();
  // A plain refresh is enough: it hides this position's buy button and keeps the day's list.
  UpdateIcons(false);
  if (popup) popup->Message(Strings::IAP_SUCCESS.str(), Strings::POPUP_OK.str(), nullptr, "");
}

void NGShopCard::FixedUpdate() {
  if (!containerShown()) return;
  m_updateDelay += Engine::Time::fixedDeltaTime();
  if (m_updateDelay < 1.0f) return;
  // Subtracting keeps the remainder, so the tick doesn't drift: 1.01 leaves 0.01 for the next
  // second.
  m_updateDelay -= 1.0f;
  UpdateTimeLabel();
  // The list isn't swapped under an open popup. The test comes round again each second, so the
  // change of day is only delayed.
  if (Vantiry::UIPopup::inScreen()) return;
  // Loaded on Monday at 23:59, the date lies before Tuesday's midnight once Tuesday starts, so the
  // list is loaded anew. That load sets the date to now, which ends the condition until the next
  // midnight.
  if (m_lastDate < HeroDeals::UtcMidnight(DateTimeLogic::instance().UtcNow())) UpdateIcons(true);
}

void NGShopCard::OnCurrencyUpdate() {
  // An update skipped while hidden isn't lost, since UpdateIcons writes the prices again when it
  // shows the deals.
  if (containerShown()) UpdatePrices();
}

void NGShopCard::OnCardsAmountUpdate(uint16_t id) {
  // Runs through all positions, as the same hero may stand at more than one.
  for (size_t p = 0; p < m_deals.size() && p < m_cards.size(); ++p)
    if (m_deals[p].autoID == id && m_cards[p]) m_cards[p]->UpdateIcon();
}

void NGShopCard::OnSync(bool) {
  listeners_.StopSync();
  // The result flag is ignored: UpdateIcons asks the clock itself and keeps the container hidden
  // if it is still not synced.
  UpdateIcons(true);
}
