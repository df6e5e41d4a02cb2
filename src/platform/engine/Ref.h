#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "platform/engine/ObjectTable.h"

namespace Engine {

// A handle to an engine object (a game object or a component) that reads as null once the
// object has been destroyed. This is the live-object test: `if (target)` before use. A raw
// pointer comes only from get(), said out loud, and is for immediate use, never for keeping:
// a member that holds an engine object holds its Ref.
template <typename T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? IdOf(object) : ObjectId{}) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return static_cast<T*>(ObjectTable::Get(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // The same object as a more derived type, or null when it is not one.
  template <typename U>
  Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

  ObjectId id() const { return id_; }
  // Equal when both name the same object, or both read null.
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  static ObjectId IdOf(const T* object);
  ObjectId id_;
};

template <typename T>
bool IsAlive(const Ref<T>& ref) { return ref.get() != nullptr; }

template <typename T>
struct IsRefType : std::false_type {};
template <typename T>
struct IsRefType<Ref<T>> : std::true_type {
  using Target = T;
};

}  // namespace Engine

template <typename T>
struct std::hash<Engine::Ref<T>> {
  size_t operator()(const Engine::Ref<T>& ref) const {
    return std::hash<uint64_t>()((uint64_t(ref.id().index) << 32) | ref.id().generation);
  }
};
