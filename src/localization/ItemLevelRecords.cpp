// The ten equipment-like records of ITEM_DESCRIPTION: five description texts (one per upgrade level)
// and five upgrade texts (the step to the next level; the last shows "(max)").
#include <initializer_list>
#include <string>
#include <utility>

#include "localization/StringsRecordBuilder.h"
#include "localization/TextComposition.h"

namespace {

using S = Strings;
using Line = std::pair<const Text*, std::string_view>;

// STATS_PERMANENT_EQUIPMENT on a line of its own, then the stat lines.
Text LevelText(std::initializer_list<Line> lines) {
  // Builds the whole text in one string. A single pair of ATTACK and ": +2" gives the equipment
  // heading, a line break, then the attack label directly followed by ": +2". The values bring
  // their own colon and blank, since nothing is put between label and value.
  std::string text = S::STATS_PERMANENT_EQUIPMENT.str();
  text += '\n';
  bool first = true;
  for (const auto& [stat, value] : lines) {
    // The break goes before every stat line but the first, so the text never ends in an empty
    // line.
    if (!first) text += '\n';
    first = false;
    // The label is read through its pointer only now, so the text holds the wording in force at
    // the time of the call.
    text += stat->str();
    text += value;
  }
  return Text(std::move(text));
}

// What one item function returns. Entry 0 of both text arrays belongs to level 1 and entry 4 to
// level 5, and each row holds one stat's five values in the same order. The figures are typed
// separately in all three places, so a balance change has to be made in each of them.
struct FiveLevels {
  TextArray descriptions;
  TextArray upgrades;
  SkillStatsArray rows;
};

// Short names for the stat labels. They hold addresses, not texts, so setting them up reads no
// label; the item functions follow them when they run.
const Text* const ATTACK = &S::SKILL_EFFECT_ATTACK;
const Text* const MOVEMENT = &S::SKILL_EFFECT_MOVEMENT;
const Text* const ARMOR = &S::SKILL_EFFECT_ARMOR;
const Text* const MAX_HP = &S::SKILL_EFFECT_MAX_HP;
const Text* const HPS = &S::SKILL_EFFECT_HPS;
const Text* const SKILL_COOLDOWNS = &S::SKILL_EFFECT_SKILL_COOLDOWNS;
const Text* const TELEPORT_COOLDOWN = &S::SKILL_EFFECT_TELEPORT_COOLDOWN;
const Text* const FIREBALL_DAMAGE = &S::SKILL_EFFECT_FIREBALL_DAMAGE;
const Text* const FIREBALL_COOLDOWN = &S::SKILL_EFFECT_FIREBALL_COOLDOWN;
const Text* const ALTAR_COOLDOWN = &S::SKILL_EFFECT_ALTAR_COOLDOWN;

// The teleport starts at level 2. The level 1 description therefore leaves its line out, while the
// level 1 upgrade text shows it as "N/A(45s)" to announce it, and the row keeps "N/A" in first
// place so that its values stay lined up with the levels.
FiveLevels ShadowDagger() {
  return {
      Texts({
          LevelText({{ATTACK, ": +1"}, {MOVEMENT, ": +7"}}),
          LevelText({{ATTACK, ": +3"}, {MOVEMENT, ": +15"}, {TELEPORT_COOLDOWN, ": 45s"}}),
          LevelText({{ATTACK, ": +7"}, {MOVEMENT, ": +17"}, {TELEPORT_COOLDOWN, ": 35s"}}),
          LevelText({{ATTACK, ": +10"}, {MOVEMENT, ": +25"}, {TELEPORT_COOLDOWN, ": 30s"}}),
          LevelText({{ATTACK, ": +13"}, {MOVEMENT, ": +34"}, {TELEPORT_COOLDOWN, ": 25s"}}),
      }),
      Texts({
          LevelText({{ATTACK, ": +1 (+3)"}, {MOVEMENT, ": 7 (+15)"}, {TELEPORT_COOLDOWN, ": N/A(45s)"}}),
          LevelText({{ATTACK, ": +3 (+7)"}, {MOVEMENT, ": 15 (+17)"}, {TELEPORT_COOLDOWN, ": 45s(35s)"}}),
          LevelText({{ATTACK, ": +7 (+10)"}, {MOVEMENT, ": 17 (+25)"}, {TELEPORT_COOLDOWN, ": 35s(30s)"}}),
          LevelText({{ATTACK, ": +10 (+13)"}, {MOVEMENT, ": 25 (+34)"}, {TELEPORT_COOLDOWN, ": 30s(25s)"}}),
          LevelText({{ATTACK, ": +13 (max)"}, {MOVEMENT, ": 34 (max)"}, {TELEPORT_COOLDOWN, ": 25s(max)"}}),
      }),
      StatLines({
          StatLine(*ATTACK, {"1", "3", "7", "10", "13"}),
          StatLine(*MOVEMENT, {"7", "15", "17", "25", "34"}),
          StatLine(*TELEPORT_COOLDOWN, {"N/A", "45s", "35s", "30s", "25s"}),
      }),
  };
}

// Here the level 1 health of 0 is written out in the description instead of being left out. The
// texts use the MAX_HP label but the row uses SKILL_EFFECT_HP, so the two can be worded
// differently.
FiveLevels LifePendant() {
  return {
      Texts({
          LevelText({{MAX_HP, ": 0"}, {HPS, ": +1"}}),
          LevelText({{MAX_HP, ": 6"}, {HPS, ": +3"}}),
          LevelText({{MAX_HP, ": 10"}, {HPS, ": +5"}}),
          LevelText({{MAX_HP, ": 14"}, {HPS, ": +7"}}),
          LevelText({{MAX_HP, ": 18"}, {HPS, ": +9"}}),
      }),
      Texts({
          LevelText({{MAX_HP, ": 0(+6)"}, {HPS, ": +1(+3)"}}),
          LevelText({{MAX_HP, ": +6(+10)"}, {HPS, ": +3(+5)"}}),
          LevelText({{MAX_HP, ": +10(+14)"}, {HPS, ": +5(+7)"}}),
          LevelText({{MAX_HP, ": +14(+18)"}, {HPS, ": +7(+9)"}}),
          LevelText({{MAX_HP, ": 18(max)"}, {HPS, ": +9(max)"}}),
      }),
      StatLines({
          StatLine(S::SKILL_EFFECT_HP, {"0", "6", "10", "14", "18"}),
          StatLine(*HPS, {"1", "3", "5", "7", "9"}),
      }),
  };
}

// Fireball damage is twice the cooldown figure at each level, from 5 and 10 up to 37 and 74. The
// fireball cooldown stays at 45s, so its upgrade lines carry neither a next value nor "(max)", not
// even at level 5.
FiveLevels FireStaff() {
  return {
      Texts({
          LevelText({{SKILL_COOLDOWNS, ": +5"}, {FIREBALL_DAMAGE, ": 10"}, {FIREBALL_COOLDOWN, ": 45s"}}),
          LevelText({{SKILL_COOLDOWNS, ": +13"}, {FIREBALL_DAMAGE, ": 26"}, {FIREBALL_COOLDOWN, ": 45s"}}),
          LevelText({{SKILL_COOLDOWNS, ": +21"}, {FIREBALL_DAMAGE, ": 42"}, {FIREBALL_COOLDOWN, ": 45s"}}),
          LevelText({{SKILL_COOLDOWNS, ": +29"}, {FIREBALL_DAMAGE, ": 58"}, {FIREBALL_COOLDOWN, ": 45s"}}),
          LevelText({{SKILL_COOLDOWNS, ": +37"}, {FIREBALL_DAMAGE, ": 74"}, {FIREBALL_COOLDOWN, ": 45s"}}),
      }),
      Texts({
          LevelText(
              {{SKILL_COOLDOWNS, ": +5(+13)"}, {FIREBALL_DAMAGE, ": 10(26)"}, {FIREBALL_COOLDOWN, ": 45s"}}),
          LevelText(
              {{SKILL_COOLDOWNS, ": +13(+21)"}, {FIREBALL_DAMAGE, ": 26(42)"}, {FIREBALL_COOLDOWN, ": 45s"}}),
          LevelText(
              {{SKILL_COOLDOWNS, ": +21(+29)"}, {FIREBALL_DAMAGE, ": 42(58)"}, {FIREBALL_COOLDOWN, ": 45s"}}),
          LevelText(
              {{SKILL_COOLDOWNS, ": +29(+37)"}, {FIREBALL_DAMAGE, ": 58(74)"}, {FIREBALL_COOLDOWN, ": 45s"}}),
          LevelText({{SKILL_COOLDOWNS, ": +37(max)"},
                     {FIREBALL_DAMAGE, ": 74(max)"},
                     {FIREBALL_COOLDOWN, ": 45s"}}),
      }),
      StatLines({
          StatLine(*SKILL_COOLDOWNS, {"5", "13", "21", "29", "37"}),
          StatLine(*FIREBALL_DAMAGE, {"10", "26", "42", "58", "74"}),
          StatLine(*FIREBALL_COOLDOWN, {"45s", "45s", "45s", "45s", "45s"}),
      }),
  };
}

// The bracket holds the next level's total, not the gain: "+21(+36)" at level 2 means that
// movement goes from 21 to 36. The altar cooldown improves by falling, from 45s to 20s, so its
// bracket holds the smaller number.
FiveLevels ScrollOfGeomancy() {
  return {
      Texts({
          LevelText({{MOVEMENT, ": +7"}, {SKILL_COOLDOWNS, ": +3"}, {ALTAR_COOLDOWN, ": 45s"}}),
          LevelText({{MOVEMENT, ": +21"}, {SKILL_COOLDOWNS, ": +12"}, {ALTAR_COOLDOWN, ": 35s"}}),
          LevelText({{MOVEMENT, ": +36"}, {SKILL_COOLDOWNS, ": +24"}, {ALTAR_COOLDOWN, ": 30s"}}),
          LevelText({{MOVEMENT, ": +51"}, {SKILL_COOLDOWNS, ": +37"}, {ALTAR_COOLDOWN, ": 25s"}}),
          LevelText({{MOVEMENT, ": +68"}, {SKILL_COOLDOWNS, ": +48"}, {ALTAR_COOLDOWN, ": 20s"}}),
      }),
      Texts({
          LevelText(
              {{MOVEMENT, ": +7(+21)"}, {SKILL_COOLDOWNS, ": +3(+12)"}, {ALTAR_COOLDOWN, ": 45s(35s)"}}),
          LevelText(
              {{MOVEMENT, ": +21(+36)"}, {SKILL_COOLDOWNS, ": +12(+24)"}, {ALTAR_COOLDOWN, ": 35s(30s)"}}),
          LevelText(
              {{MOVEMENT, ": +36(+51)"}, {SKILL_COOLDOWNS, ": +24(+37)"}, {ALTAR_COOLDOWN, ": 30s(25s)"}}),
          LevelText(
              {{MOVEMENT, ": +51(+68)"}, {SKILL_COOLDOWNS, ": +37(+48)"}, {ALTAR_COOLDOWN, ": 25s(20s)"}}),
          LevelText(
              {{MOVEMENT, ": +68(max)"}, {SKILL_COOLDOWNS, ": +48(max)"}, {ALTAR_COOLDOWN, ": 20s(max)"}}),
      }),
      StatLines({
          StatLine(*MOVEMENT, {"7", "21", "36", "51", "68"}),
          StatLine(*SKILL_COOLDOWNS, {"3", "12", "24", "37", "48"}),
          StatLine(*ALTAR_COOLDOWN, {"45s", "35s", "30s", "25s", "20s"}),
      }),
  };
}

// A single stat, hence a single row. FiveLevelItem can also show this row in place of those of the
// four items before it, so a change to these row values may reach their records too.
FiveLevels NexusSword() {
  return {
      Texts({
          LevelText({{ATTACK, ": +2"}}),
          LevelText({{ATTACK, ": +6"}}),
          LevelText({{ATTACK, ": +11"}}),
          LevelText({{ATTACK, ": +16"}}),
          LevelText({{ATTACK, ": +20"}}),
      }),
      Texts({
          LevelText({{ATTACK, ": +2 (+6)"}}),
          LevelText({{ATTACK, ": +6 (+11)"}}),
          LevelText({{ATTACK, ": +11 (+16)"}}),
          LevelText({{ATTACK, ": +16 (+20)"}}),
          LevelText({{ATTACK, ": +20 (max)"}}),
      }),
      StatLines({StatLine(*ATTACK, {"2", "6", "11", "16", "20"})}),
  };
}

// The first step is 15 and the later ones 14 (11, 26, 40, 54, 68), so the values cannot be worked
// out from one fixed step.
FiveLevels BootsOfSpeed() {
  return {
      Texts({
          LevelText({{MOVEMENT, ": +11"}}),
          LevelText({{MOVEMENT, ": +26"}}),
          LevelText({{MOVEMENT, ": +40"}}),
          LevelText({{MOVEMENT, ": +54"}}),
          LevelText({{MOVEMENT, ": +68"}}),
      }),
      Texts({
          LevelText({{MOVEMENT, ": +11 (+26)"}}),
          LevelText({{MOVEMENT, ": +26 (+40)"}}),
          LevelText({{MOVEMENT, ": +40 (+54)"}}),
          LevelText({{MOVEMENT, ": +54 (+68)"}}),
          LevelText({{MOVEMENT, ": +68 (max)"}}),
      }),
      StatLines({StatLine(*MOVEMENT, {"11", "26", "40", "54", "68"})}),
  };
}

// Health grows by 24 a level, from 14 to 110. As with the Life Pendant, the texts and the row take
// different health labels.
FiveLevels BloodAmulet() {
  return {
      Texts({
          LevelText({{MAX_HP, ": +14"}}),
          LevelText({{MAX_HP, ": +38"}}),
          LevelText({{MAX_HP, ": +62"}}),
          LevelText({{MAX_HP, ": +86"}}),
          LevelText({{MAX_HP, ": +110"}}),
      }),
      Texts({
          LevelText({{MAX_HP, ": +14 (+38)"}}),
          LevelText({{MAX_HP, ": +38 (+62)"}}),
          LevelText({{MAX_HP, ": +62 (+86)"}}),
          LevelText({{MAX_HP, ": +86 (+110)"}}),
          LevelText({{MAX_HP, ": +110 (max)"}}),
      }),
      StatLines({StatLine(S::SKILL_EFFECT_HP, {"14", "38", "62", "86", "110"})}),
  };
}

// Stats join one by one: health at level 2, movement at level 3, attack at level 4. A description
// lists only what the level already has, whereas the upgrade text names a newcomer one level
// earlier, starting from 0: level 3 shows attack as "0 (+1)". The rows cannot leave a level out,
// so they hold "0" until the stat begins, as in 0, 0, 0, 1, 3 for attack.
FiveLevels ManyPointedCharm() {
  return {
      Texts({
          LevelText({{SKILL_COOLDOWNS, ": +13"}}),
          LevelText({{SKILL_COOLDOWNS, ": +32"}, {MAX_HP, ": +10"}}),
          LevelText({{SKILL_COOLDOWNS, ": +44"}, {MAX_HP, ": +21"}, {MOVEMENT, ": +6"}}),
          LevelText({{SKILL_COOLDOWNS, ": +52"}, {MAX_HP, ": +27"}, {MOVEMENT, ": +13"}, {ATTACK, ": +1"}}),
          LevelText({{SKILL_COOLDOWNS, ": +60"}, {MAX_HP, ": +33"}, {MOVEMENT, ": +18"}, {ATTACK, ": +3"}}),
      }),
      Texts({
          LevelText({{SKILL_COOLDOWNS, ": +13 (+32)"}, {MAX_HP, ": 0 (+10)"}}),
          LevelText({{SKILL_COOLDOWNS, ": +32 (+44)"}, {MAX_HP, ": +10 (+21)"}, {MOVEMENT, ": 0(+6)"}}),
          LevelText({{SKILL_COOLDOWNS, ": +44 (+52)"},
                     {MAX_HP, ": +21 (+27)"},
                     {MOVEMENT, ": +6 (+13)"},
                     {ATTACK, ": 0 (+1)"}}),
          LevelText({{SKILL_COOLDOWNS, ": +52 (+60)"},
                     {MAX_HP, ": +27 (+33)"},
                     {MOVEMENT, ": +13 (+18)"},
                     {ATTACK, ": +1 (+3)"}}),
          LevelText({{SKILL_COOLDOWNS, ": +60 (max)"},
                     {MAX_HP, ": +33 (max)"},
                     {MOVEMENT, ": +18 (max)"},
                     {ATTACK, ": +3 (max)"}}),
      }),
      StatLines({
          StatLine(*SKILL_COOLDOWNS, {"13", "32", "44", "52", "60"}),
          StatLine(S::SKILL_EFFECT_HP, {"0", "10", "21", "27", "33"}),
          StatLine(*MOVEMENT, {"0", "0", "6", "13", "18"}),
          StatLine(*ATTACK, {"0", "0", "0", "1", "3"}),
      }),
  };
}

// Armor equals the level, and movement joins at level 2. The level 1 upgrade text announces it as
// "0 (+12)", matching the "0" that opens its row.
FiveLevels SilverMail() {
  return {
      Texts({
          LevelText({{ARMOR, ": +1"}}),
          LevelText({{ARMOR, ": +2"}, {MOVEMENT, ": +12"}}),
          LevelText({{ARMOR, ": +3"}, {MOVEMENT, ": +23"}}),
          LevelText({{ARMOR, ": +4"}, {MOVEMENT, ": +35"}}),
          LevelText({{ARMOR, ": +5"}, {MOVEMENT, ": +45"}}),
      }),
      Texts({
          LevelText({{ARMOR, ": +1 (+2)"}, {MOVEMENT, ": 0 (+12)"}}),
          LevelText({{ARMOR, ": +2 (+3)"}, {MOVEMENT, ": +12 (+23)"}}),
          LevelText({{ARMOR, ": +3 (+4)"}, {MOVEMENT, ": +23 (+35)"}}),
          LevelText({{ARMOR, ": +4 (+5)"}, {MOVEMENT, ": +35 (+45)"}}),
          LevelText({{ARMOR, ": +5 (max)"}, {MOVEMENT, ": +45 (max)"}}),
      }),
      StatLines({
          StatLine(*ARMOR, {"1", "2", "3", "4", "5"}),
          StatLine(*MOVEMENT, {"0", "12", "23", "35", "45"}),
      }),
  };
}

// Armor is twice the level and health is ten for each level after the first, so level 3 gives 6
// and 20. Health is missing from the level 1 description but appears in that level's upgrade text
// as "0 (+10)".
FiveLevels PlateMail() {
  return {
      Texts({
          LevelText({{ARMOR, ": +2"}}),
          LevelText({{ARMOR, ": +4"}, {MAX_HP, ": +10"}}),
          LevelText({{ARMOR, ": +6"}, {MAX_HP, ": +20"}}),
          LevelText({{ARMOR, ": +8"}, {MAX_HP, ": +30"}}),
          LevelText({{ARMOR, ": +10"}, {MAX_HP, ": +40"}}),
      }),
      Texts({
          LevelText({{ARMOR, ": +2 (+4)"}, {MAX_HP, ": 0 (+10)"}}),
          LevelText({{ARMOR, ": +4 (+6)"}, {MAX_HP, ": +10 (+20)"}}),
          LevelText({{ARMOR, ": +6 (+8)"}, {MAX_HP, ": +20 (+30)"}}),
          LevelText({{ARMOR, ": +8 (+10)"}, {MAX_HP, ": +30 (+40)"}}),
          LevelText({{ARMOR, ": +10 (max)"}, {MAX_HP, ": +40 (max)"}}),
      }),
      StatLines({
          StatLine(*ARMOR, {"2", "4", "6", "8", "10"}),
          StatLine(S::SKILL_EFFECT_HP, {"0", "10", "20", "30", "40"}),
      }),
  };
}

// Holds addresses and a function, so the table itself builds no texts; an item's texts are made
// when its function is called.
struct FiveLevelItemData {
  const Text* name;
  const Text* hint;
  FiveLevels (*levels)();
};

// Expands to the first two members of an entry, name then hint: ITEM(FIRE_STAFF) becomes the
// addresses of ITEM_FIRE_STAFF_NAME and ITEM_FIRE_STAFF_DESCRIPTION.
#define ITEM(stem) &S::ITEM_##stem##_NAME, &S::ITEM_##stem##_DESCRIPTION

// The position in this table is the index FiveLevelItem takes, so reordering entries changes which
// item a caller gets. The first four are also the ones whose rows can be replaced.
const FiveLevelItemData kFiveLevelItems[] = {
    {ITEM(SHADOW_DAGGER), ShadowDagger}, {ITEM(LIFE_PENDANT), LifePendant},
    {ITEM(FIRE_STAFF), FireStaff},       {ITEM(SCROLL_OF_GEOMANCY), ScrollOfGeomancy},
    {ITEM(NEXUS_SWORD), NexusSword},     {ITEM(BOOTS_OF_SPEED), BootsOfSpeed},
    {ITEM(BLOOD_AMULET), BloodAmulet},   {ITEM(MANY_POINTED_CHARM), ManyPointedCharm},
    {ITEM(SILVER_MAIL), SilverMail},     {ITEM(PLATE_MAIL), PlateMail},
};

#undef ITEM

}  // namespace

// Joins the item's name and hint with freshly built level texts and rows. The index goes straight
// into the table and must be from 0 to 9. Because the levels are built anew for each call, they
// can be moved into the result without affecting later calls.
ItemStrings StringsRecordBuilder::FiveLevelItem(int index, const ItemRecordOptions& options) {
  // Must match the Nexus Sword's place in the table; it serves both as the source of the
  // replacement row and as the limit of the items that receive it.
  constexpr int kNexusSword = 4;
  const FiveLevelItemData& item = kFiveLevelItems[index];
  FiveLevels levels = item.levels();
  // Replaces the rows only: with the option set, index 2 keeps the Fire Staff's texts but shows
  // the single attack row 2, 6, 11, 16, 20. Items from index 4 on keep their own rows.
  if (options.permanentRowsLikeNexusSword && index < kNexusSword) levels.rows = kFiveLevelItems[kNexusSword].levels().rows;
  return ItemStrings(*item.name, std::move(levels.descriptions), std::move(levels.upgrades), *item.hint,
                     std::move(levels.rows));
}
