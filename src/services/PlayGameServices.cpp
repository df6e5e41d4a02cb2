/*
 * Forwards each call to GameServices and keeps no state of its own. Where the wrapper takes a
 * completion callback that the caller has not supplied, an empty one is passed, so those outcomes
 * are not reported back.
 */
#include "services/PlayGameServices.h"

#include "core/GameServices.h"

using Vantiry::Game::GameServices;

bool PlayGameServices::isSignedIn() { return GameServices::signedIn(); }
// The second argument is the silent flag: false here, true in attemptSilentAuthentication.
void PlayGameServices::authenticate() { GameServices::SignIn({}, false); }
void PlayGameServices::attemptSilentAuthentication() { GameServices::SignIn({}, true); }
void PlayGameServices::authenticate(std::function<void(bool)> callback, bool silent) {
  GameServices::SignIn(std::move(callback), silent);
}
void PlayGameServices::signOut() { GameServices::SignOut(); }
void PlayGameServices::showAchievements() { GameServices::AchievementShow(); }
void PlayGameServices::showLeaderboards() { GameServices::LeaderboardShow(); }
void PlayGameServices::unlockAchievement(const std::string& achievementId) {
  GameServices::AchievementUnlock(achievementId, {});
}
void PlayGameServices::submitScore(const std::string& boardId, int64_t score) {
  GameServices::LeaderboardPostScore(boardId, score, {});
}
// The value's sign is the caller's business; the service only counts up.
void PlayGameServices::incrementEvent(const std::string& eventId, int value) {
  // A negative value wraps round, -1 becoming 4294967295, so callers must pass zero or more.
  GameServices::EventIncrement(eventId, static_cast<uint32_t>(value));
}
