/*
 * Charges a hero's price to the profile and records the unlock, with a message when the charge
 * fails.
 */
#include "network/NetworkedPurchases.h"

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "localization/Strings.h"
#include "menus/OlderHeroCard.h"
#include "menus/PopUpManager.h"
#include "platform/base/Log.h"

namespace NetworkedPurchases {

bool BuyHero(const HeroStatsPtr& hero) {
  Profile* profile = Profile::instance();
  // Without a profile or a hero nothing is charged and no message shows.
  if (!profile || !hero) return false;
  // With 5 crystals and 300 gold as prices, 5 crystals are charged; with 0 crystals, 300 gold.
  const bool inCrystals = hero->crystals >= 1;
  bool paid = false;
  {
    // The scope spans the charge and the unlock, and closes before any message shows.
    Profile::SaveScope commit;
    paid = profile->ChargeCurrency(!inCrystals, inCrystals ? hero->crystals : hero->gold, true, "");
    if (paid) profile->Save(hero->sName + SaveKey::HERO_UNLOCKED, 1, true);
  }
  if (!paid) Tell(inCrystals ? Strings::CRYSTALS_NOTENOUGH.str() : Strings::GOLD_NOTENOUGH.str());
  return paid;
}

void MarkBoughtOnOlderCard(const HeroStatsPtr& singlePlayer) { OlderHeroCard::MarkHeroBought(singlePlayer); }

void Tell(const std::string& message) {
  if (PopUpManager::hasInstance()) PopUpManager::instance()->ShowMessage(message);
  else Engine::Debug::Log("no popup manager for the message: " + message, "NetworkedPurchases");
}

}  // namespace NetworkedPurchases
