#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "core/Event.h"
#include "core/SceneLoaderTransition.h"
#include "core/Singleton.h"
#include "platform/base/AsyncOperation.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

namespace Vantiry {

// Switches to a target scene through the loader scene "SceneLoader", loaded on top of the
// current one: cover the screen, unload the old scene, free unused assets, load the target in
// the background, uncover, unload the loader scene. The request is class-level state because
// it must cross into the loader scene; each load makes a fresh loader component there.
class SceneLoader : public Singleton<SceneLoader> {
 public:
  using TransitionType = std::optional<std::type_index>;
  static constexpr const char* LOADERLEVEL = "SceneLoader";

  static void LoadScene(const std::string& sceneName, TransitionType transitionType = std::nullopt);
  static void LoadScene(int sceneIndex, TransitionType transitionType = std::nullopt);
  template <typename Transition>
  static void LoadScene(const std::string& sceneName) {
    LoadScene(sceneName, std::type_index(typeid(Transition)));
  }

  // Sets the target for a loader scene opened by other means, without starting anything.
  static void ForceSetTarget(int sceneIndex, TransitionType transitionType = std::nullopt);
  static void ForceSetTarget(const std::string& sceneName, TransitionType transitionType = std::nullopt);

  static bool loading() { return m_loading; }
  static std::string loaderSceneName() { return LOADERLEVEL; }
  // Back to idle, for test fixtures.
  static void ResetState();

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;

  bool smoothProgress() const { return m_smoothProgress; }
  void SetSmoothProgress(bool smooth) { m_smoothProgress = smooth; }
  float smoothFactor() const { return m_smoothFactor; }
  void SetSmoothFactor(float factor) { m_smoothFactor = factor; }
  // Unloading the assets covers 0 to 0.5, loading the scene 0.5 to 1.
  float rawProgress() const;
  float progress() const { return m_smoothProgress ? m_smoothedProgress : rawProgress(); }
  bool hasTransition() const { return m_transition != nullptr; }

  Event<float> onUpdateLoader;
  Event<> onFinishTransitionEnd;
  Event<Engine::Scene> onWillUnloadLastScene;

 private:
  static void RequestLoad(int index, const std::string& levelName, TransitionType transitionType);
  static void ResetTargets();
  static void LogError(const std::string& text);
  static void LogWarning(const std::string& text);

  Engine::Routine LoadSequence();
  Engine::Routine UpdateLoader();
  void OnStart();
  void OnStartTransitionFinish();
  void OnLoadFinish();
  void OnTransisionFinish();
  void AdvanceSmoothedProgress();
  SceneLoaderTransition* FindTransition() const;

  static inline std::string m_lastSceneName;
  static inline std::string m_targetSceneName;
  static inline int m_targetSceneIndex = -1;
  static inline TransitionType m_transitionType;
  static inline bool m_loading = false;

  bool m_smoothProgress = true;
  float m_smoothFactor = 4.2f;
  float m_smoothedProgress = 0;
  std::array<std::shared_ptr<const Engine::AsyncOperation>, 2> m_operations;
  int m_operationsCount = 2;
  Engine::Scene m_scene;
  Engine::Ref<SceneLoaderTransition> m_transition;
  bool m_startTransitionEnded = false;
  Engine::Coroutine m_updateLoader;
  std::string m_loadingSceneName;
};

}  // namespace Vantiry
