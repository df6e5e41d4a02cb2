/*
 * Builds enemy hero settings, prints them as one line of text and turns the digits that open an id
 * into a hero number. The three-argument constructor allocates a zeroed stat bonus, while the
 * longer one keeps the caller's pointer as given, so a null there prints as "null".
 */
#include "config/HeroConfig.h"

#include <charconv>
#include <sstream>

namespace {

std::string FloatText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

std::string HeroConfig::HERO_ATTRIBUTES::ToString() const {
  return "{ Hp: " + FloatText(HP) + " Dmg:" + FloatText(Damage) + " Armor:" + FloatText(Armor) +
         " Move:" + FloatText(Move) + " Ability:" + FloatText(Ability) + " Range:" + FloatText(Range) + " }";
}

std::string HeroConfig::SKILL_REPLACE::ToString() const { return std::to_string(index) + ". " + prefabName; }

HeroConfig::HeroConfig(std::string id_, int level_, int skinID_)
    : level(level_), id(std::move(id_)), skinID(skinID_), attributes(std::make_shared<HERO_ATTRIBUTES>()) {}

HeroConfig::HeroConfig(std::string id_, int level_, int skinID_, std::shared_ptr<HERO_ATTRIBUTES> attributes_,
                       std::optional<std::vector<SKILL_REPLACE>> newSkills_)
    : level(level_),
      id(std::move(id_)),
      skinID(skinID_),
      attributes(std::move(attributes_)),
      newSkills(std::move(newSkills_)) {}

// Both leading characters must be digits: "02Paladin" parses as 2 and returns 1, while "7x" stops
// after one character and returns 255. "00" wraps from 0 to 255, so it also reads as no hero.
uint8_t HeroConfig::autoID() const {
  constexpr uint8_t kNoHero = 255;
  if (id.size() < 2) return kNoHero;
  unsigned value = 0;
  const char* begin = id.data();
  const auto [end, error] = std::from_chars(begin, begin + 2, value);
  if (error != std::errc() || end != begin + 2 || value > 255) return kNoHero;
  return static_cast<uint8_t>(value - 1);
}

std::string HeroConfig::ToString() const {
  std::string skills = "null";
  if (newSkills) {
    skills = "{ ";
    for (size_t i = 0; i < newSkills->size(); ++i) {
      skills += "[" + std::to_string(i) + "]" + (*newSkills)[i].ToString();
      if (i + 1 < newSkills->size()) skills += ", ";
    }
    // An absent list prints "null" and an empty one "{ }".
    skills += newSkills->empty() ? "}" : " }";
  }
  return "id:" + id + " lvl:" + std::to_string(level) + " skin:" + std::to_string(skinID) +
         " att:" + (attributes ? attributes->ToString() : std::string("null")) + " skills:" + skills;
}
