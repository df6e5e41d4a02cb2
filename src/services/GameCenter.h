#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "services/GameCenterAchievementData.h"

namespace Engine {
class GameObject;
class SpriteText;
class Transform;
}  // namespace Engine

// Achievement progress against the player's save, the achievement and leaderboard screens, and
// scores. One lives across scenes: the first placed in a scene, or one made on first use.
class GameCenter : public Vantiry::Singleton<GameCenter> {
 public:
  static constexpr float kBannerDrop = 40.0f;
  static constexpr float kBannerSeconds = 0.3f;
  static constexpr float kBannerHoldSeconds = 2.0f;

  // Never null: without a GameCenter in the scenes one is made, "_GameCenter", kept across scenes.
  static GameCenter* instance();

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;

  // A completed achievement (profile integer 1 under its save key) is never reported again; an
  // incomplete one keeps the record of its first report, with that report's target.
  void CheckAchievement(const GameCenterAchievementData& data);
  void GetAchievements();
  void GetLeaderBoards();
  void SendScore(const std::string& id, int64_t score);
  bool isPlayerAuthenticated() const;

  void ShowPopUp(const std::string& title);
  void DismissPopUp();
  void Error(const std::string& error);

  // Retired entry points, kept for scene data that names them.
  void StartGameCenter() {}
  void AuthenticateUser(std::function<void(bool)>) {}
  void InviteFriends() {}
  void StartMatch() {}
  void GoToMatch() {}
  void ConnectSilentlyToTheServer() {}

  std::string userName;
  std::string userID;
  std::map<std::string, GameCenterAchievementData> achievDataDict;
  bool isAvailable = false;
  bool isAuthenticated = false;
  Engine::Ref<Engine::Transform> achievementPopUp;
  Engine::Ref<Engine::SpriteText> achievTitle;
  Engine::Ref<Engine::GameObject> popUpManager;
  float originalY = 0;
  bool popupShowing = false;

 private:
  void SendAchievement(const GameCenterAchievementData& data);
  void LogAvailability(const std::string& what) const;
  void OpenScreen(void (*show)());
  Engine::Routine MoveBanner(float toY, float delaySeconds, bool dismissAfter);
};
