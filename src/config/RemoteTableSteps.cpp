/*
 * Turns two remote texts into tables in Constants: hero prices and daily card deals. Both split on
 * '#' into entries and on '|' into parts, and an entry's position, not its label, decides which
 * hero or weekday it fills. Problems go to LogException, with SetStep marking the place being
 * read, and reading continues with the next entry. Heroes or days the text does not reach keep
 * what they had.
 */
#include "config/RemoteTableSteps.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/Constants.h"
#include "config/TextParse.h"
#include "core/DebugU.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace {

using Vantiry::DebugU;

constexpr const char* kSplitFailed = "Split failed or has no values";
constexpr const char* kParseFailed = "Parse failed";
// Indexed by an entry's position, Sunday being 0; its length also limits how many days are read.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

std::string PriceStep(size_t entry, size_t configIndex) {
  return "heroPricesConfig[" + std::to_string(entry) + "] configIndex = " + std::to_string(configIndex);
}

// label|unused|price|unlock cards|skin prices...
Constants::HeroPricesConfig ReadHeroPrices(size_t entry, const std::vector<std::string>& parts) {
  // Parts 2 and 3 are indexed below without further checks. The exception is caught in
  // ApplyHeroPriceEntry, which leaves that hero's earlier prices in place.
  if (parts.size() < 4) throw std::out_of_range("fewer than four parts");
  Constants::HeroPricesConfig config;

  Constants::SetStep(PriceStep(entry, 2));
  if (const auto price = TextParse::ParseInt(parts[2])) {
    config.price = *price;
  } else {
    config.price = RemoteTableSteps::kDefaultHeroPrice;
    Constants::LogException(kSplitFailed);
  }

  Constants::SetStep(PriceStep(entry, 3));
  // Unlike the price, this has no fallback: an unreadable amount is reported and stays empty,
  // while the entry is still stored.
  config.unlockCardsAmount = TextParse::ParseInt(parts[3]);
  if (!config.unlockCardsAmount) Constants::LogException(kSplitFailed);

  // For "00_ravager|0|200|20|250|150|150" the price is 200, the unlock amount 20 and the skins
  // 250, 150, 150. An unreadable skin price is replaced without a report, by 250 for the first and
  // 190 for later ones, so the following skins keep their positions.
  for (size_t part = 4; part < parts.size(); ++part) {
    Constants::SetStep(PriceStep(entry, part));
    const int fallback =
        part == 4 ? RemoteTableSteps::kDefaultFirstSkinPrice : RemoteTableSteps::kDefaultSkinPrice;
    config.skinPrices.push_back(TextParse::ParseInt(parts[part]).value_or(fallback));
  }
  Constants::SetStep(PriceStep(entry, 1));
  return config;
}

void ApplyHeroPriceEntry(size_t entry, const std::string& text) {
  Constants::SetStep("heroPricesConfig[" + std::to_string(entry) + "]");
  const auto parts = TextParse::Split(text, "|");
  if (DebugU::enabled())
    DebugU::Log(std::to_string(entry) + " " + std::to_string(parts.size()) + " " + text);
  try {
    const auto config = ReadHeroPrices(entry, parts);
    // Assigned only after the whole entry was read, so a throw cannot leave a half-filled config.
    // Inserting an entry mid-text shifts every later hero id.
    Constants::heroPrices[static_cast<int>(entry)] = config;
    if (DebugU::enabled()) DebugU::Log("   added " + parts[0] + " " + config.ToString());
  } catch (const std::exception& error) {
    Constants::LogException("Hero prices config exception: index?" + std::to_string(entry) + " e?" +
                            error.what());
  }
}

// label,hero,cards,crystals; empty when the deal is skipped.
std::optional<Constants::HeroCardsDeal> ReadDeal(const std::vector<std::string>& elements) {
  // The caller passes at least two elements, so elements[0] exists for the message.
  if (elements.size() < 4) {
    Constants::LogException("deal \"" + elements[0] + "\" has fewer than four elements");
    return std::nullopt;
  }
  const auto hero = TextParse::ParseByte(elements[1]);
  const auto cards = TextParse::ParseInt(elements[2]);
  const auto price = TextParse::ParseInt(elements[3]);
  if (!hero || !cards || !price) {
    Constants::LogException(kParseFailed);
    return std::nullopt;
  }
  // The price comes before the cards here, the reverse of the text: "mindeater,4,45,90" becomes
  // hero 4, price 90, 45 cards.
  return Constants::HeroCardsDeal(*hero, *price, *cards);
}

void ApplyDay(size_t day, const std::string& text) {
  const auto parts = TextParse::Split(text, "|");
  if (parts.size() < 2) return;  // the day keeps its deals
  std::vector<Constants::HeroCardsDeal> deals;
  // Starts at 1 because part 0 is the day label, which is not read.
  for (size_t part = 1; part < parts.size(); ++part) {
    const auto elements = TextParse::Split(parts[part], ",");
    // A part with a single element is passed over silently; one with two or three is reported by
    // ReadDeal.
    if (elements.size() < 2) continue;
    Constants::SetStep(std::string("dailyCardDeals[") + kDayNames[day] + "]");
    if (const auto deal = ReadDeal(elements)) deals.push_back(*deal);
  }
  // Replaces the day's whole list, so a day whose deals were all rejected ends up with none.
  Constants::heroDailyCardsDeal[day] = std::move(deals);
}

}  // namespace

void RemoteTableSteps::ApplyHeroPrices() {
  ApplyHeroPricesText(Constants::GetRemoteString(kHeroPricesKey).value_or(""));
}

void RemoteTableSteps::ApplyHeroPricesText(const std::string& text) {
  // An empty text is reported and the current price table stays untouched.
  if (text.empty()) {
    Constants::LogException(kSplitFailed);
    return;
  }
  const auto entries = TextParse::Split(text, "#");
  for (size_t entry = 0; entry < entries.size(); ++entry) ApplyHeroPriceEntry(entry, entries[entry]);
}

void RemoteTableSteps::ApplyDailyCardDeals() {
  ApplyDailyCardDealsText(Constants::GetRemoteString(kDailyCardDealsKey).value_or(""));
}

void RemoteTableSteps::ApplyDailyCardDealsText(const std::string& text) {
  if (DebugU::enabled() && Engine::RemoteConfigService::instance().isAvailable())
    DebugU::Log("remote dailyCardDeals " + text);
  const auto days = TextParse::Split(text, "#");
  // Entries past the seventh have no day of the week and are left out.
  for (size_t day = 0; day < days.size() && day < kDayNames.size(); ++day) ApplyDay(day, days[day]);
}
