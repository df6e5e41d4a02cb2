#pragma once

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The scene objects a networked component looks up by name ("GUICamera", "InputManager", "AIStats",
// a HUD object, a unit's child). A missing one skips the step that needs it, with one log line
// naming it for each component that misses it: never a crash.
class NetSceneObjects {
 public:
  explicit NetSceneObjects(std::string owner) : owner_(std::move(owner)) {}

  // A scene object by name or HUD path (HudLookup); under `under` when one is given.
  Engine::Transform* Find(const std::string& path, Engine::Transform* under = nullptr);
  Engine::GameObject* FindObject(const std::string& path, Engine::Transform* under = nullptr);
  template <typename T>
  T* FindComponent(const std::string& path, Engine::Transform* under = nullptr);

 private:
  void ReportMissing(const std::string& path);
  std::string owner_;
  std::vector<std::string> reported_;
};

#include "platform/engine/Transform.h"

template <typename T>
T* NetSceneObjects::FindComponent(const std::string& path, Engine::Transform* under) {
  Engine::Transform* found = Find(path, under);
  return found ? found->GetComponent<T>() : nullptr;
}
