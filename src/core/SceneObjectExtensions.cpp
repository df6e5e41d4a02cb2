/*
 * Applies one setting to many scene objects, by walking down a hierarchy or looping over a list,
 * and adds small transform and vector helpers. Object and transform pointers passed in must not be
 * null.
 */
#include "core/SceneObjectExtensions.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace Vantiry {

void SceneObjectExtensions::SetLayerRecursively(Engine::GameObject* object, int layer) {
  object->SetLayer(layer);
  for (Engine::Transform* child : object->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

void SceneObjectExtensions::SetActiveObjects(const std::vector<Engine::GameObject*>& objects, bool value) {
  for (Engine::GameObject* object : objects) object->SetActive(value);
}

void SceneObjectExtensions::SetPauseableObjectsPaused(bool value) {
  for (Engine::GameObject* object : Engine::GameObject::AllObjects(false)) {
    // One component per object is reached, the first that implements IPauseable; objects without
    // one are skipped.
    if (IPauseable* pauseable = GetInterface<IPauseable>(object)) pauseable->SetPaused(value);
  }
}

void TransformExtensions::Reset(Engine::Transform* transform) {
  transform->SetLocalPosition(Engine::Vector3(0, 0, 0));
  transform->SetLocalScale(Engine::Vector3(1, 1, 1));
  transform->SetLocalRotation(Engine::Quaternion::identity());
}

// NaN survives addition, so a single test of the sum covers every component.
bool VectorExtensions::isNaN(Engine::Vector2 v) { return std::isnan(v.x + v.y); }
bool VectorExtensions::isNaN(Engine::Vector3 v) { return std::isnan(v.x + v.y + v.z); }
bool VectorExtensions::isNaN(Engine::Vector4 v) { return std::isnan(v.x + v.y + v.z + v.w); }

}  // namespace Vantiry
