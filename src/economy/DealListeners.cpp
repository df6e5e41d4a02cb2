/*
 * Keeps the id of each subscription, with 0 meaning none, so that Subscribe can be repeated
 * without adding a handler twice and Unsubscribe removes just what was added.
 */
#include "economy/DealListeners.h"

#include "config/Profile.h"
#include "core/DateTimeServerU.h"
#include "economy/StoreHooks.h"

void DealListeners::Subscribe(const Handlers& handlers) {
  if (Vantiry::Event<>* currency = StoreHooks::menus().currencyUpdate(); currency && currency_ == 0)
    currency_ = currency->Add(handlers.onCurrency);
  if (Profile* profile = Profile::instance(); profile && cards_ == 0) cards_ = profile->SubscribeCardAmountUpdate(handlers.onCards);
  if (Vantiry::DateTimeServerU::syncing() && sync_ == 0) sync_ = Vantiry::DateTimeServerU::onSyncTime().Add(handlers.onSync);
}

void DealListeners::StopSync() {
  if (sync_ != 0) Vantiry::DateTimeServerU::onSyncTime().Remove(sync_);
  sync_ = 0;
}

void DealListeners::Unsubscribe() {
  if (currency_ != 0)
    if (Vantiry::Event<>* currency = StoreHooks::menus().currencyUpdate()) currency->Remove(currency_);
  if (cards_ != 0)
    if (Profile* profile = Profile::instance()) profile->UnsubscribeCardAmountUpdate(cards_);
  StopSync();
  // Cleared even if the event or profile no longer exists, so a later Subscribe starts afresh.
  currency_ = cards_ = 0;
}
