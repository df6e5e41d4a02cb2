#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/DailyRewardConfig.h"

// The daily-reward plan as it is frozen in the store: {"persistent", "showAfter", "rewardsStarter":
// [{"rewards": [{"type", "param", "amount"}]}], "rewards": [...]}.
struct DailyRewardPlanJson {
  static std::string ToJson(const RemoteConfig::DailyRewardConfig& plan);
  // Empty, with the reason logged under `source`, when the text is not such a plan.
  static std::optional<RemoteConfig::DailyRewardConfig> FromJson(std::string_view text, std::string_view source);
};
