#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/GameObject.h"

namespace Engine {
class Component;
class Transform;
}

namespace Vantiry {

// Something that can be paused by SceneObjectExtensions::SetPauseableObjectsPaused.
class IPauseable {
 public:
  virtual ~IPauseable() = default;
  virtual void SetPaused(bool value) = 0;
};

class SceneObjectExtensions {
 public:
  // The first component of the object, in component order, that implements T.
  template <typename T>
  static T* GetInterface(const Engine::GameObject* object) {
    for (const auto& component : object->components()) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  static void SetLayerRecursively(Engine::GameObject* object, int layer);
  static void SetActiveObjects(const std::vector<Engine::GameObject*>& objects, bool value);
  static void SetPauseableObjectsPaused(bool value);
};

class TransformExtensions {
 public:
  // Local position zero, local scale one, local rotation identity, in that order.
  static void Reset(Engine::Transform* transform);
};

class ComponentExtensions {
 public:
  static void print(const Engine::Component*, const char*) {}
};

class VectorExtensions {
 public:
  // The components summed left to right is not a number (opposite infinities count).
  static bool isNaN(Engine::Vector2 v);
  static bool isNaN(Engine::Vector3 v);
  static bool isNaN(Engine::Vector4 v);
};

}  // namespace Vantiry
