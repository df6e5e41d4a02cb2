#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Message.h"
#include "platform/engine/Object.h"

namespace Engine {

class Collider;
class ComponentKind;
class GameObject;
class Reflector;
class Transform;

// A part of a game object. Game components derive from Behaviour; Component itself carries the
// calls every kind of component can receive.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const { return transform_; }
  const std::string& name() const override;
  void SetName(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // Names every field a scene or template file may set, and that instantiate copies.
  virtual void Reflect(Reflector& reflector) {}

  // Creation, once, when the object is first active (or at once when it is created active).
  virtual void Awake() {}
  virtual void OnDestroy() {}
  // Contacts, called by the physics layer once per fixed step.
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerStay(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}
  virtual void OnCollisionEnter(Collider* other) {}
  virtual void OnCollisionStay(Collider* other) {}
  virtual void OnCollisionExit(Collider* other) {}
  // The layers of the colliders whose trigger stays this component acts on (bit n for layer n): a
  // stay with a collider on any other layer does nothing, so the physics may pass it over. Asked
  // once a step before its calls; the answer must stay right until a layer, the hierarchy or a
  // component changes.
  virtual uint32_t TriggerStayLayers() const { return ~uint32_t{0}; }

  template <typename T> T* GetComponent() const;
  template <typename T> std::vector<T*> GetComponents() const;
  template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  void SendMessage(std::string_view method, const MessageArg& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  void BroadcastMessage(std::string_view method, const MessageArg& arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  void SendMessageUpwards(std::string_view method, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

  bool awoken() const { return awoken_; }
  // Its OnDestroy is running or has run; lookups by type pass it over.
  bool isDestroying() const { return destroying_; }

 protected:
  Component() = default;

 private:
  friend class ComponentKind;
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  // The object's own, which never changes: read here, behaviours reach it with no call.
  Transform* transform_ = nullptr;
  mutable ComponentKind* kind_ = nullptr;  // set when attached
  bool awoken_ = false;
  bool destroyRequested_ = false;
  bool destroying_ = false;
};

}  // namespace Engine
