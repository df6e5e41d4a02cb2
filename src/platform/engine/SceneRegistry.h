#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// The loaded scenes and their root objects. Internal to the engine: game code uses Scene and
// SceneManager.
struct SceneData {
  int handle = 0;
  std::string name;
  std::string path;
  int buildIndex = -1;
  bool loaded = true;
  std::vector<GameObject*> roots;
};

class SceneRegistry {
 public:
  static constexpr int kKeptSceneHandle = 1;  // "DontDestroyOnLoad"

  static SceneData* Get(int handle);
  static SceneData& Create(const std::string& name, const std::string& path, int buildIndex);
  static void Remove(int handle);
  // Loaded scenes in load order, the kept-objects scene last.
  static std::vector<SceneData*> All(bool includeKept = true);
  static int activeHandle();
  static void SetActiveHandle(int handle);
  // The active scene, made (as "Untitled") when none is loaded yet.
  static int EnsureActive();

  static void AddRoot(GameObject* object);
  static void RemoveRoot(GameObject* object);
};

}  // namespace Engine
