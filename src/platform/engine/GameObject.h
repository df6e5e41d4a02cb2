#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Message.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace Engine {

class Transform;

// An object of a scene: a name, a tag, a layer, an active flag, a transform and components.
// Created through Create (or a scene, a template, Instantiate) and owned by the engine;
// destroyed through Object::Destroy.
class GameObject final : public Object {
 public:
  static GameObject* Create(std::string name = "New Game Object");
  static GameObject* Create(std::string name, Transform* parent);
  ~GameObject() override;

  const std::string& name() const override { return name_; }
  void SetName(std::string name) override { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);
  // Moves on whenever any object's layer changes: what was decided from layers still holds while
  // it stays.
  static uint64_t layerStamp() { return layerStamp_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  Scene scene() const;
  bool isDestroying() const { return destroying_; }

  template <typename T> T* AddComponent();
  Component* AddComponent(const std::string& typeName);

  template <typename T> T* GetComponent() const;
  template <typename T> std::vector<T*> GetComponents() const;
  // Depth-first, this object first. Inactive objects are skipped unless asked for.
  template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its parent, then up to the root.
  template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
  Component* GetComponent(const std::string& typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named method on every component that lists it. Inactive objects get nothing.
  void SendMessage(std::string_view method, const MessageArg& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  void SendMessage(std::string_view method, SendMessageOptions options) { SendMessage(method, {}, options); }
  // This object and every active descendant.
  void BroadcastMessage(std::string_view method, const MessageArg& arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);
  void BroadcastMessage(std::string_view method, SendMessageOptions options) { BroadcastMessage(method, {}, options); }
  // This object and every ancestor.
  void SendMessageUpwards(std::string_view method, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

  // Active objects only; a name with '/' is a path from a root ("/Root/Child" or "Root/Child").
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // Across every loaded scene, depth-first in scene order; disabled components count, components
  // of inactive objects only when asked for.
  template <typename T> static T* FindObjectOfType(bool includeInactive = false);
  template <typename T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  static std::vector<GameObject*> AllObjects(bool includeInactive);
  // The first of AllObjects, in its order, that the test accepts; the rest are not visited.
  static GameObject* FirstObject(bool includeInactive, bool (*accepts)(const GameObject&, void*), void* context);

 private:
  friend class World;
  friend class Transform;
  friend class SceneManager;
  friend class ObjectBuilder;
  friend class ObjectCopier;
  GameObject(std::string name, int sceneHandle);
  Component* Attach(std::unique_ptr<Component> component);
  void CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) const;
  GameObject* FirstInSubtree(bool includeInactive, bool (*accepts)(const GameObject&, void*), void* context) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  static inline uint64_t layerStamp_ = 0;  // kept by design: stamps only grow, so none is met twice
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool destroying_ = false;
  int sceneHandle_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Engine

#include "platform/engine/GameObject.inl"
