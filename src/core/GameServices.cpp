#include "core/GameServices.h"

#include "core/ActionExtensions.h"
#include "platform/base/Log.h"

namespace Vantiry::Game {
namespace {

struct ServiceState {
  bool initialized = false;
  Type type = Type::NONE;
  std::shared_ptr<Engine::Texture> picture;
  std::string pictureUrl;
  Event<> onPictureChanged;
  Event<bool> onSignedInOut;
};

ServiceState& state() {
  static ServiceState services;
  return services;
}

}  // namespace

Type GameServices::type() { return state().type; }
std::optional<std::string> GameServices::name() { return std::nullopt; }
std::optional<std::string> GameServices::id() { return std::nullopt; }
bool GameServices::signedIn() { return false; }
std::shared_ptr<Engine::Texture> GameServices::picture() { return nullptr; }
std::string GameServices::pictureURL() { return ""; }
Event<>& GameServices::onPictureChanged() { return state().onPictureChanged; }
Event<bool>& GameServices::onSignedInOut() { return state().onSignedInOut; }

void GameServices::SetPicture(std::shared_ptr<Engine::Texture> picture) {
  state().picture = std::move(picture);
  ActionExtensions::Fire(state().onPictureChanged);
}

void GameServices::Init() { state(); }

void GameServices::SignIn(std::function<void(bool)>, bool) {
  Engine::Debug::LogError(std::string("[Playgameservices] Signin init?") + (state().initialized ? "True" : "False"));
}

void GameServices::SignOut() { ActionExtensions::Fire(state().onSignedInOut, false); }

void GameServices::AchievementShow() {}
void GameServices::AchievementUnlock(const std::string&, std::function<void(bool)>) {}
void GameServices::AchievementIncrement(const std::string&, int, std::function<void(bool)>) {}
void GameServices::AchievementReport(const std::string&, float, std::function<void(bool)>) {}
void GameServices::AchevementReveal(const std::string&) {}
void GameServices::LeaderboardShow() {}
void GameServices::LeaderboardShow(const std::string&) {}
void GameServices::LeaderboardPostScore(const std::string&, int64_t, std::function<void(bool)>) {}
void GameServices::LeaderboardWeekTopScores(const std::string&, int, ScoresCallback) {}
void GameServices::EventIncrement(const std::string&, uint32_t) {}

}  // namespace Vantiry::Game
