/*
 * Builds the table of built-in remote texts, which serves twice: the loader registers it with the
 * remote service, and the lookups in Constants fall back to it when there is neither a live value
 * nor a stored copy. A key missing here is reported by the lookup as not found.
 */
#include "config/RemoteDefaults.h"

#include "config/ArenaPVPConfig.h"
#include "config/Constants.h"
#include "config/DailyRewardConfig.h"
#include "config/GlobalSpeedBuffConfig.h"
#include "config/GoldenChestConfig.h"
#include "config/LevelUnlockHeroConfig.h"
#include "core/DebugU.h"

namespace {

// Values are text even for numbers. A default read through GetRemoteLong has to parse as an
// integer, otherwise that lookup throws std::invalid_argument.
std::map<std::string, std::string> BuildDefaults() {
  // Debug mode changes two entries: the free chest config, and the skin rent price, which is "10"
  // instead of "0".
  const bool debug = Vantiry::DebugU::enabled();
  return {
      {"first_hero", "shade"},
      {"chestMaxAdSkipTimes", "4"},
      {"basicChestOpenSeconds", "14400"},
      {"freeChestConfig", debug ? "video|28800|1" : "normal|28800|0"},
      {"adMediation", "heyzap"},
      {"prematchAmountNew", "0"},
      {"winloseStreakTiers", "5|4|5|1|2"},
      {"heroUnlockPrice", "400"},
      {"unlockHeroCardAmount", "40"},
      {"rentSkinPrice", debug ? "10" : "0"},
      {"arenasUnlockTrophies", "0|60|250|500|1000|2000|4000"},
      {"arenaConfigs", "30|35|-20|-15|60"},
      {"defaultControlScheme", "joystick"},
      {"chestNoSkins", "1"},
      {"heroPrices", RemoteDefaults::kHeroPrices},
      {"heroCardsAmount", RemoteDefaults::kHeroCardsAmount},
      {"campainingConfig", "2,1,20"},
      {"rewardedVideoCard", "1|0|12"},
      {"rewardedVideoItem", "1|1|12"},
      {Constants::FeedbackConfig::kRemoteKey, Constants::FeedbackConfig::kDefaultText},
      {"useFreeWeek", "0"},
      {"dailyCardDeals", RemoteDefaults::kDailyCardDeals},
      {RemoteConfig::DailyRewardConfig::kRemoteKey, RemoteConfig::DailyRewardConfig::kDefaultRewards},
      {"dailyRewardsBack", ""},
      {RemoteConfig::DailyRewardConfig::kStarterRemoteKey,
       RemoteConfig::DailyRewardConfig::kDefaultRewardsStarter},
      {Constants::STAGES_REMOTE_CONFIG_ID, ""},
      {"stagesTest", ""},
      {"helpIndonesiaPopupConfigs", ""},
      {"globalSpeedBuffConfig", RemoteConfig::GlobalSpeedBuffConfig::kDefaultText},
      {"levelUnlockHeroConfig", RemoteConfig::LevelUnlockHeroConfig::kDefaultText},
      {"goldenChestConfig", RemoteConfig::GoldenChestConfig::kDefaultText},
      {"lootDropTableJson", ""},
      {RemoteConfig::ArenaPVPConfig::kRemoteKey, RemoteConfig::ArenaPVPConfig::kDefaultJson},
  };
}

}  // namespace

const std::map<std::string, std::string>& Constants::remoteDefaults() {
  // Built on the first call and kept for the whole run, so the debug choice is fixed at that
  // moment and returned references stay valid.
  static const std::map<std::string, std::string> defaults = BuildDefaults();
  return defaults;
}
