/*
 * Parses the offline arena ladder from JSON and picks opponent ranges for a player's rank.
 * TryParse is the strict reader and fills its output only when the whole text is accepted; Build
 * wraps it with a report and a fallback to BuiltIn, which is parsed from the embedded JSON.
 * GetTeamRanges draws ranks near the player's and resolves each through GetRange, returning
 * independent copies that carry the drawn rank.
 */
#include "config/ArenaPVPConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "config/Constants.h"
#include "platform/base/Json.h"
#include "platform/base/Random.h"

namespace RemoteConfig {

// The ranges run without gaps from rank 1 to 50000, matching baseMaxRank; keep both in step, since
// a rank in a gap yields no range. Level pairs may run downwards, as in [19, 18], so readers must
// not assume the first is the smaller. matchReward and unlockedAt are 5 here, while the struct's
// own defaults are 10 and 4.
const char* const ArenaPVPConfig::kDefaultJson = R"({
  "baseMaxRank": 50000, "maxPlayTickets": 5, "rechargeCost": 50, "rechargesAmount": 3,
  "matchReward": 5, "unlockedAt": 5,
  "m_config": [
    {"rankRange": [1], "offlineHeroesLevelRange": [40], "gemReward": 620, "goldReward": 100000},
    {"rankRange": [2], "offlineHeroesLevelRange": [40], "gemReward": 520, "goldReward": 95000},
    {"rankRange": [3], "offlineHeroesLevelRange": [40], "gemReward": 490, "goldReward": 90200},
    {"rankRange": [4], "offlineHeroesLevelRange": [40], "gemReward": 460, "goldReward": 85700},
    {"rankRange": [5], "offlineHeroesLevelRange": [40], "gemReward": 430, "goldReward": 81500},
    {"rankRange": [6], "offlineHeroesLevelRange": [40], "gemReward": 400, "goldReward": 77300},
    {"rankRange": [7], "offlineHeroesLevelRange": [40], "gemReward": 375, "goldReward": 73500},
    {"rankRange": [8], "offlineHeroesLevelRange": [40], "gemReward": 350, "goldReward": 70000},
    {"rankRange": [9], "offlineHeroesLevelRange": [40], "gemReward": 325, "goldReward": 66300},
    {"rankRange": [10], "offlineHeroesLevelRange": [40], "gemReward": 300, "goldReward": 63000},
    {"rankRange": [11, 20], "offlineHeroesLevelRange": [39], "gemReward": 276, "goldReward": 53500},
    {"rankRange": [21, 30], "offlineHeroesLevelRange": [38], "gemReward": 254, "goldReward": 45500},
    {"rankRange": [31, 40], "offlineHeroesLevelRange": [37], "gemReward": 234, "goldReward": 38700},
    {"rankRange": [41, 50], "offlineHeroesLevelRange": [36], "gemReward": 215, "goldReward": 32900},
    {"rankRange": [51, 60], "offlineHeroesLevelRange": [35], "gemReward": 198, "goldReward": 28900},
    {"rankRange": [61, 70], "offlineHeroesLevelRange": [34], "gemReward": 186, "goldReward": 23800},
    {"rankRange": [71, 80], "offlineHeroesLevelRange": [33], "gemReward": 167, "goldReward": 20200},
    {"rankRange": [81, 90], "offlineHeroesLevelRange": [32], "gemReward": 154, "goldReward": 17200},
    {"rankRange": [91, 100], "offlineHeroesLevelRange": [31], "gemReward": 142, "goldReward": 14600},
    {"rankRange": [101, 200], "offlineHeroesLevelRange": [30], "gemReward": 130, "goldReward": 12400},
    {"rankRange": [201, 300], "offlineHeroesLevelRange": [29], "gemReward": 120, "goldReward": 10500},
    {"rankRange": [301, 400], "offlineHeroesLevelRange": [28], "gemReward": 110, "goldReward": 8900},
    {"rankRange": [401, 500], "offlineHeroesLevelRange": [27], "gemReward": 101, "goldReward": 7600},
    {"rankRange": [501, 600], "offlineHeroesLevelRange": [26], "gemReward": 93, "goldReward": 6470},
    {"rankRange": [601, 700], "offlineHeroesLevelRange": [25], "gemReward": 86, "goldReward": 5500},
    {"rankRange": [701, 800], "offlineHeroesLevelRange": [24], "gemReward": 79, "goldReward": 4600},
    {"rankRange": [801, 900], "offlineHeroesLevelRange": [23], "gemReward": 73, "goldReward": 3970},
    {"rankRange": [901, 1000], "offlineHeroesLevelRange": [22], "gemReward": 67, "goldReward": 3380},
    {"rankRange": [1001, 2000], "offlineHeroesLevelRange": [21], "gemReward": 62, "goldReward": 3380},
    {"rankRange": [2001, 3000], "offlineHeroesLevelRange": [20], "gemReward": 57, "goldReward": 2870},
    {"rankRange": [3001, 4000], "offlineHeroesLevelRange": [19, 18], "gemReward": 52, "goldReward": 2440},
    {"rankRange": [4001, 5000], "offlineHeroesLevelRange": [17, 16], "gemReward": 48, "goldReward": 2070},
    {"rankRange": [5001, 6000], "offlineHeroesLevelRange": [15, 14], "gemReward": 44, "goldReward": 1760},
    {"rankRange": [6001, 7000], "offlineHeroesLevelRange": [13, 12], "gemReward": 41, "goldReward": 1500},
    {"rankRange": [7001, 8000], "offlineHeroesLevelRange": [11, 10], "gemReward": 37, "goldReward": 1270},
    {"rankRange": [8001, 9000], "offlineHeroesLevelRange": [9, 8], "gemReward": 34, "goldReward": 1080},
    {"rankRange": [9001, 10000], "offlineHeroesLevelRange": [7, 6], "gemReward": 20, "goldReward": 360},
    {"rankRange": [10001, 20000], "offlineHeroesLevelRange": [5, 4], "gemReward": 13, "goldReward": 390},
    {"rankRange": [20001, 30000], "offlineHeroesLevelRange": [3], "gemReward": 10, "goldReward": 330},
    {"rankRange": [30001, 40000], "offlineHeroesLevelRange": [2], "gemReward": 8, "goldReward": 280},
    {"rankRange": [40001, 50000], "offlineHeroesLevelRange": [2], "gemReward": 5, "goldReward": 200}
  ]
})";

