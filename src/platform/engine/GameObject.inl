#pragma once

// Template members of GameObject and Component; included at the end of GameObject.h.

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentKind.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Engine {

namespace ComponentLookup {
// The component as a T, or null: by the component's kind for component types, by a cast for
// anything else (an interface a component also implements).
template <typename T>
T* As(Component* component) {
  if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<std::remove_cv_t<T>, Component>) {
    return ComponentKind::Of(*component).template Is<T>(*component) ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}
}  // namespace ComponentLookup

template <typename T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(World::instance().Attach(this, std::unique_ptr<Component>(new T())));
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* found = ComponentLookup::As<T>(component.get()); found && !component->destroying_) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (auto* match = ComponentLookup::As<T>(component.get()); match && !component->destroying_) found.push_back(match);
  }
  return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const Transform* child : transform_->children()) {
    if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<GameObject*> subtree;
  CollectSubtree(subtree, includeInactive);
  std::vector<T*> found;
  for (const GameObject* object : subtree) {
    for (const auto& component : object->components_) {
      if (auto* match = ComponentLookup::As<T>(component.get()); match && !component->destroying_) found.push_back(match);
    }
  }
  return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* at = transform_; at; at = at->parent()) {
    const GameObject* object = at->gameObject();
    if (!includeInactive && !object->activeInHierarchy_) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> found;
  for (const Transform* at = transform_; at; at = at->parent()) {
    const GameObject* object = at->gameObject();
    if (!includeInactive && !object->activeInHierarchy_) continue;
    for (T* match : object->GetComponents<T>()) found.push_back(match);
  }
  return found;
}

template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  FirstObject(
      includeInactive,
      [](const GameObject& object, void* context) {
        for (const auto& component : object.components_) {
          auto* match = ComponentLookup::As<T>(component.get());
          if (!match || component->destroying_) continue;
          *static_cast<T**>(context) = match;
          return true;
        }
        return false;
      },
      &found);
  return found;
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (GameObject* object : AllObjects(includeInactive)) {
    for (const auto& component : object->components_) {
      auto* match = ComponentLookup::As<T>(component.get());
      if (match && !component->destroying_) found.push_back(match);
    }
  }
  return found;
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
  return GameObject::FindObjectOfType<T>(includeInactive);
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  return GameObject::FindObjectsOfType<T>(includeInactive);
}

namespace InstantiateDetail {
template <typename T>
T* Matching(const T* original, GameObject* copy) {
  if (!copy) return nullptr;
  size_t index = 0;
  for (const T* candidate : original->gameObject()->template GetComponents<T>()) {
    if (candidate == original) break;
    ++index;
  }
  const std::vector<T*> copies = copy->GetComponents<T>();
  return index < copies.size() ? copies[index] : nullptr;
}
}  // namespace InstantiateDetail

template <typename T, typename>
T* Object::Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent) {
  if (!original) return Instantiate(static_cast<const GameObject*>(nullptr)), nullptr;
  return InstantiateDetail::Matching(original, Instantiate(original->gameObject(), position, rotation, parent));
}

template <typename T, typename>
T* Object::Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
  if (!original) return Instantiate(static_cast<const GameObject*>(nullptr)), nullptr;
  const GameObject* source = original->gameObject();
  GameObject* copy = parent ? Instantiate(source, parent, worldPositionStays) : Instantiate(source);
  return InstantiateDetail::Matching(original, copy);
}

template <typename T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T> std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
  return gameObject_->GetComponentsInParent<T>(includeInactive);
}

}  // namespace Engine
