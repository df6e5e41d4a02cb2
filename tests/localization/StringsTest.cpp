/*
 * Checks the string store before any table has run, after the English one, and after fields are
 * changed by hand. Strings::Get resolves a key against the chest names and the fields, while
 * SetHeroStrings builds the hero records from the fields, and those records keep what they were
 * built with. All of it is static state, so the tests without a load count on the fixture to start
 * them with null fields.
 */
#include <gtest/gtest.h>

#include "localization/Strings.h"
#include "localization/StringsFieldTable.h"
#include "localization/tables/StringsEN.h"
#include "support/GameFixture.h"

namespace {

class StringsTest : public GameFixture {};

// Three outcomes: a chest name, the text held by a field, or the key itself when nothing matches.
// The last covers a key in the wrong case and the empty key too.
TEST_F(StringsTest, GetAnswersChestNamesFieldsAndUnknownKeys) {
  StringsEN::LoadLanguage();
  EXPECT_EQ(Strings::Get("GEM_GOLD_CHEST"), "Golden Chest");
  EXPECT_EQ(Strings::Get("GOLD_CHEST"), "Gold Chest");
  EXPECT_EQ(Strings::Get("POPUP_OK"), "Ok");
  EXPECT_TRUE(Strings::Get("POPUP_OK").IsSameObject(Strings::POPUP_OK));
  EXPECT_EQ(Strings::Get("NO_SUCH_KEY"), "NO_SUCH_KEY");
  EXPECT_EQ(Strings::Get("popup_ok"), "popup_ok");  // names are case-sensitive
  EXPECT_EQ(Strings::Get(""), "");
}

// A known field of another type gives a null Text, unlike an unknown name, which comes back as the
// key.
TEST_F(StringsTest, GetOfFieldsThatAreNotTextsIsNull) {
  StringsEN::LoadLanguage();
  for (const char* key :
       {"HERO_STRINGS", "HERO_STRINGS_ID", "MAP_DESCRIPTIONS", "ITEM_DESCRIPTION", "ITEM_DESCRIPTIONV2",
        "EQUIPMENT_DESCRIPTION", "CHEST_NAMES", "ARENA_NAMES", "SKILL_RAVAGER_LEAP_STATS"}) {
    EXPECT_TRUE(Strings::Get(key).isNull()) << key;
  }
}

// No table has run here, so Get has to cope without a chest map. A known field gives its null
// text, while GOLD_CHEST, which is no field, falls through to the key.
TEST_F(StringsTest, GetBeforeAnyTableHasRunWorksWithoutChestNames) {
  EXPECT_TRUE(Strings::Get("POPUP_OK").isNull());
  EXPECT_EQ(Strings::Get("GOLD_CHEST"), "GOLD_CHEST");
  Strings::POPUP_OK = Text();
  EXPECT_TRUE(Strings::Get("POPUP_OK").isNull());
}

TEST_F(StringsTest, FieldTableListsEveryFieldOnceWithItsKind) {
  int texts = 0;
  int statArrays = 0;
  int others = 0;
  for (const StringsField& field : StringsFieldTable::fields()) {
    // Finding the very entry being visited proves the names unique: of two entries with one name,
    // Find could return only one, and the other would fail here.
    EXPECT_EQ(StringsFieldTable::Find(field.name), &field) << field.name;
    if (field.text)
      ++texts;
    else if (field.kindName == "SkillStatsStrings[]")
      ++statArrays;
    else
      ++others;
  }
  EXPECT_EQ(texts, 855);
  EXPECT_EQ(statArrays, 60);
  EXPECT_EQ(others, 8);
  EXPECT_EQ(StringsFieldTable::Find("POPUP_OK")->text, &Strings::POPUP_OK);
}

TEST_F(StringsTest, DefaultRecordsHoldUnknownAndMinusOne) {
  const SkillStatsStrings stat;
  EXPECT_EQ(stat.SkillStatName, "unknown");
  ASSERT_EQ(stat.SkillStatValues->size(), 8u);
  for (const Text& value : *stat.SkillStatValues) EXPECT_EQ(value, "-1");

  const HeroStrings placeholder(Text("Giant"));
  EXPECT_EQ(placeholder.HeroID, "Giant");
  EXPECT_EQ(placeholder.HeroName, "unknown");
  EXPECT_EQ(placeholder.Description, "unknown");
  ASSERT_EQ(placeholder.SkillsDescriptions.size(), 4u);
  EXPECT_EQ(placeholder.SkillsDescriptions[3].SkillName, "unknown");
  EXPECT_EQ(placeholder.SkillsDescriptions[3].SkillStats->size(), 4u);

  const ItemStrings single(Text("name"), Text("description"), Text("hint"), nullptr);
  ASSERT_EQ(single.ItemDescription->size(), 1u);
  EXPECT_EQ(single.ItemDescription->at(0), "description");
  EXPECT_EQ(single.ItemUpgradeDescription, nullptr);
}

TEST_F(StringsTest, HeroRecordsFollowHeroNumbersAndRecordOrder) {
  StringsEN::LoadLanguage();
  ASSERT_EQ(Strings::HERO_STRINGS->size(), 15u);
  ASSERT_EQ(Strings::HERO_STRINGS_ID->size(), 15u);
  // One map is keyed by hero number, 0 to 14, the other by HeroID; both must lead to the same
  // record.
  for (int number = 0; number < 15; ++number) {
    const HeroStringsRef& record = Strings::HERO_STRINGS_ID->at(number);
    EXPECT_EQ(record, Strings::HERO_STRINGS->at(record->HeroID.str())) << number;
  }
  const HeroStrings& giant = *Strings::HERO_STRINGS_ID->at(11);
  EXPECT_EQ(giant.HeroID, "Giant");
  EXPECT_TRUE(giant.HeroName.IsSameObject(Strings::HEROES_GIANT_NAME));
  EXPECT_TRUE(giant.Description.IsSameObject(Strings::HEROES_GIANT_DESCRIPTION));

  const HeroStrings& crusader = *Strings::HERO_STRINGS->at("Crusader");
  EXPECT_EQ(crusader.SkillsDescriptions[0].SkillName, "Blinding Light");
  EXPECT_EQ(crusader.SkillsDescriptions[1].SkillName, "Sweep");
  EXPECT_EQ(crusader.SkillsDescriptions[1].SkillStats, Strings::SKILL_CRUSADER_SWEEP_STATS);

  const HeroStrings& alice = *Strings::HERO_STRINGS->at("Alice");
  EXPECT_EQ(alice.HeroName, "Alice - The Witch");
  EXPECT_EQ(alice.SkillsDescriptions[1].SkillName, "Claim Life");
  EXPECT_EQ(alice.SkillsDescriptions[1].SkillStats, Strings::SKILL_SAND_QUEEN_CLAIM_LIFE_STATS);
}

TEST_F(StringsTest, RecordsKeepWhatTheFieldsHeldWhenBuilt) {
  StringsEN::LoadLanguage();
  const auto oldMap = Strings::HERO_STRINGS;
  const HeroStringsRef oldRavager = oldMap->at("Ravager");
  const SkillStatsArray oldLeap = Strings::SKILL_RAVAGER_LEAP_STATS;

  Strings::HEROES_RAVAGER_NAME = "Zerstörer";
  Strings::SKILL_EFFECT_COOLDOWN = "Abklingzeit";
  EXPECT_EQ(oldRavager->HeroName, "Ravager");
  EXPECT_EQ(oldLeap->at(0).SkillStatName, "Cooldown");

  Strings::SetHeroStrings();
  EXPECT_NE(Strings::HERO_STRINGS, oldMap);
  EXPECT_EQ(Strings::HERO_STRINGS->at("Ravager")->HeroName, "Zerstörer");
  EXPECT_EQ(oldRavager->HeroName, "Ravager");  // a screen holding the old record keeps the old text
  // SetHeroStrings rebuilds the hero records but not the stats arrays they point to. The leap
  // array was built while the field held "Cooldown", so a table must fill its effect names and
  // stats arrays before it calls SetHeroStrings.
  EXPECT_EQ(Strings::HERO_STRINGS->at("Ravager")->SkillsDescriptions[1].SkillStats->at(0).SkillStatName,
            "Cooldown");
}

TEST_F(StringsTest, SetHeroStringsReadsNullFieldsAsNull) {
  Strings::SetHeroStrings();
  const HeroStrings& ravager = *Strings::HERO_STRINGS_ID->at(0);
  // The IDs do not come from the text fields, so they are set even when names and stats are null.
  EXPECT_EQ(ravager.HeroID, "Ravager");
  EXPECT_TRUE(ravager.HeroName.isNull());
  EXPECT_EQ(ravager.SkillsDescriptions[0].SkillStats, nullptr);
}

}  // namespace
