/*
 * Fills the stat arrays of the heroes' skills: one builder per hero assigns the arrays of its four
 * skills, and a table of function pointers indexed by hero number lets a caller build a range of
 * heroes. Each line pairs a label read from a SKILL_EFFECT_ field with value texts written here,
 * so the labels must be set before a builder runs, and new labels show only after the builders run
 * again. Alice's skills are not built but take over what other heroes' fields hold, so that step
 * has to come after those fields are filled.
 */
#include "localization/tables/SkillStatsTable.h"

#include <array>

#include "localization/TextComposition.h"
#include "platform/base/Log.h"

namespace {

using S = Strings;

// Lines that several heroes' skills show with equal values; each call builds new arrays.
SkillStatsArray RageLines() {
  // Six values per line, because Ravager, Barbarian and R77 each use these lines for their fourth
  // skill. Movement, for example, starts at +25 and gains 7 a level, reaching +60 at level 6. A
  // change here reaches all three heroes at their next build.
  return StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"60s", "56s", "51s", "47s", "42s", "37s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"6s", "7s", "8s", "9s", "10s", "11s"}),
      StatLine(S::SKILL_EFFECT_MOVEMENT, {"+25", "+32", "+39", "+46", "+53", "+60"}),
      StatLine(S::SKILL_EFFECT_ATTACK, {"+15", "+20", "+25", "+30", "+35", "+40"}),
      StatLine(S::SKILL_EFFECT_ARMOR, {"+2", "+3", "+4", "+5", "+6", "+7"}),
  });
}

// The leap lines are separate functions rather than one array because Ravager puts a range line
// between cooldown and damage, while Barbarian shows the three lines alone.
SkillStatsStrings LeapCooldown() {
  return StatLine(S::SKILL_EFFECT_COOLDOWN, {"18s", "17s", "16s", "15s", "14s", "13s", "12s", "10s"});
}
SkillStatsStrings LeapDamage() {
  // Six more per level: 18 at level 1, 18 + 7 * 6 = 60 at level 8.
  return StatLine(S::SKILL_EFFECT_DAMAGE, {"18", "24", "30", "36", "42", "48", "54", "60"});
}
SkillStatsStrings LeapStun() {
  // Mind Eater's parasite shows the same stun values but writes them out itself, so a change here
  // does not reach it.
  return StatLine(S::SKILL_EFFECT_STUN, {"0.8s", "1s", "1.2s", "1.4s", "1.6s", "1.8s", "2s", "2.2s"});
}

SkillStatsArray SwordWaveLines() {
  // Used whole by Red Storm's second skill and R77's first. The damage gains 9 a level, from 28 to
  // 28 + 7 * 9 = 91.
  return StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"20s", "18s", "17s", "15s", "14s", "13s", "11s", "9s"}),
      StatLine(S::SKILL_EFFECT_MAX_DAMAGE, {"28", "37", "46", "55", "64", "73", "82", "91"}),
      StatLine(S::SKILL_EFFECT_STUN, {"1.2s", "1.4s", "1.5s", "1.7s", "1.8s", "2s", "2.1s", "2.3s"}),
  });
}

SkillStatsStrings HiveMindCooldown() {
  // The same cooldown row is written out in several builders, such as those of Crusader, Sand
  // Queen and Sunbird; only Mind Eater and R77 follow a change made here.
  return StatLine(S::SKILL_EFFECT_COOLDOWN, {"25s", "23s", "22s", "20s", "19s", "17s", "16s", "14s"});
}
SkillStatsStrings HiveMindDuration() {
  // The duration does not grow with the level, yet it is repeated eight times so that the line has
  // a value at every level index, like its neighbours.
  return StatLine(S::SKILL_EFFECT_DURATION, {"10s", "10s", "10s", "10s", "10s", "10s", "10s", "10s"});
}
SkillStatsStrings HiveMindAttack() {
  // Values that raise a stat carry their plus sign in the text itself; nothing in this code adds
  // one.
  return StatLine(S::SKILL_EFFECT_ATTACK, {"+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10"});
}

