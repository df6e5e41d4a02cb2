/*
 * Turns the remote text into a plan of daily rewards and looks up the week to show. Build cuts the
 * text with ever shorter separators: "|||" between header and weeks, "||" between weeks in
 * BuildWeeks, "|" between entries in BuildReward and "," inside an entry. The longer separator has
 * to go first, because the shorter ones are contained in it. An entry that cannot be read is
 * dropped without a log, while a text without the two main parts or without a week gives no plan.
 * GetReward then hands out pointers into the finished plan.
 */
#include "config/DailyRewardConfig.h"

#include <algorithm>
#include <set>

#include "config/TextParse.h"
#include "platform/base/Log.h"

namespace RemoteConfig {

namespace {

using Type = DailyRewardConfig::DailyRewardType;

// ParseEntry lowers a word before it looks here, so the words in these sets must be lower case:
// "heroCard" is found as "herocard".
const std::set<std::string> kGoldWords = {"gold", "golds"};
const std::set<std::string> kCrystalWords = {"crystal", "crystals", "cristal", "cristals", "gem", "gems"};
const std::set<std::string> kHeroCardWords = {"herocard", "hero_card"};
const std::set<std::string> kItemWords = {"item", "items", "powerup", "powerups", "power-up", "power-ups"};
const std::set<std::string> kGoldChestWords = {"goldchest", "goldchests", "gold_chest", "gold_chests"};
const std::set<std::string> kHeroWords = {"hero", "heroes"};
const std::set<std::string> kSkinWords = {"skin",        "skins",       "heroskin",   "heroskins",
                                          "hero_skin",   "hero_skins",  "heroesskin", "heroesskins",
                                          "heroes_skin", "heroes_skins"};

const char* TypeName(Type type) {
  switch (type) {
    case Type::Currency: return "Currency";
    case Type::HeroCard: return "HeroCard";
    case Type::Hero: return "Hero";
    case Type::SkinCard: return "SkinCard";
    case Type::Skin: return "Skin";
    case Type::Item: return "Item";
    case Type::Chest: return "Chest";
    case Type::GoldChest: return "GoldChest";
  }
  return "Unknown";
}

// "r" stands for a random amount.
std::optional<int> ParseAmount(const std::string& text) {
  if (TextParse::Trim(text) == "r") return -1;
  return TextParse::ParseInt(text);
}

// Reads one entry, already split at the commas, and gives none if the word is unknown or a number
// is out of range. The elements must hold at least one piece, since the first is read unchecked.
std::optional<DailyRewardConfig::Reward> ParseEntry(const std::vector<std::string>& elements,
                                                    bool lastEntry) {
  const std::string word = TextParse::ToLower(elements[0]);
  const auto element = [&](size_t i) -> std::optional<int> {
    return i < elements.size() ? TextParse::ParseInt(elements[i]) : std::nullopt;
  };
  if (kGoldWords.count(word) || kCrystalWords.count(word)) {
    const auto amount = element(1);
    if (!amount || *amount <= 0) return std::nullopt;
    // "cristal,30" becomes type Currency, param 1, amount 30.
    return DailyRewardConfig::Reward{Type::Currency, kGoldWords.count(word) ? 0 : 1, *amount};
  }
  if (kHeroCardWords.count(word) || kItemWords.count(word)) {
    if (elements.size() < 3) return std::nullopt;
    const auto amount = ParseAmount(elements[2]);
    const bool isCard = kHeroCardWords.count(word) > 0;
    // Cards take -1 and up, items take -1 or a positive amount. The param is laxer: if it is not a
    // number it becomes -1, so "item,x,12" is 12 of a random item.
    if (!amount || (isCard ? *amount < -1 : (*amount != -1 && *amount <= 0))) return std::nullopt;
    return DailyRewardConfig::Reward{isCard ? Type::HeroCard : Type::Item, element(1).value_or(-1), *amount};
  }
  // Param and amount are fixed, so elements after the word are ignored.
  if (kGoldChestWords.count(word)) return DailyRewardConfig::Reward{Type::GoldChest, 0, 1};
  if (kHeroWords.count(word)) {
    const auto hero = element(1);
    // A hero, like a skin below, counts only as the last entry of its week; anywhere else it is
    // dropped.
    if (!lastEntry || !hero || *hero < -1) return std::nullopt;
    return DailyRewardConfig::Reward{Type::Hero, *hero, 1};
  }
  if (kSkinWords.count(word)) {
    const auto skin = element(1);
    if (!lastEntry || !skin) return std::nullopt;
    return DailyRewardConfig::Reward{Type::Skin, *skin, 1};
  }
  // No word leads to Type::SkinCard or Type::Chest, so parsed plans do not contain them.
  return std::nullopt;
}

std::vector<std::string> FirstEntries(std::vector<std::string> parts, const char* key, const char* what) {
  // Exactly 255 parts pass untouched. The cut comes before BuildReward works out which entry is
  // last, so in a longer week entry 255 takes that role.
  if (parts.size() > DailyRewardConfig::kMaxEntries) {
    Engine::Debug::LogWarning(std::string(key) + ": more than 255 " + what + "; the rest are ignored",
                              "RemoteConfig");
    parts.resize(DailyRewardConfig::kMaxEntries);
  }
  return parts;
}

}  // namespace

std::string DailyRewardConfig::Reward::ToString() const {
  return std::string("{ type:") + TypeName(type) + " param:" + std::to_string(param) +
         " amount:" + std::to_string(amount) + " }";
}

std::string DailyRewardConfig::RewardList::ToString() const {
  std::string text = "[";
  for (const Reward& reward : rewards) text += reward.ToString();
  return text + "]";
}

const DailyRewardConfig::RewardList* DailyRewardConfig::GetReward(int week) const {
  if (week < 0) return nullptr;
  // The pointers lead into the two vectors and hold only until the plan is changed or destroyed.
  if (static_cast<size_t>(week) < rewardsStarter.size()) return &rewardsStarter[week];
  if (rewards.empty()) return nullptr;
  // The index comes from the whole week number, without taking off the starter weeks: with 4
  // starter and 3 regular weeks, week 4 gives rewards[1].
  return &rewards[static_cast<size_t>(week) % rewards.size()];
}

std::string DailyRewardConfig::ToString() const {
  std::string text = "DailyRewardConfig[" + std::to_string(rewards.size()) + "/" +
                     std::to_string(rewardsStarter.size()) + "]: persistent?" +
                     (persistent ? "True" : "False") + " after?" + std::to_string(showAfter) + "\nrewards:";
  for (const RewardList& week : rewards) text += week.ToString();
  text += "\nstarter:";
  for (const RewardList& week : rewardsStarter) text += week.ToString();
  return text;
}

DailyRewardConfig::RewardList DailyRewardConfig::BuildReward(std::string_view rewardsString) {
  RewardList week;
  const std::vector<std::string> entries =
      FirstEntries(TextParse::Split(rewardsString, "|"), kRemoteKey, "entries");
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto reward = ParseEntry(TextParse::Split(entries[i], ","), i + 1 == entries.size());
    // A dropped entry leaves no gap, so later days move up: in "gold,5|foo|gold,9" the 9 gold fall
    // on day 2.
    if (reward) week.rewards.push_back(*reward);
  }
  return week;
}

