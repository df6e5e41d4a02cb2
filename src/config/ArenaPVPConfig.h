#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace RemoteConfig {

// The offline arena ladder: tickets, rewards and the opponents' levels per rank range.
struct ArenaPVPConfig {
  struct RankRangeConfig {
    std::vector<int> rankRange;                // [rank] or [first, last]
    std::vector<int> offlineHeroesLevelRange;  // [level] or [first, last]
    int gemReward = 0;
    int goldReward = 0;
    int curRank = 0;  // set on the copies GetTeamRanges returns; not stored

    RankRangeConfig Clone() const;  // curRank is not copied
    std::string ToString() const;
  };

  static constexpr const char* kRemoteKey = "arenaPVPConfigJson";
  static const char* const kDefaultJson;  // the built-in ladder, 41 ranges

  int baseMaxRank = 50000;
  int maxPlayTickets = 5;
  int rechargeCost = 50;
  int rechargesAmount = 3;
  int matchReward = 10;
  int unlockedAt = 4;
  std::vector<RankRangeConfig> m_config;

  const std::vector<RankRangeConfig>& rankRangeConfig() const { return m_config; }
  // The range holding the rank, searching from the last range to the first; null when none.
  const RankRangeConfig* GetRange(int rank) const;
  // Up to `amount` ranges for opponents just above the rank, each with curRank set.
  std::vector<RankRangeConfig> GetTeamRanges(int rank, int amount) const;

  // Reads the JSON of a ladder. A text that is not a valid ladder is reported with the key and
  // the reason, and the built-in ladder is returned instead.
  static ArenaPVPConfig Build(std::string_view json);
  static const ArenaPVPConfig& BuiltIn();
  // The strict reader behind Build: false (with the reason) when the text is not a valid ladder.
  static bool TryParse(std::string_view json, ArenaPVPConfig& out, std::string& reason);

 private:
  static bool InRange(const std::vector<int>& range, int rank);
};

}  // namespace RemoteConfig