// Hero 0. The possession skill takes the shared rage lines whole, while the leap is put together
// from shared lines and one of its own.
void BuildRavager() {
  S::SKILL_RAVAGER_VICIOUS_SWING_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"15s", "14s", "13s", "12s", "11s", "10s", "9s", "8s"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"25", "34", "43", "52", "61", "70", "79", "88"}),
  });
  // The order of the lines in the list is the order in the array, so the range stays second,
  // between the shared cooldown and the shared damage.
  S::SKILL_RAVAGER_LEAP_STATS = StatLines({
      LeapCooldown(),
      StatLine(S::SKILL_EFFECT_RANGE, {"12m", "12m", "12m", "12m", "12m", "12m", "12m", "12m"}),
      LeapDamage(),
      LeapStun(),
  });
  // The cooldown steps down by 2 and 1 in turn, 20, 18, 17, 15, ending at 9s, while the duration
  // stays at 6s throughout.
  S::SKILL_RAVAGER_REGENERATION_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"20s", "18s", "17s", "15s", "14s", "12s", "11s", "9s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"6s", "6s", "6s", "6s", "6s", "6s", "6s", "6s"}),
      StatLine(S::SKILL_EFFECT_HPS, {"6", "9", "11", "13", "16", "18", "20", "23"}),
  });
  S::SKILL_RAVAGER_POSSESSION_STATS = RageLines();
}

// Hero 1. All four skills have their own lines; none come from the shared functions.
void BuildCrusader() {
  // Damage gains 8 a level, 24 to 80. The stun moves only at every second level, so neighbouring
  // levels may show equal values, such as 0.3s at levels 2 and 3.
  S::SKILL_CRUSADER_SWEEP_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"18s", "17s", "16s", "15s", "14s", "13s", "12s", "11s"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"24", "32", "40", "48", "56", "64", "72", "80"}),
      StatLine(S::SKILL_EFFECT_STUN, {"0.2s", "0.3s", "0.3s", "0.4s", "0.4s", "0.5s", "0.5s", "0.6s"}),
  });
  S::SKILL_CRUSADER_BLINDING_LIGHT_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"25s", "23s", "22s", "20s", "19s", "17s", "16s", "14s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"5s", "5s", "5s", "5s", "5s", "5s", "5s", "5s"}),
      StatLine(S::SKILL_EFFECT_ATTACK, {"-2", "-3", "-3", "-4", "-5", "-6", "-6", "-7"}),
      StatLine(S::SKILL_EFFECT_DAMAGES, {"3", "4", "5", "6", "7", "8", "9", "10"}),
  });
  // The two healing rows belong together: each value for allies is five sixths of the one for the
  // caster, rounded down. At level 2, 40 * 5 / 6 = 33.3 gives 33; at level 8, 100 gives 83. Change
  // both rows together to keep that ratio.
  S::SKILL_CRUSADER_LAY_ON_HANDS_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"22s", "20s", "19s", "17s", "16s", "14s", "13s", "11s"}),
      StatLine(S::SKILL_EFFECT_HPSELF, {"30", "40", "50", "60", "70", "80", "90", "100"}),
      StatLine(S::SKILL_EFFECT_HPALLIES, {"25", "33", "41", "50", "58", "66", "75", "83"}),
  });
  // A fourth skill, so every line has six values. Nothing here checks the count, so a value left
  // out would shift the later levels or leave the last one without a text.
  S::SKILL_CRUSADER_EAGLE_FLIGHT_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"50s", "46s", "43s", "39s", "36s", "32s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"18m", "18m", "18m", "18m", "18m", "18m"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"56", "75", "98", "116", "135", "160"}),
      StatLine(S::SKILL_EFFECT_STUN, {"1.2", "1.5", "1.8", "2.1", "2.4", "2.7"}),
  });
}

