#pragma once

#include <string>

#include "config/HeroStats.h"

// What the networked lobby's hero purchases share: the charge (crystals when the hero has a
// crystal price, else gold), the unlock saved with it, the not-enough message, and the older
// hero card of the same hero shown bought.
namespace NetworkedPurchases {

// True when paid; the hero's unlock is saved with the charge. On failure the message of the
// currency charged shows.
bool BuyHero(const HeroStatsPtr& hero);
// The single-player record's older card marks its hero bought (which drops the hero's card from
// the promotion list).
void MarkBoughtOnOlderCard(const HeroStatsPtr& singlePlayer);
// The menus' message popup, or a log line without one.
void Tell(const std::string& message);

}  // namespace NetworkedPurchases
