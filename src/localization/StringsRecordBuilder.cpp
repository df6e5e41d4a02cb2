/*
 * Composes the map, item, equipment, chest and arena records from the text fields of the loaded
 * language and from numbers fixed in the tables below. The tables hold addresses of fields, so a
 * build reads the texts as they stand: fill the fields first, and build again after a change. Item
 * records come from templates, from one-level records or, for the low indexes, from FiveLevelItem.
 * Each build fills a new container and assigns it at the end, so an exception on the way leaves
 * the earlier one in place.
 */
#include "localization/StringsRecordBuilder.h"

#include <array>
#include <string>
#include <utility>

#include "localization/TextComposition.h"

namespace {

using S = Strings;

// The argument is pasted as written, so its leading zero survives: MAP_PAIR(08) names MAP_08_NAME
// and MAP_08_DESCRIPTION.
#define MAP_PAIR(n) \
  { &S::MAP_##n##_NAME, &S::MAP_##n##_DESCRIPTION }

struct TextPair {
  const Text* name;
  const Text* description;
};

// The position here becomes the index in MAP_DESCRIPTIONS. Quick match is 0 and the tutorial 1, so
// map 01 sits at 2 and map 40 at 41.
const std::array<TextPair, 42>& MapPairs() {
  static const std::array<TextPair, 42> pairs = {{
      MAP_PAIR(QUICKMATCH), MAP_PAIR(TUTORIAL), MAP_PAIR(01), MAP_PAIR(02), MAP_PAIR(03), MAP_PAIR(04),
      MAP_PAIR(05),         MAP_PAIR(06),       MAP_PAIR(07), MAP_PAIR(08), MAP_PAIR(09), MAP_PAIR(10),
      MAP_PAIR(11),         MAP_PAIR(12),       MAP_PAIR(13), MAP_PAIR(14), MAP_PAIR(15), MAP_PAIR(16),
      MAP_PAIR(17),         MAP_PAIR(18),       MAP_PAIR(19), MAP_PAIR(20), MAP_PAIR(21), MAP_PAIR(22),
      MAP_PAIR(23),         MAP_PAIR(24),       MAP_PAIR(25), MAP_PAIR(26), MAP_PAIR(27), MAP_PAIR(28),
      MAP_PAIR(29),         MAP_PAIR(30),       MAP_PAIR(31), MAP_PAIR(32), MAP_PAIR(33), MAP_PAIR(34),
      MAP_PAIR(35),         MAP_PAIR(36),       MAP_PAIR(37), MAP_PAIR(38), MAP_PAIR(39), MAP_PAIR(40),
  }};
  return pairs;
}

#undef MAP_PAIR

// The single-text item templates.
enum class Template { A, B, C, D, E, F, G, H, I, J, K, L };

// One row of data for a single-text item. The template decides which of the values are used, and
// those it does not use are null.
struct SingleTextItemData {
  // Repeats the row's place in the item numbering, so that the order can be checked at compile
  // time.
  int index;
  const Text* name;
  const Text* hint;
  // Decides both the layout of the text and which stat rows the record gets.
  Template form;
  const Text* stat;  // the template's S, where it has one
  // The time with its "s" unit; null for template I, which has no time line.
  const char* d;
  // The amount without a sign; a template that wants a plus writes it itself. Null for templates D
  // and K.
  const char* v;
  // The armor change of template G, with its sign included; null elsewhere.
  const char* a;
};

// Expands to two initializers, the name and then the hint, so it fills two members of a row.
#define ITEM(stem) &S::ITEM_##stem##_NAME, &S::ITEM_##stem##_DESCRIPTION

// Indexes below this one are built by FiveLevelItem.
constexpr int kFirstSingleTextItem = 10;

constexpr std::array<SingleTextItemData, 44> kSingleTextItems = {{
    {10, ITEM(FINE_ARMOR), Template::A, &S::SKILL_EFFECT_ARMOR, "45s", "2", nullptr},
    {11, ITEM(SUPERIOR_ARMOR), Template::A, &S::SKILL_EFFECT_ARMOR, "80s", "4", nullptr},
    {12, ITEM(PERFECT_ARMOR), Template::A, &S::SKILL_EFFECT_ARMOR, "80s", "7", nullptr},
    {13, ITEM(MINOR_HEALING), Template::B, nullptr, "5s", "10", nullptr},
    {14, ITEM(HEALING), Template::B, nullptr, "5s", "20", nullptr},
    {15, ITEM(MAJOR_HEALING), Template::B, nullptr, "5s", "40", nullptr},
    {16, ITEM(FINE_WEAPON), Template::A, &S::SKILL_EFFECT_ATTACK, "45s", "3", nullptr},
    {17, ITEM(SUPERIOR_WEAPON), Template::A, &S::SKILL_EFFECT_ATTACK, "80s", "6", nullptr},
    {18, ITEM(PERFECT_WEAPON), Template::A, &S::SKILL_EFFECT_ATTACK, "80s", "12", nullptr},
    {19, ITEM(FINE_BOOTS), Template::A, &S::SKILL_EFFECT_MOVEMENT, "45s", "20", nullptr},
    {20, ITEM(SUPERIOR_BOOTS), Template::A, &S::SKILL_EFFECT_MOVEMENT, "80s", "35", nullptr},
    {21, ITEM(PERFECT_BOOTS), Template::A, &S::SKILL_EFFECT_MOVEMENT, "80s", "50", nullptr},
    {22, ITEM(MINOR_FOCUS_POTION), Template::C, nullptr, "45s", "30", nullptr},
    {23, ITEM(FOCUS_POTION), Template::C, nullptr, "80s", "55", nullptr},
    {24, ITEM(MAJOR_FOCUS_POTION), Template::C, nullptr, "80s", "80", nullptr},
    {25, ITEM(TOWNGATE), Template::D, &S::SKILL_EFFECT_TELEPORT_BASE, "5s", nullptr, nullptr},
    {26, ITEM(TELEPORT_ENGINE), Template::D, &S::SKILL_EFFECT_TELEPORT_RANGE, "5s", nullptr, nullptr},
    {27, ITEM(SYMBOL_OF_CAUTION), Template::E, &S::SKILL_EFFECT_ARMOR, "30s", "2", nullptr},
    {28, ITEM(MARK_OF_CAUTION), Template::E, &S::SKILL_EFFECT_ARMOR, "60s", "4", nullptr},
    {29, ITEM(EMBLEM_OF_CAUTION), Template::E, &S::SKILL_EFFECT_ARMOR, "60s", "7", nullptr},
    {30, ITEM(SYMBOL_OF_LIFE), Template::F, nullptr, "5s", "10", nullptr},
    {31, ITEM(MARK_OF_LIFE), Template::F, nullptr, "5s", "20", nullptr},
    {32, ITEM(EMBLEM_OF_LIFE), Template::F, nullptr, "5s", "40", nullptr},
    {33, ITEM(SYMBOL_OF_WRATH), Template::E, &S::SKILL_EFFECT_ATTACK, "30s", "3", nullptr},
    {34, ITEM(MARK_OF_WRATH), Template::E, &S::SKILL_EFFECT_ATTACK, "60s", "6", nullptr},
    {35, ITEM(EMBLEM_OF_WRATH), Template::E, &S::SKILL_EFFECT_ATTACK, "60s", "12", nullptr},
    {36, ITEM(SYMBOL_OF_SPEED), Template::E, &S::SKILL_EFFECT_MOVEMENT, "30s", "20", nullptr},
    {37, ITEM(MARK_OF_SPEED), Template::E, &S::SKILL_EFFECT_MOVEMENT, "60s", "35", nullptr},
    {38, ITEM(EMBLEM_OF_SPEED), Template::E, &S::SKILL_EFFECT_MOVEMENT, "60s", "50", nullptr},
    {39, ITEM(SYMBOL_OF_FOCUS), Template::E, &S::SKILL_EFFECT_SKILL_COOLDOWNS, "30s", "30", nullptr},
    {40, ITEM(MARK_OF_FOCUS), Template::E, &S::SKILL_EFFECT_SKILL_COOLDOWNS, "60s", "55", nullptr},
    {41, ITEM(EMBLEM_OF_FOCUS), Template::E, &S::SKILL_EFFECT_SKILL_COOLDOWNS, "60s", "80", nullptr},
    {42, ITEM(CORROSIVE_POTION), Template::G, nullptr, "8s", "8", "-2"},
    {43, ITEM(ACID_POTION), Template::G, nullptr, "8s", "16", "-4"},
    {44, ITEM(ORB_OF_TREMOR), Template::H, nullptr, "6s", "30", nullptr},
    {45, ITEM(ORB_OF_EARTHQUAKE), Template::H, nullptr, "6s", "60", nullptr},
    {46, ITEM(DWARVEN_BOMB), Template::I, nullptr, nullptr, "50", nullptr},
    {47, ITEM(GIANT_BOMB), Template::I, nullptr, nullptr, "100", nullptr},
    {48, ITEM(REPAIR_SPELL), Template::J, nullptr, "10s", "60", nullptr},
    {49, ITEM(GREATER_REPAIR), Template::J, nullptr, "10s", "120", nullptr},
    {50, ITEM(EVERFROST_WAND), Template::K, nullptr, "3s", nullptr, nullptr},
    {51, ITEM(PERMAFROST_WAND), Template::K, nullptr, "5s", nullptr, nullptr},
    {52, ITEM(VACUUM_STAFF), Template::L, nullptr, "10s", "4", nullptr},
    {53, ITEM(VOID_STAFF), Template::L, nullptr, "10s", "8", nullptr},
}};

// SingleTextItem finds a row by subtracting 10 from the index instead of searching, so a row out
// of place would give an item another one's texts. Element 15, for instance, must carry index 25.
constexpr bool ListedInIndexOrder() {
  for (std::size_t i = 0; i < kSingleTextItems.size(); ++i) {
    if (kSingleTextItems[i].index != kFirstSingleTextItem + static_cast<int>(i)) return false;
  }
  return true;
}
static_assert(ListedInIndexOrder(), "single-text items must be listed by index from kFirstSingleTextItem on");

// How a record's lines are written: ": " and a blank before the closing word, or a table's tighter form.
struct LineForm {
  std::string_view colon = ": ";
  std::string_view gap = " ";
  std::string_view secondsWord;  // replaces the "s" of a duration in the text; empty keeps it

  // With the word " sec", "45s" becomes "45 sec". A value without a final "s", the empty one
  // included, comes back unchanged.
  std::string Seconds(std::string_view value) const {
    if (secondsWord.empty() || !value.ends_with('s')) return std::string(value);
    return std::string(value.substr(0, value.size() - 1)).append(secondsWord);
  }
};

// Produces the same facts twice: a text of several lines for reading, and stat rows of label and
// value. The form shapes the text and leaves the rows alone.
ItemStrings ComposeSingleTextItem(const SingleTextItemData& item, bool shortOrbText, const LineForm& form) {
  const Text& duration = S::SKILL_EFFECT_DURATION;
  // Templates A, D and E print this label. The others name their labels themselves, and their rows
  // leave it null.
  const Text stat = item.stat ? *item.stat : Text();
  // A string_view must not be built from a null pointer, so an absent value becomes an empty view.
  const std::string_view d = item.d ? item.d : "";
  const std::string dText = form.Seconds(d);
  // The form reaches the templates through these two separators. Blanks written as literals inside
  // a template do not follow it.
  const std::string_view c = form.colon, g = form.gap;
  const std::string_view v = item.v ? item.v : "";
  const std::string_view a = item.a ? item.a : "";
  Text text;
  SkillStatsArray rows;
  // There is no default case, so a template added to the enum without a case here would yield a
  // record with neither text nor rows.
  switch (item.form) {
    case Template::A:
      // Item 16 reads "<duration>: 45s", then "<attack>: +3 <user>". In the tighter form with a
      // seconds word X, the same lines are "<duration>:45X" and "<attack>:+3<user>".
      text = Join({duration, c, dText, "\n", stat, c, "+", v, g, S::SKILL_EFFECT_USER});
      // The rows take d and not dText, so they keep the plain "s" even where the text uses a
      // table's own word. The other templates do the same.
      rows = StatLines({StatLine(duration, {d}), StatLine(stat, {v})});
      break;
    case Template::B:
      // The text builds the rate from the current-HP label and a per-second ending, while the row
      // has one label for it, SKILL_EFFECT_HPS. Item 13 gives "5s" and "10", without the plus that
      // template F writes.
      text = Join(
          {duration, c, dText, "\n", S::SKILL_EFFECT_HP_CURRENT, c, v, g, S::SKILL_EFFECT_PER_SECOND});
      rows = StatLines({StatLine(duration, {d}), StatLine(S::SKILL_EFFECT_HPS, {v})});
      break;
    case Template::C:
      // The amount ends the text, "+30" for item 22. No closing word follows, so the gap is not
      // used.
      text = Join({duration, c, dText, "\n", S::SKILL_EFFECT_SKILL_COOLDOWNS, c, "+", v});
      rows = StatLines({StatLine(duration, {d}), StatLine(S::SKILL_EFFECT_SKILL_COOLDOWNS, {v})});
      break;
    case Template::D:
      // The text calls the time a cast time, but the row files it under duration. The stat label
      // is the whole second line, with no amount after it.
      text = Join({S::SKILL_EFFECT_CAST_TIME, c, dText, "\n", stat});
      rows = StatLines({StatLine(duration, {d})});
      break;
    case Template::E:
      // The ", 6" after the circle word is fixed in the template and gets no stat row. Templates
      // F, G, K and L carry the same literal, so a change to it has to be made in all five.
      text = Join({duration, c, dText, "\n", S::SKILL_EFFECT_AREA, c, S::SKILL_EFFECT_CIRCLE, ", 6\n", stat,
                   c, "+", v, g, S::SKILL_EFFECT_ALL_ALLIES});
      rows = StatLines({StatLine(duration, {d}), StatLine(stat, {v})});
      break;
    case Template::F:
      // The blank before the closing words is a literal, so it stays in the tighter form: item 30
      // then ends in "+10<per second> <all allies>".
      text = Join({duration, c, dText, "\n", S::SKILL_EFFECT_AREA, c, S::SKILL_EFFECT_CIRCLE, ", 6\n",
                   S::SKILL_EFFECT_HP_CURRENT, c, "+", v, g, S::SKILL_EFFECT_PER_SECOND, " ",
                   S::SKILL_EFFECT_ALL_ALLIES});
      rows = StatLines({StatLine(duration, {d}), StatLine(S::SKILL_EFFECT_HPS, {v})});
      break;
    case Template::G:
      // The armor amount brings its own sign, so no plus is written: item 42 shows 8 per second
      // and then "-2".
      text = Join({duration, c, dText, "\n", S::SKILL_EFFECT_AREA, c, S::SKILL_EFFECT_CIRCLE, ", 6\n",
                   S::SKILL_EFFECT_DAMAGE, c, v, g, S::SKILL_EFFECT_PER_SECOND, "\n",
                   S::SKILL_EFFECT_ARMOR, c, a});
      rows = StatLines({StatLine(duration, {d}), StatLine(S::SKILL_EFFECT_DAMAGES, {v}),
                        StatLine(S::SKILL_EFFECT_ARMOR, {a})});
      break;
    case Template::H:
      // Both variants share the first three lines. The long one adds a blank before the next break
      // and a line about structures, and the rows below are the same for either.
      text = shortOrbText ? Join({duration, c, dText, "\n", S::SKILL_EFFECT_AREA, c, S::SKILL_EFFECT_ENTIRE_ARENA,
                                  "\n", S::SKILL_EFFECT_TOTAL_DAMAGE, c, v})
                          : Join({duration, c, dText, "\n", S::SKILL_EFFECT_AREA, c, S::SKILL_EFFECT_ENTIRE_ARENA,
                                  "\n", S::SKILL_EFFECT_TOTAL_DAMAGE, c, v, " \n", S::SKILL_EFFECT_SPECIAL, c,
                                  S::SKILL_EFFECT_AFFECTS_STRUCTURES});
      rows = StatLines({StatLine(duration, {d}), StatLine(S::SKILL_EFFECT_DAMAGE, {v})});
      break;
    case Template::I:
      // This template has no time, so the empty d is neither printed nor given a row.
      text = Join(
          {S::SKILL_EFFECT_DAMAGE, c, v, "\n", S::SKILL_EFFECT_SPECIAL, c, S::SKILL_EFFECT_PUSH_ENEMY});
      rows = StatLines({StatLine(S::SKILL_EFFECT_DAMAGE, {v})});
      break;
    case Template::J:
      // The blank before the line break is part of the template and is kept in both forms.
      text = Join({duration, c, dText, " \n", S::SKILL_EFFECT_ALLIED_BUILDINGS_REPAIRED, c, v});
      rows = StatLines({StatLine(duration, {d}), StatLine(S::SKILL_EFFECT_REPAIR, {v})});
      break;
    case Template::K:
      // The closing " 0" is a literal, since these items have no v. The slowdown therefore appears
      // in the text alone, and the duration is the single row.
      text = Join({duration, c, dText, "\n", S::SKILL_EFFECT_AREA, c, S::SKILL_EFFECT_CIRCLE, ", 6\n",
                   S::SKILL_EFFECT_MOVEMENT, c, S::SKILL_EFFECT_REDUCED_TO, " 0"});
      rows = StatLines({StatLine(duration, {d})});
      break;
    case Template::L:
      // The pull effect has no number and stays in the text. Item 52 gets the rows "10s" and "4".
      text = Join({duration, c, dText, "\n", S::SKILL_EFFECT_AREA, c, S::SKILL_EFFECT_CIRCLE, ", 6\n",
                   S::SKILL_EFFECT_SPECIAL, c, S::SKILL_EFFECT_DRAW_ENEMY, "\n", S::SKILL_EFFECT_DAMAGE,
                   c, v, g, S::SKILL_EFFECT_PER_SECOND});
      rows = StatLines({StatLine(duration, {d}), StatLine(S::SKILL_EFFECT_DAMAGES, {v})});
      break;
  }
  return ItemStrings(*item.name, text, *item.hint, rows);
}

// One level of an equipment-like item in ITEM_DESCRIPTIONV2: one description and one upgrade text.
ItemStrings OneLevelItem(const Text& name, const Text& hint, Text description, Text upgrade,
                         SkillStatsArray rows) {
  // Lists of one element select the constructor that takes upgrade texts apart from descriptions,
  // unlike the plain Text that ComposeSingleTextItem passes.
  return ItemStrings(name, Texts({std::move(description)}), Texts({std::move(upgrade)}), hint,
                     std::move(rows));
}

// Called for the keys marked -1 in kItemKeysV2, which are 1, 4, 7, 10, 13 and 16. A further key
// marked -1 without its own case would get the plate mail record from the default.
ItemStrings OneLevelItemV2(std::uint8_t key) {
  switch (key) {
    case 1:
      // The separators are literals here, so LineForm has no effect on these records. The row
      // repeats the description's amount without its plus, "6" for "+6", and the upgrade figures
      // stay in the text.
      return OneLevelItem(S::ITEM_NEXUS_SWORD_NAME, S::ITEM_NEXUS_SWORD_DESCRIPTION,
                          Join({S::SKILL_EFFECT_ATTACK, ": +6"}), Join({S::SKILL_EFFECT_ATTACK, ": +2 (+6)"}),
                          StatLines({StatLine(S::SKILL_EFFECT_ATTACK, {"6"})}));
    case 4:
      return OneLevelItem(S::ITEM_BOOTS_OF_SPEED_NAME, S::ITEM_BOOTS_OF_SPEED_DESCRIPTION,
                          Join({S::SKILL_EFFECT_MOVEMENT, ": +11"}),
                          Join({S::SKILL_EFFECT_MOVEMENT, ": +11 (+26)"}),
                          StatLines({StatLine(S::SKILL_EFFECT_MOVEMENT, {"11"})}));
    case 7:
      // The text speaks of maximum HP while the row uses the shorter SKILL_EFFECT_HP label; keys
      // 10 and 16 do the same.
      return OneLevelItem(S::ITEM_BLOOD_AMULET_NAME, S::ITEM_BLOOD_AMULET_DESCRIPTION,
                          Join({S::SKILL_EFFECT_MAX_HP, ": +38"}),
                          Join({S::SKILL_EFFECT_MAX_HP, ": +38 (+62)"}),
                          StatLines({StatLine(S::SKILL_EFFECT_HP, {"38"})}));
    case 10:
      return OneLevelItem(
          S::ITEM_MANY_POINTED_CHARM_NAME, S::ITEM_MANY_POINTED_CHARM_DESCRIPTION,
          Join({S::SKILL_EFFECT_SKILL_COOLDOWNS, ": +32\n", S::SKILL_EFFECT_MAX_HP, ": +10"}),
          Join({S::SKILL_EFFECT_SKILL_COOLDOWNS, ": +13 (+32)\n", S::SKILL_EFFECT_MAX_HP, ": 0 (+10)"}),
          StatLines(
              {StatLine(S::SKILL_EFFECT_SKILL_COOLDOWNS, {"32"}), StatLine(S::SKILL_EFFECT_HP, {"10"})}));
    case 13:
      return OneLevelItem(
          S::ITEM_SILVER_MAIL_NAME, S::ITEM_SILVER_MAIL_DESCRIPTION,
          Join({S::SKILL_EFFECT_ARMOR, ": +2\n", S::SKILL_EFFECT_MOVEMENT, ": +12"}),
          Join({S::SKILL_EFFECT_ARMOR, ": +2 (+3)\n", S::SKILL_EFFECT_MOVEMENT, ": +12 (+23)"}),
          StatLines({StatLine(S::SKILL_EFFECT_ARMOR, {"2"}), StatLine(S::SKILL_EFFECT_MOVEMENT, {"12"})}));
    default:  // 16
      return OneLevelItem(
          S::ITEM_PLATE_MAIL_NAME, S::ITEM_PLATE_MAIL_DESCRIPTION,
          Join({S::SKILL_EFFECT_ARMOR, ": +4\n", S::SKILL_EFFECT_MAX_HP, ": +10"}),
          Join({S::SKILL_EFFECT_ARMOR, ": +4 (+6)\n", S::SKILL_EFFECT_MAX_HP, ": +10 (+20)"}),
          StatLines({StatLine(S::SKILL_EFFECT_ARMOR, {"4"}), StatLine(S::SKILL_EFFECT_HP, {"10"})}));
  }
}

// Keys of ITEM_DESCRIPTIONV2 in ascending order, each with the ITEM_DESCRIPTION index of its single-text
// record, or -1 for the equipment-like items that carry one level and an upgrade text.
constexpr std::array<std::pair<std::uint8_t, int>, 24> kItemKeysV2 = {{
    {1, -1},  {2, 16},  {4, -1},  {5, 19},  {6, 27},  {7, -1},  {8, 13},  {9, 30},
    {10, -1}, {11, 10}, {12, 33}, {13, -1}, {14, 22}, {15, 36}, {16, -1}, {17, 26},
    {18, 39}, {19, 46}, {20, 47}, {21, 44}, {22, 45}, {23, 42}, {24, 43}, {25, 25},
}};

struct EquipmentData {
  const Text* name;
  const Text* description;
};

#define EQUIPMENT(stem) \
  { &S::EQUIPMENT_##stem##_NAME, &S::EQUIPMENT_##stem##_DESCRIPTION }

// The index is the position in EquipmentPieces(), so the two lists must be changed together: index
// 3 is the nexus sword, with attack 3, 8, 14 and 21. Pieces 0 to 10 have four values in a row, and
// those from 11 on have one.
SkillStatsArray EquipmentRows(int index) {
  switch (index) {
    case 0: return StatLines({StatLine(S::SKILL_EFFECT_HP, {"14", "40", "70", "112"})});
    case 1:
      return StatLines({StatLine(S::SKILL_EFFECT_HP, {"5", "10", "20", "25"}),
                        StatLine(S::SKILL_EFFECT_HPS, {"1", "3", "5", "8"})});
    case 2:
      return StatLines({StatLine(S::SKILL_EFFECT_ATTACK, {"1", "3", "7", "12"}),
                        StatLine(S::SKILL_EFFECT_MOVEMENT, {"7", "18", "34", "55"})});
    case 3: return StatLines({StatLine(S::SKILL_EFFECT_ATTACK, {"3", "8", "14", "21"})});
    case 4: return StatLines({StatLine(S::SKILL_EFFECT_MOVEMENT, {"15", "40", "70", "105"})});
    case 5:
      return StatLines({StatLine(S::SKILL_EFFECT_MOVEMENT, {"10", "30", "55", "82"}),
                        StatLine(S::SKILL_EFFECT_SKILL_COOLDOWNS, {"10", "25", "40", "57"})});
    case 6:
      // Zeros hold the places where a stat does not count yet, so the four columns stay aligned:
      // attack first appears in the fourth, with 2.
      return StatLines({StatLine(S::SKILL_EFFECT_SKILL_COOLDOWNS, {"13", "30", "50", "66"}),
                        StatLine(S::SKILL_EFFECT_HP, {"0", "15", "20", "35"}),
                        StatLine(S::SKILL_EFFECT_MOVEMENT, {"0", "0", "15", "20"}),
                        StatLine(S::SKILL_EFFECT_ATTACK, {"0", "0", "0", "2"})});
    case 7:
      return StatLines({StatLine(S::SKILL_EFFECT_SKILL_COOLDOWNS, {"7", "18", "35", "50"}),
                        StatLine(S::SKILL_EFFECT_ATTACK, {"2", "5", "8", "12"})});
    case 8:
      return StatLines({StatLine(S::SKILL_EFFECT_ARMOR, {"1", "2", "3", "5"}),
                        StatLine(S::SKILL_EFFECT_MOVEMENT, {"0", "12", "31", "35"})});
    case 9:
      return StatLines({StatLine(S::SKILL_EFFECT_ARMOR, {"1", "2", "4", "6"}),
                        StatLine(S::SKILL_EFFECT_ATTACK, {"1", "4", "6", "10"})});
    case 10:
      return StatLines({StatLine(S::SKILL_EFFECT_ARMOR, {"2", "3", "5", "7"}),
                        StatLine(S::SKILL_EFFECT_HP, {"0", "10", "20", "30"})});
    case 11:
      return StatLines({StatLine(S::SKILL_EFFECT_DURATION, {"10s"}), StatLine(S::SKILL_EFFECT_HPS, {"3"})});
    case 12:
      return StatLines({StatLine(S::SKILL_EFFECT_DURATION, {"10s"}), StatLine(S::SKILL_EFFECT_HPS, {"8"})});
    case 13:
    // The town gate and the teleport engine share this row.
    case 14: return StatLines({StatLine(S::SKILL_EFFECT_DURATION, {"5s"})});
    case 15:
      // These numbers are separate from kSingleTextItems, even where name and description are
      // taken from the item. The corrosive potion has 6s and 5 here but 8s and 8 there, so a
      // change in one table does not reach the other.
      return StatLines({StatLine(S::SKILL_EFFECT_DURATION, {"6s"}), StatLine(S::SKILL_EFFECT_DAMAGES, {"5"}),
                        StatLine(S::SKILL_EFFECT_ARMOR, {"-2"})});
    case 16:
      return StatLines({StatLine(S::SKILL_EFFECT_DURATION, {"6s"}), StatLine(S::SKILL_EFFECT_DAMAGES, {"10"}),
                        StatLine(S::SKILL_EFFECT_ARMOR, {"-4"})});
    case 17: return StatLines({StatLine(S::SKILL_EFFECT_DAMAGE, {"20"})});
    case 18: return StatLines({StatLine(S::SKILL_EFFECT_DAMAGE, {"60"})});
    case 19:
      return StatLines(
          {StatLine(S::SKILL_EFFECT_DURATION, {"5s"}), StatLine(S::SKILL_EFFECT_DAMAGE, {"10"})});
    // Any index without a case ends here too, so a piece added to the list needs its own case
    // above.
    default:  // 20
      return StatLines(
          {StatLine(S::SKILL_EFFECT_DURATION, {"5s"}), StatLine(S::SKILL_EFFECT_DAMAGE, {"30"})});
  }
}

// The order sets the index in EQUIPMENT_DESCRIPTION and picks the rows in EquipmentRows.
const std::array<EquipmentData, 21>& EquipmentPieces() {
  static const std::array<EquipmentData, 21> pieces = {{
      EQUIPMENT(BLOOD_AMULET),
      EQUIPMENT(LIFE_PENDANT),
      EQUIPMENT(SHADOW_DAGGER),
      EQUIPMENT(NEXUS_SWORD),
      EQUIPMENT(BOOTS_OF_SPEED),
      EQUIPMENT(SCROLL_OF_GEOMANCY),
      EQUIPMENT(MANY_POINTED_CHARM),
      EQUIPMENT(STAFF_OF_FIRE),
      EQUIPMENT(SILVER_MAIL),
      EQUIPMENT(SPIKE_MAIL),
      EQUIPMENT(PLATE_MAIL),
      EQUIPMENT(MINOR_HEALING),
      EQUIPMENT(HEALING),
      EQUIPMENT(TOWNGATE),
      EQUIPMENT(TELEPORT_ENGINE),
      EQUIPMENT(CORROSIVE_POTION),
      EQUIPMENT(ACID_POTION),
      EQUIPMENT(DWARVEN_BOMB),
      EQUIPMENT(GIANT_BOMB),
      EQUIPMENT(ORB_OF_TREMOR),
      EQUIPMENT(ORB_OF_EARTHQUAKE),
  }};
  return pieces;
}

#undef EQUIPMENT

// Equipment fields and the item fields whose text objects they take.
#define SAME_PIECE(stem) {&S::EQUIPMENT_##stem##_NAME, &S::ITEM_##stem##_NAME}, \
  {&S::EQUIPMENT_##stem##_DESCRIPTION, &S::ITEM_##stem##_DESCRIPTION}

// Nineteen pieces share their stem with an item and give two pairs each; the staff of fire is
// written out because its item stem is FIRE_STAFF. Together that makes 40 pairs. The spike mail is
// not listed and keeps its own texts.
const std::array<std::pair<Text*, const Text*>, 40>& EquipmentFromItemFields() {
  static const std::array<std::pair<Text*, const Text*>, 40> fields = {{
      SAME_PIECE(BLOOD_AMULET), SAME_PIECE(LIFE_PENDANT), SAME_PIECE(SHADOW_DAGGER),
      SAME_PIECE(NEXUS_SWORD), SAME_PIECE(BOOTS_OF_SPEED), SAME_PIECE(SCROLL_OF_GEOMANCY),
      SAME_PIECE(MANY_POINTED_CHARM), SAME_PIECE(SILVER_MAIL), SAME_PIECE(PLATE_MAIL),
      SAME_PIECE(MINOR_HEALING), SAME_PIECE(HEALING), SAME_PIECE(TOWNGATE),
      SAME_PIECE(TELEPORT_ENGINE), SAME_PIECE(CORROSIVE_POTION), SAME_PIECE(ACID_POTION),
      SAME_PIECE(DWARVEN_BOMB), SAME_PIECE(GIANT_BOMB), SAME_PIECE(ORB_OF_TREMOR),
      SAME_PIECE(ORB_OF_EARTHQUAKE),
      {&S::EQUIPMENT_STAFF_OF_FIRE_NAME, &S::ITEM_FIRE_STAFF_NAME},
      {&S::EQUIPMENT_STAFF_OF_FIRE_DESCRIPTION, &S::ITEM_FIRE_STAFF_DESCRIPTION},
  }};
  return fields;
}

#undef SAME_PIECE
#undef ITEM

// Paired by position with the chest texts of a language. These are the keys that Strings::Get
// looks for before it turns to the fields.
constexpr std::array<std::string_view, 5> kChestKeys = {"FREE_CHEST", "BASIC_CHEST", "GOLD_CHEST", "BADGE_CHEST",
                                                        "GEM_GOLD_CHEST"};

}  // namespace

void StringsRecordBuilder::BuildMapDescriptions() {
  auto maps = std::make_shared<MapStringsArray>();
  maps->reserve(MapPairs().size());
  for (const TextPair& pair : MapPairs()) maps->emplace_back(*pair.name, *pair.description);
  MAP_DESCRIPTIONS = maps;
}

// The index must lie between 10 and 53; it is not checked here. The flag tells the two containers
// apart: records for ITEM_DESCRIPTIONV2 keep the default form and the long orb text whatever the
// options say.
ItemStrings StringsRecordBuilder::SingleTextItem(int index, const ItemRecordOptions& options, bool inItemArray) {
  LineForm form;
  // The tighter separators come together with the seconds word. A table without one keeps ": " and
  // the blank in the array as well.
  if (inItemArray && !options.itemArraySecondsWord.empty()) {
    form = {":", "", options.itemArraySecondsWord};
  }
  // Index 44 reads row 34, the orb of tremor.
  return ComposeSingleTextItem(kSingleTextItems[index - kFirstSingleTextItem],
                               inItemArray && options.shortOrbTextsInItemArray, form);
}

ItemStrings StringsRecordBuilder::ItemArrayRecord(int index, const ItemRecordOptions& options) {
  ItemStrings item = index < kFirstSingleTextItem ? FiveLevelItem(index, options) : SingleTextItem(index, options, true);
  // Replaces the name and hint after the record is composed, leaving its texts and rows as they
  // are. The list is indexed by item number from 0, so it has to cover the whole array.
  if (options.itemArrayNamesAndHints) {
    const auto& [name, hint] = (*options.itemArrayNamesAndHints)[index];
    item.ItemName = Text(name);
    item.ItemHint = Text(hint);
  }
  return item;
}

void StringsRecordBuilder::BuildItemDescriptionsV2(const ItemRecordOptions& options) {
  auto items = std::make_shared<ItemStringsByNumber>();
  for (const auto& [key, index] : kItemKeysV2) {
    // Key 2 maps to index 16 and gets the fine weapon's template record; key 1 maps to -1 and gets
    // the one-level nexus sword.
    items->emplace(key, index < 0 ? OneLevelItemV2(key) : SingleTextItem(index, options, false));
  }
  ITEM_DESCRIPTIONV2 = items;
}

void StringsRecordBuilder::BuildItemDescriptions(const ItemRecordOptions& options) {
  // The 10 indexes below kFirstSingleTextItem plus the 44 template rows. A row added to
  // kSingleTextItems stays out of the array until this number grows with it.
  constexpr int kItemCount = 54;
  auto items = std::make_shared<ItemStringsArray>();
  items->reserve(kItemCount);
  for (int index = 0; index < kItemCount; ++index) {
    // Appending in index order makes the position in the array equal to the item index.
    items->push_back(ItemArrayRecord(index, options));
  }
  ITEM_DESCRIPTION = items;
}

void StringsRecordBuilder::BuildEquipmentDescriptions() {
  auto pieces = std::make_shared<EquipmentStringsArray>();
  pieces->reserve(EquipmentPieces().size());
  for (int index = 0; index < static_cast<int>(EquipmentPieces().size()); ++index) {
    const EquipmentData& piece = EquipmentPieces()[index];
    // One index selects both the texts and the rows, which is why the two lists have to agree.
    pieces->emplace_back(*piece.name, *piece.description, EquipmentRows(index));
  }
  EQUIPMENT_DESCRIPTION = pieces;
}

void StringsRecordBuilder::TakeEquipmentTextsFromItems() {
  // Overwrites the equipment fields and leaves records already built as they are. It has to run
  // after the item fields are filled and before BuildEquipmentDescriptions for the records to show
  // the item texts.
  for (const auto& [equipment, item] : EquipmentFromItemFields()) *equipment = *item;
}

void StringsRecordBuilder::BuildNameTables(const NameTableTexts& texts) {
  auto chests = std::make_shared<ChestNames>();
  // The language has to supply a text for each of the five keys, in the order of kChestKeys.
  for (std::size_t i = 0; i < kChestKeys.size(); ++i) chests->emplace(std::string(kChestKeys[i]), Text(texts.chests[i]));
  CHEST_NAMES = chests;

  auto arenas = std::make_shared<ArenaNames>();
  // Pads to two digits: 3 gives "<arena> 03", and 10 would give "<arena> 10".
  const auto arenaName = [&texts](int number) {
    return Join({texts.arena, number < 10 ? " 0" : " ", std::to_string(number)});
  };
  // Key -2 carries the same name as key 1, "<arena> 01", and -1 is the tutorial. There is no entry
  // for 0, so a reader must allow for a key that is not found.
  arenas->emplace(static_cast<std::int8_t>(-2), arenaName(1));
  arenas->emplace(static_cast<std::int8_t>(-1), Text(texts.tutorial));
  for (int number = 1; number <= 7; ++number) arenas->emplace(static_cast<std::int8_t>(number), arenaName(number));
  ARENA_NAMES = arenas;
}