// Hero 2. Slowing effects are written with a minus sign in the movement line, as in -20 to -48 for
// the called shot.
void BuildSoultaker() {
  // Duration gains 0.4s a level, from 3.2s to 3.2 + 7 * 0.4 = 6s, and damage gains 7, from 20 to
  // 69.
  S::SKILL_SOULTAKER_CALLED_SHOT_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"9s", "8s", "8s", "7s", "7s", "6s", "6s", "5s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"3.2s", "3.6s", "4.0s", "4.4s", "4.8s", "5.2s", "5.6s", "6s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"12m", "12m", "12m", "12m", "12m", "12m", "12m", "12m"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"20", "27", "34", "41", "48", "55", "62", "69"}),
      StatLine(S::SKILL_EFFECT_MOVEMENT, {"-20", "-24", "-28", "-32", "-36", "-40", "-44", "-48"}),
  });
  // Two rows move in opposite directions: damage grows by 2 a level, 6 to 20, and the movement
  // penalty deepens by 2, from -15 to -29.
  S::SKILL_SOULTAKER_HORNET_NEST_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"18s", "16s", "15s", "14s", "12s", "11s", "10s", "8s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"5s", "5s", "5s", "5s", "5s", "5s", "5s", "5s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"9m", "9m", "9m", "9m", "9m", "9m", "9m", "9m"}),
      StatLine(S::SKILL_EFFECT_DAMAGES, {"6", "8", "10", "12", "14", "16", "18", "20"}),
      StatLine(S::SKILL_EFFECT_MOVEMENT, {"-15", "-17", "-19", "-21", "-23", "-25", "-27", "-29"}),
  });
  // Damage steps by 7 and 6 in turn, an average of 6.5: 20, 27, 33, 40. Barbarian's second skill
  // repeats the cooldown and damage rows with a range of 15m, written out separately there.
  S::SKILL_SOULTAKER_RENDING_DASH_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"16s", "15s", "14s", "12s", "11s", "10s", "9s", "7s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"18m", "18m", "18m", "18m", "18m", "18m", "18m", "18m"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"20", "27", "33", "40", "46", "53", "59", "66"}),
  });
  // The range line holds eight values, as given; the last two are never shown.
  S::SKILL_SOULTAKER_SACRIFICIAL_DAGGER_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"55s", "51s", "47s", "43s", "39s", "35s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"10s", "11s", "12s", "13s", "14s", "15s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"9m", "9m", "9m", "9m", "9m", "9m", "9m", "9m"}),
      StatLine(S::SKILL_EFFECT_ATTACK_DRAIN, {"5", "7", "8", "10", "11", "13"}),
      StatLine(S::SKILL_EFFECT_HP_DRAIN, {"5", "6", "6", "7", "7", "8"}),
  });
}

// Hero 3. Alice reuses the first two skills of this hero, so a change to their values also changes
// what Alice shows once the sharing step has run.
void BuildSandQueen() {
  // The health row is 40 percent of the damage row at each level: 15 gives 6 at level 1, and 50
  // gives 20 at level 8.
  S::SKILL_SAND_QUEEN_CLAIM_LIFE_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"18s", "17s", "16s", "14s", "13s", "12s", "11s", "9s"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"15", "20", "25", "30", "35", "40", "45", "50"}),
      StatLine(S::SKILL_EFFECT_HP_TARGET, {"6", "8", "10", "12", "14", "16", "18", "20"}),
  });
  // Level 3's cooldown reads "31", without its unit, as given.
  S::SKILL_SAND_QUEEN_CURSE_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"35s", "33s", "31", "28s", "26s", "24s", "22s", "19s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"7s", "7.5s", "8s", "8.5s", "9s", "9.5s", "10s", "10.5s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"12m", "12m", "12m", "12m", "12m", "12m", "12m", "12m"}),
      StatLine(S::SKILL_EFFECT_ARMOR, {"-1", "-2", "-2", "-3", "-3", "-4", "-4", "-5"}),
      StatLine(S::SKILL_EFFECT_DAMAGES, {"6", "8", "9", "10", "11", "13", "14", "15"}),
  });
  // Damage alternates steps of 14 and 12: 36, 50, 62, 76, up to 128. The stun is fixed at 0.8s for
  // each level.
  S::SKILL_SAND_QUEEN_SUMMON_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"25s", "23s", "22s", "20s", "19s", "17s", "16s", "14s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"12m", "12m", "12m", "12m", "12m", "12m", "12m", "12m"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"36", "50", "62", "76", "88", "102", "114", "128"}),
      StatLine(S::SKILL_EFFECT_STUN, {"0.8s", "0.8s", "0.8s", "0.8s", "0.8s", "0.8s", "0.8s", "0.8s"}),
  });
  // The cooldown reduction row is twice the attack row at each level, from -6 and -12 up to -16
  // and -32.
  S::SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"70s", "65s", "60s", "55s", "50s", "45s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"12s", "13s", "14s", "15s", "16s", "17s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"9m", "9m", "9m", "9m", "9m", "9m"}),
      StatLine(S::SKILL_EFFECT_ATTACK, {"-6", "-8", "-10", "-12", "-14", "-16"}),
      StatLine(S::SKILL_EFFECT_SKILL_COOLDOWNS, {"-12", "-16", "-20", "-24", "-28", "-32"}),
  });
}

