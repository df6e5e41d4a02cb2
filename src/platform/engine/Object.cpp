/*
 * Ties an object's slot in the object table to its lifetime, leaves destruction to World, and
 * moves root objects into the kept scene.
 */
#include "platform/engine/Object.h"

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/World.h"

namespace Engine {

Object::Object() : id_(ObjectTable::Register(this)) {}

Object::~Object() { ObjectTable::Unregister(id_); }

void Object::Destroy(Object* object, float delaySeconds) { World::instance().RequestDestroy(object, delaySeconds); }

void Object::DestroyImmediate(Object* object) { World::instance().DestroyNow(object); }

void Object::DontDestroyOnLoad(Object* object) {
  GameObject* gameObject = dynamic_cast<GameObject*>(object);
  if (!gameObject) {
    // A component stands for its game object; null or another kind of object is ignored.
    if (auto* component = dynamic_cast<Component*>(object)) gameObject = component->gameObject();
  }
  if (!gameObject) return;
  if (gameObject->transform()->parent()) {
    Debug::LogWarning("DontDestroyOnLoad only works for root objects", gameObject->name());
    return;
  }
  if (gameObject->scene().handle() == SceneRegistry::kKeptSceneHandle) return;
  // RemoveRoot and AddRoot are given only the object, so the first runs while it still has its old
  // scene and the second once it has the kept one.
  SceneRegistry::RemoveRoot(gameObject);
  World::SetSceneOfSubtree(gameObject, SceneRegistry::kKeptSceneHandle);
  SceneRegistry::AddRoot(gameObject);
}

}  // namespace Engine
