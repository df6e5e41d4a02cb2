/*
 * Works out which hero-card deals a UTC day has, how long they last and whether one has been
 * bought. Times are cut down to UTC midnight, so a purchase record and today's date compare as
 * whole days. Buy ties these together: it checks the record, charges crystals, adds the cards and
 * writes the record that Bought reads next time.
 */
#include "economy/HeroDeals.h"

#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "config/Profile.h"
#include "core/DebugU.h"
#include "localization/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "selection/NGHeroSelectionIcon.h"
#include "selection/SelectionText.h"

namespace {

// Division that rounds down instead of towards zero, so ticks below zero still fall in the right
// day: -1 by 7 gives 0 - 1 = -1, while 7 by 7 gives 1. The divisor must not be zero.
int64_t FloorDiv(int64_t value, int64_t by) { return value / by - ((value % by != 0) && ((value < 0) != (by < 0))); }

std::optional<Vantiry::DateTime> ReadRecord(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return Vantiry::DateTime::ParseIso8601(text);
}

}  // namespace

int HeroDeals::UtcWeekday(const Vantiry::DateTime& utc) {
  // Day 0 of the ticks, 0001-01-01, was a Monday.
  return static_cast<int>((FloorDiv(utc.ticks(), Vantiry::TimeSpan::kTicksPerDay) + 1) % 7);
}

const std::vector<HeroDeals::Deal>& HeroDeals::DealsOf(const Vantiry::DateTime& utc) {
  // The weekday is used as an index unchecked, so the table needs seven lists, Sunday first.
  return Constants::heroDailyCardsDeal[static_cast<size_t>(UtcWeekday(utc))];
}

Vantiry::DateTime HeroDeals::UtcMidnight(const Vantiry::DateTime& utc) {
  const int64_t day = Vantiry::TimeSpan::kTicksPerDay;
  return {FloorDiv(utc.ticks(), day) * day, Vantiry::DateTimeKind::Utc};
}

std::string HeroDeals::TimeLabel(const Vantiry::DateTime& utcNow) {
  const Vantiry::TimeSpan left = NextUtcMidnight(utcNow) - utcNow;
  const int64_t seconds = left.ticks / Vantiry::TimeSpan::kTicksPerSecond;
  // At midnight exactly 86400 seconds are left, and 24 % 24 shows 00:00:00; one second later 86399
  // shows 23:59:59.
  const int hours = static_cast<int>(seconds / 3600) % 24;
  return Strings::MENU_NEW_CARDS.str() + " " + SelectionText::TwoDigits(hours) + ":" +
         SelectionText::TwoDigits(static_cast<int>(seconds / 60 % 60)) + ":" +
         SelectionText::TwoDigits(static_cast<int>(seconds % 60));
}

std::string HeroDeals::RecordKey(int position) { return "dailyDealCard" + SelectionText::TwoDigits(position) + "PurchaseDate"; }

bool HeroDeals::Bought(int position, const Vantiry::DateTime& utcNow, const std::string& logTag) {
  const std::string text = Engine::PlayerPrefs::GetString(RecordKey(position));
  const auto recorded = ReadRecord(text);
  const Vantiry::DateTime today = UtcMidnight(utcNow);
  // A missing or unreadable record counts as not bought. One dated later than today still counts
  // as bought, so a clock that goes back does not reopen the deal.
  const bool bought = recorded && today <= *recorded;
  if (Vantiry::DebugU::enabled()) {
    Vantiry::DebugU::Log(logTag + SelectionText::TwoDigits(position) + " today " + today.ToIso8601() + " recorded \"" +
                         text + "\" bought " + (bought ? "true" : "false"));
  }
  return bought;
}

void HeroDeals::Record(int position, const Vantiry::DateTime& utcNow) {
  Engine::PlayerPrefs::SetString(RecordKey(position), UtcMidnight(utcNow).ToIso8601());
}

bool HeroDeals::Buy(int position, const Deal& deal, const Vantiry::DateTime& utcNow) {
  Profile* profile = Profile::instance();
  if (!profile || Bought(position, utcNow, "dailyDeal ")) return false;
  Profile::SaveScope commit;
  // A failed charge returns before any card or record is written, so the deal can be tried again
  // the same day.
  if (!profile->ChargeCurrency(false, deal.price, true, "dailyHeroCardsDeal_" + SelectionText::TwoDigits(deal.autoID))) return false;
  // The amount is narrowed to 16 bits, so a deal's amount must stay within 32767.
  profile->AddCard(deal.autoID, static_cast<int16_t>(deal.amount));
  profile->SaveCardData();
  Record(position, utcNow);
  return true;
}

void HeroDeals::RefreshHeroIcon(uint8_t heroId) {
  const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(heroId);
  if (!hero || !hero->widgetIcon) return;
  if (auto* icon = hero->widgetIcon->GetComponent<NGHeroSelectionIcon>()) icon->UpdateIcon();
}