// Hero 4. Hive Mind is the only skill here built from shared lines, and Alice takes over Devour
// Mind as a fourth skill.
void BuildMindEater() {
  S::SKILL_MIND_EATER_PARASITE_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"18s", "17s", "16s", "15s", "14s", "13s", "12s", "11s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"12m", "12m", "12m", "12m", "12m", "12m", "12m", "12m"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"21", "28", "35", "42", "49", "56", "63", "70"}),
      StatLine(S::SKILL_EFFECT_STUN, {"0.8s", "1s", "1.2s", "1.4s", "1.6s", "1.8s", "2s", "2.2s"}),
  });
  // Stun gains 0.2s a level, from 1.6s to 1.6 + 7 * 0.2 = 3s, and damage gains 7, from 20 to 69.
  S::SKILL_MIND_EATER_BLACK_HOLE_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"23s", "21s", "20s", "18s", "17s", "15s", "14s", "12s"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"20", "27", "34", "41", "48", "55", "62", "69"}),
      StatLine(S::SKILL_EFFECT_STUN, {"1.6s", "1.8s", "2s", "2.2s", "2.4s", "2.6s", "2.8s", "3s"}),
  });
  // Three shared lines plus one that R77's version leaves out. That last row is six times the
  // attack row, +3 with +18 up to +10 with +60, so a change to the shared attack line breaks the
  // ratio unless this row changes too.
  S::SKILL_MIND_EATER_HIVE_MIND_STATS = StatLines({
      HiveMindCooldown(),
      HiveMindDuration(),
      HiveMindAttack(),
      StatLine(S::SKILL_EFFECT_SKILL_COOLDOWNS, {"+18", "+24", "+30", "+36", "+42", "+48", "+54", "+60"}),
  });
  // Attack loses 3 more at each level, -6 to -21, and movement 5 more, -25 to -50.
  S::SKILL_MIND_EATER_DEVOUR_MIND_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"78s", "70s", "61s", "53s", "44s", "36s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"12s", "14s", "15s", "17s", "18s", "20s"}),
      StatLine(S::SKILL_EFFECT_MOVEMENT, {"-25", "-30", "-35", "-40", "-45", "-50"}),
      StatLine(S::SKILL_EFFECT_ARMOR, {"-3", "-4", "-6", "-7", "-8", "-10"}),
      StatLine(S::SKILL_EFFECT_ATTACK, {"-6", "-9", "-12", "-15", "-18", "-21"}),
  });
}

// Hero 5. The firewall array is also shown as Alice's third skill.
void BuildSunbird() {
  // The damage row has the same numbers as Ravager's regeneration row, 6 to 23, but the two are
  // separate texts and can change independently.
  S::SKILL_SUNBIRD_ENFLAME_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"18s", "17s", "16s", "15s", "14s", "13s", "12s", "11s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"5s", "5s", "5s", "5s", "5s", "5s", "5s", "5s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"12m", "12m", "12m", "12m", "12m", "12m", "12m", "12m"}),
      StatLine(S::SKILL_EFFECT_DAMAGES, {"6", "9", "11", "13", "16", "18", "20", "23"}),
  });
  // Duration gains 0.4s a level: 5.2s at level 1, 5.2 + 7 * 0.4 = 8s at level 8.
  S::SKILL_SUNBIRD_FIREWALL_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"25s", "23s", "22s", "20s", "19s", "17s", "16s", "14s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"5.2s", "5.6s", "6s", "6.4s", "6.8s", "7.2s", "7.6s", "8s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"12m", "12m", "12m", "12m", "12m", "12m", "12m", "12m"}),
      StatLine(S::SKILL_EFFECT_INITIAL_DAMAGE, {"4", "6", "7", "9", "11", "13", "15", "16"}),
  });
  // The movement bonus is three times the attack bonus at each level: +9 with +3, +30 with +10.
  S::SKILL_SUNBIRD_FLAME_OF_HOPE_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"25s", "23s", "22s", "20s", "19s", "17s", "16s", "14s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"12s", "12s", "12s", "12s", "12s", "12s", "12s", "12s"}),
      StatLine(S::SKILL_EFFECT_MOVEMENT, {"+9", "+12", "+15", "+18", "+21", "+24", "+27", "+30"}),
      StatLine(S::SKILL_EFFECT_ATTACK, {"+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10"}),
  });
  // Health grows by 28 a level, a fifth of its first value: 140 + 5 * 28 = 280, double the start,
  // at level 6. Damage gains 15 a level, from 45 to 120.
  S::SKILL_SUNBIRD_REBIRTH_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"90", "82", "74", "66", "58", "50"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"4s", "4s", "4s", "4s", "4s", "4s"}),
      StatLine(S::SKILL_EFFECT_HP, {"140", "168", "196", "224", "252", "280"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"45", "60", "75", "90", "105", "120"}),
  });
}

