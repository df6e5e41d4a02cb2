/*
 * Converts the match enums to and from text through one constant table per enum. NameOf and the
 * Parse functions only choose the table; the searches are done by NameIn and ParseIn. Both
 * directions read the same rows, so a name that can be written can also be parsed back. The order
 * of rows matters for NameOf, because two names share each value.
 */
#include "config/MapInfoLoader.h"

#include <array>
#include <utility>

namespace {

// N is written by hand at each table and must equal its number of rows. Too many rows do not
// compile, while too few would leave rows with an empty name and value 0, which empty text would
// then match.
template <typename E, size_t N>
using NameTable = std::array<std::pair<std::string_view, E>, N>;

using M = MapInfoLoader;

// "NIGHT" parses to value 1, and NameOf turns that value back into "night", so a round trip
// changes upper-case text to the member name.
constexpr NameTable<M::IluminationKind, 4> kIlumination{{{"day", M::IluminationKind::day},
                                                         {"night", M::IluminationKind::night},
                                                         {"DAY", M::IluminationKind::DAY},
                                                         {"NIGHT", M::IluminationKind::NIGHT}}};
// Just these spellings are known; a mixed form such as "Winter" matches no row.
constexpr NameTable<M::Weather, 4> kWeather{{{"normal", M::Weather::normal},
                                             {"winter", M::Weather::winter},
                                             {"NORMAL", M::Weather::NORMAL},
                                             {"WINTER", M::Weather::WINTER}}};
// The upper-case rows must stay below the lower-case ones: were "ALL" first, NameOf would return
// it for value 0.
constexpr NameTable<M::TowersAmount, 6> kTowers{{{"all", M::TowersAmount::all},
                                                 {"inner", M::TowersAmount::inner},
                                                 {"outer", M::TowersAmount::outer},
                                                 {"ALL", M::TowersAmount::ALL},
                                                 {"INNER", M::TowersAmount::INNER},
                                                 {"OUTER", M::TowersAmount::OUTER}}};
// Underscores differ between the aliases: "TIME_ATTACK" and "TRY_HERO" have one but "TIMEDSOURCE"
// has none, so "TIMED_SOURCE" is not recognised.
constexpr NameTable<M::PrimaryObjective, 12> kPrimary{{{"source", M::PrimaryObjective::source},
                                                       {"timedSource", M::PrimaryObjective::timedSource},
                                                       {"survival", M::PrimaryObjective::survival},
                                                       {"timeAttack", M::PrimaryObjective::timeAttack},
                                                       {"tutorial", M::PrimaryObjective::tutorial},
                                                       {"tryHero", M::PrimaryObjective::tryHero},
                                                       {"SOURCE", M::PrimaryObjective::SOURCE},
                                                       {"TIMEDSOURCE", M::PrimaryObjective::TIMEDSOURCE},
                                                       {"SURVIVAL", M::PrimaryObjective::SURVIVAL},
                                                       {"TIME_ATTACK", M::PrimaryObjective::TIME_ATTACK},
                                                       {"TUTORIAL", M::PrimaryObjective::TUTORIAL},
                                                       {"TRY_HERO", M::PrimaryObjective::TRY_HERO}}};
// Nine values with two names each make the 18 rows. "keepTowers" and "KEEP_TOWERS" both give value
// 3, while "KEEPTOWERS" gives nothing.
constexpr NameTable<M::SecondaryObjective, 18> kSecondary{
    {{"none", M::SecondaryObjective::none},
     {"invencibility", M::SecondaryObjective::invencibility},
     {"dominance", M::SecondaryObjective::dominance},
     {"keepTowers", M::SecondaryObjective::keepTowers},
     {"oneTowerNoDamage", M::SecondaryObjective::oneTowerNoDamage},
     {"allTowersNoDamage", M::SecondaryObjective::allTowersNoDamage},
     {"killHero", M::SecondaryObjective::killHero},
     {"killingSpree", M::SecondaryObjective::killingSpree},
     {"sourceNoDamage", M::SecondaryObjective::sourceNoDamage},
     {"NONE", M::SecondaryObjective::NONE},
     {"INVENCIBILITY", M::SecondaryObjective::INVENCIBILITY},
     {"DOMINANCE", M::SecondaryObjective::DOMINANCE},
     {"KEEP_TOWERS", M::SecondaryObjective::KEEP_TOWERS},
     {"ONE_TOWER_NO_DAMAGE", M::SecondaryObjective::ONE_TOWER_NO_DAMAGE},
     {"ALL_TOWERS_NO_DAMAGE", M::SecondaryObjective::ALL_TOWERS_NO_DAMAGE},
     {"KILL_HERO", M::SecondaryObjective::KILL_HERO},
     {"KILLING_SPREE", M::SecondaryObjective::KILLING_SPREE},
     {"SOURCE_NO_DAMAGE", M::SecondaryObjective::SOURCE_NO_DAMAGE}}};

// Lower-camel names come first in every table, so the first match is the member name.
template <typename E, size_t N>
std::string_view NameIn(const NameTable<E, N>& table, E value) {
  for (const auto& [name, member] : table) {
    // The view refers to a string literal in the table, so it stays valid after the call.
    if (member == value) return name;
  }
  // Reached only by a number cast to the enum that has no row, or by a member added without one;
  // the caller gets an empty view.
  return {};
}

template <typename E, size_t N>
std::optional<E> ParseIn(const NameTable<E, N>& table, std::string_view text) {
  for (const auto& [name, member] : table) {
    // The comparison is exact, with no trimming or change of case, so " day" fails. Row order does
    // not matter here, since no name occurs twice in a table.
    if (name == text) return member;
  }
  return std::nullopt;
}

}  // namespace

// The argument's type picks the overload and with it the table, so a plain integer must be cast to
// the right enum first.
std::string_view MapInfoLoader::NameOf(IluminationKind value) { return NameIn(kIlumination, value); }
std::string_view MapInfoLoader::NameOf(Weather value) { return NameIn(kWeather, value); }
std::string_view MapInfoLoader::NameOf(TowersAmount value) { return NameIn(kTowers, value); }
std::string_view MapInfoLoader::NameOf(PrimaryObjective value) { return NameIn(kPrimary, value); }
std::string_view MapInfoLoader::NameOf(SecondaryObjective value) { return NameIn(kSecondary, value); }

// The Parse functions have separate names because C++ cannot overload on the return type alone,
// and the text does not tell which enum is meant.
std::optional<MapInfoLoader::IluminationKind> MapInfoLoader::ParseIlumination(std::string_view text) {
  return ParseIn(kIlumination, text);
}
std::optional<MapInfoLoader::Weather> MapInfoLoader::ParseWeather(std::string_view text) {
  return ParseIn(kWeather, text);
}
std::optional<MapInfoLoader::TowersAmount> MapInfoLoader::ParseTowersAmount(std::string_view text) {
  return ParseIn(kTowers, text);
}
std::optional<MapInfoLoader::PrimaryObjective> MapInfoLoader::ParsePrimaryObjective(std::string_view text) {
  return ParseIn(kPrimary, text);
}
// The caller must handle the empty result; no default objective is put in its place.
std::optional<MapInfoLoader::SecondaryObjective> MapInfoLoader::ParseSecondaryObjective(
    std::string_view text) {
  return ParseIn(kSecondary, text);
}