namespace {

using Engine::Json;

// Plain-record reading: an absent member keeps the record's value; a present one must fit.
bool ReadInt(const Json& object, const char* member, int& field, std::string& reason) {
  const auto it = object.find(member);
  if (it == object.end()) return true;
  // The value is compared as 64-bit before it is narrowed, so 3000000000 is rejected instead of
  // wrapping to a negative number. Strings and fractions are rejected too.
  if (!it->is_number_integer() || it->get<int64_t>() < std::numeric_limits<int>::min() ||
      it->get<int64_t>() > std::numeric_limits<int>::max()) {
    reason = std::string("member \"") + member + "\" is not a 32-bit integer";
    return false;
  }
  field = static_cast<int>(it->get<int64_t>());
  return true;
}

bool ReadIntArray(const Json& object, const char* member, std::vector<int>& field, std::string& reason) {
  const auto it = object.find(member);
  if (it == object.end()) return true;
  if (!it->is_array()) {
    reason = std::string("member \"") + member + "\" is not an array";
    return false;
  }
  // Collected in a local vector first, so a bad element leaves the field as it was and not half
  // filled.
  std::vector<int> values;
  for (const Json& element : *it) {
    if (!element.is_number_integer() || element.get<int64_t>() < std::numeric_limits<int>::min() ||
        element.get<int64_t>() > std::numeric_limits<int>::max()) {
      reason = std::string("member \"") + member + "\" holds a value that is not a 32-bit integer";
      return false;
    }
    values.push_back(static_cast<int>(element.get<int64_t>()));
  }
  field = std::move(values);
  return true;
}

bool ReadRange(const Json& object, ArenaPVPConfig::RankRangeConfig& range, std::string& reason) {
  if (!object.is_object()) {
    reason = "a rank range is not an object";
    return false;
  }
  // The chain stops at the first member that fails, so reason describes that one. The range may be
  // partly filled by then, and TryParse discards it.
  return ReadIntArray(object, "rankRange", range.rankRange, reason) &&
         ReadIntArray(object, "offlineHeroesLevelRange", range.offlineHeroesLevelRange, reason) &&
         ReadInt(object, "gemReward", range.gemReward, reason) &&
         ReadInt(object, "goldReward", range.goldReward, reason);
}

// A single value is shown as both ends: [5] gives "5-5", and an empty list gives "-".
std::string FirstToLast(const std::vector<int>& values) {
  if (values.empty()) return "-";
  return std::to_string(values.front()) + "-" + std::to_string(values.back());
}

}  // namespace

ArenaPVPConfig::RankRangeConfig ArenaPVPConfig::RankRangeConfig::Clone() const {
  RankRangeConfig copy = *this;
  // The drawn rank belongs to one returned copy, so a clone starts again from zero.
  copy.curRank = 0;
  return copy;
}

std::string ArenaPVPConfig::RankRangeConfig::ToString() const {
  return "Rank:" + FirstToLast(rankRange) + " Lvl:" + FirstToLast(offlineHeroesLevelRange);
}

