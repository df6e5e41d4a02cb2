/*
 * Gives game code a static interface to sign-in, achievements, leaderboards and event counts,
 * without including the wrapper's own header.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The game's calls into the in-house game-services wrapper, one forward each.
class PlayGameServices {
 public:
  static bool isSignedIn();
  static void authenticate();
  static void attemptSilentAuthentication();
  // The one sign-in form that reports its result; the two without arguments pass no callback.
  static void authenticate(std::function<void(bool)> callback, bool silent);
  static void signOut();
  static void showAchievements();
  static void showLeaderboards();
  static void unlockAchievement(const std::string& achievementId);
  static void submitScore(const std::string& boardId, int64_t score);
  static void incrementEvent(const std::string& eventId, int value);
};
