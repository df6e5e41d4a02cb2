/*
 * Defines the hero roles and lists their text names for the engine's EnumNames template; a new
 * role needs an entry in both the enum and the table.
 */
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/EnumNames.h"

// A hero's role; the key of the damage modifier table.
enum class CharacterSynergy { Neutral = 0, Brave = 1, Nature = 2, Magic = 3, Holy = 4 };

template <>
struct Engine::EnumNames<CharacterSynergy> {
  static constexpr std::pair<std::string_view, CharacterSynergy> values[] = {
      {"Neutral", CharacterSynergy::Neutral}, {"Brave", CharacterSynergy::Brave},
      {"Nature", CharacterSynergy::Nature},   {"Magic", CharacterSynergy::Magic},
      {"Holy", CharacterSynergy::Holy}};
};
