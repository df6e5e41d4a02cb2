#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Object;

// Every live engine object has a slot here; a handle is {slot, generation}. A slot's generation
// changes when its object goes away, so every handle to it reads null from then on.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
};

class ObjectTable {
 public:
  static ObjectId Register(Object* object);
  static void Unregister(ObjectId id);
  static Object* Get(ObjectId id) {
    // Slot 0, the null handle's, holds no object.
    if (id.index >= view_.size) return nullptr;
    const Slot& slot = view_.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  static size_t liveCount();
  // How many objects have gone so far: while it stands, every handle that read an object still
  // reads the same one, and a caller that checked one need not look it up again.
  static uint64_t releases() { return releases_; }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots() {
    // Kept by design: a handle outlives every reset and must read empty after it. Slot 0 is the
    // null handle.
    static std::vector<Slot> slots(1);
    return slots;
  }
  // Where Slots() keeps them, updated as it grows: every handle's read goes through Get, and
  // this needs no guard of a function's static (constant, so set before any object exists).
  struct View {
    const Slot* slots;
    size_t size;
  };
  // Kept by design, as the slots.
  static constinit inline View view_{nullptr, 0};
  static constinit inline uint64_t releases_ = 0;  // kept by design, as the slots
};

}  // namespace Engine
