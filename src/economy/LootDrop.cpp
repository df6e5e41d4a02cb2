/*
 * Copies loot entries, reads their fields and sorts absolute ids into kinds. The numeric values of
 * Type double as the starts of the id ranges, so TypeOf and Next both have to be kept in step with
 * that enum.
 */
#include "economy/LootDrop.h"

#include "platform/engine/Reflector.h"

namespace Loot {

LootDropPtr LootDrop::Clone() const {
  auto copy = std::make_shared<LootDrop>(*this);
  copy->awardHeroCardOnlyOwned = false;
  return copy;
}

void LootDrop::Reflect(Engine::Reflector& r) {
  r.Field("type", type);
  r.Field("name", name);
  r.Field("id", id);
  r.Field("quantity", quantity);
  r.Field("rarity", rarity);
  r.Field("tags", tags);
  r.Field("rate", rate);
  r.Field("awardHeroCardOnlyOwned", awardHeroCardOnlyOwned);
}

// The tests run from the highest base down, so the first match is the right range: 600 is below
// 896 and 768 but not below 512, which gives Skins.
LootDrop::Type LootDrop::TypeOf(uint16_t absoluteId) {
  if (absoluteId >= static_cast<uint16_t>(Type::Currency)) return Type::Currency;
  if (absoluteId >= static_cast<uint16_t>(Type::TutorialCards)) return Type::TutorialCards;
  if (absoluteId >= static_cast<uint16_t>(Type::Skins)) return Type::Skins;
  if (absoluteId >= static_cast<uint16_t>(Type::Item)) return Type::Item;
  return Type::Hero;
}

LootDrop::Type LootDrop::Next(Type type) {
  switch (type) {
    case Type::Hero: return Type::Item;
    case Type::Item: return Type::Skins;
    case Type::Skins: return Type::TutorialCards;
    case Type::TutorialCards: return Type::Currency;
    case Type::Currency: return Type::Hero;
  }
  // Only a value that is no enumerator, such as one cast from a raw number, gets here.
  return Type::Hero;
}

std::string TagName(LootTag tag) {
  for (const auto& [name, value] : Engine::EnumNames<LootTag>::values)
    if (value == tag) return std::string(name);
  return std::to_string(static_cast<int32_t>(tag));
}

}  // namespace Loot
