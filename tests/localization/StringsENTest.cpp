/*
 * Pins what loading the English tables puts into the text store: single texts, the map, item,
 * equipment and hero containers, and the messages that screens compose from them. Each test starts
 * from a fresh load, then reads the store's static fields directly. Several checks separate equal
 * content from shared objects, because some records point at the same text or array and others
 * hold their own copy. The last tests run texts through FormatText, which fills the numbered
 * placeholders.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "localization/AboutInfo.h"
#include "platform/base/Log.h"
#include "localization/StringsFieldTable.h"
#include "localization/TextFormat.h"
#include "localization/tables/StringsEN.h"
#include "support/GameFixture.h"

namespace {

// Loads English before each test, after the base set-up, so a test may overwrite store fields
// without spoiling the next one.
class StringsENTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StringsEN::LoadLanguage();
  }
};

// Copies a stat line's values into plain strings, so they compare with literal lists and stay
// valid after the store changes. The line's value list must not be null.
std::vector<std::string> ValuesOf(const SkillStatsStrings& line) {
  std::vector<std::string> values;
  for (const Text& value : *line.SkillStatValues) values.push_back(value.str());
  return values;
}

TEST_F(StringsENTest, SetsEveryKeyAndBuildsEveryContainer) {
  for (const StringsField& field : StringsFieldTable::fields()) {
    // Fields without a text pointer are passed over here; the main containers are checked by size
    // below.
    if (field.text) {
      EXPECT_FALSE(field.text->isNull()) << field.name;
    }
  }
  EXPECT_EQ(Strings::ETECETERA_ASK_REVIEW_MESSAGE, "");
  EXPECT_EQ(Strings::CULTURE_NAME, "en-US");
  EXPECT_EQ(Strings::MAP_DESCRIPTIONS->size(), 42u);
  EXPECT_EQ(Strings::ITEM_DESCRIPTIONV2->size(), 24u);
  EXPECT_EQ(Strings::ITEM_DESCRIPTION->size(), 54u);
  EXPECT_EQ(Strings::EQUIPMENT_DESCRIPTION->size(), 21u);
  EXPECT_EQ(Strings::CHEST_NAMES->size(), 5u);
  EXPECT_EQ(Strings::ARENA_NAMES->size(), 9u);
  EXPECT_EQ(Strings::HERO_STRINGS->size(), 15u);
}

// Every character counts, including leading and trailing spaces, colour tags and line breaks, so a
// change to one of these texts in the table must be made here too.
TEST_F(StringsENTest, TextsAreTheGamesOwnToTheLetter) {
  const std::pair<const Text*, const char*> cases[] = {
      {&Strings::FEEDBACK_DESC,
       "We want to hear from you!\nWhat would make [F3BF19FF]{0}[-] a [F3BF19FF]5-Star[-] game? "},
      {&Strings::TUTO_LESSON_CASTSKILL_COMPLETED,
       "Great work! Remember that you can [#00FF00]drag[#FFFFFF], rather than clicking/tapping, to carefully "
       "[#00FF00]choose the targets[#FFFFFF] of most skills. [#00FF00]Some skills[#FFFFFF] don't need targets, and "
       "[#00FF00]are activated immediatelly[#FFFFFF]."},
      {&Strings::FEEDBACK_SUGESTION, "Insert your suggestions…"},
      {&Strings::POPUP_LEVELUPFASTER, "Leve Up Faster"},
      {&Strings::BUY_MORE, " Would you like to buy more now?"},
      {&Strings::MENU_GET_MORE, "Get\n# @"},
      {&Strings::TUTO_INTERFACE_SYNERGY_RULES,
       "[FF2600]Force[-] beats [00F900]Nature[-], [00F900]Nature[-] beats [864EFF]Magic[-], [864EFF]Magic[-] beats "
       "[00FDFF]Holy[-] and [00FDFF]Holy[-] beats [FF2600]Force[-]."},
      {&Strings::ACHIEVEMENT_HEROES_3, "Death, The Zadazoreze and Everything"},
      {&Strings::ETCETERA_ASK_REVIEW_TITLE, "Enjoying QZ?\nPlease rate the game!"},
      {&Strings::PVP_RULES_REWARDS_DESCRITPION, "Keep a high ranking position to receive more rewards:"},
      {&Strings::MENU_CHRISTIMAS_SPECIAL, "CHRISTMAS SPECIAL!"},
      {&Strings::SKILL_EFFECT_ALTAR_COOLDOWN, "Return to Altar\nCooldown"},
      {&Strings::HEROES_ALICE_DESCRIPTION, "Alice - The Witch"},
      {&Strings::MAP_12_NAME, "12.  Nightfall"},
      {&Strings::MAP_19_DESCRIPTION, "Don't overextend. All enemies in this map can stun your heroes.."},
      {&Strings::ITEM_FOCUS_POTION_NAME, "Focus potion"},
      {&Strings::EQUIPMENT_STAFF_OF_FIRE_NAME, "Staff of Fire"},
  };
  for (const auto& [field, expected] : cases) EXPECT_EQ(*field, expected);
  EXPECT_EQ(Strings::HEROES_BARBARIAN_DESCRIPTION, Strings::HEROES_R77_DESCRIPTION);
  EXPECT_TRUE(
      Strings::HEROES_RED_STORM_DESCRIPTION.str().starts_with(Strings::HEROES_BARBARIAN_DESCRIPTION.str()));
}

TEST_F(StringsENTest, ComposedReadingsOfTheMessages) {
  // The second text begins with its own space, so callers join the two directly; adding another
  // would show a double gap. The minion count below works the same way.
  EXPECT_EQ(Strings::GOLD_NOTENOUGH.str() + Strings::BUY_MORE.str(),
            "You do not have enough gold. Would you like to buy more now?");
  EXPECT_EQ("12" + Strings::PM_MINIONS_KILLED.str(), "12 Minions Killed");
  // Arena names are looked up by number, and negative numbers are valid keys: -1 is the tutorial,
  // and -2 gives the same name as 1.
  EXPECT_EQ(Strings::ARENA_NAMES->at(-2), "Arena 01");
  EXPECT_EQ(Strings::ARENA_NAMES->at(1), "Arena 01");
  EXPECT_EQ(Strings::ARENA_NAMES->at(-1), "Tutorial");
  EXPECT_EQ(Strings::CHEST_NAMES->at("FREE_CHEST"), "Free Chest");
}

TEST_F(StringsENTest, AboutCarriesTheVersionsAndTheCredits) {
  // The about text is composed during the load, so both sources must be set before loading again;
  // the load in SetUp ran without them.
  AboutInfo::SetStagesVersionSource([] { return std::string("stages-7"); });
  AboutInfo::SetGameRevisionSource([] { return std::string("\n\nRevision 9"); });
  StringsEN::LoadLanguage();
  // The sources are static and would otherwise carry over into later tests. Clearing them leaves
  // the text already composed untouched.
  AboutInfo::SetStagesVersionSource(nullptr);
  AboutInfo::SetGameRevisionSource(nullptr);
  const std::string about = Strings::ABOUT.str();
  EXPECT_TRUE(about.starts_with("[FFA500]Brightmarch[FFFFFF] \nVersion " + AboutInfo::ApplicationVersion() +
                                " - stages-7\n"));
  EXPECT_NE(about.find("[FFA500]Thank you for playing![FFFFFF]"), std::string::npos);
  EXPECT_TRUE(about.ends_with("\n\nRevision 9"));
}

// Every hero's skill fields, ultimate last.
std::vector<std::pair<std::string, const SkillStatsArray*>> AllStatArrays() {
  std::vector<std::pair<std::string, const SkillStatsArray*>> arrays;
  for (const auto& [id, hero] : *Strings::HERO_STRINGS_ID) {
    for (int skill = 0; skill < 4; ++skill) {
      // Stores the address of the array handle inside the hero record, not a copy, so the result
      // may be used only while those records live. The "skill 3" ending of the name is what the
      // value test uses to recognise an ultimate.
      arrays.emplace_back(hero->HeroID.str() + " skill " + std::to_string(skill),
                          &hero->SkillsDescriptions[skill].SkillStats);
    }
  }
  return arrays;
}

// Gives '+' for "+25", '-' for "-3" and a blank for "18s"; an empty value also gives a blank.
char SignOf(const std::string& value) { return value[0] == '+' || value[0] == '-' ? value[0] : ' '; }

double Magnitude(const std::string& value) { return std::abs(std::strtod(value.c_str(), nullptr)); }

// Rules for every hero skill: two to five lines with the cooldown first, eight values per line or
// six for an ultimate, one sign throughout a line, cooldowns that never rise and other values that
// never shrink in size. Equal neighbouring levels are allowed.
TEST_F(StringsENTest, StatArraysFollowTheValueRules) {
  int arrays = 0;
  for (const auto& [name, stats] : AllStatArrays()) {
    ++arrays;
    // Stops the test before the dereference below if a skill has no array.
    ASSERT_NE(*stats, nullptr) << name;
    const auto& lines = **stats;
    ASSERT_GE(lines.size(), 2u) << name;
    ASSERT_LE(lines.size(), 5u) << name;
    EXPECT_EQ(lines[0].SkillStatName, "Cooldown") << name;
    const std::size_t levels = name.ends_with("skill 3") ? 6 : 8;
    for (const SkillStatsStrings& line : lines) {
      const std::vector<std::string> values = ValuesOf(line);
      // Sacrificial Dagger's range line holds eight values, as given.
      const bool daggerRange = *stats == Strings::SKILL_SOULTAKER_SACRIFICIAL_DAGGER_STATS &&
                               line.SkillStatName.IsSameObject(Strings::SKILL_EFFECT_RANGE);
      // The exception is tied to one array by its pointer and to one line by its label object, so
      // another skill with a line also worded "Range" gets no exemption.
      ASSERT_EQ(values.size(), daggerRange ? 8u : levels) << name << " " << line.SkillStatName;
      const bool cooldown = line.SkillStatName == "Cooldown";
      for (std::size_t level = 1; level < values.size(); ++level) {
        const std::string& before = values[level - 1];
        const std::string& now = values[level];
        // Needed because the size check ignores signs: a step from "-3" to "+4" would otherwise
        // pass as growth.
        EXPECT_EQ(SignOf(before), SignOf(now)) << name << " " << now;
        if (cooldown) {
          EXPECT_LE(Magnitude(now), Magnitude(before)) << name << " level " << level + 1;
        } else {
          // Compares distance from zero, so an armor reduction going from "-3" to "-10" counts as
          // growing.
          EXPECT_GE(Magnitude(now), Magnitude(before))
              << name << " " << line.SkillStatName << " level " << level + 1;
        }
      }
    }
  }
  // Fifteen heroes with four skills each. The count also keeps the test from passing when the hero
  // map is empty and the loop never runs.
  EXPECT_EQ(arrays, 60);
}

TEST_F(StringsENTest, StatValuesOfTheGivenSkills) {
  using Values = std::vector<std::string>;
  const auto& leap = *Strings::SKILL_RAVAGER_LEAP_STATS;
  // Asserted first because the last line is read by index below.
  ASSERT_EQ(leap.size(), 4u);
  EXPECT_EQ(leap[1].SkillStatName, "Range");
  EXPECT_EQ(ValuesOf(leap[3]), (Values{"0.8s", "1s", "1.2s", "1.4s", "1.6s", "1.8s", "2s", "2.2s"}));
  EXPECT_EQ(ValuesOf(Strings::SKILL_RAVAGER_VICIOUS_SWING_STATS->at(1)),
            (Values{"25", "34", "43", "52", "61", "70", "79", "88"}));
  // An ultimate, so six values; the plus signs are part of the text.
  EXPECT_EQ(ValuesOf(Strings::SKILL_RAVAGER_POSSESSION_STATS->at(2)),
            (Values{"+25", "+32", "+39", "+46", "+53", "+60"}));
  // The steps are uneven, 16s to 14s and 11s to 9s but one second elsewhere, so the values cannot
  // be replaced by a start and a fixed step.
  EXPECT_EQ(ValuesOf(Strings::SKILL_SAND_QUEEN_CLAIM_LIFE_STATS->at(0)),
            (Values{"18s", "17s", "16s", "14s", "13s", "12s", "11s", "9s"}));
  const auto& devour = *Strings::SKILL_MIND_EATER_DEVOUR_MIND_STATS;
  EXPECT_EQ(devour[3].SkillStatName, "Armor");
  EXPECT_EQ(ValuesOf(devour[3]), (Values{"-3", "-4", "-6", "-7", "-8", "-10"}));
  // The label is the store's own text object, not merely one with equal wording.
  EXPECT_TRUE(devour[0].SkillStatName.IsSameObject(Strings::SKILL_EFFECT_COOLDOWN));
}

// Compares two stat arrays by content, whether or not they are the same object. A size mismatch
// ends only this helper, and the calling test goes on with its next check.
void ExpectEqualLines(const std::vector<SkillStatsStrings>& a, const std::vector<SkillStatsStrings>& b,
                      const char* what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].SkillStatName, b[i].SkillStatName) << what;
    EXPECT_EQ(ValuesOf(a[i]), ValuesOf(b[i])) << what;
  }
}

TEST_F(StringsENTest, SharedAndEqualStatArrays) {
  // Comparing the handles compares addresses: Alice's skills use the very arrays of other heroes,
  // so an edit made through one name shows under the other.
  EXPECT_EQ(Strings::SKILL_ALICE_SKILL1_STATS, Strings::SKILL_SAND_QUEEN_CURSE_STATS);
  EXPECT_EQ(Strings::SKILL_ALICE_SKILL2_STATS, Strings::SKILL_SAND_QUEEN_CLAIM_LIFE_STATS);
  EXPECT_EQ(Strings::SKILL_ALICE_SKILL3_STATS, Strings::SKILL_SUNBIRD_FIREWALL_STATS);
  EXPECT_EQ(Strings::SKILL_ALICE_SKILL4_STATS, Strings::SKILL_MIND_EATER_DEVOUR_MIND_STATS);
  EXPECT_TRUE(Strings::SKILL_ALICE_SKILL2.IsSameObject(Strings::SKILL_SAND_QUEEN_CLAIM_LIFE));

  // Here the contents match but the arrays are separate, so changing one leaves the other as it
  // was.
  EXPECT_NE(Strings::SKILL_BARBARIAN_SKILL4_STATS, Strings::SKILL_RAVAGER_POSSESSION_STATS);
  ExpectEqualLines(*Strings::SKILL_BARBARIAN_SKILL4_STATS, *Strings::SKILL_RAVAGER_POSSESSION_STATS,
                   "Berserk");
  ExpectEqualLines(*Strings::SKILL_R77_SKILL4_STATS, *Strings::SKILL_RAVAGER_POSSESSION_STATS, "Overload");
  ExpectEqualLines(*Strings::SKILL_R77_SKILL1_STATS, *Strings::SKILL_RED_STORM_CALADBOLG_STATS,
                   "Wave Impact");
  const auto& leap = *Strings::SKILL_RAVAGER_LEAP_STATS;
  // Slam has Leap's lines without the second one, "Range".
  ExpectEqualLines(*Strings::SKILL_BARBARIAN_SKILL1_STATS, {leap[0], leap[2], leap[3]}, "Slam");
  const auto& hive = *Strings::SKILL_MIND_EATER_HIVE_MIND_STATS;
  // Empower matches the first three lines of Hive Mind, which must therefore have at least three.
  ExpectEqualLines(*Strings::SKILL_R77_SKILL3_STATS, {hive[0], hive[1], hive[2]}, "Empower");
}

// The first two records are quick match and the tutorial, which shifts the numbered maps by one:
// map 1 is at index 2 and map 40 at index 41, the last of 42.
TEST_F(StringsENTest, MapRecords) {
  const auto& maps = *Strings::MAP_DESCRIPTIONS;
  EXPECT_EQ(maps[0].MapName, "quickmatch");
  EXPECT_EQ(maps[1].MapHint, "Learn how to play the game with the Tutorial.");
  EXPECT_EQ(maps[2].MapName, "1. Beginning");
  EXPECT_EQ(maps[41].MapName, "40. Boss: No Time");
  EXPECT_TRUE(maps[41].MapHint.IsSameObject(Strings::MAP_40_DESCRIPTION));
}

TEST_F(StringsENTest, ItemRecordsOfTheCurrentCatalogue) {
  const auto& items = *Strings::ITEM_DESCRIPTIONV2;
  // The catalogue is keyed by item number and has gaps: 0 and 3 have no record, yet 25 does
  // although there are only 24 records. Test for a key before using at, which throws when it is
  // absent.
  EXPECT_EQ(items.count(0), 0u);
  EXPECT_EQ(items.count(3), 0u);
  EXPECT_EQ(items.at(17).ItemName, "Teleport Engine");
  EXPECT_EQ(items.at(25).ItemName, "Towngate");

  const ItemStrings& sword = items.at(1);
  EXPECT_EQ(sword.ItemDescription->at(0), "Attack: +6");
  // The number in brackets is the one the description shows, here +6, and the number before it is
  // the step. The stat row below holds the bare "6" without a sign.
  EXPECT_EQ(sword.ItemUpgradeDescription->at(0), "Attack: +2 (+6)");
  EXPECT_EQ(ValuesOf(sword.ItemStats->at(0)), std::vector<std::string>{"6"});

  EXPECT_EQ(items.at(10).ItemDescription->at(0), "Skill Cooldowns: +32\nMax HP: +10");
  EXPECT_EQ(items.at(10).ItemUpgradeDescription->at(0), "Skill Cooldowns: +13 (+32)\nMax HP: 0 (+10)");
  EXPECT_EQ(items.at(7).ItemStats->at(0).SkillStatName, "HP");

  const ItemStrings& weapon = items.at(2);
  EXPECT_EQ(weapon.ItemDescription->at(0), "Duration: 45s\nAttack: +3 user");
  // An item without upgrades has a null list, not an empty one, so code must check the pointer
  // before reading a level.
  EXPECT_EQ(weapon.ItemUpgradeDescription, nullptr);
  EXPECT_EQ(items.at(9).ItemDescription->at(0),
            "Duration: 5s\nArea: Circle, 6\nHP Current: +10 per second all allies");
  // The hint's 50 HP agrees with the description above, +10 per second for 5 seconds. The figure
  // is written out in the hint, so the two must be kept in step.
  EXPECT_EQ(items.at(9).ItemHint, "Keep your team in the fight with some fast 50 HP!");
  EXPECT_EQ(items.at(21).ItemDescription->at(0),
            "Duration: 6s\nArea: Entire Arena\nTotal damage: 30 \nSpecial: Affects Structures");
  EXPECT_EQ(items.at(23).ItemDescription->at(0),
            "Duration: 8s\nArea: Circle, 6\nDamage: 8 per second\nArmor: -2");
  EXPECT_EQ(items.at(25).ItemDescription->at(0), "Cast Time: 5s\nTeleports your hero to your base");
  // The row is named "Duration" while the description says "Cast Time", so the shown text cannot
  // be rebuilt from the row names alone.
  EXPECT_EQ(items.at(25).ItemStats->at(0).SkillStatName, "Duration");
}

// Item 9 of one catalogue and item 30 of the other read the same but own separate stat lists, so
// editing one does not update the other.
TEST_F(StringsENTest, SingleTextRecordsAgreeInBothContainersWithoutSharing) {
  const ItemStrings& inV2 = Strings::ITEM_DESCRIPTIONV2->at(9);
  const ItemStrings& inOld = Strings::ITEM_DESCRIPTION->at(30);
  EXPECT_EQ(inV2.ItemDescription->at(0), inOld.ItemDescription->at(0));
  EXPECT_EQ(inV2.ItemHint, inOld.ItemHint);
  EXPECT_NE(inV2.ItemStats, inOld.ItemStats);
  // From index 10 to the last, 53, the older catalogue's records have one value per row and no
  // upgrade list; the ten before them have five levels.
  for (int index = 10; index < 54; ++index) {
    const ItemStrings& item = Strings::ITEM_DESCRIPTION->at(index);
    EXPECT_EQ(item.ItemUpgradeDescription, nullptr) << index;
    for (const SkillStatsStrings& row : *item.ItemStats) EXPECT_EQ(row.SkillStatValues->size(), 1u) << index;
  }
  EXPECT_EQ(Strings::ITEM_DESCRIPTION->at(48).ItemDescription->at(0),
            "Duration: 10s \nAllied Buildings Repaired: 60");
  EXPECT_EQ(Strings::ITEM_DESCRIPTION->at(50).ItemDescription->at(0),
            "Duration: 3s\nArea: Circle, 6\nMovement: Reduced to 0");
  EXPECT_EQ(Strings::ITEM_DESCRIPTION->at(53).ItemDescription->at(0),
            "Duration: 10s\nArea: Circle, 6\nSpecial: Draws enemies in\nDamage: 8 per second");
}

TEST_F(StringsENTest, FiveLevelRecordsOfTheOlderCatalogue) {
  const std::string header = "Permanent during match\n";
  for (int index = 0; index < 10; ++index) {
    const ItemStrings& item = Strings::ITEM_DESCRIPTION->at(index);
    // Both sizes are asserted before the loop below reads levels 0 to 4.
    ASSERT_EQ(item.ItemDescription->size(), 5u) << index;
    ASSERT_EQ(item.ItemUpgradeDescription->size(), 5u) << index;
    for (int level = 0; level < 5; ++level) {
      EXPECT_TRUE(item.ItemDescription->at(level).str().starts_with(header)) << index;
      EXPECT_TRUE(item.ItemUpgradeDescription->at(level).str().starts_with(header)) << index;
    }
  }
  const ItemStrings& dagger = Strings::ITEM_DESCRIPTION->at(0);
  EXPECT_EQ(dagger.ItemDescription->at(0), header + "Attack: +1\nMovement: +7");
  // A stat the item does not have yet appears with a placeholder before the bracket: "N/A" for the
  // teleport cooldown here, 0 for the movement of items 7 and 8 below.
  EXPECT_EQ(dagger.ItemUpgradeDescription->at(0),
            header + "Attack: +1 (+3)\nMovement: 7 (+15)\nTeleport Cooldown: N/A(45s)");
  // Index 4 is the last of the five levels, so the raised stats show their value with "(max)"
  // instead of a step and a bracketed total.
  EXPECT_EQ(Strings::ITEM_DESCRIPTION->at(2).ItemUpgradeDescription->at(4),
            header + "Skill Cooldowns: +37(max)\nFireball Damage: 74(max)\nFireball Cooldown: 45s");
  EXPECT_EQ(Strings::ITEM_DESCRIPTION->at(5).ItemUpgradeDescription->at(4), header + "Movement: +68 (max)");
  EXPECT_EQ(Strings::ITEM_DESCRIPTION->at(7).ItemUpgradeDescription->at(1),
            header + "Skill Cooldowns: +32 (+44)\nMax HP: +10 (+21)\nMovement: 0(+6)");
  EXPECT_EQ(Strings::ITEM_DESCRIPTION->at(8).ItemUpgradeDescription->at(0),
            header + "Armor: +1 (+2)\nMovement: 0 (+12)");
  EXPECT_EQ(Strings::ITEM_DESCRIPTION->at(3).ItemDescription->at(4),
            header + "Movement: +68\nSkill Cooldowns: +48\nReturn to Altar\nCooldown: 20s");
}

TEST_F(StringsENTest, ComposedTextsKeepTheStatNamesOfTheirLoad) {
  // Descriptions are joined into finished strings during the load. Replacing a stat name
  // afterwards changes only that field, and the composed texts keep the old wording until the
  // tables are loaded again.
  Strings::SKILL_EFFECT_DURATION = "Dauer";
  Strings::STATS_PERMANENT_EQUIPMENT = "Dauerhaft";
  EXPECT_EQ(Strings::ITEM_DESCRIPTIONV2->at(2).ItemDescription->at(0), "Duration: 45s\nAttack: +3 user");
  EXPECT_TRUE(
      Strings::ITEM_DESCRIPTION->at(4).ItemDescription->at(0).str().starts_with("Permanent during match"));
}

TEST_F(StringsENTest, EquipmentRecords) {
  const auto& pieces = *Strings::EQUIPMENT_DESCRIPTION;
  EXPECT_EQ(pieces[6].EquipmentName, "Many-Pointed Charm");
  EXPECT_TRUE(pieces[2].EquipmentName.IsSameObject(Strings::EQUIPMENT_SHADOW_DAGGER_NAME));
  for (int index = 0; index < 21; ++index) {
    // Pieces 0 to 10 carry four values in every row, and pieces 11 to 20 carry one.
    const std::size_t values = index <= 10 ? 4 : 1;
    for (const SkillStatsStrings& row : *pieces[index].EquipmentStats) {
      EXPECT_EQ(row.SkillStatValues->size(), values) << index;
    }
  }
  EXPECT_EQ(ValuesOf(pieces[15].EquipmentStats->at(2)), std::vector<std::string>{"-2"});
}

TEST_F(StringsENTest, EveryLoadBuildsNewContainers) {
  // These handles still refer to the first load's containers. Code that keeps one across a
  // language change goes on reading the old texts until it fetches the field again.
  const auto chests = Strings::CHEST_NAMES;
  const auto leap = Strings::SKILL_RAVAGER_LEAP_STATS;
  const auto items = Strings::ITEM_DESCRIPTION;
  StringsEN::LoadLanguage();
  EXPECT_NE(Strings::CHEST_NAMES, chests);
  EXPECT_NE(Strings::SKILL_RAVAGER_LEAP_STATS, leap);
  EXPECT_NE(Strings::ITEM_DESCRIPTION, items);
  EXPECT_EQ(chests->at("GOLD_CHEST"), "Gold Chest");  // an old map keeps its names
}

}  // namespace

namespace {

TEST_F(StringsENTest, ScreensFillThePlaceholders) {
  // The two texts are joined before filling, so the placeholder from the stage text is replaced
  // within the whole title.
  const std::string stageTitle = Strings::MENU_STAGE.str() + " " + Strings::POSTMATCH_VICTORY.str();
  EXPECT_EQ(FormatText(stageTitle, {"12"}), "Stage 12 Victory!");
  // Integer division drops the remainder: 330 seconds give 5 minutes, not 5.5.
  EXPECT_EQ(FormatText(Strings::MENU_MINUTES_LIMIT, {std::to_string(330 / 60)}), "5 minutes limit");
  EXPECT_EQ(FormatText(Strings::MENU_SKIP_MINUTES, {"30"}), "Skip 30 minutes");
  EXPECT_EQ(FormatText(Strings::MENU_MINUTES_SKIPPED, {"30"}), "You've skipped 30 minutes!");
  EXPECT_EQ(FormatText(Strings::POPUP_DOUBLEGOLDREWARDS, {""}), "Double your\nGold Reward !");
  // Arguments are matched by position: 5 and 10 become the card range and 3 the number of heroes.
  EXPECT_EQ(FormatText(Strings::MENU_GOLDEN_CHEST_CONTENT, {"5", "10", "3"}), "Get 5-10 cards for 3 heroes:");
  EXPECT_EQ(FormatText(Strings::FEEDBACK_SUCCESS_REVIEW, {"Brightmarch", "the store"}),
            "[b]Please help us to keep updating the game, [F3BF19FF]rate Brightmarch[-] at [F3BF19FF]the store![-]");
}

// Doubled braces stand for literal ones, so "{{0}}" comes out as "{0}" and is not filled in, while
// the single-braced "{0}" takes the argument. Square-bracket colour tags pass through unchanged.
TEST(FormatTextTest, BracesAndMissingArguments) {
  EXPECT_EQ(FormatText("{{0}} is {0}", {"x"}), "{0} is x");
  EXPECT_EQ(FormatText("[#00FF00]green[#FFFFFF]", {}), "[#00FF00]green[#FFFFFF]");
  // Must exist before the next call, whose warning it has to catch.
  Engine::LogCapture log;
  // A placeholder without an argument stays visible in the result and is logged; the others are
  // still filled.
  EXPECT_EQ(FormatText("{0} and {1}", {"a"}), "a and {1}");
  EXPECT_TRUE(log.Contains("no argument for {1}"));
  // An unclosed brace is kept as ordinary text.
  EXPECT_EQ(FormatText("{", {}), "{");
}

}  // namespace
