/*
 * Carries a scene switch from a static request to a coroutine in the loader scene. LoadScene
 * checks the target, and RequestLoad stores it in static members and opens the loader scene
 * additively. There Awake picks the transition and Start runs LoadSequence, which waits for the
 * cover, loads the target and waits for the shown progress to fill. UpdateLoader runs beside it
 * and reports progress every frame until OnLoadFinish stops it. The static m_loading flag spans
 * the whole path and blocks a second request.
 */
#include "core/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/ActionExtensions.h"
#include "core/SceneLoaderTransition.h"
#include "core/VantiryClass.h"
#include "platform/base/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace Vantiry {
namespace {

// Asset unloading is synchronous here; the loader still awaits it like any other operation.
class FinishedOperation : public Engine::AsyncOperation {
 public:
  bool isDone() const override { return true; }
  float progress() const override { return 1.0f; }
};

std::string BuildSceneName(int index) { return Engine::SceneManager::GetSceneNameByBuildIndex(index); }

std::string Prefix() {
  return Internal::ObjectExtensions::GetClassLogPrefix(typeid(SceneLoader), EnclosingType::Brackets);
}

}  // namespace

void SceneLoader::LogError(const std::string& text) { DebugU::LogError(Prefix() + text); }
void SceneLoader::LogWarning(const std::string& text) { DebugU::LogWarning(Prefix() + text); }

void SceneLoader::LoadScene(const std::string& sceneName, TransitionType transitionType) {
  if (sceneName == LOADERLEVEL) {
    if (DebugU::enabled()) LogError(" Invalid operation, you can't load the Loader scene;");
    return;
  }
  if (sceneName.empty()) {
    LogError(" Scene name to be loaded is null;");
    return;
  }
  // The index -1 is a placeholder: RequestLoad stores the name when there is one and the index
  // otherwise.
  RequestLoad(-1, sceneName, transitionType);
}

void SceneLoader::LoadScene(int sceneIndex, TransitionType transitionType) {
  if (sceneIndex < 0 || sceneIndex >= Engine::SceneManager::sceneCountInBuildSettings()) {
    if (DebugU::enabled()) LogError(" Scene index to be loaded is out of range;");
    return;
  }
  RequestLoad(sceneIndex, "", transitionType);
}

void SceneLoader::RequestLoad(int index, const std::string& levelName, TransitionType transitionType) {
  if (m_loading) {
    if (DebugU::enabled()) LogWarning(" There is another Loader operation running;");
    return;
  }
  if (!levelName.empty()) {
    m_targetSceneName = levelName;
  } else {
    m_targetSceneIndex = index;
  }
  // The old scene's name and the transition type are stored before the load starts, because the
  // new loader component reads them in Awake and when the cover ends.
  m_lastSceneName = Engine::SceneManager::GetActiveScene().name();
  m_transitionType = transitionType;
  m_loading = true;
  Engine::SceneManager::LoadSceneAsync(LOADERLEVEL, Engine::LoadSceneMode::Additive);
}

void SceneLoader::ForceSetTarget(int sceneIndex, TransitionType transitionType) {
  m_targetSceneIndex = sceneIndex;
  m_transitionType = transitionType;
}

void SceneLoader::ForceSetTarget(const std::string& sceneName, TransitionType transitionType) {
  if (!sceneName.empty()) {
    m_targetSceneName = sceneName;
  }
  m_transitionType = transitionType;
}

void SceneLoader::ResetTargets() {
  m_targetSceneIndex = -1;
  m_targetSceneName.clear();
}

void SceneLoader::ResetState() {
  ResetTargets();
  m_lastSceneName.clear();
  m_transitionType.reset();
  m_loading = false;
}

void SceneLoader::Reflect(Engine::Reflector& reflector) {
  reflector.Field("smoothProgress", m_smoothProgress);
  reflector.Field("smoothFactor", m_smoothFactor);
}

void SceneLoader::Awake() {
  InitSinglenton(false);
  m_operationsCount = 2;
  m_operations = {};
  m_transition = FindTransition();
  m_scene = Engine::SceneManager::GetSceneByName(LOADERLEVEL);
}

SceneLoaderTransition* SceneLoader::FindTransition() const {
  if (!m_transitionType) return nullptr;
  for (SceneLoaderTransition* transition : Engine::Object::FindObjectsOfType<SceneLoaderTransition>()) {
    // The dynamic type must match exactly, so a subclass of the requested transition is not
    // picked. With no match the switch runs without a transition.
    if (transition->enabled() && std::type_index(typeid(*transition)) == *m_transitionType) return transition;
  }
  return nullptr;
}

void SceneLoader::Start() { StartCoroutine(LoadSequence()); }

