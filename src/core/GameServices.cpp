/*
 * Answers sign-in, achievement, leaderboard and event calls from one in-process state object and
 * the preference store. Sign-in checks go through started(), which reads the stored flag on first
 * use. The calls that record something test signedIn() and a non-empty key, write the preference,
 * save at once and, where they take a callback, answer it before returning. Increments and reports
 * of achievements end in AchievementUnlock, and scores are compared with LeaderboardBest before
 * they are written.
 */
#include "core/GameServices.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/ActionExtensions.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace Vantiry::Game {
namespace {

constexpr const char* kLogContext = "GameServices";
constexpr const char* kLocalPlayerName = "Local player";
constexpr const char* kLocalPlayerId = "local";

struct ServiceState {
  bool initialized = false;
  bool signedIn = false;
  Type type = Type::NONE;
  std::shared_ptr<Engine::Texture> picture;
  std::string pictureUrl;
  Event<> onPictureChanged;
  Event<bool> onSignedInOut;
  GameServices::Screens screens;
};

ServiceState& state() {
  // Built on first use and kept until the program ends, so the event references handed out below
  // stay valid, also across Reset.
  static ServiceState services;
  return services;
}

// The sign-in of the last run holds until the player signs out.
ServiceState& started() {
  ServiceState& services = state();
  if (!services.initialized) {
    services.initialized = true;
    // A missing key reads as 1 and starts the player signed in; a stored 0 starts them signed out.
    // The store is not asked again until Reset clears the flag.
    services.signedIn = Engine::PlayerPrefs::GetInt(GameServices::kAttemptSilentKey, 1) != 0;
  }
  return services;
}

void Answer(const std::function<void(bool)>& callback, bool value) {
  // Callbacks are optional; calling an empty std::function would throw.
  if (callback) callback(value);
}

// The whole text must be one int64_t: "-5" gives -5, while "", "12a", " 12", "+5" and a number out
// of range give nullopt.
std::optional<int64_t> ParseScore(const std::string& text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

Type GameServices::type() { return state().type; }

std::optional<std::string> GameServices::name() {
  return signedIn() ? std::optional<std::string>(kLocalPlayerName) : std::nullopt;
}

std::optional<std::string> GameServices::id() {
  return signedIn() ? std::optional<std::string>(kLocalPlayerId) : std::nullopt;
}

// Uses started() rather than state(), so a query made before Init still sees the stored sign-in.
bool GameServices::signedIn() { return started().signedIn; }
std::shared_ptr<Engine::Texture> GameServices::picture() { return state().picture; }
std::string GameServices::pictureURL() { return state().pictureUrl; }
Event<>& GameServices::onPictureChanged() { return state().onPictureChanged; }
Event<bool>& GameServices::onSignedInOut() { return state().onSignedInOut; }

void GameServices::SetPicture(std::shared_ptr<Engine::Texture> picture) {
  // Stored before the event fires, so a listener that calls picture() gets the new one.
  state().picture = std::move(picture);
  ActionExtensions::Fire(state().onPictureChanged);
}

void GameServices::Init() { started(); }

void GameServices::SignIn(std::function<void(bool)> callback, bool silent) {
  ServiceState& services = started();
  // A silent attempt only restores a sign-in the player did not take back.
  if (silent && !services.signedIn) {
    Answer(callback, false);
    return;
  }
  // Taken before the flag is set: signing in twice answers true both times but fires the event
  // once.
  const bool changed = !services.signedIn;
  services.signedIn = true;
  Engine::Debug::Log("signed in as " + std::string(kLocalPlayerName), kLogContext);
  // Listeners run before the callback, and both already see signedIn() as true.
  if (changed) ActionExtensions::Fire(services.onSignedInOut, true);
  Answer(callback, true);
}

void GameServices::SignOut() {
  // Initialises first; otherwise a later started() would read the store and could overwrite this
  // false.
  started().signedIn = false;
  Engine::Debug::Log("signed out", kLogContext);
  ActionExtensions::Fire(state().onSignedInOut, false);
}

void GameServices::AchievementShow() {
  if (state().screens.showAchievements) {
    state().screens.showAchievements();
  } else {
    Engine::Debug::Log("achievements screen (nothing draws it)", kLogContext);
  }
}

void GameServices::AchievementUnlock(const std::string& key, std::function<void(bool)> callback) {
  if (!signedIn() || key.empty()) {
    Answer(callback, false);
    return;
  }
  // Unlocking again still answers true, but skips the write and the log line.
  if (!AchievementUnlocked(key)) {
    Engine::PlayerPrefs::SetInt(kAchievementPrefix + key, 1);
    Engine::PlayerPrefs::Save();
    Engine::Debug::Log("achievement unlocked: " + key, kLogContext);
  }
  Answer(callback, true);
}

// The local service keeps no partial progress: a step or a report of 100 % unlocks.
void GameServices::AchievementIncrement(const std::string& key, int steps, std::function<void(bool)> callback) {
  // The size of a positive count makes no difference: 1 and 50 both unlock, while 0 and -3 answer
  // false.
  if (steps <= 0) {
    Answer(callback, false);
    return;
  }
  AchievementUnlock(key, std::move(callback));
}

void GameServices::AchievementReport(const std::string& key, float percent, std::function<void(bool)> callback) {
  // 99.9 stores nothing and just answers whether the player is signed in; 100 goes on to the
  // unlock.
  if (percent < 100.0f) {
    Answer(callback, signedIn());
    return;
  }
  AchievementUnlock(key, std::move(callback));
}

void GameServices::AchevementReveal(const std::string&) {}

void GameServices::LeaderboardShow() { LeaderboardShow(""); }

void GameServices::LeaderboardShow(const std::string& key) {
  if (state().screens.showLeaderboards) {
    state().screens.showLeaderboards(key);
  } else {
    Engine::Debug::Log("leaderboards screen (nothing draws it)", kLogContext);
  }
}

void GameServices::LeaderboardPostScore(const std::string& key, int64_t value, std::function<void(bool)> callback) {
  if (!signedIn() || key.empty()) {
    Answer(callback, false);
    return;
  }
  const std::optional<int64_t> best = LeaderboardBest(key);
  // With 500 stored, 400 and 500 change nothing yet answer true, and 501 replaces it. A first
  // score is stored even when it is 0 or negative, and an unreadable stored value counts as none,
  // so the next post overwrites it.
  if (!best || value > *best) {
    // Kept as text so that the full int64_t range survives.
    Engine::PlayerPrefs::SetString(kLeaderboardPrefix + key, std::to_string(value));
    Engine::PlayerPrefs::Save();
    Engine::Debug::Log("best score of " + key + ": " + std::to_string(value), kLogContext);
  }
  Answer(callback, true);
}

void GameServices::LeaderboardWeekTopScores(const std::string& leaderboard, int scoresCount, ScoresCallback callback) {
  if (!callback) return;
  // Without a stored score the own entry still has rank 1 and value 0, but the top list stays
  // empty. With a best of 700 and scoresCount 10, both hold 700. The callback gets references to
  // locals, so it must copy what it wants to keep.
  LeaderboardScore own{kLocalPlayerName, LeaderboardBest(leaderboard).value_or(0), 1};
  std::vector<LeaderboardScore> top;
  if (scoresCount > 0 && LeaderboardBest(leaderboard)) top.push_back(own);
  callback(own, top);
}

void GameServices::EventIncrement(const std::string& key, uint32_t steps) {
  if (!signedIn() || key.empty() || steps == 0) return;
  // Summed in 64 bits and then capped to int: 2147483640 plus 10 is stored as 2147483647 instead
  // of wrapping.
  const int64_t count = EventCount(key) + steps;
  Engine::PlayerPrefs::SetInt(kEventPrefix + key,
                              static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max())));
  Engine::PlayerPrefs::Save();
}

bool GameServices::AchievementUnlocked(const std::string& key) {
  return Engine::PlayerPrefs::GetInt(kAchievementPrefix + key) == 1;
}

std::optional<int64_t> GameServices::LeaderboardBest(const std::string& key) {
  const std::string stored = Engine::PlayerPrefs::GetString(kLeaderboardPrefix + key);
  if (stored.empty()) return std::nullopt;
  const std::optional<int64_t> value = ParseScore(stored);
  if (!value) Engine::Debug::LogWarning("the stored best score of " + key + " is not a number: " + stored, kLogContext);
  return value;
}

int64_t GameServices::EventCount(const std::string& key) { return Engine::PlayerPrefs::GetInt(kEventPrefix + key); }

// Replaces both handlers together; one left empty in the argument falls back to the log line.
void GameServices::SetScreens(Screens screens) { state().screens = std::move(screens); }

void GameServices::Reset() {
  ServiceState& services = state();
  services.initialized = false;
  services.signedIn = false;
  // The events are emptied in place, which also drops listeners of earlier users. The picture, its
  // URL, the type and the stored preferences are left as they are.
  services.onSignedInOut.Clear();
  services.onPictureChanged.Clear();
  services.screens = {};
}

}  // namespace Vantiry::Game
