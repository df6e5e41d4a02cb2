// AnalyticsController: the typed senders, one event each (the funnel's are in AnalyticsFirstFlow).

#include "platform/base/Application.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"
#include "services/PlayEvents.h"
#include "services/ServicesHooks.h"

namespace {

using Parameters = AnalyticsController::Parameters;

const char* CurrencyName(bool gold) { return gold ? "gold" : "crystal"; }
// Capitalised text for the event that carries a flag as a string; changing the case would change
// the reported values.
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The platform has two values here: whatever is not mobile reports as "LinuxPlayer".
void AnalyticsController::SendNewUser() {
  SendBoth("v3newUser", {{"platform", Engine::Application::isMobilePlatform() ? "Android" : "LinuxPlayer"},
                         {"bundleID", kBundleId},
                         {"marketPlace", Android_getMarketPlace()}});
}

void AnalyticsController::SendDefaultHero(const std::string& heroName) {
  SendBoth("v3tutorialHero", {{"name", heroName}});
}

void AnalyticsController::SendVersionUpdate() {
  const ServicesConfig& config = ServicesHooks::config();
  SendVersionUpdate(config.savedVersion(), config.currentVersion());
}

// The early return skips the store as well as the event, so an update noticed while the back-end
// is unavailable leaves kNewVersionKey untouched. An empty savedVersion means there is no earlier
// version to report, and equal versions mean no update.
void AnalyticsController::SendVersionUpdate(const std::string& savedVersion, const std::string& currentVersion) {
  if (!FirebaseController::isAvailable() || savedVersion.empty() || savedVersion == currentVersion) return;
  SendBoth("v3newVersion", {{"curVersion", currentVersion}, {"oldVersion", savedVersion}});
  Engine::PlayerPrefs::SetString(kNewVersionKey, currentVersion);
  Engine::PlayerPrefs::Save();
}

void AnalyticsController::SendUsedChestAdSkip(int remaining, const std::string& chest) {
  SendBoth("v3usedChestAdSkip", {{"remaining", int64_t{remaining}}, {"chest", chest}});
}

void AnalyticsController::SendHeroPlayed(const std::string& heroName) { SendBoth("v3heroUse", {{"name", heroName}}); }

// The two kinds of unlock send different events. A crystal unlock takes its price from the
// configuration at the time of the call, and when the cards system is off or the price is not
// above 0 it sends nothing; it does not fall back to "v3heroUnlocked".
void AnalyticsController::SendHeroUnlocked(const std::string& heroName, bool byCrystal) {
  if (!byCrystal) return SendBoth("v3heroUnlocked", {{"name", heroName}});
  const int price = ServicesHooks::config().heroPriceCrystal();
  if (!ServicesHooks::config().cardsSystem() || price <= 0) return;
  SendBoth("v3heroUnlockedByCrystal", {{"name", heroName}, {"price", int64_t{price}}});
}

// Week and day are part of the event name, unpadded and without parameters: week 1, day 3 gives
// "v3dailyRewardClaimed_week1_day3". Each pair is therefore an event of its own.
void AnalyticsController::SendDailyRewardClaimed(int week, int day) {
  SendBoth("v3dailyRewardClaimed_week" + std::to_string(week) + "_day" + std::to_string(day), {});
}

void AnalyticsController::SendArenaPVPOffline(int plays) {
  SendBoth("v3pvpOfflineStart", {{"plays", "v3plays " + std::to_string(plays)}});
}

// Reports the first kArenaProgressionEvents results of each arena, numbered by a counter kept in
// PlayerPrefs under a key of that arena. With id 3 and 4 already sent, a victory stores 5 under
// "analyticsArena03Progression" and sends "arena03_match05_victory". Every status uses up a
// number, a quit included.
void AnalyticsController::SendArenaProgression(int8_t id, LevelFinishStatus status) {
  const std::string key = "analyticsArena" + TwoDigits(id) + "Progression";
  const int sent = Engine::PlayerPrefs::GetInt(key);
  if (sent >= kArenaProgressionEvents) return;
  // The new count is saved before the event goes out, so a run stopped between the two skips a
  // number and does not send the same one twice.
  Engine::PlayerPrefs::SetInt(key, sent + 1);
  Engine::PlayerPrefs::Save();
  SendBoth("arena" + TwoDigits(id) + "_match" + TwoDigits(sent + 1) + "_" + StatusName(status), {});
}

void AnalyticsController::SendCampainingProgression(int8_t id, LevelFinishStatus status) {
  // Negative ids would put a signed number in the event name, so they are dropped. Id 7 with a
  // defeat gives "campaining_stage07_defeat".
  if (id < 0) return;
  SendBoth("campaining_stage" + TwoDigits(id) + "_" + StatusName(status), {});
}

// Each gain is counted twice, in the PlayEvents counter of its currency and as an analytics event;
// CurrencySink does the same for spending. Both must get the same amount, or the two totals drift
// apart.
void AnalyticsController::CurrencySource(bool gold, int amount) {
  PlayEvents::IncrementEvent(gold ? PlayEvents::eventGoldSource() : PlayEvents::eventCrystalSource(), amount);
  SendBoth(eventEarnVirtualCurrency, {{paramVirtualCurrencyName, CurrencyName(gold)}, {paramValue, int64_t{amount}}});
}

void AnalyticsController::CurrencySink(bool gold, int amount, const std::string& itemName) {
  PlayEvents::IncrementEvent(gold ? PlayEvents::eventGoldSink() : PlayEvents::eventCrystalSink(), amount);
  Parameters parameters;
  // An unnamed purchase leaves the item parameter out instead of sending an empty text.
  if (!itemName.empty()) parameters.emplace_back(paramItemName, itemName);
  parameters.emplace_back(paramVirtualCurrencyName, CurrencyName(gold));
  parameters.emplace_back(paramValue, int64_t{amount});
  SendBoth(eventSpendVirtualCurrency, parameters);
}

void AnalyticsController::SendFreeChestByVideo() { SendBoth("v3watchVideoForFreeChest", {}); }

void AnalyticsController::SendFreeVideoType(const std::string& type) { SendBoth("v3freeChestType", {{"type", type}}); }

void AnalyticsController::SendHeroUnlockAmount(int value) {
  SendBoth("v3heroUnlockAmount", {{"amount", int64_t{value}}});
}

void AnalyticsController::SendFreeChestTutorialConfirmation(int value) {
  SendBoth("v3freeChestTutorialConfirmation", {{"value", int64_t{value}}});
}

// Fills in the addresses from the configuration; the overload below takes them as an argument and
// does not read the configuration itself.
void AnalyticsController::SendLoadConfigExceptions(const std::string& error) {
  SendLoadConfigExceptions(error, ServicesHooks::config().ipAddresses());
}

void AnalyticsController::SendLoadConfigExceptions(const std::string& error,
                                                   const std::vector<std::string>& ipAddresses) {
  SendBoth("v3LoadRemoteConfigException", {{"error", error},
                                           {"lang", SystemLanguageName()},
                                           {"version", Engine::Application::version()},
                                           {"ip", ToStringFull(ipAddresses)},
                                           {"hardware", HardwareDescription()}});
}

// Campaign levels send one short event whatever the status, and bySource and the badges are
// ignored. Arena results branch further: level -2 goes to the funnel, a quit sends a short event,
// a start sends nothing, and a victory or defeat sends the full set. The test for -2 comes after
// the campaign return, so a campaign level -2 would be sent as "v3level -02".
void AnalyticsController::SendLevelFinished(bool isArena, int level, LevelFinishStatus status, bool bySource,
                                            int playerBadges, int enemyBadges) {
  const std::string levelText = "v3level " + TwoDigits(level);
  if (!isArena) return SendBoth("v3levelFinished", {{"level", levelText}, {"status", StatusName(status)}});
  if (level == -2) return SendPrematchFinished(status);
  // Read from the stored play count and not passed in, so the number depends on whether the caller
  // has already updated kPlayTimesKey.
  const int64_t matchNumber = Engine::PlayerPrefs::GetInt(kPlayTimesKey);
  if (status == LevelFinishStatus::quit) {
    return SendBoth("v3arenaFinished", {{"level", levelText}, {"status", StatusName(status)}, {"matchNumber", matchNumber}});
  }
  if (status == LevelFinishStatus::start) return;
  // The engine half carries bySource as a boolean, the backend as text.
  SendFireBaseEvent("v3arenaFinished", {{"level", levelText},
                                        {"status", StatusName(status)},
                                        {"bySource", TrueFalse(bySource)},
                                        {"playerBadges", BadgeBucket(playerBadges)},
                                        {"enemyBadges", BadgeBucket(enemyBadges)},
                                        {"matchNumber", matchNumber}});
  // Keep this list in step with the one above: the two halves are built separately because their
  // value types differ. Here matchNumber is narrowed to 32 bits, there it stays at 64.
  SendUnityEvent("v3arenaFinished", {{"level", levelText},
                                     {"status", StatusName(status)},
                                     {"bySource", bySource},
                                     {"playerBadges", BadgeBucket(playerBadges)},
                                     {"enemyBadges", BadgeBucket(enemyBadges)},
                                     {"matchNumber", static_cast<int32_t>(matchNumber)}});
}

// The switch has no default, so a compiler with the usual warnings can point out a status added to
// the enum but not named here. The return after it serves values outside the enum.
const char* AnalyticsController::StatusName(LevelFinishStatus status) {
  switch (status) {
    case LevelFinishStatus::victory: return "victory";
    case LevelFinishStatus::defeat: return "defeat";
    case LevelFinishStatus::quit: return "quit";
    case LevelFinishStatus::start: return "start";
  }
  return "start";
}

// The tests run upwards and each relies on the ones before it: 3 gives "1-3", 4 gives "4-6" and 10
// gives "10+". Zero and negative counts share "0".
std::string AnalyticsController::BadgeBucket(int badges) {
  if (badges < 1) return "0";
  if (badges <= 3) return "1-3";
  if (badges <= 6) return "4-6";
  if (badges <= 9) return "7-9";
  return "10+";
}