float SceneLoader::rawProgress() const {
  float sum = 0;
  for (const auto& operation : m_operations) {
    // An operation that has not started adds nothing, yet the divisor stays 2, so the value does
    // not drop when the second one begins. With the first finished and the second at 0.4 the
    // result is (1 + 0.4) / 2 = 0.7.
    if (operation) sum += operation->progress();
  }
  return sum / static_cast<float>(m_operationsCount);
}

Engine::Routine SceneLoader::LoadSequence() {
  OnStart();
  while (!m_startTransitionEnded) co_await Engine::NextFrame{};

  Engine::Resources::UnloadUnusedAssets();
  m_operations[0] = std::make_shared<FinishedOperation>();
  while (!m_operations[0]->isDone()) co_await Engine::WaitForFixedUpdate{};
  co_await Engine::EndOfFrame{};

  // A target name takes precedence; the index is looked up only when the name is empty.
  m_loadingSceneName = m_targetSceneName.empty() ? BuildSceneName(m_targetSceneIndex) : m_targetSceneName;
  m_operations[1] = Engine::SceneManager::LoadSceneAsync(m_loadingSceneName, Engine::LoadSceneMode::Additive);
  while (!m_operations[1]->isDone()) co_await Engine::WaitForFixedUpdate{};

  // Loading is done here, but the smoothed value may lag behind. UpdateLoader keeps raising it, so
  // that coroutine must still be running during this wait.
  if (m_smoothProgress) {
    while (progress() < 1.0f) co_await Engine::NextFrame{};
  } else {
    co_await Engine::EndOfFrame{};
  }
  OnLoadFinish();
}

void SceneLoader::OnStart() {
  if (SceneLoaderTransition* transition = m_transition.get()) {
    transition->PlayForward([this] { OnStartTransitionFinish(); });
  } else {
    // Without a transition the finish step runs at once and sets m_startTransitionEnded, so the
    // wait in LoadSequence passes without costing a frame.
    OnStartTransitionFinish();
  }
  m_updateLoader = StartCoroutine(UpdateLoader());
}

void SceneLoader::OnStartTransitionFinish() {
  const Engine::Scene lastScene = Engine::SceneManager::GetSceneByName(m_lastSceneName);
  // The loader scene becomes active before the old one is unloaded, and listeners are told in
  // between, while the old scene has not yet been asked to unload.
  Engine::SceneManager::SetActiveScene(m_scene);
  ActionExtensions::Fire(onWillUnloadLastScene, lastScene);
  // The loader scene can itself be the last scene; it must stay, because this component's
  // coroutines run in it.
  if (lastScene.isLoaded() && !(lastScene == m_scene)) Engine::SceneManager::UnloadScene(m_lastSceneName);
  m_startTransitionEnded = true;
}

void SceneLoader::OnLoadFinish() {
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName(m_loadingSceneName));
  StopCoroutine(m_updateLoader);
  if (SceneLoaderTransition* transition = m_transition.get()) {
    transition->PlayBackward([this] { OnTransisionFinish(); });
  } else {
    OnTransisionFinish();
  }
  // Only static members are touched here, since without a transition the call above has already
  // requested the unload of the loader scene.
  ResetTargets();
}

void SceneLoader::OnTransisionFinish() {
  ActionExtensions::Fire(onFinishTransitionEnd);
  // This unloads the loader itself: nothing of the instance is touched afterwards.
  Engine::SceneManager::UnloadScene(LOADERLEVEL);
  // The flag is cleared last, so a LoadScene call made while onFinishTransitionEnd fires is still
  // refused as a running operation.
  m_loading = false;
}

Engine::Routine SceneLoader::UpdateLoader() {
  while (true) {
    AdvanceSmoothedProgress();
    ActionExtensions::Fire(onUpdateLoader, progress());
    co_await Engine::NextFrame{};
  }
}

void SceneLoader::AdvanceSmoothedProgress() {
  const float raw = rawProgress();
  // The smoothed value only rises: it waits whenever it has caught up with the raw one.
  if (!m_smoothProgress || m_smoothedProgress >= raw || m_smoothedProgress >= 1.0f) return;
  // Each frame closes a share of the remaining gap, in unscaled time so that a time scale of 0
  // does not stall it. From 0.5 towards 1 with a 0.1 s frame and factor 4.2 it moves to 0.5 + 0.5
  // * 0.42 = 0.71.
  m_smoothedProgress += (raw - m_smoothedProgress) * Engine::Time::unscaledDeltaTime() * m_smoothFactor;
  // A long frame can overshoot: at 0.5 s the share is 2.1, which would give 1.55 in the same
  // example.
  if (m_smoothedProgress > raw) m_smoothedProgress = raw;
  // Steps shrink with the gap, so the last hundredth is skipped to let LoadSequence see 1.0
  // promptly.
  if (m_smoothedProgress > 0.99f) m_smoothedProgress = 1.0f;
}

}  // namespace Vantiry
