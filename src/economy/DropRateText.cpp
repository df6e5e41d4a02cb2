/*
 * Builds the drop-rate text by dividing each entry's rate by the sum of its own list, first for
 * heroes and then for card amounts.
 */
#include "economy/DropRateText.h"

#include <cstdio>

#include "config/HeroSelectionTemplate.h"
#include "economy/LootDropTableContent.h"
#include "economy/LootDropTableData.h"
#include "localization/Strings.h"

namespace Loot {
namespace {

std::string Percent(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

std::string DropRateText(const LootDropTableContent& table, const std::string& cardsHeading) {
  namespace Ext = LootDropTableDataExtensions;
  std::string text = Strings::MULTIPLAYER_HEROES_LIST.str() + ":\n";
  // Sums all drops, not just heroes, so the hero lines can add up to less than 100%: a hero rated
  // 1 beside another drop rated 3 shows 25.00%.
  const float total = Ext::Total(Ext::GetRates(table.drops));
  for (const auto& drop : table.drops) {
    if (drop.type != LootDrop::Type::Hero) continue;
    // A hero without stats is listed by its id.
    const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(drop.id);
    text += " - " + (hero ? hero->displayName : std::to_string(drop.id)) + ": " + Percent(drop.rate / total * 100.0f) + "%\n";
  }
  text += cardsHeading + ":\n";
  const float total2 = Ext::Total(Ext::GetRates(table.amounts));
  for (const auto& amount : table.amounts)
    text += " - " + std::to_string(amount.amount) + " " + Strings::MENU_CARD.str() + ": " +
            Percent(amount.rate / total2 * 100.0f) + "%\n";
  return text;
}

}  // namespace Loot