std::vector<DailyRewardConfig::RewardList> DailyRewardConfig::BuildWeeks(std::string_view weeks,
                                                                         const char* key) {
  std::vector<RewardList> lists;
  // A week whose entries all fail is still added as an empty list, which keeps the index of the
  // weeks after it.
  for (const std::string& week : FirstEntries(TextParse::SplitNonEmpty(weeks, "||"), key, "weeks"))
    lists.push_back(BuildReward(week));
  return lists;
}

std::optional<DailyRewardConfig> DailyRewardConfig::Build(std::string_view remote,
                                                          std::string_view rewardsStarter) {
  if (remote.empty()) return std::nullopt;
  const std::vector<std::string> parts = TextParse::Split(remote, "|||");
  if (parts.size() != 2) {
    Engine::Debug::LogWarning(std::string(kRemoteKey) + ": expected a header and weeks separated by \"|||\"",
                              "RemoteConfig");
    return std::nullopt;
  }
  DailyRewardConfig config;
  const std::vector<std::string> header = TextParse::Split(parts[0], ",");
  // Only 1 turns persistent on. A header value that is not a number leaves the field at its
  // default and does not reject the plan.
  if (const auto persistent = TextParse::ParseInt(header[0])) config.persistent = *persistent == 1;
  if (header.size() > 1)
    if (const auto showAfter = TextParse::ParseInt(header[1]))
      config.showAfter = static_cast<uint8_t>(*showAfter);
  config.rewards = BuildWeeks(parts[1], kRemoteKey);
  // This counts weeks, not rewards, so a single week with no readable entry is enough to pass.
  if (config.rewards.empty()) {
    Engine::Debug::LogWarning(std::string(kRemoteKey) + ": no week of rewards", "RemoteConfig");
    return std::nullopt;
  }
  if (!rewardsStarter.empty()) config.rewardsStarter = BuildWeeks(rewardsStarter, kStarterRemoteKey);
  return config;
}

}  // namespace RemoteConfig
