/*
 * Gives the process reset registry one named entry for each piece of economy state: the clearing
 * functions of screens and hooks, and one entry that restores a kept start value.
 */
#include "economy/EconomyResets.h"

#include "economy/ChestUI.h"
#include "economy/LootHooks.h"
#include "economy/NGDailyRewardPopup.h"
#include "economy/NGEventsHooks.h"
#include "economy/NGEventsTabItem.h"
#include "economy/NGStoreTabItem.h"
#include "economy/StoreHooks.h"

namespace {

// Built at static initialisation; the "Economy.Statics" entry later restores from this same
// object, so the delay needs no clearing function of its own.
const auto kStart = Engine::ProcessResets::StartValues().Keep(ChestUI::unlockAllChestOfferDelay);

}  // namespace

void RegisterEconomyResets(Engine::ProcessResets& resets) {
  resets.Register("Economy.ChestUI", &ChestUI::ClearStatics).Register("Economy.LootHooks", &Loot::LootHooks::Clear);
  resets.Register("Economy.StoreTab", &NGStoreTabItem::ClearStatics).Register("Economy.StoreHooks", &StoreHooks::Clear);
  resets.Register("Economy.DailyRewards", &NGDailyRewardPopup::ClearStatics);
  resets.Register("Economy.EventTab", &NGEventsTabItem::ClearStatics).Register("Economy.EventsHooks", &NGEventsHooks::Clear);
  resets.Register("Economy.Statics", [] { kStart.Restore(); });
}
