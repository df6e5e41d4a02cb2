#pragma once

#include <string>

// The two application steps that read tables from remote texts: the hero prices and the daily
// hero-card deals. Each entry is read on its own; a broken entry is reported and skipped.
struct RemoteTableSteps {
  static constexpr const char* kHeroPricesKey = "heroPrices";
  static constexpr const char* kDailyCardDealsKey = "dailyCardDeals";
  static constexpr int kDefaultHeroPrice = 400;
  static constexpr int kDefaultFirstSkinPrice = 250;
  static constexpr int kDefaultSkinPrice = 190;

  static void ApplyHeroPrices();
  static void ApplyDailyCardDeals();
  // The same steps over a given text, as the remote key's value would give it.
  static void ApplyHeroPricesText(const std::string& text);
  static void ApplyDailyCardDealsText(const std::string& text);
};
