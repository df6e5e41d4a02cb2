#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/DailyRewardConfig.h"
#include "core/DateTime.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class GameObject;
class UIGrid;
class UILabel;
}  // namespace Engine

class ChestUI;
class Profile;
class NGDailyRewardItem;

// The daily-reward popup: the week in progress, one card per day, the claim of today's day once a
// calendar day on the trusted clock. The week's plan and its random picks are frozen in the store
// until the week ends or restarts. One claim is one commit: the date, the progress and the grant.
class NGDailyRewardPopup : public Engine::Behaviour {
 public:
  using Config = RemoteConfig::DailyRewardConfig;
  using Reward = Config::Reward;
  using Type = Config::DailyRewardType;

  static constexpr const char* PP_DAYPROGRESS_KEY = "dailyRewardProgress";
  static constexpr const char* PP_WEEKPROGRESS_KEY = "dailyRewardWeekProgress";
  static constexpr const char* PP_LASTDATE_KEY = "dailyRewardLastDate";
  static constexpr const char* PP_CACHEDREWARDS_KEY = "dailyRewardCached";
  static constexpr const char* PP_CACHEDRANDOMIDS_KEY = "dailyCachedRandomIds";
  // A claimed gold-chest day not opened yet (profile key).
  static constexpr const char* kOwedChestKey = "dailyRewardOwedChest";
  static constexpr uint8_t kGoldChestId = 4;

  // ---- the plan and the progress, without the popup on screen
  static bool isValid();
  static const Config* cachedConfigs();
  static void SetCachedConfigs(const std::optional<Config>& value);
  static int weekProgress();
  static void SetWeekProgress(int value);
  static uint8_t dayProgress();
  static void SetDayProgress(uint8_t value);
  static bool ValidateRewards();
  static std::array<int, 2> GetHeroSkinIdsFromParam(int param);
  static std::optional<uint8_t> getCachedId(uint8_t index);
  static void setCachedId(uint8_t index, std::optional<uint8_t> id);
  // Days from the last claim's date to today; none when no date is stored or it is unreadable.
  static std::optional<int> DaysSinceLastClaim();
  static bool ReadyToClaim();
  static Vantiry::TimeSpan RemainingTimeForNext();
  static void FlushProgress();
  // The week's day count of the plan in use; 0 without one.
  static uint8_t WeekLength();
  // The chest a claim left owed opens, in its own commit, on the chest screen.
  static void OpenOwedChest(ChestUI& screen);
  static void ClearStatics() { m_cachedConfigs.reset(); }
  // The claim of today's day in one commit (the date, the progress, the grant); the follow-up to
  // show after its animation, or nothing.
  static std::function<void()> CommitClaim(bool forcedOpen);

  void Reflect(Engine::Reflector& reflector) override;
  void OnEnable() override;
  void FixedUpdate() override;

  bool isReadyToClaim() { return ReadyToClaim(); }
  Vantiry::TimeSpan remainingTimeForNext() { return RemainingTimeForNext(); }
  bool forcedOpen = false;
  uint8_t curTempItemIcon = 1;

  void Claim();
  void Refresh();
  const std::vector<Engine::Ref<NGDailyRewardItem>>& rewards() const { return m_rewards; }

  Engine::Ref<Engine::UIGrid> m_grid;
  std::vector<Engine::Ref<Engine::GameObject>> m_buttons;  // 0 claim, 1 while waiting
  Engine::Ref<Engine::GameObject> m_fx;
  std::string m_clip;
  Engine::Ref<Engine::UILabel> m_timerLabel;
  Engine::Ref<NGDailyRewardItem> m_bigReward;
  Engine::Ref<NGDailyRewardItem> m_rewardTemplate;
  std::string m_itemAtlas;

 private:
  static Vantiry::DateTime Today();
  static Reward PickedReward(uint8_t day, const Reward& reward, bool bigCard);
  static void WeekRoll();
  // The claim's commit; the follow-up shown after the animation.
  static std::function<void()> Grant(Profile& profile, const Reward& reward, uint8_t day, bool forcedOpen);

  static Engine::Routine ClaimRoutine(Engine::Ref<NGDailyRewardPopup> self);
  void UpdateCountdown(bool ready);
  void PointTempItemIcon(uint8_t itemId);

  static inline std::optional<Config> m_cachedConfigs;
  std::vector<Engine::Ref<NGDailyRewardItem>> m_rewards;
  float m_updateDelay = 0;
  bool claiming_ = false;
};
