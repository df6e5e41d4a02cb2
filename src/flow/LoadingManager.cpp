/*
 * Runs a scene change as a chain of callbacks and coroutines. A request stores its target, blocks
 * further requests, turns the back key off and loads a loading scene, after a fade when one is
 * wanted. The arrival of that scene starts HandToOverlay, which gives the target to the overlay.
 * When the target is the menu, its arrival dismisses the overlay; other targets need a call of
 * DismissOnClick or DismissLoading. DismissLoadingRoutine then removes the overlay behind black
 * and turns the back key on.
 */
#include "flow/LoadingManager.h"

#include <memory>

#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "flow/LiveProfile.h"
#include "core/DebugU.h"
#include "flow/Autoplay.h"
#include "flow/FlowHooks.h"
#include "flow/KeepOnScene.h"
#include "flow/SceneTransitionEffect.h"
#include "flow/TimeManager.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

namespace {

constexpr const char* kLogContext = "LoadingManager";

Engine::Ref<LoadingManager>& Registered() {
  static Engine::Ref<LoadingManager> registered;
  return registered;
}

// Empty until the first SetLoadingLevel, a state a plain int could not tell from a time-out, as
// the settings use negative values too.
std::optional<int>& LastSleep() {
  static std::optional<int> lastSleep;
  return lastSleep;
}

void SetBackKey(bool enabled) {
  FlowHooks::backButton().setBackKeyEnabled(enabled);
}

void SetPlayerInput(bool enabled) {
  FlowHooks::playerInput().setPlayerInput(enabled);
}

}  // namespace

LoadingManager* LoadingManager::instance() { return Registered().get(); }

LoadingManager& LoadingManager::Ensure() {
  if (LoadingManager* manager = instance()) return *manager;
  Engine::GameObject* host = Engine::GameObject::Create("LoadingManager");
  return *host->AddComponent<LoadingManager>();
}

bool LoadingManager::IsLoadingScene(const std::string& name) {
  return name == kLoadingScene || name == kLoadingSceneMultiplayer || name == kEmptyScene;
}

std::optional<int> LoadingManager::lastSleep() { return LastSleep(); }
void LoadingManager::ForgetLastSleep() { LastSleep().reset(); }

