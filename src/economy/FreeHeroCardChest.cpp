/*
 * Offers the shown hero's card in exchange for a rewarded video. SetHero chooses the hero and
 * shows or hides the whole panel, while a repeating tick refreshes the label from the refill
 * timer. A press goes through FreeHeroCard to the video, whose callback, GrantCard, stores the
 * card and uses up one timer unit. Both steps need a hero id of zero or more and a timer with
 * units left.
 */
#include "economy/FreeHeroCardChest.h"

#include <cstdio>

#include "config/Constants.h"
#include "core/GameTimer.h"
#include "core/GameTimerManager.h"
#include "economy/ChestUI.h"
#include "localization/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/AdsManager.h"

using Vantiry::Game::GameTimerManager;

namespace {
constexpr float kTickSeconds = 0.9f;
}

void FreeHeroCardChest::Reflect(Engine::Reflector& r) {
  r.Field("m_offerButton", m_offerButton);
  r.Field("m_heroIcon", m_heroIcon);
  r.Field("m_label", m_label);
  r.Field("m_banner", m_banner);
}

void FreeHeroCardChest::Start() {
  if (Constants::VERSION != Constants::VERSIONS::FREEMIUM) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  if (m_banner) gameObject()->SetActive(false);
  m_lastOfferButtonState = true;
}

void FreeHeroCardChest::OnEnable() {
  if (Constants::VERSION != Constants::VERSIONS::FREEMIUM) return;
  // With no timer there is nothing to count, so the panel hides itself through SetHero and no tick
  // is started.
  if (!timer()) {
    SetHero(std::nullopt);
    return;
  }
  // The timer manager's update hook has one listener (the hub); the offer ticks its own timer.
  InvokeRepeating("TickTimer", kTickSeconds, kTickSeconds);
}

void FreeHeroCardChest::OnDisable() {
  if (Constants::VERSION != Constants::VERSIONS::FREEMIUM) return;
  CancelInvoke("TickTimer");
  // Disabling can happen when the timer manager has no instance, so that is checked before the
  // timer is reached.
  if (GameTimerManager::hasInstance()) GameTimerManager::instance()->DisableTimer(kTimerId);
}

Vantiry::Game::GameTimer* FreeHeroCardChest::timer() const {
  return GameTimerManager::hasInstance() ? GameTimerManager::instance()->GetTimer(kTimerId) : nullptr;
}

// An empty or negative id hides the panel and gives the offer button its remembered state back; a
// valid one hides the button and shows the portrait. Id 7 gives the sprite name "portrait007".
void FreeHeroCardChest::SetHero(std::optional<int8_t> id) {
  m_id = id;
  const bool shown = id && *id >= 0;
  gameObject()->SetActive(shown);
  if (!shown) {
    if (m_offerButton) m_offerButton->SetActive(m_lastOfferButtonState);
    return;
  }
  if (m_offerButton) m_offerButton->SetActive(false);
  char name[24];
  std::snprintf(name, sizeof name, "portrait%03d", *id);
  if (m_heroIcon) m_heroIcon->SetSpriteName(name);
}

void FreeHeroCardChest::OnTimerUpdate(const std::string& id) {
  if (id != kTimerId || !m_label) return;
  Vantiry::Game::GameTimer* cards = timer();
  if (!cards) return;
  // One unit or more shows the free-card caption; below one the label shows the time left after "@
  // ".
  m_label->SetText(cards->value() >= 1 ? Strings::MENU_FREE_CARDS.str() : "@ " + cards->remainingSpanFormated());
}

void FreeHeroCardChest::FreeHeroCard() {
  Vantiry::Game::GameTimer* cards = timer();
  if (!m_id || *m_id < 0 || !cards || cards->value() <= 0) return;
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_FREE_HERO_CARD_CHEST_TAG, [this] { GrantCard(); }, false);
}

void FreeHeroCardChest::GrantCard() {
  Vantiry::Game::GameTimer* cards = timer();
  // Checked again because the hero or the unit count can change between the press and the video's
  // callback.
  if (!m_id || *m_id < 0 || !cards || cards->value() <= 0) return;
  {
    // The pending card and the spent unit share one save scope, which closes before the chest
    // screen is asked to show the card.
    Profile::SaveScope commit;
    ChestUI::SetRewardedVideoCard(static_cast<uint16_t>(*m_id));
    cards->Add(-1);
  }
  if (ChestUI* screen = ChestUI::instance()) screen->ShowRewardedVideoCard();
}
