#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/HeroConfig.h"
#include "platform/base/JsonFwd.h"

namespace ArenaPVP {

// One computer-controlled opponent of the offline ladder: a generated player name, three heroes
// and the rank the player takes by beating it.
struct ArenaPVPTeam {
  std::string name;
  std::vector<HeroConfig> heroes;
  int rank = 0;

  HeroConfig& operator[](size_t index) { return heroes[index]; }
  const HeroConfig& operator[](size_t index) const { return heroes[index]; }
  int Lenght() const { return static_cast<int>(heroes.size()); }
  // A new list in the form of a stage's enemy heroes.
  HeroConfigList ToList() const;

  // `amount` different heroes; levels from the band (the first hero a further -2..+1), each
  // within 1..40, or all 1 when forced; a skin drawn from the hero's skins.
  void DrawHeroes(uint8_t amount, const std::vector<int>& levelRange, bool forceLevelOne);

  Engine::OrderedJson ToJson() const;
  // Empty, with the reason, when the object lacks a field or holds one of the wrong type.
  static std::optional<ArenaPVPTeam> FromJson(const Engine::Json& object, std::string& reason);
};

}  // namespace ArenaPVP
