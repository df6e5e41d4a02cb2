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

// The library's entry point to a platform's game services. No such service is connected here:
// the player is never signed in, sign-in attempts are logged and not answered, and achievement,
// leaderboard and event calls do nothing. The calls are the contract a connection would keep.
class GameServices {
 public:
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

 private:
  static void SetPicture(std::shared_ptr<Engine::Texture> picture);
};

}  // namespace Vantiry::Game