// Hero 6. The flash bomb and the burrow have no damage line: a skill lists only the lines it
// needs, and their number varies from skill to skill.
void BuildPillBug() {
  S::SKILL_PILL_BUG_CHAKRAM_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"9s", "8s", "8s", "7s", "7s", "6s", "6s", "5s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"12m", "12m", "12m", "12m", "12m", "12m", "12m", "12m"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"21", "28", "35", "42", "49", "56", "63", "70"}),
      StatLine(S::SKILL_EFFECT_STUN, {"0.1s", "0.1s", "0.1s", "0.1s", "0.1s", "0.1s", "0.1s", "0.1s"}),
  });
  // Stun rises by 0.4s and 0.3s in turn, 2.5s, 2.9s, 3.2s, and doubles to 5s by level 8.
  S::SKILL_PILL_BUG_FLASH_BOMB_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"23s", "21s", "20s", "18s", "17s", "15s", "14s", "12s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"12m", "12m", "12m", "12m", "12m", "12m", "12m", "12m"}),
      StatLine(S::SKILL_EFFECT_STUN, {"2.5s", "2.9s", "3.2s", "3.6s", "3.9s", "4.3s", "4.6s", "5s"}),
  });
  // The cooldown falls more slowly than the duration rises: at level 1 the duration of 3.6s is
  // below the cooldown of 6s, but from level 5 on, 4.8s against 4s, it is above it.
  S::SKILL_PILL_BUG_BURROW_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"6s", "5s", "5s", "5s", "4s", "4s", "4s", "3s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"3.6s", "3.9s", "4.2s", "4.5s", "4.8s", "5.1s", "5.4", "5.7s"}),
      StatLine(S::SKILL_EFFECT_MOVEMENT, {"+10", "+18", "+26", "+34", "+42", "+50", "+58", "+66"}),
  });
  S::SKILL_PILL_BUG_DWARVEN_FIREBOMB_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"60s", "57s", "54s", "51s", "48s", "45s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"12m", "12m", "12m", "12m", "12m", "12m"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"50", "65", "80", "95", "110", "125"}),
  });
}

// Hero 7. The second skill is the shared sword wave; the cooldown row of the third equals that of
// the wave but is written here, so the two do not follow each other.
void BuildRedStorm() {
  S::SKILL_RED_STORM_CHARGE_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"15s", "14s", "13s", "12s", "11s", "10s", "9s", "8s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"9m", "9m", "9m", "9m", "9m", "9m", "9m", "9m"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"16", "22", "27", "33", "38", "44", "49", "55"}),
  });
  S::SKILL_RED_STORM_CALADBOLG_STATS = SwordWaveLines();
  S::SKILL_RED_STORM_PUSH_THROUGH_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"20s", "18s", "17s", "15s", "14s", "13s", "11s", "9s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"4.75s", "5s", "5.25s", "5.5s", "5.75s", "6s", "6.25", "6.5s"}),
  });
  // Damage gains 32 a level: 70 + 5 * 32 = 230 at level 6.
  S::SKILL_RED_STORM_SHATTER_BLOW_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"45s", "42s", "40s", "37s", "35s", "32s"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"70", "102", "134", "166", "198", "230"}),
      StatLine(S::SKILL_EFFECT_STUN, {"1s", "1.2s", "1.3s", "1.5s", "1.6s", "1.8s"}),
  });
}

