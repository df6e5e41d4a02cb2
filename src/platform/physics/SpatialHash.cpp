/*
 * Finds which axis-aligned bounds meet a region or each other, by listing entries in the grid
 * cells they reach. Place files a slot under its cells, or in oversized_ when it reaches too many
 * or its bounds are not finite, and Unplace undoes that from the range Place stored. Queries
 * gather candidates from cells_ and oversized_, compare their bounds, then sort so that hash order
 * never shows. slots_ and boxes_ run in parallel by slot number, and a removed slot is reused by a
 * later Insert.
 */
#include "platform/physics/SpatialHash.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Cell coordinates are packed 21 bits each; farther cells are folded onto the outermost ones,
// which costs only extra candidates, never missed ones.
constexpr int kCoordLimit = (1 << 20) - 1;

// Ids as unsigned numbers in the same order as the signed ones, for packing into sort keys.
uint64_t OrderedBits(int id) { return static_cast<uint32_t>(id) ^ 0x80000000u; }
// Undoes OrderedBits, which flips the sign bit: -1 becomes 0x7FFFFFFF and 0 becomes 0x80000000, so
// -1 still sorts first.
int FromOrderedBits(uint64_t bits) { return static_cast<int>(static_cast<uint32_t>(bits) ^ 0x80000000u); }

}  // namespace

// A zero, negative, infinite or NaN size falls back to 4. The inverses are computed from
// cellSize_, so it must stay declared before them.
SpatialHash::SpatialHash(float cellSize)
    : cellSize_(cellSize > 0.0f && std::isfinite(cellSize) ? cellSize : 4.0f),
      inverseCellSize_(1.0f / cellSize_),
      inverseCellHeight_(inverseCellSize_) {}

// A height that is not positive and finite leaves the cubic grid of the other constructor, with no
// shift.
SpatialHash::SpatialHash(float cellSize, float cellHeight) : SpatialHash(cellSize) {
  if (cellHeight > 0.0f && std::isfinite(cellHeight)) {
    inverseCellHeight_ = 1.0f / cellHeight;
    floorShift_ = 0.5f;
  }
}

// Rounds down, so with cells of 4 an x of -1 lands in cell -1, not 0. Clamping comes before the
// cast because converting an out-of-range float to int is undefined. With cells 10 tall and the
// half-cell shift, heights from -5 up to just under 5 share floor 0.
SpatialHash::CellCoord SpatialHash::CellOf(Vector3 point) const {
  constexpr float kLimit = static_cast<float>(kCoordLimit);
  const auto coord = [](float cells) { return static_cast<int>(Mathf::Clamp(std::floor(cells), -kLimit, kLimit)); };
  return {coord(point.x * inverseCellSize_), coord(point.y * inverseCellHeight_ + floorShift_),
          coord(point.z * inverseCellSize_)};
}

uint64_t SpatialHash::KeyOf(CellCoord c) {
  // Clamped coordinates run from -1048575 to 1048575, so the shift makes them 1 to 2097151, which
  // fits 21 bits and keeps keys distinct.
  const auto bits = [](int v) { return static_cast<uint64_t>(v + kCoordLimit + 1) & 0x1FFFFF; };
  return bits(c.x) | (bits(c.y) << 21) | (bits(c.z) << 42);
}

// The pointer leads into slots_, so an Insert that grows the array, or a Clear, leaves it
// dangling.
const Bounds* SpatialHash::GetBounds(int id) const {
  const auto it = slotOfId_.find(id);
  return it == slotOfId_.end() ? nullptr : &slots_[it->second].bounds;
}

// Needs the slot's id and bounds already set. It is what writes lo, hi and oversized, which
// Unplace later relies on.
void SpatialHash::Place(int slot) {
  Entry& entry = slots_[slot];
  entry.oversized = !entry.bounds.finite();
  if (!entry.oversized) {
    entry.lo = CellOf(entry.bounds.min());
    entry.hi = CellOf(entry.bounds.max());
    // The first factor is 64-bit, so the product is too: even 2097151 cells along each axis still
    // fits.
    const int64_t cellCount =
        int64_t{entry.hi.x - entry.lo.x + 1} * (entry.hi.y - entry.lo.y + 1) * (entry.hi.z - entry.lo.z + 1);
    entry.oversized = cellCount > kMaxCellsPerEntry;
  }
  if (entry.oversized) {
    // Keeps oversized_ in id order; the comparison looks up each listed slot's id.
    const auto at = std::lower_bound(oversized_.begin(), oversized_.end(), entry.id,
                                     [this](int s, int id) { return slots_[s].id < id; });
    oversized_.insert(at, slot);
    return;
  }
  for (int x = entry.lo.x; x <= entry.hi.x; ++x)
    for (int y = entry.lo.y; y <= entry.hi.y; ++y)
      for (int z = entry.lo.z; z <= entry.hi.z; ++z) {
        Cell& cell = cells_[KeyOf({x, y, z})];
        cell.coord = {x, y, z};
        cell.slots.push_back(slot);
      }
}

