#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One hero of a stage's enemy team.
struct HeroConfig {
  // Stat bonus added to the hero at match start.
  struct HERO_ATTRIBUTES {
    float HP = 0, Damage = 0, Armor = 0, Move = 0, Ability = 0, Range = 0;
    HERO_ATTRIBUTES() = default;
    HERO_ATTRIBUTES(float hp, float damage, float armor, float move, float ability, float range)
        : HP(hp), Damage(damage), Armor(armor), Move(move), Ability(ability), Range(range) {}
    std::string ToString() const;
  };
  // Replaces the skill in slot `index` (0 to 3) with the template "Skills/" + prefabName.
  struct SKILL_REPLACE {
    int index = 0;
    std::string prefabName;
    SKILL_REPLACE() = default;
    SKILL_REPLACE(int index_, std::string prefabName_) : index(index_), prefabName(std::move(prefabName_)) {}
    std::string ToString() const;
  };

  int level = 0;
  std::string id;  // "02Paladin", "random" or "randomboss"
  int skinID = 0;
  std::shared_ptr<HERO_ATTRIBUTES> attributes;
  std::optional<std::vector<SKILL_REPLACE>> newSkills;  // empty when there are none

  HeroConfig() = default;
  HeroConfig(std::string id_, int level_, int skinID_);
  HeroConfig(std::string id_, int level_, int skinID_, std::shared_ptr<HERO_ATTRIBUTES> attributes_,
             std::optional<std::vector<SKILL_REPLACE>> newSkills_);

  // 0-based hero number from the two leading digits; 255 when they are not a number ("random").
  uint8_t autoID() const;
  std::string ToString() const;
};

using HeroConfigPtr = std::shared_ptr<HeroConfig>;
using HeroConfigList = std::shared_ptr<std::vector<HeroConfigPtr>>;
