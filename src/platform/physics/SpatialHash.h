#pragma once

#include <compare>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/base/Geometry.h"

namespace Engine {

struct BroadPhasePair {
  int first;  // always the smaller id
  int second;
  auto operator<=>(const BroadPhasePair&) const = default;
};

// Broad phase over axis-aligned bounds: each entry sits in every cell of a uniform 3D grid that
// its bounds reach. Results come sorted by id so that what gameplay does with them never depends
// on hashing order. Entries reaching more than `kMaxCellsPerEntry` cells (ground planes, parked
// far-away objects with huge bounds) are kept aside and tested against everything.
class SpatialHash {
 public:
  static constexpr int kMaxCellsPerEntry = 512;

  explicit SpatialHash(float cellSize = 4.0f);
  // Cells `cellHeight` tall, the middle of one at height 0: a world laid out on the ground gives
  // them more than the height of all it holds, so that nothing straddles two floors of cells.
  SpatialHash(float cellSize, float cellHeight);

  float cellSize() const { return cellSize_; }
  size_t size() const { return slotOfId_.size(); }
  // Moves whenever an entry is added, moved or removed: equal revisions give equal answers.
  uint64_t revision() const { return revision_; }
  bool Contains(int id) const { return slotOfId_.count(id) != 0; }
  // Null when the id is not present.
  const Bounds* GetBounds(int id) const;

  // Inserting an id that is present moves it.
  void Insert(int id, const Bounds& bounds);
  // False (and nothing inserted) when the id is not present.
  bool Update(int id, const Bounds& bounds);
  bool Remove(int id);
  void Clear();

  // Ids whose bounds intersect the region, ascending.
  std::vector<int> QueryRegion(const Bounds& region) const;
  void QueryRegion(const Bounds& region, std::vector<int>& ids) const;
  // Every pair of entries whose bounds intersect, ascending by (first, second).
  std::vector<BroadPhasePair> CandidatePairs() const;
  void CandidatePairs(std::vector<BroadPhasePair>& pairs) const;

  // The same, appended unsorted, for a caller that sorts all it gathers once: the region's ids
  // may repeat (an entry met in several cells), the pairs never do.
  void AppendRegion(const Bounds& region, std::vector<int>& ids) const;
  void AppendCandidatePairs(std::vector<BroadPhasePair>& pairs) const;

 private:
  struct CellCoord {
    int x = 0, y = 0, z = 0;
    bool operator==(const CellCoord&) const = default;
  };
  // Entries live in slots so that cells and pair finding work on plain indices.
  struct Entry {
    int id = 0;
    Bounds bounds;
    CellCoord lo, hi;
    bool oversized = false;
  };
  // A slot's bounds as their corners, with its id: what a region query reads of each entry it
  // meets, packed, so that a wide region over a crowd walks one small array.
  struct Box {
    Vector3 min, max;
    int id = 0;
  };
  struct Cell {
    CellCoord coord;
    std::vector<int> slots;
  };

  CellCoord CellOf(Vector3 point) const;
  static uint64_t KeyOf(CellCoord c);
  void Place(int slot);
  void SetBounds(int slot, const Bounds& bounds);
  void Unplace(int slot);
  void SortPairs(std::vector<BroadPhasePair>& pairs) const;

  float cellSize_;
  uint64_t revision_ = 0;
  float inverseCellSize_;
  float inverseCellHeight_;
  float floorShift_ = 0.0f;  // in cells: where height 0 lies within its cell
  std::vector<Entry> slots_;
  std::vector<Box> boxes_;  // by slot
  std::vector<int> freeSlots_;
  std::unordered_map<int, int> slotOfId_;
  std::unordered_map<uint64_t, Cell> cells_;
  std::vector<int> oversized_;  // slots, in ascending id order
  mutable std::vector<uint64_t> sortKeys_;
};

}  // namespace Engine
