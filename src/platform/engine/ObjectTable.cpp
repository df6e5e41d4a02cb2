#include "platform/engine/ObjectTable.h"

namespace Engine {

namespace {
// Kept by design, as the whole table: a handle outlives every reset and must read empty after it,
// so slots and their generations are never put back.
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}
size_t& LiveCount() {
  static size_t count = 0;  // kept by design, as the slots
  return count;
}
}  // namespace

ObjectId ObjectTable::Register(Object* object) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
    view_ = {slots.data(), slots.size()};
  }
  slots[index].object = object;
  ++LiveCount();
  return {index, slots[index].generation};
}

void ObjectTable::Unregister(ObjectId id) {
  auto& slots = Slots();
  if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
  Slot& slot = slots[id.index];
  slot.object = nullptr;
  // Generation 0 is never handed out, so a default handle can never match a reused slot.
  if (++slot.generation == 0) slot.generation = 1;
  FreeSlots().push_back(id.index);
  --LiveCount();
  ++releases_;
}

size_t ObjectTable::liveCount() { return LiveCount(); }

}  // namespace Engine