// Hero 8. The fields are named after the Emperor, while the builder carries the longer name.
void BuildGhostEmperor() {
  // Total damage gains 12 a level, 36 to 120; Shade Countess's hail of arrows has the same row
  // under the plain damage label.
  S::SKILL_EMPEROR_CHI_BLAST_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"25s", "23s", "22s", "20s", "19s", "17s", "16s", "14s"}),
      StatLine(S::SKILL_EFFECT_TOTAL_DAMAGE, {"36", "48", "60", "72", "84", "96", "108", "120"}),
  });
  S::SKILL_EMPEROR_SPIRITFORM_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"23s", "21s", "20s", "18s", "17s", "15s", "14s", "12s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"5s", "5.3s", "5.6s", "5.9s", "6.2s", "6.5s", "6.8s", "7.1s"}),
      StatLine(S::SKILL_EFFECT_ATTACK, {"+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10"}),
  });
  S::SKILL_EMPEROR_INSPIRE_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"30", "27", "25", "22", "20", "17", "15", "12"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"10", "10", "10", "10", "10", "10", "10", "10"}),
      StatLine(S::SKILL_EFFECT_ARMOR, {"+2", "+3", "+3", "+4", "+5", "+5", "+6", "+7"}),
      StatLine(S::SKILL_EFFECT_HPS, {"2", "3", "4", "4", "5", "6", "7", "7"}),
  });
  // Damage steps by 4 and 3 in turn, 11, 15, 18, 22, and the slow deepens by 5 a level, from -15
  // to -40.
  S::SKILL_EMPEROR_ETERNAL_ARMY_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"70s", "66s", "62s", "58s", "54s", "50s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"8s", "8s", "8s", "8s", "8s", "8s"}),
      StatLine(S::SKILL_EFFECT_MOVEMENT, {"-15", "-20", "-25", "-30", "-35", "-40"}),
      StatLine(S::SKILL_EFFECT_DAMAGES, {"11", "15", "18", "22", "25", "29"}),
  });
}

// Hero 9. Its skill fields carry the prefix SKILL_DARK_ELF, so a search for the hero's name alone
// does not find them.
void BuildShadeCountess() {
  // The row gives the whole damage, not a rate: 66 at level 4 over the 6s duration comes to 11 a
  // second.
  S::SKILL_DARK_ELF_POISON_BOLT_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"18s", "17s", "16s", "15s", "14s", "13s", "12s", "11s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"6s", "6s", "6s", "6s", "6s", "6s", "6s", "6s"}),
      StatLine(S::SKILL_EFFECT_TOTAL_DAMAGE, {"33", "44", "55", "66", "77", "88", "99", "110"}),
  });
  S::SKILL_DARK_ELF_HAIL_OF_ARROWS_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"27s", "25s", "24s", "22s", "21s", "19s", "18s", "16s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"12m", "12m", "12m", "12m", "12m", "12m", "12m", "12m"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"36", "48", "60", "72", "84", "96", "108", "120"}),
  });
  S::SKILL_DARK_ELF_GHOST_STEP_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"18s", "17s", "16s", "14s", "13s", "12s", "11s", "9s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"5s", "5s", "5s", "5s", "5s", "5s", "5s", "5s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"18m", "18m", "18m", "18m", "18m", "18m", "18m", "18m"}),
      StatLine(S::SKILL_EFFECT_ATTACK, {"+6", "+8", "+10", "+12", "+14", "+16", "+18", "+20"}),
  });
  S::SKILL_DARK_ELF_VOID_PORTAL_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"55s", "51s", "48s", "44s", "41s", "38s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"5s", "5s", "5s", "5s", "5s", "5s"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"55", "75", "95", "115", "135", "155"}),
  });
}