// Must run before Place rewrites lo, hi and oversized, or the slot would stay listed in its old
// cells.
void SpatialHash::Unplace(int slot) {
  const Entry& entry = slots_[slot];
  if (entry.oversized) {
    oversized_.erase(std::find(oversized_.begin(), oversized_.end(), slot));
    return;
  }
  for (int x = entry.lo.x; x <= entry.hi.x; ++x)
    for (int y = entry.lo.y; y <= entry.hi.y; ++y)
      for (int z = entry.lo.z; z <= entry.hi.z; ++z) {
        const auto it = cells_.find(KeyOf({x, y, z}));
        if (it == cells_.end()) continue;
        std::vector<int>& slots = it->second.slots;
        const auto at = std::find(slots.begin(), slots.end(), slot);
        if (at != slots.end()) {
          *at = slots.back();
          // The last slot fills the gap, as order within a cell does not matter.
          slots.pop_back();
        }
        // Dropping emptied cells keeps cells_.size() the number of occupied ones, which
        // AppendRegion compares against.
        if (slots.empty()) cells_.erase(it);
      }
}

void SpatialHash::Insert(int id, const Bounds& bounds) {
  if (Update(id, bounds)) return;
  ++revision_;
  int slot;
  if (freeSlots_.empty()) {
    slot = static_cast<int>(slots_.size());
    slots_.emplace_back();
    boxes_.emplace_back();
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  // A reused slot still holds its former entry's data; the id, SetBounds and Place between them
  // overwrite it.
  slots_[slot].id = id;
  boxes_[slot].id = id;
  SetBounds(slot, bounds);
  slotOfId_[id] = slot;
  Place(slot);
}

bool SpatialHash::Update(int id, const Bounds& bounds) {
  const auto it = slotOfId_.find(id);
  if (it == slotOfId_.end()) return false;
  const int slot = it->second;
  Entry& entry = slots_[slot];
  ++revision_;
  // Most steps a unit stays within the same cells: only its bounds change.
  const bool sameCells = !entry.oversized && bounds.finite() && CellOf(bounds.min()) == entry.lo &&
                         CellOf(bounds.max()) == entry.hi;
  // An oversized entry always takes this path, since its lo and hi may not describe its bounds.
  if (!sameCells) Unplace(slot);
  SetBounds(slot, bounds);
  if (!sameCells) Place(slot);
  return true;
}

// The one place bounds are written, so that slots_ and boxes_ agree.
void SpatialHash::SetBounds(int slot, const Bounds& bounds) {
  slots_[slot].bounds = bounds;
  boxes_[slot].min = bounds.min();
  boxes_[slot].max = bounds.max();
}

bool SpatialHash::Remove(int id) {
  const auto it = slotOfId_.find(id);
  if (it == slotOfId_.end()) return false;
  ++revision_;
  Unplace(it->second);
  // The slot's data stays behind, but no cell, list or id refers to it any more.
  freeSlots_.push_back(it->second);
  slotOfId_.erase(it);
  return true;
}

void SpatialHash::Clear() {
  // Counts on rather than restarting, so a revision remembered from before the clear does not
  // match again.
  ++revision_;
  slots_.clear();
  boxes_.clear();
  freeSlots_.clear();
  slotOfId_.clear();
  cells_.clear();
  oversized_.clear();
}

std::vector<int> SpatialHash::QueryRegion(const Bounds& region) const {
  std::vector<int> ids;
  QueryRegion(region, ids);
  return ids;
}

void SpatialHash::QueryRegion(const Bounds& region, std::vector<int>& ids) const {
  ids.clear();
  AppendRegion(region, ids);
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

void SpatialHash::AppendRegion(const Bounds& region, std::vector<int>& ids) const {
  // A region that is not finite finds nothing, not even oversized entries.
  if (!region.finite()) return;
  const Vector3 low = region.min(), high = region.max();
  const CellCoord lo = CellOf(low), hi = CellOf(high);
  // Bounds::Intersects on the kept corners.
  const auto meets = [&](const Box& box) {
    return box.min.x <= high.x && box.max.x >= low.x && box.min.y <= high.y && box.max.y >= low.y &&
           box.min.z <= high.z && box.max.z >= low.z;
  };
  const auto collect = [&](const Cell& cell) {
    for (const int slot : cell.slots)
      if (const Box& box = boxes_[slot]; meets(box)) ids.push_back(box.id);
  };
  // For example, a region of 10 by 1 by 10 cells over 40 occupied ones walks those 40 instead of
  // looking up 100.
  const int64_t regionCells = int64_t{hi.x - lo.x + 1} * (hi.y - lo.y + 1) * (hi.z - lo.z + 1);
  if (regionCells > static_cast<int64_t>(cells_.size())) {
    // A region wider than the occupied cells: walking the cells that exist is cheaper.
    for (const auto& [key, cell] : cells_) {
      const CellCoord c = cell.coord;
      if (c.x >= lo.x && c.x <= hi.x && c.y >= lo.y && c.y <= hi.y && c.z >= lo.z && c.z <= hi.z)
        collect(cell);
    }
  } else {
    for (int x = lo.x; x <= hi.x; ++x)
      for (int y = lo.y; y <= hi.y; ++y)
        for (int z = lo.z; z <= hi.z; ++z) {
          const auto it = cells_.find(KeyOf({x, y, z}));
          if (it != cells_.end()) collect(it->second);
        }
  }
  for (const int slot : oversized_)
    if (meets(boxes_[slot])) ids.push_back(boxes_[slot].id);
}

std::vector<BroadPhasePair> SpatialHash::CandidatePairs() const {
  std::vector<BroadPhasePair> pairs;
  CandidatePairs(pairs);
  return pairs;
}

void SpatialHash::CandidatePairs(std::vector<BroadPhasePair>& pairs) const {
  pairs.clear();
  AppendCandidatePairs(pairs);
  SortPairs(pairs);
}

void SpatialHash::AppendCandidatePairs(std::vector<BroadPhasePair>& pairs) const {
  const auto add = [&pairs](int idA, int idB) { pairs.push_back({std::min(idA, idB), std::max(idA, idB)}); };
  for (const auto& [key, cell] : cells_) {
    const std::vector<int>& slots = cell.slots;
    for (size_t i = 0; i < slots.size(); ++i) {
      const Entry& a = slots_[slots[i]];
      for (size_t j = i + 1; j < slots.size(); ++j) {
        const Entry& b = slots_[slots[j]];
        // A pair sharing several cells is reported only by the first cell they share.
        const CellCoord first{std::max(a.lo.x, b.lo.x), std::max(a.lo.y, b.lo.y), std::max(a.lo.z, b.lo.z)};
        // If a spans x cells 0 to 2 and b spans 1 to 3, they meet in cells 1 and 2, and only cell
        // 1 adds the pair.
        if (first == cell.coord && a.bounds.Intersects(b.bounds)) add(a.id, b.id);
      }
    }
  }
  // Oversized entries are in no cell, so the loop above never sees them; each is compared with
  // every entry here.
  for (const int big : oversized_) {
    const Entry& a = slots_[big];
    for (const auto& [id, slot] : slotOfId_) {
      const Entry& b = slots_[slot];
      // With oversized ids 3 and 9, the pair is added when a is 3 and skipped when a is 9.
      if (slot == big || (b.oversized && id < a.id)) continue;  // oversized pairs once
      if (a.bounds.Intersects(b.bounds)) add(a.id, id);
    }
  }
}

// Packs each pair into one 64-bit key, first id in the high half, so plain integer order is
// (first, second) order. The keys sit in the shared member sortKeys_, so although const,
// CandidatePairs must not run on two threads at once for the same hash.
void SpatialHash::SortPairs(std::vector<BroadPhasePair>& pairs) const {
  sortKeys_.clear();
  for (const BroadPhasePair& pair : pairs)
    sortKeys_.push_back(OrderedBits(pair.first) << 32 | OrderedBits(pair.second));
  std::sort(sortKeys_.begin(), sortKeys_.end());
  for (size_t i = 0; i < pairs.size(); ++i)
    pairs[i] = {FromOrderedBits(sortKeys_[i] >> 32), FromOrderedBits(sortKeys_[i] & 0xFFFFFFFFu)};
}

}  // namespace Engine
