#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

class SceneTransitionEffect;
// The networked mode's player record; the manager only keeps the list for the networked overlay.
class PlayerData;

// The one scene-change service, kept across scenes: it fades to black, loads "LoadingScene",
// hands the target to the loading overlay there and dismisses the overlay when told.
class LoadingManager : public Engine::Behaviour {
 public:
  static constexpr const char* kLoadingScene = "LoadingScene";
  static constexpr const char* kLoadingSceneMultiplayer = "LoadingSceneMultiplayer";
  static constexpr const char* kEmptyScene = "EmptyScene";
  static constexpr const char* kMenuScene = "MainMenu_03";
  static constexpr const char* kMenuWidgetSuffix = "UI";
  static constexpr const char* kMatchScene = "InitialScene";
  static constexpr const char* kLoadTutorialShownKey = "loadTutorialShown";
  static constexpr float kTapDelaySeconds = 0.42f;
  static constexpr int kTutorialLoadsWithoutLabels = 4;
  // The device's sleep time-out, as the platform's screen settings name it.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  static LoadingManager* instance();
  // The registered manager, made on its own object when none exists yet.
  static LoadingManager& Ensure();
  static bool IsLoadingScene(const std::string& name);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Ignored while another load is requested and its loading scene has not arrived.
  void SetLoadingLevel(const std::string& level, bool showLoadingLabels, bool showItemLabels, bool fadeOut,
                       bool tutorial);
  void SetLoadingLevel(const std::string& level) { SetLoadingLevel(level, true, false, true, false); }
  void SetLoadingLevelTutorial(const std::string& level, bool fadeOut);
  // At once in tutorial and try-hero matches, else after a tap on the tap-to-continue prompt.
  void DismissOnClick();
  // Through black; also without an overlay.
  void DismissLoading();
  // The networked twin of SetLoadingLevel: the players and whether to show their heroes are kept
  // for the networked overlay of "LoadingSceneMultiplayer"; the sleep time-out is not touched.
  // Nothing calls it while the networked mode is off.
  void SetLoadingMultiplayerLevel(const std::string& level, bool showHeroes,
                                  std::vector<std::shared_ptr<PlayerData>> newPlayers);
  // The networked client's lost-connection popup sends it: back to the menu at once.
  void OnDisconnectedFromServer();
  // Game time back after a pause of the loading screen, at the speed the run was started with
  // when that was not 1 (a developer's faster or slower run), else as TimeManager::Resume does.
  static void ResumeGameTime();

  bool bInstance() const { return bInstance_; }
  bool alreadyLoading() const { return alreadyLoading_; }
  const std::string& levelToLoad() const { return levelToLoad_; }
  bool fadeEffect() const { return fadeEffect_; }
  bool showLabels() const { return showLabels_; }
  bool showItems() const { return showItems_; }
  bool tutorial() const { return tutorial_; }

  // The players of the networked match being loaded, and the hero and skin the lobby chose.
  std::vector<std::shared_ptr<PlayerData>> players;
  std::string multiplayerCharacterChosen, multiplayerSkinChosen;

  // The device's screen sleep time-out and the one found before the first load.
  static inline int deviceSleepTimeout = kSystemSetting;
  static std::optional<int> lastSleep();
  static void ForgetLastSleep();

 private:
  void OnSceneLoaded(Engine::Scene scene);
  void LoadLoadingScene(const char* scene = kLoadingScene);
  void BeginLoad(const std::string& level, bool showItemLabels);
  Engine::Routine AfterLevelLoaded(std::string sceneName);
  Engine::Routine HandToOverlay();
  Engine::Routine ShowMenu(std::string sceneName);
  Engine::Routine TapToContinue();
  Engine::Routine DismissLoadingRoutine();
  SceneTransitionEffect& transition();
  static bool TutorialOrTryHero();
  static bool NobodyToTap();

  bool bInstance_ = false;
  std::string levelToLoad_;
  bool fadeEffect_ = true;
  bool showLabels_ = false;
  bool showItems_ = false;
  bool tutorial_ = false;
  bool alreadyLoading_ = false;
  int sceneLoadedListener_ = 0;
  Engine::Ref<SceneTransitionEffect> m_transition;
};
