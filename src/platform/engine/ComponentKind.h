#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/Component.h"

namespace Engine {

class Collider;
struct ComponentType;

// What the engine knows about one concrete type of attached component: its registry entry, which
// contact calls it handles, and the answers to "is it a T?" once asked. Every component points
// to its kind from the moment it is attached, so type lookups read a table instead of casting.
//
// Why not dynamic_cast: a failed cast walks the whole class hierarchy, and libstdc++ compares
// type_info by name with strcmp wherever the two addresses differ (names are not merged by
// default, to stay right across shared objects), so scanning a scene for a type spent most of its
// time in strcmp. Here a type is asked about once per concrete type, not once per component.
class ComponentKind {
 public:
  // Contact calls, one bit each.
  enum Contact : uint8_t {
    TriggerEnter = 1, TriggerStay = 2, TriggerExit = 4,
    CollisionEnter = 8, CollisionStay = 16, CollisionExit = 32,
    AllContacts = 63,
  };
  // The frame passes a behaviour takes part in, one bit each.
  enum Pass : uint8_t { FixedUpdatePass = 1, UpdatePass = 2, LateUpdatePass = 4, AllPasses = 7 };

  static ComponentKind& Of(const Component& component) {
    return component.kind_ ? *component.kind_ : Lookup(component);
  }

  std::type_index type() const { return type_; }
  // The registry's entry for exactly this type, or null for a type the registry does not list.
  const ComponentType* registered() const {
    if (resolvedAt_ != registrations_) Resolve();
    return registered_;
  }
  // Contact calls the type overrides; every call for a type the registry does not list.
  uint8_t contacts() const {
    if (resolvedAt_ != registrations_) Resolve();
    return contacts_;
  }
  // Passes the type overrides; every pass for a type the registry does not list.
  uint8_t passes() const {
    if (resolvedAt_ != registrations_) Resolve();
    return passes_;
  }
  // The registry calls it on every registration, so that kinds look their entries up again.
  static void RegistryChanged() { ++registrations_; }

  // Whether components of this kind are a T (T derives from Component).
  template <typename T>
  bool Is(const Component& component) {
    static const size_t query = NextQuery();
    if (query >= answers_.size()) answers_.resize(query + 1, kUnknown);
    int8_t& answer = answers_[query];
    if (answer == kUnknown) answer = dynamic_cast<const T*>(&component) != nullptr ? 1 : 0;
    return answer == 1;
  }

 private:
  explicit ComponentKind(std::type_index type) : type_(type) {}
  static ComponentKind& Lookup(const Component& component);
  static size_t NextQuery();
  void Resolve() const;

  static constexpr int8_t kUnknown = -1;
  std::type_index type_;
  std::vector<int8_t> answers_;
  mutable const ComponentType* registered_ = nullptr;
  mutable uint8_t contacts_ = AllContacts;
  mutable uint8_t passes_ = AllPasses;
  mutable uint64_t resolvedAt_ = 0;  // the registrations counted when the entry was looked up
  static inline uint64_t registrations_ = 1;  // kept by design: a count that only grows
};

// The contact calls T overrides, read from the types of its member pointers: where neither T nor
// a base below Component overrides one, the pointer is still Component's. A handler T hides from
// this check counts as handled.
template <typename Pointer>
constexpr uint8_t ContactBit(uint8_t bit) {
  return std::is_same_v<Pointer, void (Component::*)(Collider*)> ? 0 : bit;
}

template <typename T>
constexpr uint8_t ContactsOf() {
  using K = ComponentKind;
  uint8_t bits = 0;
  if constexpr (requires { &T::OnTriggerEnter; }) bits |= ContactBit<decltype(&T::OnTriggerEnter)>(K::TriggerEnter);
  else bits |= K::TriggerEnter;
  if constexpr (requires { &T::OnTriggerStay; }) bits |= ContactBit<decltype(&T::OnTriggerStay)>(K::TriggerStay);
  else bits |= K::TriggerStay;
  if constexpr (requires { &T::OnTriggerExit; }) bits |= ContactBit<decltype(&T::OnTriggerExit)>(K::TriggerExit);
  else bits |= K::TriggerExit;
  if constexpr (requires { &T::OnCollisionEnter; })
    bits |= ContactBit<decltype(&T::OnCollisionEnter)>(K::CollisionEnter);
  else bits |= K::CollisionEnter;
  if constexpr (requires { &T::OnCollisionStay; })
    bits |= ContactBit<decltype(&T::OnCollisionStay)>(K::CollisionStay);
  else bits |= K::CollisionStay;
  if constexpr (requires { &T::OnCollisionExit; })
    bits |= ContactBit<decltype(&T::OnCollisionExit)>(K::CollisionExit);
  else bits |= K::CollisionExit;
  return bits;
}

}  // namespace Engine
