#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Constants.h"
#include "core/DateTime.h"

// The daily hero-card deals as both the store's hero tab and the deal card read them: today's
// list by the trusted clock's UTC weekday, and one purchase record per position of the day.
struct HeroDeals {
  using Deal = Constants::HeroCardsDeal;

  // Sunday 0 to Saturday 6 of a UTC time.
  static int UtcWeekday(const Vantiry::DateTime& utc);
  static const std::vector<Deal>& DealsOf(const Vantiry::DateTime& utc);
  // Midnight UTC of the day of `utc`, and the midnight after it.
  static Vantiry::DateTime UtcMidnight(const Vantiry::DateTime& utc);
  static Vantiry::DateTime NextUtcMidnight(const Vantiry::DateTime& utc) {
    return UtcMidnight(utc) + Vantiry::TimeSpan::FromDays(1);
  }
  // The countdown caption: MENU_NEW_CARDS and hh:mm:ss to the next UTC midnight.
  static std::string TimeLabel(const Vantiry::DateTime& utcNow);

  // "dailyDealCard" + two digits + "PurchaseDate", without the profile prefix.
  static std::string RecordKey(int position);
  // Bought today: the record reads as a date and today's UTC date is not later than it.
  // `logTag` starts the debug line of the check.
  static bool Bought(int position, const Vantiry::DateTime& utcNow, const std::string& logTag);
  // Written as culture-free ISO text, so any device reads it back the same.
  static void Record(int position, const Vantiry::DateTime& utcNow);

  // One purchase in one commit: the charge, the cards and the record. False, changing nothing,
  // when the crystals do not cover it or it was bought today.
  static bool Buy(int position, const Deal& deal, const Vantiry::DateTime& utcNow);
  // The hero's roster icon after its cards changed.
  static void RefreshHeroIcon(uint8_t heroId);
};
