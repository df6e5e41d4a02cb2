/*
 * Writes a daily-reward plan as JSON text and reads it back. ToJson passes both week lists through
 * Weeks, and FromJson passes them through ReadWeeks, which expects the same keys, so a key renamed
 * on one side must be renamed on the other. Reading is all or nothing: a misshapen entry anywhere
 * rejects the whole plan.
 */
#include "economy/DailyRewardPlanJson.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace {

using Plan = RemoteConfig::DailyRewardConfig;

Engine::Json Weeks(const std::vector<Plan::RewardList>& weeks) {
  Engine::Json list = Engine::Json::array();
  for (const Plan::RewardList& week : weeks) {
    Engine::Json days = Engine::Json::array();
    for (const Plan::Reward& day : week.rewards)
      days.push_back({{"type", static_cast<int>(day.type)}, {"param", day.param}, {"amount", day.amount}});
    list.push_back({{"rewards", days}});
  }
  return list;
}

// Weeks read before a bad one stay in the output list, so on false the caller must drop it, as
// FromJson does with its local plan.
bool ReadWeeks(const Engine::Json& json, std::vector<Plan::RewardList>& weeks) {
  if (!json.is_array()) return false;
  for (const Engine::Json& week : json) {
    if (!week.is_object() || !week.contains("rewards") || !week["rewards"].is_array()) return false;
    Plan::RewardList list;
    for (const Engine::Json& day : week["rewards"]) {
      if (!day.is_object() || !day.value("type", Engine::Json()).is_number_integer()) return false;
      const int type = day["type"].get<int>();
      // GoldChest is the highest type accepted; a type added after it is refused until this bound
      // moves.
      if (type < 0 || type > static_cast<int>(Plan::DailyRewardType::GoldChest)) return false;
      // A missing param or amount counts as 0, whereas a missing type rejects the plan.
      const Engine::Json param = day.value("param", Engine::Json(0)), amount = day.value("amount", Engine::Json(0));
      if (!param.is_number_integer() || !amount.is_number_integer()) return false;
      list.rewards.push_back({static_cast<Plan::DailyRewardType>(type), param.get<int>(), amount.get<int>()});
    }
    weeks.push_back(std::move(list));
  }
  return true;
}

}  // namespace

std::string DailyRewardPlanJson::ToJson(const Plan& plan) {
  const Engine::Json json = {{"persistent", plan.persistent},
                             {"showAfter", plan.showAfter},
                             {"rewardsStarter", Weeks(plan.rewardsStarter)},
                             {"rewards", Weeks(plan.rewards)}};
  return json.dump();
}

std::optional<Plan> DailyRewardPlanJson::FromJson(std::string_view text, std::string_view source) {
  const Engine::Json json = Engine::ParseJson(text, source);
  Plan plan;
  // The order matters: value() needs an object, and the direct showAfter lookup needs the key
  // proved present. The limit of 255 protects the later cast to one byte, where 300 would become
  // 44.
  const bool shaped = !json.is_discarded() && json.is_object() && json.value("persistent", Engine::Json()).is_boolean() &&
                      json.value("showAfter", Engine::Json()).is_number_unsigned() && json["showAfter"].get<unsigned>() <= 255 &&
                      ReadWeeks(json.value("rewardsStarter", Engine::Json()), plan.rewardsStarter) &&
                      ReadWeeks(json.value("rewards", Engine::Json()), plan.rewards);
  if (!shaped) {
    Engine::Debug::LogWarning("[DailyRewardPlanJson] " + std::string(source) + ": not a daily-reward plan; it is taken afresh");
    return std::nullopt;
  }
  plan.persistent = json["persistent"].get<bool>();
  plan.showAfter = static_cast<uint8_t>(json["showAfter"].get<unsigned>());
  return plan;
}
