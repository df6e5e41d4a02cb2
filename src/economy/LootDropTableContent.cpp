/*
 * Draws the contents of a drop table in three weighted stages: how many drops, which entries take
 * part this time, then one entry for each drop. GetRandomDrops runs them in that order, with the
 * extension helpers supplying the weights and the subset. Each pick is then turned into loot
 * through the catalogue, and without a catalogue the result is empty.
 */
#include "economy/LootDropTableContent.h"

#include <algorithm>
#include <limits>
#include <string>

#include "economy/LootData.h"
#include "economy/LootDropData.h"
#include "economy/LootMath.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"

namespace Loot {

namespace Ext = LootDropTableDataExtensions;

void LootDropTableContent::DropTableAmount::Reflect(Engine::Reflector& r) {
  r.Field("amount", amount);
  r.Field("rate", rate);
}

void LootDropTableContent::DropTableDrop::Reflect(Engine::Reflector& r) {
  r.Field("type", type);
  r.Field("id", id);
  r.Field("rate", rate);
}

void LootDropTableContent::Reflect(Engine::Reflector& r) {
  r.Field("amounts", amounts);
  r.Field("maxUniqueDrops", maxUniqueDrops);
  r.Field("drops", drops);
}

void LootDropTableId::Reflect(Engine::Reflector& r) {
  r.Field("name", name);
  r.Field("content", content);
}

std::vector<LootDropPtr> LootDropTableContent::GetRandomDrops() const {
  std::vector<LootDropPtr> result;
  const int amountIndex = LootMath::GetDropRate(1000, Ext::GetRates(amounts));
  // A table with no amounts has no valid index, so it ends here with no drops.
  if (amountIndex < 0 || amountIndex >= static_cast<int>(amounts.size())) return result;
  const int n = amounts[static_cast<size_t>(amountIndex)].amount;
  // The subset is drawn once and shared by all slots, which is what holds the opening to
  // maxUniqueDrops. With 10 entries, a limit of 2 and an amount of 5, the five drops are spread
  // over at most two entries.
  const auto subset = Ext::GetUniqueDropsCount(drops, maxUniqueDrops);
  const auto weights = Ext::GetRates(subset);
  LootDropData* catalogue = Find<LootDropData>();
  for (int slot = 0; slot < n; ++slot) {
    const int index = LootMath::GetDropRate(1000, weights);
    if (index < 0 || index >= static_cast<int>(subset.size())) {
      Engine::Debug::LogError("i " + std::to_string(slot));
      Engine::Debug::LogError("amount " + std::to_string(n));
      Engine::Debug::LogError("random " + std::to_string(index));
      Engine::Debug::LogError("_drop/rates " + std::to_string(subset.size()) + "/" + std::to_string(weights.size()));
      for (size_t i = 0; i < subset.size(); ++i)
        Engine::Debug::LogError("   - " + std::to_string(i) + " " + std::to_string(subset[i].absoluteId()));
      continue;
    }
    const DropTableDrop& entry = subset[static_cast<size_t>(index)];
    // The clone keeps the catalogue's quantity, so the table decides which loot is drawn but not
    // how much each drop carries. An entry unknown to the catalogue is skipped, which can leave
    // fewer than n drops.
    if (LootDropPtr drop = catalogue ? catalogue->GetDrop(entry.type, entry.id) : nullptr) result.push_back(drop);
  }
  return result;
}

std::pair<float, float> LootDropTableContent::amountsRange() const {
  // The limits start reversed so that the first entry replaces both: amounts 3, 1 and 5 give (1,
  // 5).
  int low = std::numeric_limits<int>::max();
  int high = std::numeric_limits<int>::min();
  for (const DropTableAmount& entry : amounts) {
    low = std::min(low, entry.amount);
    high = std::max(high, entry.amount);
  }
  return {static_cast<float>(low), static_cast<float>(high)};
}

std::vector<uint8_t> LootDropTableContent::uniqueHeroDropsId() const {
  std::vector<uint8_t> ids;
  for (const DropTableDrop& drop : drops)
    if (drop.type == LootDrop::Type::Hero && std::find(ids.begin(), ids.end(), drop.id) == ids.end())
      ids.push_back(drop.id);
  return ids;
}

namespace LootDropTableDataExtensions {

std::vector<float> GetRates(const std::vector<LootDropTableContent::DropTableAmount>& amounts) {
  return LootMath::Rates(amounts);
}

std::vector<float> GetRates(const std::vector<LootDropTableContent::DropTableDrop>& drops) {
  return LootMath::Rates(drops);
}

float Total(const std::vector<float>& values) {
  float total = 0.0f;
  for (const float value : values) total += value;
  return total;
}

std::vector<LootDropTableContent::DropTableDrop> GetUniqueDropsCount(
    const std::vector<LootDropTableContent::DropTableDrop>& drops, int m) {
  // This return makes no random draw and keeps the list's own order; only the loop below gives
  // draw order.
  if (m < 1 || m >= static_cast<int>(drops.size())) return drops;
  std::vector<LootDropTableContent::DropTableDrop> working(drops);
  std::vector<LootDropTableContent::DropTableDrop> result;
  while (static_cast<int>(result.size()) < m && !working.empty()) {
    // Weights are taken afresh on each pass because the erase below shifts the positions. Removing
    // the pick is what stops an entry from being chosen twice, and it also makes the loop end,
    // since each pass moves one entry across.
    int i = LootMath::GetDropRate(1000, GetRates(working));
    // A draw that rounding left without an index takes the last entry rather than indexing at -1.
    if (i < 0 || i >= static_cast<int>(working.size())) i = static_cast<int>(working.size()) - 1;
    result.push_back(working[static_cast<size_t>(i)]);
    working.erase(working.begin() + i);
  }
  return result;
}

}  // namespace LootDropTableDataExtensions

}  // namespace Loot
