#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector.h"
#include "platform/engine/ObjectTable.h"
#include "platform/engine/Ref.h"

namespace Engine {

class Component;
class GameObject;
class Template;
class Transform;

// Base of game objects and components: a name, a slot in the object table, and the engine's
// static operations on objects (destroy, keep across scenes, instantiate).
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  virtual const std::string& name() const = 0;
  virtual void SetName(std::string name) = 0;
  ObjectId objectId() const { return id_; }
  int GetInstanceID() const { return static_cast<int>(id_.index); }

  // Destroyed at the end of this frame (or `delaySeconds` of scaled time later). A game object
  // takes its children and components with it.
  static void Destroy(Object* object, float delaySeconds = 0.0f);
  template <typename T>
  static void Destroy(const Ref<T>& object, float delaySeconds = 0.0f) { Destroy(object.get(), delaySeconds); }
  // Destroyed now: never call it on the object whose callback is running.
  static void DestroyImmediate(Object* object);
  // Keeps the object's root across single scene loads.
  static void DontDestroyOnLoad(Object* object);

  // Deep copies: every component and reflected field; references inside the copy point into the
  // copy. A null source logs an error and returns null.
  static GameObject* Instantiate(const GameObject* original);
  static GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);
  static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                 Transform* parent = nullptr);
  // Copies the component's whole object and returns the matching component of the copy.
  template <typename T, typename = std::enable_if_t<std::is_base_of_v<Component, T>>>
  static T* Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  template <typename T, typename = std::enable_if_t<std::is_base_of_v<Component, T>>>
  static T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);
  static GameObject* Instantiate(const Template* original);
  static GameObject* Instantiate(const Template* original, Transform* parent, bool worldPositionStays = false);
  static GameObject* Instantiate(const Template* original, Vector3 position, Quaternion rotation,
                                 Transform* parent = nullptr);

  // Across every loaded scene; see GameObject::FindObjectOfType.
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 protected:
  Object();

 private:
  ObjectId id_;
};

template <typename T>
ObjectId Ref<T>::IdOf(const T* object) {
  return static_cast<const Object*>(object)->objectId();
}

using ObjectRef = Ref<Object>;

}  // namespace Engine