// Hero 10. Two of its skills use the DAMAGES label and one the DAMAGE label; these are different
// fields, so the choice decides which text the line shows.
void BuildElectricDemon() {
  // Damage steps by 8 and 9 in turn: 24, 32, 41, 49, up to 83.
  S::SKILL_ELECTRIC_DEMON_CALL_LIGHTNING_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"12s", "11s", "10s", "9s", "8s", "7s", "6s", "5s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"12m", "12m", "12m", "12m", "12m", "12m", "12m", "12m"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"24", "32", "41", "49", "58", "66", "75", "83"}),
  });
  S::SKILL_ELECTRIC_DEMON_STATIC_FIELD_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"27s", "25s", "24s", "22s", "21s", "19s", "18s", "16s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"6s", "6s", "6s", "6s", "6s", "6s", "6s", "6s"}),
      StatLine(S::SKILL_EFFECT_DAMAGES, {"6", "8", "10", "12", "14", "16", "18", "20"}),
  });
  S::SKILL_ELECTRIC_DEMON_DUST_DEVIL_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"30s", "28s", "27s", "25s", "24s", "22s", "21s", "19s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"8s", "9s", "10s", "11s", "12s", "13s", "14s", "15s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"6m", "6m", "6m", "6m", "6m", "6m", "6m", "6m"}),
      StatLine(S::SKILL_EFFECT_DAMAGES, {"3", "4", "4", "5", "5", "6", "6", "7"}),
  });
  S::SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"70s", "66s", "62s", "58s", "54s", "50s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"8s", "9s", "10s", "11s", "12s", "13s"}),
      StatLine(S::SKILL_EFFECT_ATTACK, {"+2", "+3", "+4", "+5", "+6", "+7"}),
  });
}

// Hero 11. Its fields number the skills 1 to 4 instead of naming them; 4 is the one with six
// values.
void BuildGiant() {
  // Damage gains 6 a level up to 61 at level 7, then jumps by 9 to 70, so the last value can't be
  // worked out from the step.
  S::SKILL_GIANT_SKILL1_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"20s", "19s", "18s", "17s", "16s", "15s", "14s", "13s"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"25", "31", "37", "43", "49", "55", "61", "70"}),
  });
  // The stun stops growing at 0.6s from level 5 on, while damage keeps gaining 8 a level.
  S::SKILL_GIANT_SKILL2_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"20s", "19s", "18s", "17s", "16s", "15s", "14s", "13s"}),
      StatLine(S::SKILL_EFFECT_STUN, {"0.2s", "0.3s", "0.4s", "0.5s", "0.6s", "0.6s", "0.6s", "0.6s"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"24", "32", "40", "48", "56", "64", "72", "80"}),
  });
  S::SKILL_GIANT_SKILL3_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"15s", "14s", "13s", "12s", "11s", "10s", "9s", "8s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"12m", "12m", "12m", "12m", "12m", "12m", "12m", "12m"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"22", "28", "34", "40", "46", "52", "58", "70"}),
  });
  S::SKILL_GIANT_SKILL4_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"70s", "67s", "64s", "61s", "58s", "55s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"12m", "12m", "12m", "12m", "12m", "12m"}),
      StatLine(S::SKILL_EFFECT_STUN, {"2.5s", "2.5s", "2.5s", "2.5s", "2.5s", "2.5s"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"36", "50", "61", "76", "88", "102"}),
  });
}

// Hero 12. Skills 1 and 4 use lines shared with Ravager, so changes to those lines show on both
// heroes.
void BuildBarbarian() {
  S::SKILL_BARBARIAN_SKILL1_STATS = StatLines({LeapCooldown(), LeapDamage(), LeapStun()});
  S::SKILL_BARBARIAN_SKILL2_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"16s", "15s", "14s", "12s", "11s", "10s", "9s", "7s"}),
      StatLine(S::SKILL_EFFECT_RANGE, {"15m", "15m", "15m", "15m", "15m", "15m", "15m", "15m"}),
      StatLine(S::SKILL_EFFECT_DAMAGE, {"20", "27", "33", "40", "46", "53", "59", "66"}),
  });
  S::SKILL_BARBARIAN_SKILL3_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"20s", "18s", "17s", "15s", "14s", "13s", "11s", "9s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"6s", "6.25s", "6.5s", "6.75s", "7s", "7.25s", "7.5", "8s"}),
  });
  S::SKILL_BARBARIAN_SKILL4_STATS = RageLines();
}

