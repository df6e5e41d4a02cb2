/*
 * Reads each remote key, turns its text or number into typed values and stores them in the static
 * fields of Constants, which the rest of the program reads. Constants::ApplyConfigs is the entry
 * point: it blocks nested runs with a flag, runs the list in ApplyAllSteps, saves PlayerPrefs and
 * then calls the caller's callback. The small helpers at the top split and parse text, while the
 * Apply functions decide what a missing or malformed value does, and that differs from key to key:
 * some keep the current field, others write a fixed fallback. Some steps also send the chosen
 * value to analytics.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "config/Constants.h"
#include "config/HeroesCardsAmount.h"
#include "config/Profile.h"
#include "config/RemoteTableSteps.h"
#include "config/SaveKey.h"
#include "config/TextParse.h"
#include "core/DebugU.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/AnalyticsController.h"

// The application of the remote configuration: every key read through the lookups and written
// into Constants in a fixed order of steps. Each step catches its own errors, reports them and
// keeps its fallback, so one broken key never stops the others.

namespace {

using Engine::PlayerPrefs;
using Vantiry::DebugU;

constexpr const char* kSplitFailed = "Split failed or has no values";
constexpr const char* kParseFailed = "Parse failed";
constexpr const char* kFirstPrematchAmountKey = "firstPrematchAmount";

void Report(const std::string& message) { Constants::LogException(message); }

// Catches std::exception only, and does not roll back: fields a step assigned before throwing keep
// their new values.
void RunStep(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Constants::LogException(error);
  }
}

// The parts of a key's text split at the separator; empty (and reported) for no text.
std::vector<std::string> SplitKey(const std::string& key, const char* separator) {
  // A missing key and an empty text are treated alike, so callers see an empty vector in both
  // cases and their loops simply do not run.
  const auto text = Constants::GetRemoteString(key);
  if (!text || text->empty()) {
    Report(kSplitFailed);
    return {};
  }
  return TextParse::Split(*text, separator);
}

// Sets the field from the part when it parses; otherwise reports and leaves it.
void ParseInto(const std::string& part, int& field) {
  // The field's value before the call is the fallback, so callers preload a default or pass a live
  // field that should survive a bad part.
  if (const auto value = TextParse::ParseInt(part))
    field = *value;
  else
    Report(kParseFailed);
}

// Without a Profile instance the value is read straight from PlayerPrefs, under the key with the
// profile prefix in front.
int ProfileInt(const std::string& key) {
  if (const Profile* profile = Profile::instance()) return profile->RestoreInt(key);
  return PlayerPrefs::GetInt(Profile::pName + key);
}

// Keeps the low 32 bits and reads them as signed, so large values wrap instead of saturating:
// 4294967297 gives 1 and 4294967295 gives -1.
int LowBits(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

// Matches exactly, so the word must arrive trimmed and in lower case, as ApplyFreeChest prepares
// it. An unknown word gives Normal without a report.
Constants::FREE_CHEST_TYPE FreeChestType(const std::string& word) {
  if (word == "video") return Constants::FREE_CHEST_TYPE::Video;
  if (word == "videoinitial") return Constants::FREE_CHEST_TYPE::VideoInitial;
  if (word == "videotoopen") return Constants::FREE_CHEST_TYPE::VideoToOpen;
  return Constants::FREE_CHEST_TYPE::Normal;
}

// The text is type|span|confirm|gold, with the later parts optional. For example "Video|3600|1|50"
// gives Video, a span of 3600, confirmation on and a base gold of 50, while "video" alone uses
// span 28800, turns confirmation off and leaves the gold as it was.
void ApplyFreeChest() {
  const std::string text = TextParse::ToLower(Constants::GetRemoteString("freeChestConfig").value_or(""));
  Constants::SetStep("freeChestConfigSplit");
  if (text.empty()) {
    Report(kSplitFailed);
    return;
  }
  const auto parts = TextParse::Split(text, "|");
  const std::string word = TextParse::Trim(parts[0]);
  Constants::FREECHEST_TYPE = FreeChestType(word);
  // Analytics receives the word as configured, not the enum, so an unrecognised word is still
  // reported literally while the type in use is Normal.
  AnalyticsController::SetProperty("freeChest", word);
  AnalyticsController::SendFreeVideoType(word);

  // These locals are the defaults for parts that are absent or do not parse. The gold part has no
  // such default and keeps the current constant instead.
  int span = 28800;
  int confirm = 0;
  if (parts.size() >= 2) ParseInto(parts[1], span);
  if (parts.size() >= 3) ParseInto(parts[2], confirm);
  if (parts.size() >= 4) {
    if (const auto gold = TextParse::ParseInt(parts[3]))
      Constants::FREECHEST_BASE_GOLD = *gold;
    else
      Report(kParseFailed);
  }
  // Only 1 turns the confirmation on; the analytics calls below still send the raw number, so a 2
  // is sent as 2 but counts as off.
  Constants::FREECHEST_CONFIRM_VIDEO = confirm == 1;
  // In other versions the span is parsed, and reported if malformed, but FREE_CHEST_SPAN keeps its
  // value.
  if (Constants::VERSION == Constants::VERSIONS::FREEMIUM) Constants::FREE_CHEST_SPAN = span;
  AnalyticsController::SetProperty("freeChestTutorialConfirm", std::to_string(confirm));
  AnalyticsController::SendFreeChestTutorialConfirmation(confirm);

  Constants::ADMEDIATION_TYPE = "ironsource";
  AnalyticsController::SetProperty("adMediation", "ironsource");
}

// A player who reached the stored threshold keeps it, whatever the remote value says later.
void ApplyPrematchAmount() {
  // The stored amount comes from an earlier run of this function. With 4 stored, a prematchCount
  // of 4 or more keeps 4 and skips the remote value; a count of 3 falls through, and the remote
  // value replaces the stored one.
  if (PlayerPrefs::HasKey(kFirstPrematchAmountKey)) {
    const int stored = PlayerPrefs::GetInt(kFirstPrematchAmountKey);
    if (ProfileInt("prematchCount") >= stored) {
      Constants::PREMATCH_AMOUNT = stored;
      return;
    }
  }
  const int remote = LowBits(Constants::GetRemoteLong("prematchAmountNew"));
  // The amount is the remote value plus one, with negatives raised to zero first: 3 gives 4, 0
  // gives 1 and -5 gives 1. The largest int is passed through unchanged because adding one would
  // overflow.
  Constants::PREMATCH_AMOUNT = remote == std::numeric_limits<int>::max() ? remote : std::max(remote, 0) + 1;
  PlayerPrefs::SetInt(kFirstPrematchAmountKey, Constants::PREMATCH_AMOUNT);
}

void ApplyHeroUnlockCards() {
  // The remote amount needs both the saved flag equal to 1 and a version other than PREMIUM;
  // otherwise the amount is 20 and the remote key is not read.
  const bool useRemote = PlayerPrefs::GetInt(SaveKey::GAMEFLOW_HERO_UNLOCK_CARD_AMOUNT_CONFIG) == 1 &&
                         Constants::VERSION != Constants::VERSIONS::PREMIUM;
  const int amount = useRemote ? LowBits(Constants::GetRemoteLong("unlockHeroCardAmount")) : 20;
  Constants::HERO_UNLOCK_CARD_AMOUNT = amount;
  // Sends the amount in use, so analytics shows 20 when the remote value was not applied.
  AnalyticsController::SendHeroUnlockAmount(amount);
  AnalyticsController::SetProperty("unlockHeroCardAmount", std::to_string(amount));
}

void ApplyArenaUnlockTrophies() {
  const auto parts = SplitKey("arenasUnlockTrophies", "|");
  // Arena ids are signed 8-bit; parts past id 127 have no arena.
  for (size_t i = 0; i < parts.size() && i < 127; ++i) {
    // Position decides the arena: part 0 belongs to id 1. A malformed part still uses up its
    // position, so "0|300|x|900" sets ids 1, 2 and 4 to 0, 300 and 900, and leaves the entry of id
    // 3 alone.
    if (const auto trophies = TextParse::ParseUShort(parts[i]))
      Constants::ARENA_UNLOCK_TROPHIES[static_cast<int8_t>(i + 1)] = *trophies;
    else
      Report(kParseFailed);
  }
}

void ApplyArenaTrophies() {
  const auto parts = SplitKey("arenaConfigs", "|");
  // The array order is the order of the parts in the text, so reordering it would change the
  // meaning of the remote value. A shorter text sets only the leading fields, and surplus parts
  // are ignored.
  int* const fields[] = {&Constants::ARENA_TROPHIES_WIN_MIN, &Constants::ARENA_TROPHIES_WIN_MAX,
                         &Constants::ARENA_TROPHIES_LOSE_MIN, &Constants::ARENA_TROPHIES_LOSE_MAX,
                         &Constants::ARENA_UNLOCK_DIFF};
  for (size_t i = 0; i < parts.size() && i < std::size(fields); ++i) ParseInto(parts[i], *fields[i]);
}

void ApplyBasicChestSeconds() {
  const auto seconds = TextParse::ParseInt(Constants::GetRemoteString("basicChestOpenSeconds").value_or(""));
  // Unlike the steps built on ParseInto, a failed parse overwrites the field with 14400 instead of
  // keeping the current value.
  Constants::BASIC_CHEST_OPEN_SECONDS = seconds.value_or(14400);
  if (!seconds) Report(kParseFailed);
}

void ApplyStreakTiers() {
  const auto parts = TextParse::Split(Constants::GetRemoteString("winloseStreakTiers").value_or(""), "|");
  struct Tier {
    int* field;
    int fallback;
  };
  // Each part that is present writes its field, using the paired fallback when it does not parse;
  // fields past the last part are untouched. "6|x|7" sets PRESTREAK to 6, WIN_STREAK_TIER_1 to its
  // fallback 4 with a report, and WIN_STREAK_TIER_2 to 7.
  const Tier tiers[] = {{&Constants::PRESTREAK, 5},
                        {&Constants::WIN_STREAK_TIER_1, 4},
                        {&Constants::WIN_STREAK_TIER_2, 5},
                        {&Constants::LOSE_STREAK_TIER_1, 1},
                        {&Constants::LOSE_STREAK_TIER_2, 2}};
  for (size_t i = 0; i < parts.size() && i < std::size(tiers); ++i) {
    const auto value = TextParse::ParseInt(parts[i]);
    *tiers[i].field = value.value_or(tiers[i].fallback);
    if (!value) Report(kParseFailed);
  }
}

void ApplyRentSkinPrice() {
  const auto ratio = TextParse::ParseFloat(Constants::GetRemoteString("rentSkinPrice").value_or(""));
  // A text that does not parse sets the ratio to zero, so an earlier ratio does not survive a bad
  // value.
  Constants::RENT_SKIN_PRICE_RATIO = ratio.value_or(0.0f);
  if (!ratio) Report(kParseFailed);
}

void ApplyGameModes() {
  const auto parts = SplitKey("campainingConfig", ",");
  if (parts.empty()) return;
  const auto mode = TextParse::ParseInt(parts[0]);
  // A first part that is not a number leaves the game modes as they are, without a report.
  if (!mode) return;
  // Shared by modes 1 and 2. SELECTABLE_STAGES changes only when a second part exists and parses,
  // and only 1 makes it true.
  const auto readSelectable = [&parts] {
    if (parts.size() < 2) return;
    if (const auto selectable = TextParse::ParseInt(parts[1]))
      Constants::SELECTABLE_STAGES = *selectable == 1;
  };
  using Mode = Constants::GameModes;
  // Mode 1 puts CAMPAINING in place of ARENA, mode 2 adds CAMPAINING and leaves ARENA as it is,
  // and other numbers remove CAMPAINING. "2,1,7" therefore adds the mode, makes stages selectable
  // and sets ARENA_UNLOCK_IN_STAGE to 7.
  if (*mode == 1) {
    Constants::RemoveGameMode(Mode::ARENA);
    Constants::AddGameMode(Mode::CAMPAINING);
    readSelectable();
  } else if (*mode == 2) {
    Constants::AddGameMode(Mode::CAMPAINING);
    readSelectable();
    if (parts.size() >= 3)
      if (const auto stage = TextParse::ParseInt(parts[2])) Constants::ARENA_UNLOCK_IN_STAGE = *stage;
  } else {
    Constants::RemoveGameMode(Mode::CAMPAINING);
  }
}

// amount|interval minutes|skip time over the defaults given; no text keeps the old record.
template <typename Record>
void ApplyRewardedVideo(const std::string& key, Record defaults, std::optional<Record>& slot) {
  const auto parts = SplitKey(key, "|");
  if (parts.empty()) return;
  // The pointers lead into the by-value copy of the defaults, so the slot is replaced in one
  // assignment after all parts are read. "3|x|24" stores amount 3, the default interval (with a
  // report) and skip time 24.
  int* const fields[] = {&defaults.amount, &defaults.intervalMinute, &defaults.skipTime};
  for (size_t i = 0; i < parts.size() && i < std::size(fields); ++i) ParseInto(parts[i], *fields[i]);
  slot = defaults;
}

// Runs inside ApplyDailyRewards and again as a later step of its own, so it must stay free of side
// effects beyond logging.
void LogDailyRewards() {
  if (!DebugU::enabled()) return;
  DebugU::Log(Constants::dailyRewardConfig ? Constants::dailyRewardConfig->ToString() : "DailyRewardsNull");
}

void ApplyDailyRewards() {
  Constants::dailyRewardConfig = RemoteConfig::DailyRewardConfig::Build(
      Constants::GetRemoteString(RemoteConfig::DailyRewardConfig::kRemoteKey).value_or(""),
      Constants::GetRemoteString(RemoteConfig::DailyRewardConfig::kStarterRemoteKey).value_or(""));
  LogDailyRewards();
}

// A ladder that does not read falls back to the built-in one, with a report.
void ApplyArenaLadder() {
  using RemoteConfig::ArenaPVPConfig;
  const std::string text = Constants::GetRemoteString(ArenaPVPConfig::kRemoteKey).value_or("");
  ArenaPVPConfig ladder;
  std::string reason;
  // TryParse writes its output only on success, so after a failure the same ladder object is still
  // fresh for the second attempt.
  if (ArenaPVPConfig::TryParse(text, ladder, reason)) {
    Constants::arenaPVPConfig = std::move(ladder);
  } else {
    const auto& defaults = Constants::remoteDefaults();
    const auto builtIn = defaults.find(ArenaPVPConfig::kRemoteKey);
    // Kept apart from reason so that the report names what was wrong with the remote text, not
    // with the default one.
    std::string builtInReason;
    if (builtIn != defaults.end() && !builtIn->second.empty() &&
        ArenaPVPConfig::TryParse(builtIn->second, ladder, builtInReason))
      Constants::arenaPVPConfig = std::move(ladder);
    Report(std::string(ArenaPVPConfig::kRemoteKey) + ": " + reason + "; the built-in ladder is used");
  }
  // Tests for a ladder from this or an earlier run. The HasGameMode check keeps repeated runs from
  // adding the mode again.
  if (Constants::arenaPVPConfig && !Constants::HasGameMode(Constants::GameModes::ARENA_PVP))
    Constants::AddGameMode(Constants::GameModes::ARENA_PVP);
}

// A table that does not read keeps the one in use.
void ApplyHeroCardsAmount() {
  const std::string json = Constants::GetRemoteString("heroCardsAmount").value_or("");
  std::string error;
  if (!HeroesCardsAmount::Registered().FromJson(json, error)) Report("heroCardsAmount: " + error);
}

void ApplyAllSteps() {
  using namespace RemoteConfig;
  RunStep([] {
    // The cast keeps the low eight bits, so a remote 260 becomes 4.
    Constants::VIDEO_SKIP_AMOUNT_LIMIT =
        static_cast<uint8_t>(Constants::GetRemoteLong("chestMaxAdSkipTimes"));
  });
  RunStep([] { Constants::CHEST_NO_SKINS = Constants::GetRemoteLong("chestNoSkins") == 1; });
  RunStep(ApplyFreeChest);
  RunStep(ApplyPrematchAmount);
  RunStep([] { Constants::HERO_PRICE_CRYSTAL = LowBits(Constants::GetRemoteLong("heroUnlockPrice")); });
  RunStep(ApplyHeroUnlockCards);
  RunStep(ApplyArenaUnlockTrophies);
  RunStep(ApplyArenaTrophies);
  RunStep([] { Constants::USE_FREEWEEK = Constants::GetRemoteLong("useFreeWeek") == 1; });
  RunStep(RemoteTableSteps::ApplyHeroPrices);
  RunStep(RemoteTableSteps::ApplyDailyCardDeals);
  RunStep(ApplyHeroCardsAmount);
  // Stored as raw text; this step does not parse or check it.
  RunStep([] { Constants::dropTableDataJson = Constants::GetRemoteString("lootDropTableJson"); });
  RunStep(ApplyBasicChestSeconds);
  RunStep(ApplyStreakTiers);
  RunStep(ApplyRentSkinPrice);
  RunStep([] {
    // The comparison is exact and case-sensitive; a missing key compares unequal and gives false.
    Constants::DEFAULT_JOYSTICK_CONTROL = Constants::GetRemoteString("defaultControlScheme") == "joystick";
  });
  RunStep(ApplyGameModes);
  RunStep([] {
    Constants::feedbackConfig = Constants::FeedbackConfig::Build(
        Constants::GetRemoteString(Constants::FeedbackConfig::kRemoteKey).value_or(""));
  });
  RunStep([] {
    ApplyRewardedVideo("rewardedVideoCard", Constants::RewardedVideoCard{1, 0, 12},
                       Constants::rewardedVideoCard);
  });
  RunStep([] {
    ApplyRewardedVideo("rewardedVideoItem", Constants::RewardedVideoItem{1, 1, 12},
                       Constants::rewardedVideoItem);
  });
  RunStep(ApplyDailyRewards);
  RunStep([] {
    Constants::helpIndonesiaConfig =
        HelpIndonesiaConfig::Build(Constants::GetRemoteString(HelpIndonesiaConfig::kRemoteKey).value_or(""));
  });
  RunStep(ApplyArenaLadder);
  RunStep(LogDailyRewards);
  RunStep([] {
    Constants::globalSpeedBuffConfig = GlobalSpeedBuffConfig::Build(
        Constants::GetRemoteString(GlobalSpeedBuffConfig::kRemoteKey).value_or(""));
  });
  RunStep([] {
    Constants::levelUnlockHeroConfig = LevelUnlockHeroConfig::Build(
        Constants::GetRemoteString(LevelUnlockHeroConfig::kRemoteKey).value_or(""));
  });
  RunStep([] {
    // A text that does not read is reported by the builder and keeps the previous record.
    if (auto golden =
            GoldenChestConfig::Build(Constants::GetRemoteString(GoldenChestConfig::kRemoteKey).value_or("")))
      Constants::goldenChestConfig = *golden;
  });
}

}  // namespace

void Constants::ApplyConfigs(std::function<void()> onLoaded) {
  // A call made while a run is in progress returns without invoking its own onLoaded.
  if (applyingConfigs) return;
  applyingConfigs = true;
  if (DebugU::enabled()) DebugU::Log("[RemoteConfig] applying configs");
  // A second net for exceptions that escape RunStep, such as one thrown while a step's error is
  // being logged.
  try {
    ApplyAllSteps();
  } catch (const std::exception& error) {
    LogException(std::string("Main catch: e?") + error.what());
  }
  if (DebugU::enabled()) DebugU::Log("[RemoteConfig] Configs applied");
  // Saved before the callback, so the stored prematch amount is written even if the callback
  // throws.
  PlayerPrefs::Save();
  // Cleared after the callback, so that a call from it returns at once, even if it throws.
  struct ClearWhenDone {
    ~ClearWhenDone() { applyingConfigs = false; }
  } clearWhenDone;
  if (onLoaded) onLoaded();
}