bool ArenaPVPConfig::InRange(const std::vector<int>& range, int rank) {
  if (range.empty()) return false;
  // Both ends are inclusive and only the first and last elements count. [7] holds rank 7 alone,
  // [11, 20] holds 11 to 20, and a reversed pair holds nothing.
  return range.front() <= rank && rank <= range.back();
}

const ArenaPVPConfig::RankRangeConfig* ArenaPVPConfig::GetRange(int rank) const {
  // Where ranges overlap, the later one in the list wins. The pointer leads into m_config, so it
  // is valid only while this ladder lives and the vector is unchanged.
  for (auto it = m_config.rbegin(); it != m_config.rend(); ++it)
    if (InRange(it->rankRange, rank)) return &*it;
  return nullptr;
}

std::vector<ArenaPVPConfig::RankRangeConfig> ArenaPVPConfig::GetTeamRanges(int rank, int amount) const {
  // Starts with the player's own rank, so a draw that lands on it moves on to the next free
  // number.
  std::set<int> taken = {rank};
  std::vector<RankRangeConfig> result;
  for (int draw = 0; draw < amount; ++draw) {
    // The draw starts at 95 percent of the rank, rounded up: rank 1000 draws from 950 and rank 1
    // from 1.
    const int low = static_cast<int>(std::ceil(static_cast<float>(rank) * 0.95f));
    int r = Engine::Random::Range(low, rank);
    // The inner max keeps the upper bound at least 1, because std::clamp needs ordered bounds even
    // if baseMaxRank is zero or negative. The loop below then steps past taken ranks: for rank 1,
    // the first draw of 1 becomes 2 and the next becomes 3. It stops at baseMaxRank even when that
    // rank is taken, which guarantees that it ends.
    r = std::clamp(r, 1, std::max(1, baseMaxRank));
    while (taken.count(r) && r < baseMaxRank) ++r;
    const RankRangeConfig* range = GetRange(r);
    // A rank outside the ranges uses up its draw, so the result can hold fewer entries than
    // amount; it is empty for a ladder without ranges.
    if (!range) continue;
    // Cloned because GetRange returns a pointer into the ladder; setting curRank there would
    // change the shared configuration.
    RankRangeConfig copy = range->Clone();
    copy.curRank = r;
    result.push_back(std::move(copy));
    taken.insert(r);
  }
  return result;
}

bool ArenaPVPConfig::TryParse(std::string_view json, ArenaPVPConfig& out, std::string& reason) {
  const Json document = Engine::ParseJson(json, "arena ladder configuration");
  if (document.is_discarded()) {
    reason = "not valid JSON";
    return false;
  }
  if (!document.is_object()) {
    reason = "not a JSON object";
    return false;
  }
  // Begins with the struct's defaults, so a member absent from the text takes those and not the
  // values of kDefaultJson: without matchReward the result is 10, not 5.
  ArenaPVPConfig config;
  if (!ReadInt(document, "baseMaxRank", config.baseMaxRank, reason) ||
      !ReadInt(document, "maxPlayTickets", config.maxPlayTickets, reason) ||
      !ReadInt(document, "rechargeCost", config.rechargeCost, reason) ||
      !ReadInt(document, "rechargesAmount", config.rechargesAmount, reason) ||
      !ReadInt(document, "matchReward", config.matchReward, reason) ||
      !ReadInt(document, "unlockedAt", config.unlockedAt, reason))
    return false;
  // A missing m_config is accepted and gives a ladder with no ranges, for which GetRange returns
  // null for every rank.
  if (const auto it = document.find("m_config"); it != document.end()) {
    if (!it->is_array()) {
      reason = "member \"m_config\" is not an array";
      return false;
    }
    for (const Json& element : *it) {
      RankRangeConfig range;
      // One bad range rejects the whole ladder; entries are not skipped one by one.
      if (!ReadRange(element, range, reason)) return false;
      config.m_config.push_back(std::move(range));
    }
  }
  // The only write to out, so after a failure the caller's ladder is unchanged.
  out = std::move(config);
  return true;
}

const ArenaPVPConfig& ArenaPVPConfig::BuiltIn() {
  // Parsed once, on the first call, and then shared by reference. The result of TryParse is not
  // checked here, so kDefaultJson must stay readable when edited: a failed read would leave the
  // struct's defaults and no ranges.
  static const ArenaPVPConfig builtIn = [] {
    ArenaPVPConfig config;
    std::string reason;
    TryParse(kDefaultJson, config, reason);
    return config;
  }();
  return builtIn;
}

ArenaPVPConfig ArenaPVPConfig::Build(std::string_view json) {
  ArenaPVPConfig config;
  std::string reason;
  if (TryParse(json, config, reason)) return config;
  Constants::LogException(std::string(kRemoteKey) + ": " + reason + "; the built-in ladder is used");
  // Returns a copy, so the caller may change its ladder without touching the shared built-in one.
  return BuiltIn();
}

}  // namespace RemoteConfig