// A duplicate destroys its object before bInstance_ is set, so its later Start and OnDestroy do
// nothing.
void LoadingManager::Awake() {
  if (LoadingManager* registered = instance(); registered && registered != this) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  Registered() = this;
  bInstance_ = true;
  TimeManager::KeepRunTimeScale(Engine::Time::timeScale());
  Engine::Object::DontDestroyOnLoad(gameObject());
  sceneLoadedListener_ = Engine::SceneManager::AddSceneLoaded(
      [this](Engine::Scene scene, Engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

void LoadingManager::Start() {
  if (bInstance_) m_transition = SceneTransitionEffect::instance();
}

void LoadingManager::OnDestroy() {
  if (!bInstance_) return;
  Engine::SceneManager::RemoveSceneLoaded(sceneLoadedListener_);
  if (Registered().get() == this) Registered() = nullptr;
}

// Looked up again when Start has not run yet or found no effect. The result is dereferenced, so an
// effect must exist by then.
SceneTransitionEffect& LoadingManager::transition() {
  if (!m_transition) m_transition = SceneTransitionEffect::instance();
  return *m_transition;
}

bool LoadingManager::TutorialOrTryHero() { return MapInfoLoader::TutorialOrTryHero(); }

void LoadingManager::BeginLoad(const std::string& level, bool showItemLabels) {
  alreadyLoading_ = true;
  showItems_ = showItemLabels;
  levelToLoad_ = level;
  ResumeGameTime();
}

void LoadingManager::SetLoadingLevel(const std::string& level, bool showLoadingLabels, bool showItemLabels,
                                     bool fadeOut, bool tutorial) {
  if (alreadyLoading_) return;
  BeginLoad(level, showItemLabels);
  showLabels_ = showLoadingLabels;
  fadeEffect_ = fadeOut;
  tutorial_ = tutorial;

  // The time-out is kept before the first change and put back by each load of another scene than
  // the match: from -2 a match load sets -1, and the next menu load sets -2 again.
  if (!LastSleep()) LastSleep() = deviceSleepTimeout;
  deviceSleepTimeout = level == kMatchScene ? kNeverSleep : *LastSleep();

  SetBackKey(false);
  if (fadeEffect_) {
    // The fade may end long after this call has returned, so the callback checks through a Ref
    // that the manager still exists.
    Engine::Ref<LoadingManager> self = this;
    transition().FadeToBlack([self] {
      if (self) self->LoadLoadingScene();
    });
  } else {
    LoadLoadingScene();
  }
}

void LoadingManager::LoadLoadingScene(const char* scene) { Engine::SceneManager::LoadScene(scene); }

void LoadingManager::SetLoadingMultiplayerLevel(const std::string& level, bool showHeroes,
                                                std::vector<std::shared_ptr<PlayerData>> newPlayers) {
  if (alreadyLoading_) return;
  BeginLoad(level, showHeroes);
  players = std::move(newPlayers);
  SetBackKey(false);
  Engine::Ref<LoadingManager> self = this;
  transition().FadeToBlack([self] {
    if (self) self->LoadLoadingScene(kLoadingSceneMultiplayer);
  });
}

void LoadingManager::OnDisconnectedFromServer() { SetLoadingLevel(kMenuScene, false, false, false, false); }

void LoadingManager::SetLoadingLevelTutorial(const std::string& level, bool fadeOut) {
  Profile& profile = LiveProfile();
  // Saved before it is read, so the comparison sees the value after this save: 4 still loads
  // without labels and sets the tutorial flag, 5 shows the labels.
  profile.Save(kLoadTutorialShownKey, 1, false);
  const int shown = profile.RestoreInt(kLoadTutorialShownKey);
  const bool early = shown <= kTutorialLoadsWithoutLabels;
  SetLoadingLevel(level, !early, false, fadeOut, early);
}

void LoadingManager::OnSceneLoaded(Engine::Scene scene) {
  if (!bInstance_) return;
  StartCoroutine(AfterLevelLoaded(scene.name()));
}

// Any arrival lets new requests in again. The name comes by value because the coroutine can
// outlive the caller's string. The menu's widget scene, "MainMenu_03UI", matches neither branch,
// so it does not start ShowMenu again.
Engine::Routine LoadingManager::AfterLevelLoaded(std::string sceneName) {
  alreadyLoading_ = false;
  if (IsLoadingScene(sceneName)) {
    co_await HandToOverlay();
  } else if (sceneName == kMenuScene) {
    co_await ShowMenu(sceneName);
  }
}

Engine::Routine LoadingManager::HandToOverlay() {
  if (fadeEffect_) transition().FadeToTransparent({});
  Engine::Ref<SceneTransitionEffect> fade = &transition();
  const auto fading = [fade] { return fade && fade->isFading(); };
  // Named awaitables: a temporary holding a capturing lambda is destroyed twice by this compiler.
  const Engine::WaitWhile whileFading{fading};
  co_await whileFading;
  co_await whileFading;
  Engine::Resources::UnloadUnusedAssets();
  if (KeepOnScene* overlay = KeepOnScene::instance()) {
    overlay->BringIn(levelToLoad_);
    co_return;
  }
  // A true result means the networked overlay has taken the target over, so the direct load below
  // is skipped.
  if (FlowHooks::networkedLoading().bringInOverlay(levelToLoad_)) co_return;
  // A loading scene without its overlay would never move on: go to the target without it.
  Engine::Debug::LogError("the loading scene has no loading overlay; loading " + levelToLoad_ + " directly",
                          kLogContext);
  // The back key comes on here because this path does not count on a later DismissLoading call.
  SetBackKey(true);
  Engine::SceneManager::LoadScene(levelToLoad_);
}

Engine::Routine LoadingManager::ShowMenu(std::string sceneName) {
  const std::string widgetScene = sceneName + kMenuWidgetSuffix;
  if (Engine::SceneManager::SceneFileExists(widgetScene)) {
    Engine::SceneManager::LoadScene(widgetScene, Engine::LoadSceneMode::Additive);
  } else {
    Engine::Debug::LogWarning("the menu's widget scene " + widgetScene + " is missing", kLogContext);
  }
  co_await Engine::NextFrame{};
  DismissLoading();
}

// Nobody is there to tap when the computer plays every hero, nor in front of a run without a
// window, where the prompt would hold the match paused for good.
bool LoadingManager::NobodyToTap() { return Autoplay::enabled() || Engine::Application::isHeadless(); }

void LoadingManager::ResumeGameTime() {
  TimeManager::Resume();
}

void LoadingManager::DismissOnClick() {
  if (TutorialOrTryHero() || NobodyToTap()) {
    DismissLoading();
  } else {
    StartCoroutine(TapToContinue());
  }
}

Engine::Routine LoadingManager::TapToContinue() {
  SetPlayerInput(false);
  TimeManager::Pause();
  // Must be real time, since game time was paused just above. Presses made in these 0.42 seconds
  // are not looked at, as the polling starts afterwards.
  co_await Engine::WaitForSecondsRealtime{kTapDelaySeconds};
  if (KeepOnScene* overlay = KeepOnScene::instance()) {
    // Disabling the overlay ends its AnimateDots loop; the prompt's label is switched on
    // separately.
    overlay->SetEnabled(false);
    overlay->ShowTapPrompt(true);
  }
  const Engine::WaitUntil untilPressed{[] { return Engine::Input::GetMouseButtonDown(0); }};
  co_await untilPressed;
  // Lets the frame of the press pass before player input is on again, so the same press is not
  // also taken by the match.
  co_await Engine::NextFrame{};
  SetPlayerInput(true);
  // Looked up anew, as the overlay may have gone while the prompt waited.
  if (KeepOnScene* overlay = KeepOnScene::instance()) overlay->ShowTapPrompt(false);
  ResumeGameTime();
  DismissLoading();
}

void LoadingManager::DismissLoading() { StartCoroutine(DismissLoadingRoutine()); }

Engine::Routine LoadingManager::DismissLoadingRoutine() {
  Engine::Ref<SceneTransitionEffect> fade = &transition();
  const Engine::WaitWhile whileFading{[fade] { return fade && fade->isFading(); }};
  co_await whileFading;
  Engine::Resources::UnloadUnusedAssets();
  // Shared by the callback and this coroutine, so the flag stays valid whichever of them ends
  // first.
  const auto black = std::make_shared<bool>(false);
  transition().FadeToBlack([black] { *black = true; });
  FlowHooks::legacyPopups().dismissLegacyPopup();
  // Also ends when the effect is gone, since its callback might then never set the flag.
  const Engine::WaitUntil untilBlack{[black, fade] { return *black || !fade; }};
  co_await untilBlack;

  // Done while the screen is black, so the overlay does not vanish in view. Its OnDestroy also
  // sets the volume back to 1.
  if (KeepOnScene* overlay = KeepOnScene::instance()) Engine::Object::Destroy(overlay->gameObject());
  else FlowHooks::networkedLoading().destroyOverlay();
  if (TutorialOrTryHero()) {
    if (Engine::GameObject* camera = Engine::GameObject::Find("loadingCamera")) Engine::Object::Destroy(camera);
  }
  SetBackKey(true);
  transition().FadeToTransparent({});
}
