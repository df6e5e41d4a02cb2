#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RemoteConfig {

// The daily-reward plan: starter weeks shown once, then regular weeks in a cycle.
struct DailyRewardConfig {
  enum class DailyRewardType {
    Currency = 0,
    HeroCard = 1,
    Hero = 2,
    SkinCard = 3,
    Skin = 4,
    Item = 5,
    Chest = 6,
    GoldChest = 7
  };

  // Currency: param 0 gold, 1 crystals. A param or amount of -1 means "random".
  struct Reward {
    DailyRewardType type = DailyRewardType::Currency;
    int param = 0;
    int amount = 0;
    std::string ToString() const;
    bool operator==(const Reward&) const = default;
  };

  struct RewardList {
    std::vector<Reward> rewards;  // one week, day 1 first
    const Reward& operator[](size_t day) const { return rewards[day]; }
    size_t Length() const { return rewards.size(); }
    std::string ToString() const;
  };

  static constexpr const char* kRemoteKey = "dailyRewards";
  static constexpr const char* kStarterRemoteKey = "dailyRewardsStarter";
  static constexpr const char* kDefaultRewards =
      "1,1|||gold,300|heroCard,-1,5|cristal,30|item,-1,12|heroCard,-1,5|item,-1,6|goldchest";
  static constexpr const char* kDefaultRewardsStarter =
      "gold,100|cristal,10|heroCard,9,5|item,-1,4|goldchest|crystal,10|goldchest||"
      "gold,100|cristal,5|goldchest|heroCard,-1,5|item,-1,8|crystal,5|heroCard,7,10||"
      "gold,200|cristal,7|heroCard,-1,5|item,-1,8|heroCard,-1,5|item,-1,6|heroCard,6,10||"
      "gold,300|heroCard,-1,5|cristal,7|item,-1,12|heroCard,-1,5|item,-1,6|goldchest";
  static constexpr size_t kMaxEntries = 255;

  bool persistent = false;
  uint8_t showAfter = 0;
  std::vector<RewardList> rewardsStarter;
  std::vector<RewardList> rewards;

  // A starter week for 0 <= week < starter weeks, else a regular week in a cycle; null when none.
  const RewardList* GetReward(int week) const;
  std::string ToString() const;

  // Empty when the text is absent or not a plan ("header|||weeks", weeks split by "||").
  static std::optional<DailyRewardConfig> Build(std::string_view remote, std::string_view rewardsStarter);

 private:
  static RewardList BuildReward(std::string_view rewardsString);
  static std::vector<RewardList> BuildWeeks(std::string_view weeks, const char* key);
};

}  // namespace RemoteConfig
