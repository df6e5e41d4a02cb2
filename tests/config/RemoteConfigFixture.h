/*
 * Gives the remote-configuration tests a controlled service, a file to serve values from and ways
 * to read back the outcome. SetUp installs a service without a source, so a test runs on built-in
 * values until it calls ActivateRemote or installs a source of its own. The service and the
 * Constants fields are process-wide state that the tests write directly, so the order of calls
 * within a test matters. Reports reads the errors sent as events, and Snapshot flattens the fields
 * so that two runs can be compared.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "config/Constants.h"
#include "platform/engine/ProcessResets.h"
#include "platform/remoteconfig/JsonRemoteConfigService.h"

// A fresh store and event log (ConfigFixture) and a remote-configuration service without a source.
class RemoteConfigFixture : public ConfigFixture {
 protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    Engine::RemoteConfigService::SetInstance(
        std::make_unique<Engine::JsonRemoteConfigService>(Engine::RemoteConfigSource{}));
  }

  void TearDown() override {
    // Tests that wrote no file pass here too: remove returns false for a missing path instead of
    // throwing.
    std::filesystem::remove(RemoteFile());
    ConfigFixture::TearDown();
  }

  // The running suite and test name the file, so different tests in parallel processes do not
  // share one. current_test_info is null outside a running test, so call this from SetUp, the body
  // or TearDown.
  std::filesystem::path RemoteFile() const {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           (std::string("brightmarch-remote-") + test->test_suite_name() + "-" + test->name() + ".json");
  }

  // Serves the JSON from a local file and activates it, as a run with a reachable service does.
  void ActivateRemote(const std::string& json) {
    // The temporary stream is flushed and closed at the end of this statement, before the service
    // is pointed at the file.
    std::ofstream(RemoteFile()) << json;
    Engine::RemoteConfigService::UseLocalFile(RemoteFile().string());
    auto& service = Engine::RemoteConfigService::instance();
    service.SetDefaultsAsync(Constants::remoteDefaults());
    // A failed ASSERT leaves only this helper: remoteFetched keeps its value and the calling test
    // goes on.
    ASSERT_TRUE(service.FetchAsync(Constants::kRemoteCacheExpiration)->isCompletedSuccessfully());
    ASSERT_TRUE(service.ActivateAsync()->isCompletedSuccessfully());
    // Set by hand because this helper does not go through LoadRemoteConfig. Tests clear it again
    // to make the lookups act as in an offline run.
    Constants::remoteFetched = true;
  }

  // Events gather over the whole test, so expected counts build up: one failed lookup gives 1, the
  // next gives 2.
  std::vector<std::string> Reports() const {
    std::vector<std::string> errors;
    for (const auto& event : EventsNamed("v3LoadRemoteConfigException"))
      errors.push_back(event["params"]["error"].get<std::string>());
    return errors;
  }

  // The remote-keyed fields as text, to compare two applications.
  static std::string Snapshot() {
    std::ostringstream out;
    out << int(Constants::VIDEO_SKIP_AMOUNT_LIMIT) << Constants::CHEST_NO_SKINS
        << int(Constants::FREECHEST_TYPE) << Constants::FREE_CHEST_SPAN << Constants::FREECHEST_CONFIRM_VIDEO
        << Constants::FREECHEST_BASE_GOLD.value_or(-1) << Constants::ADMEDIATION_TYPE
        << Constants::PREMATCH_AMOUNT << Constants::HERO_PRICE_CRYSTAL << Constants::HERO_UNLOCK_CARD_AMOUNT
        << Constants::ARENA_UNLOCK_DIFF << Constants::ARENA_TROPHIES_WIN_MIN
        << Constants::ARENA_TROPHIES_WIN_MAX << Constants::ARENA_TROPHIES_LOSE_MIN
        << Constants::ARENA_TROPHIES_LOSE_MAX << Constants::USE_FREEWEEK
        << Constants::BASIC_CHEST_OPEN_SECONDS << Constants::PRESTREAK << Constants::WIN_STREAK_TIER_1
        << Constants::WIN_STREAK_TIER_2 << Constants::LOSE_STREAK_TIER_1 << Constants::LOSE_STREAK_TIER_2
        << Constants::RENT_SKIN_PRICE_RATIO << Constants::DEFAULT_JOYSTICK_CONTROL
        << int(Constants::GAME_MODES) << Constants::SELECTABLE_STAGES << Constants::ARENA_UNLOCK_IN_STAGE
        << "|";
    for (const auto& [arena, trophies] : Constants::ARENA_UNLOCK_TROPHIES)
      out << int(arena) << ":" << trophies << ",";
    for (const auto& [hero, prices] : Constants::heroPrices) out << hero << prices.ToString() << ",";
    for (const auto& day : Constants::heroDailyCardsDeal)
      for (const auto& deal : day) out << int(deal.autoID) << "/" << deal.amount << "/" << deal.price << ",";
    // The word none keeps an absent table apart from an empty one.
    out << Constants::dropTableDataJson.value_or("none") << "|";
    if (Constants::feedbackConfig)
      out << Constants::feedbackConfig->cardReward << Constants::feedbackConfig->gemReward;
    if (Constants::rewardedVideoCard)
      out << Constants::rewardedVideoCard->amount << Constants::rewardedVideoCard->skipTime;
    if (Constants::rewardedVideoItem) out << Constants::rewardedVideoItem->intervalMinute;
    if (Constants::dailyRewardConfig) out << Constants::dailyRewardConfig->ToString();
    out << Constants::helpIndonesiaConfig.has_value();
    // Just the number of ranges and the match reward enter the text, so a change inside one range
    // does not show.
    if (Constants::arenaPVPConfig)
      out << Constants::arenaPVPConfig->m_config.size() << Constants::arenaPVPConfig->matchReward;
    if (Constants::globalSpeedBuffConfig) out << Constants::globalSpeedBuffConfig->value();
    if (Constants::levelUnlockHeroConfig) out << Constants::levelUnlockHeroConfig->value.size();
    if (Constants::goldenChestConfig) out << Constants::goldenChestConfig->discountedPrice();
    return out.str();
  }

  // The constants and data assets as the next start of the process has them, before any
  // configuration applies.
  static void RestoreCompiledDefaults() {
    Engine::ProcessResets::instance().Run("Config.Constants");
    Engine::ProcessResets::instance().Run("Core.GameData");
  }
};
