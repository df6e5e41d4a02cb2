#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class SpriteText;
class Transform;
class UITexture;
}  // namespace Engine

// The loading overlay of "LoadingSceneMultiplayer": it lists the players of both teams with their
// heroes, loads the networked match scene and lives on across that load until the match starts
// (NetAIStats.OnStartMatch has the loading manager destroy it). The sound is muted meanwhile.
class KeepOnSceneMultiplayer : public Engine::Behaviour {
 public:
  static constexpr float kAdjustSeconds = 0.05f;
  static inline Engine::Ref<KeepOnSceneMultiplayer> instance;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void OnDestroy() override;

  void BringIn(const std::string& scene);
  void Adjust();
  void Dismiss();
  void MoveAway() { Dismiss(); }
  void HideItems();
  void ShowLoading();

  std::string sceneName;
  bool bInstance = false;
  Engine::Ref<Engine::GameObject> charactersIconsParent;
  Engine::Ref<Engine::Transform> teamsGroup, pivot1, pivot2, pivot3;
  int bluePlayersIndex = 0, redPlayersIndex = 0;
  std::vector<Engine::Ref<Engine::GameObject>> bluePlayers, redPlayers;
  std::vector<Engine::Ref<Engine::SpriteText>> bluePlayersName, redPlayersName, blueHeroes, redHeroes;
  std::vector<Engine::Ref<Engine::UITexture>> blueIcons, redIcons;
  // The game went to the background while the overlay was up; never cleared.
  bool GameBackgrounded = false;

 private:
  void ListPlayers();
  void SendChoiceAnalytics();

  int pauseListener_ = -1;
};
