#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "economy/LootDrop.h"

namespace Loot {

// A named drop table: a weighted number of drops, each a weighted pick from a set of entries
// limited to `maxUniqueDrops` distinct ones per opening (below 1: no limit).
class LootDropTableContent {
 public:
  struct DropTableAmount {
    int32_t amount = 0;
    float rate = 0.0f;
    void Reflect(Engine::Reflector& reflector);
  };
  struct DropTableDrop {
    LootDrop::Type type = LootDrop::Type::Hero;
    uint8_t id = 0;
    float rate = 0.0f;
    uint16_t absoluteId() const { return static_cast<uint16_t>(static_cast<uint16_t>(type) + id); }
    bool operator==(const DropTableDrop& other) const { return absoluteId() == other.absoluteId(); }
    DropTableDrop Clone() const { return *this; }
    void Reflect(Engine::Reflector& reflector);
  };

  std::vector<DropTableAmount> amounts;
  int32_t maxUniqueDrops = 0;
  std::vector<DropTableDrop> drops;

  std::vector<LootDropPtr> GetRandomDrops() const;
  // Smallest and largest amount; (INT_MAX, INT_MIN) with none.
  std::pair<float, float> amountsRange() const;
  // The hero entries' ids, each once, in order of first appearance.
  std::vector<uint8_t> uniqueHeroDropsId() const;
  void Reflect(Engine::Reflector& reflector);
};

struct LootDropTableId {
  std::string name;
  LootDropTableContent content;
  void Reflect(Engine::Reflector& reflector);
};

// Static helpers of the drop tables, for the draws and the drop-rate screens.
namespace LootDropTableDataExtensions {
std::vector<float> GetRates(const std::vector<LootDropTableContent::DropTableAmount>& amounts);
std::vector<float> GetRates(const std::vector<LootDropTableContent::DropTableDrop>& drops);
float Total(const std::vector<float>& values);
// `m` distinct entries picked by weight in draw order; all of them when m < 1 or m >= their number.
std::vector<LootDropTableContent::DropTableDrop> GetUniqueDropsCount(
    const std::vector<LootDropTableContent::DropTableDrop>& drops, int m);
}  // namespace LootDropTableDataExtensions

}  // namespace Loot

template <>
struct std::hash<Loot::LootDropTableContent::DropTableDrop> {
  size_t operator()(const Loot::LootDropTableContent::DropTableDrop& drop) const noexcept {
    return std::hash<uint16_t>()(drop.absoluteId());
  }
};
