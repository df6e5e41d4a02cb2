/*
 * Gives each hero a fixed one-byte number and a table that pairs every number with its name as
 * text.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/engine/EnumNames.h"

// A hero by its one-byte number, as the networked lobby and game client name the chosen hero.
enum class HeroType : uint8_t {
  Orc = 0,
  Paladin = 1,
  Soultaker = 2,
  SandQueen = 3,
  MindEater = 4,
  Sunbird = 5,
  PillBug = 6,
  RedStorm = 7,
  GhostEmperor = 8,
  ShadeCountess = 9,
  ElectricDemon = 10,
  Giant = 11,
  Barbarian = 12,
  // The top byte value stands for no hero, which leaves the numbers from 13 up free for new ones.
  None = 255
};

// The array takes its size from its rows, and nothing here checks it against the enum, so a new
// hero needs a row of its own.
template <>
struct Engine::EnumNames<HeroType> {
  using T = HeroType;
  static constexpr std::pair<std::string_view, T> values[] = {
      {"Orc", T::Orc},           {"Paladin", T::Paladin},       {"Soultaker", T::Soultaker},
      {"SandQueen", T::SandQueen}, {"MindEater", T::MindEater}, {"Sunbird", T::Sunbird},
      {"PillBug", T::PillBug},   {"RedStorm", T::RedStorm},     {"GhostEmperor", T::GhostEmperor},
      {"ShadeCountess", T::ShadeCountess}, {"ElectricDemon", T::ElectricDemon}, {"Giant", T::Giant},
      {"Barbarian", T::Barbarian}, {"None", T::None}};
};
