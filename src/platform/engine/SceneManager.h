#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/AsyncOperation.h"
#include "platform/engine/Scene.h"

namespace Engine {

class GameObject;

// A scene load over frames: the file is read on the next frame and the objects are made on the
// one after, once activation is allowed (until then progress stays at 0.9).
class SceneLoadOperation : public AsyncOperation {
 public:
  SceneLoadOperation(std::string name, LoadSceneMode mode) : name_(std::move(name)), mode_(mode) {}
  bool isDone() const override { return done_; }
  float progress() const override { return progress_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  const std::string& sceneName() const { return name_; }
  LoadSceneMode mode() const { return mode_; }
  bool failed() const { return failed_; }

 private:
  friend class SceneManager;
  std::string name_;
  LoadSceneMode mode_;
  bool allowActivation_ = true;
  bool done_ = false;
  bool failed_ = false;
  float progress_ = 0;
  int stage_ = 0;
  std::shared_ptr<void> parsed_;
};

// Scenes from content/scenes/NAME.json. A single load destroys every object of the loaded
// scenes except those kept across scenes; an additive load adds the scene beside them. Every
// load logs "Scene loaded: NAME (single)" or "Scene loaded: NAME (additive)".
class SceneManager {
 public:
  // At once: done when called between frames; asked for during a frame, it happens at the end
  // of that frame (the caller's object may be one the load destroys). A missing or broken file
  // is reported and the current scenes stay.
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                            LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys the scene's objects; false when no loaded scene has that name.
  static bool UnloadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  static Scene GetSceneByName(const std::string& name);
  static Scene GetSceneAt(int index);
  static int sceneCount();
  static int sceneCountInBuildSettings();
  // Empty when no scene has that number.
  static std::string GetSceneNameByBuildIndex(int index);
  static bool SceneFileExists(const std::string& name);
  static Scene CreateScene(const std::string& name);
  static void MoveGameObjectToScene(GameObject* object, Scene scene);

  using LoadedListener = std::function<void(Scene, LoadSceneMode)>;
  using UnloadedListener = std::function<void(Scene)>;
  using ActiveChangedListener = std::function<void(Scene previous, Scene next)>;
  static int AddSceneLoaded(LoadedListener listener);
  static void RemoveSceneLoaded(int id);
  static int AddSceneUnloaded(UnloadedListener listener);
  static void RemoveSceneUnloaded(int id);
  static int AddActiveSceneChanged(ActiveChangedListener listener);
  static void RemoveActiveSceneChanged(int id);

  // Engine loop hooks.
  static void StepLoads();
  static void RunRequestedLoads();
  // Every scene and its objects gone, kept ones too (test fixtures).
  static void Reset();

 private:
  static bool LoadNow(const std::string& name, LoadSceneMode mode, const void* parsedFile);
  static void UnloadNow(int handle);
};

}  // namespace Engine
