// The drop-list text and the catalogue draws of LootDropData.
#include <charconv>
#include <string>

#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "economy/LootDropData.h"
#include "economy/LootMath.h"
#include "economy/QuantityRange.h"

namespace Loot {
namespace {

// Empty pieces are left out, so "a,,b" split at "," gives a and b, and a leading or trailing
// separator adds nothing. An empty separator gives the whole text as one piece.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    if (!text.empty()) pieces.push_back(text);
    return pieces;
  }
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    const std::string piece = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
    if (!piece.empty()) pieces.push_back(piece);
    if (at == std::string::npos) return pieces;
    start = at + separator.size();
  }
}

// from_chars fails on a value above 65535 and stops at the first character that is not a digit, so
// comparing ptr with end turns away "12x". Signs and leading spaces are refused too.
std::optional<uint16_t> AbsoluteId(const std::string& text) {
  uint16_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// A catalogue clone with the quantity range read beside it. GetDrops writes a quantity from the
// range into the clone; CheckDrops discards both.
struct Entry {
  LootDropPtr drop;
  QuantityRange quantity;
};

// One piece read against the catalogue; empty when malformed or unknown.
std::optional<Entry> ReadEntry(const LootDropData& data, const std::string& piece) {
  const auto fields = Split(piece, ",");
  if (fields.size() < 2) return std::nullopt;
  const auto id = AbsoluteId(fields[0]);
  Entry entry;
  if (!id || !QuantityRange::TryParse(fields[1], entry.quantity)) return std::nullopt;
  entry.drop = data.GetDrop(*id);
  if (!entry.drop) return std::nullopt;
  if (fields.size() >= 3) entry.quantity.SetChange(fields[2]);
  return entry;
}

// A null pool sets no restriction, while an empty one rejects every entry. Tags match on any
// common bit, so an entry or a request with no bits set matches nothing.
bool Eligible(const LootDrop& drop, LootDrop::Type type, LootDrop::Rarity rarity, LootTag tag,
              const std::vector<uint8_t>* pool) {
  if (drop.type != type || drop.rarity != rarity || !SharesTag(drop.tags, tag)) return false;
  if (pool && std::find(pool->begin(), pool->end(), drop.id) == pool->end()) return false;
  if (drop.type == LootDrop::Type::Hero && drop.awardHeroCardOnlyOwned) {
    const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(drop.id);
    // A hero without stats counts as locked.
    if (!hero || !hero->unlocked()) return false;
  }
  return true;
}

}  // namespace

std::vector<LootDropPtr> LootDropData::GetDrops(const std::string& parseString, const std::string& itemSeparator) const {
  std::vector<LootDropPtr> drops;
  for (const std::string& piece : Split(parseString, itemSeparator)) {
    auto entry = ReadEntry(*this, piece);
    // A bad piece is skipped and the good ones are still returned, whereas CheckDrops refuses the
    // whole text for it.
    if (!entry) continue;
    entry->drop->quantity = entry->quantity.quantity();
    drops.push_back(entry->drop);
  }
  return drops;
}

bool LootDropData::CheckDrops(const std::string& parseString, const std::string& itemSeparator) const {
  if (parseString.empty()) return true;
  const auto pieces = Split(parseString, itemSeparator);
  // Empty text has already passed as a list of no drops; text made of separators alone ends here
  // and fails.
  if (pieces.empty()) return false;
  for (const std::string& piece : pieces)
    if (!ReadEntry(*this, piece)) return false;
  return true;
}

std::vector<LootDropPtr> LootDropData::GetRandomDrop(LootDrop::Type type, LootDrop::Rarity rarity, uint8_t amount,
                                                     LootTag tag, const std::vector<uint8_t>* pool) const {
  // The candidates are the catalogue entries themselves, because Clone clears
  // awardHeroCardOnlyOwned and filtering clones would let locked heroes through.
  std::vector<const LootDrop*> candidates;
  for (const uint16_t id : m_order) {
    const LootDrop* drop = m_lootDropsDict.at(id);
    if (Eligible(*drop, type, rarity, tag, pool)) candidates.push_back(drop);
  }
  std::vector<LootDropPtr> drops;
  if (candidates.empty()) return drops;
  std::vector<float> weights;
  for (const LootDrop* drop : candidates) weights.push_back(drop->rate);
  // Weights stay the same between draws, so one entry can come up several times. An index outside
  // the list adds nothing, so the result can be shorter than amount.
  for (int i = 0; i < amount; ++i) {
    const int index = LootMath::GetDropRate(1000, weights);
    if (index >= 0 && index < static_cast<int>(candidates.size()))
      drops.push_back(candidates[static_cast<size_t>(index)]->Clone());
  }
  return drops;
}

LootDropPtr LootDropData::GetRandomDrop(LootDrop::Type type, LootDrop::Rarity rarity, LootTag tag,
                                        const std::vector<uint8_t>* pool) const {
  const auto drops = GetRandomDrop(type, rarity, 1, tag, pool);
  return drops.empty() ? nullptr : drops.front();
}

}  // namespace Loot
