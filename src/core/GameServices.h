#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"

namespace Engine {
class Texture;
}

namespace Vantiry::Game {

enum class Type { NONE = 0, GPGS = 1, GAMECENTER = 2 };

// The library's entry point to a platform's game services. The desktop's service is local: one
// player, signed in from the first use unless they signed out last time ("PP_attemptSilent" 0),
// whose unlocked achievements, best scores and event counts live in the preference store under
// kAchievementPrefix, kLeaderboardPrefix and kEventPrefix followed by the id. Calls while
// signed out answer false and store nothing.
class GameServices {
 public:
  static constexpr const char* kAchievementPrefix = "gameServices_achievement_";
  static constexpr const char* kLeaderboardPrefix = "gameServices_leaderboard_";
  static constexpr const char* kEventPrefix = "gameServices_event_";
  static constexpr const char* kAttemptSilentKey = "PP_attemptSilent";

  struct LeaderboardScore {
    std::string playerName;
    int64_t value = 0;
    int rank = 0;
  };
  using ScoresCallback = std::function<void(const LeaderboardScore& own, const std::vector<LeaderboardScore>& top)>;

  static Type type();
  static std::optional<std::string> name();
  static std::optional<std::string> id();
  static bool signedIn();
  static std::shared_ptr<Engine::Texture> picture();
  static std::string pictureURL();
  static Event<>& onPictureChanged();
  static Event<bool>& onSignedInOut();

  static void Init();
  static void SignIn(std::function<void(bool)> callback, bool silent);
  static void SignOut();
  static void AchievementShow();
  static void AchievementUnlock(const std::string& key, std::function<void(bool)> callback);
  static void AchievementIncrement(const std::string& key, int steps, std::function<void(bool)> callback);
  static void AchievementReport(const std::string& key, float percent, std::function<void(bool)> callback);
  static void AchevementReveal(const std::string& key);
  static void LeaderboardShow();
  static void LeaderboardShow(const std::string& key);
  static void LeaderboardPostScore(const std::string& key, int64_t value, std::function<void(bool)> callback);
  static void LeaderboardWeekTopScores(const std::string& leaderboard, int scoresCount, ScoresCallback callback);
  static void EventIncrement(const std::string& key, uint32_t steps);

  // What the store holds for an id: unlocked, the best score (none posted: nullopt), the count.
  static bool AchievementUnlocked(const std::string& key);
  static std::optional<int64_t> LeaderboardBest(const std::string& key);
  static int64_t EventCount(const std::string& key);

  // Who draws the achievement and leaderboard screens; without it they are written to the log.
  struct Screens {
    std::function<void()> showAchievements;
    std::function<void(const std::string& leaderboard)> showLeaderboards;  // empty: all of them
  };
  static void SetScreens(Screens screens);

  // Forgets the sign-in state and the screens, so the next use reads the store again (fixtures).
  static void Reset();

 private:
  static void SetPicture(std::shared_ptr<Engine::Texture> picture);
};

}  // namespace Vantiry::Game