// Hero 13, made almost wholly of shared lines; only the second skill has values of its own.
void BuildR77() {
  S::SKILL_R77_SKILL1_STATS = SwordWaveLines();
  // Cooldown and duration add up to 40s at each level: 25 + 15 at level 1, 23 + 17 at level 4, 20
  // + 20 at level 8. A change to one row needs the opposite change in the other to keep this.
  S::SKILL_R77_SKILL2_STATS = StatLines({
      StatLine(S::SKILL_EFFECT_COOLDOWN, {"25s", "25s", "24s", "23s", "23s", "22s", "21s", "20s"}),
      StatLine(S::SKILL_EFFECT_DURATION, {"15s", "15s", "16s", "17s", "17s", "18s", "19s", "20s"}),
  });
  S::SKILL_R77_SKILL3_STATS = StatLines({HiveMindCooldown(), HiveMindDuration(), HiveMindAttack()});
  S::SKILL_R77_SKILL4_STATS = RageLines();
}

// The position in this array is the hero's number, so the order must not change. More builders
// than kHeroesWithOwnStats do not compile; fewer would leave null pointers at the end, which
// BuildHeroStats would call.
constexpr std::array<void (*)(), SkillStatsTable::kHeroesWithOwnStats> kHeroBuilders = {
    BuildRavager,       BuildCrusader, BuildSoultaker, BuildSandQueen,    BuildMindEater,
    BuildSunbird,       BuildPillBug,  BuildRedStorm,  BuildGhostEmperor, BuildShadeCountess,
    BuildElectricDemon, BuildGiant,    BuildBarbarian, BuildR77,
};

}  // namespace

// Both ends are included: 0 and 2 build Ravager, Crusader and Soultaker, and 3 and 3 only Sand
// Queen. Running it again replaces the arrays, while records built earlier keep the old ones.
void SkillStatsTable::BuildHeroStats(int firstHero, int lastHero) {
  // The whole range is checked before anything is built, so a range that is partly outside, or
  // reversed such as 5 to 4, changes no field.
  if (firstHero < 0 || lastHero >= kHeroesWithOwnStats || firstHero > lastHero) {
    Engine::Debug::LogError(
        "no stat arrays for heroes " + std::to_string(firstHero) + " to " + std::to_string(lastHero),
        "SkillStatsTable");
    return;
  }
  for (int hero = firstHero; hero <= lastHero; ++hero) kHeroBuilders[hero]();
}

// Needs the names and descriptions of the source skills and the stat arrays of heroes 3 to 5 in
// place. The fields take what the sources hold now; if a source is set again later, Alice keeps
// the earlier text or array until this runs again.
void SkillStatsTable::ShareAliceSkills() {
  // The first two skills come in the opposite order to Sand Queen's: Curse is her second skill,
  // Claim Life her first.
  SKILL_ALICE_SKILL1_NAME = SKILL_SAND_QUEEN_CURSE_NAME;
  SKILL_ALICE_SKILL1 = SKILL_SAND_QUEEN_CURSE;
  // Shares the array itself instead of building an equal one, so both fields point to the same
  // lines.
  SKILL_ALICE_SKILL1_STATS = SKILL_SAND_QUEEN_CURSE_STATS;
  SKILL_ALICE_SKILL2_NAME = SKILL_SAND_QUEEN_CLAIM_LIFE_NAME;
  SKILL_ALICE_SKILL2 = SKILL_SAND_QUEEN_CLAIM_LIFE;
  SKILL_ALICE_SKILL2_STATS = SKILL_SAND_QUEEN_CLAIM_LIFE_STATS;
  SKILL_ALICE_SKILL3_NAME = SKILL_SUNBIRD_FIREWALL_NAME;
  SKILL_ALICE_SKILL3 = SKILL_SUNBIRD_FIREWALL;
  SKILL_ALICE_SKILL3_STATS = SKILL_SUNBIRD_FIREWALL_STATS;
  // The fourth slot takes another hero's fourth skill, so the array has six values per line as a
  // fourth skill needs.
  SKILL_ALICE_SKILL4_NAME = SKILL_MIND_EATER_DEVOUR_MIND_NAME;
  SKILL_ALICE_SKILL4 = SKILL_MIND_EATER_DEVOUR_MIND;
  SKILL_ALICE_SKILL4_STATS = SKILL_MIND_EATER_DEVOUR_MIND_STATS;
}
