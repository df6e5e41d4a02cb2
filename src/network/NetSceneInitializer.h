#pragma once

#include <string>

#include "network/NetSceneObjects.h"
#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class GameObject;
class SceneLoadOperation;
class SpriteText;
}  // namespace Engine
class NetAIStats;
class NetNexus;

// The controller of a networked match scene, the networked twin of SceneInitializer: it names and
// loads the map scene of the device's role ("client" or "server"), wakes every unit once the map
// is in, keeps the scene-wide match-over flag, shows short feedback messages over the match,
// records the stage objectives at a won end and leaves the match. Heroes are the transport's and
// minions the spawn controller's; the clock starts when GameServer or GameClient starts the match.
class NetSceneInitializer : public Engine::Behaviour {
 public:
  static constexpr float kMessageSeconds = 3;
  static constexpr const char* kClientScene = "client";
  static constexpr const char* kServerScene = "server";
  static constexpr const char* kMenuScene = "MainMenu_03";
  static inline Engine::Ref<NetSceneInitializer> instance;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Each base registers itself: as the blue base on "BlueStructures", else as the red one.
  void SetNexus(NetNexus* nexus, int layer);
  // Upper case, opaque white unless a colour is given; it starts fading 3 s later (earlier hides
  // are not cancelled).
  void ShowMessage(std::string Message);
  void ShowMessage(const std::string& Message, Engine::Color MessageColor);
  void HideMessage() { HideMessage(false); }
  void HideMessage(bool HideImmediatly);
  void OnTimeOver() { matchOver = true; }
  void OnMatchOver() { matchOver = true; }

  // The end entries, for the units' graphs and the game server and client: a won end saves the
  // secondary objectives that hold; the bases' fall decides by the stage's primary objective.
  void OnMatchOver(bool Victorious);
  void OnSurvive();
  void OnDestroyNexus(int layer);
  void StartXPOrbPerSecond();
  void CleanScene();
  void QuitMatch();
  Engine::Routine LoadingLevel();

  bool bInstance = false;
  bool isClient = true;
  int TotalMinionsPerTeam = 12;
  bool matchOver = false;
  int blueSideLayer = -1;
  Engine::Ref<NetAIStats> aiStats;
  Engine::Ref<Engine::GameObject> CameraBuffer, hudCamera;
  Engine::Ref<NetNexus> blueNexus, redNexus;
  Engine::Ref<Engine::SpriteText> feedbackMessagesLabel;
  float messageAlpha = 0;
  bool hideMessage = false;
  Engine::Color messageColor = Engine::Color::white();
  int KillingSpree = 0;
  bool dominance = false, specificHero = false, intactNexus = false, intactTower = false, intactAllTowers = false;
  float totalHeroesLevel = 0;
  float lastTimeSaved = 0;

 private:
  void UpdateScene();
  void SaveSecondaryObjectives();
  void SaveMainObjective();
  void LeaveForMenu(const std::string& reason);

  std::shared_ptr<Engine::SceneLoadOperation> loading_;
  NetSceneObjects sceneObjects_{"NetSceneInitializer"};
};
