#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/LootTag.h"
#include "platform/engine/EnumNames.h"

namespace Engine {
class Reflector;
}

namespace Loot {

// One entry of the loot catalogue. Its kind's value is the base of its absolute id, so a hero
// card and an item with the same byte id are different loot (id and 256 + id).
class LootDrop {
 public:
  enum class Type : uint16_t { Hero = 0, Item = 256, Skins = 512, TutorialCards = 768, Currency = 896 };
  enum class Rarity : uint8_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

  Type type = Type::Hero;
  std::string name;
  uint8_t id = 0;
  int32_t quantity = 1;
  Rarity rarity = Rarity::Common;
  LootTag tags = LootTag::None;
  float rate = 50.0f;
  bool awardHeroCardOnlyOwned = false;

  uint16_t absoluteId() const { return static_cast<uint16_t>(static_cast<uint16_t>(type) + id); }
  // Catalogue entries alone are filtered on awardHeroCardOnlyOwned, so a copy leaves it false.
  std::shared_ptr<LootDrop> Clone() const;
  void Reflect(Engine::Reflector& reflector);

  // The kind an absolute id belongs to.
  static Type TypeOf(uint16_t absoluteId);
  // The kind after `type` in the order above; Hero again after Currency.
  static Type Next(Type type);
};

using LootDropPtr = std::shared_ptr<LootDrop>;

// The member name of a single tag ("Arena_01"); the number for anything else.
std::string TagName(LootTag tag);
inline bool SharesTag(LootTag a, LootTag b) { return (static_cast<int32_t>(a) & static_cast<int32_t>(b)) != 0; }

}  // namespace Loot

template <>
struct Engine::EnumNames<Loot::LootDrop::Type> {
  static constexpr std::pair<std::string_view, Loot::LootDrop::Type> values[] = {
      {"Hero", Loot::LootDrop::Type::Hero},
      {"Item", Loot::LootDrop::Type::Item},
      {"Skins", Loot::LootDrop::Type::Skins},
      {"TutorialCards", Loot::LootDrop::Type::TutorialCards},
      {"Currency", Loot::LootDrop::Type::Currency}};
};

template <>
struct Engine::EnumNames<Loot::LootDrop::Rarity> {
  static constexpr std::pair<std::string_view, Loot::LootDrop::Rarity> values[] = {
      {"Common", Loot::LootDrop::Rarity::Common},
      {"Rare", Loot::LootDrop::Rarity::Rare},
      {"Epic", Loot::LootDrop::Rarity::Epic},
      {"Legendary", Loot::LootDrop::Rarity::Legendary}};
};

template <>
struct Engine::EnumNames<Loot::LootTag> {
  static constexpr std::pair<std::string_view, Loot::LootTag> values[] = {
      {"Free", Loot::LootTag::Free},         {"Badge", Loot::LootTag::Badge},
      {"Arena_01", Loot::LootTag::Arena_01}, {"Arena_02", Loot::LootTag::Arena_02},
      {"Arena_03", Loot::LootTag::Arena_03}, {"Arena_04", Loot::LootTag::Arena_04},
      {"Arena_05", Loot::LootTag::Arena_05}, {"Arena_06", Loot::LootTag::Arena_06},
      {"Arena_07", Loot::LootTag::Arena_07}};
};
