/*
 * Loads the French and German tables into the static fields of Strings and checks what each leaves
 * there. Both loads write over the same shared fields, so the tests read a table's values straight
 * after loading it and copy anything they compare across a switch. Besides plain texts they check
 * object identity, which shows that item and equipment records were built from the fields of the
 * same load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "localization/tables/StringsDE.h"
#include "localization/tables/StringsEN.h"
#include "localization/tables/StringsFR.h"
#include "support/GameFixture.h"

namespace {

// What the French and German tables do beyond the shared table checks: the keys they write that the
// other tables leave alone, and the record differences between the two.
class StringsFRDETest : public GameFixture {};

// Counts line breaks plus one, so an empty text still counts as one line. begin and end come from
// two calls of str(), which must therefore refer to the same string.
long LinesOf(const Text& text) { return std::count(text.str().begin(), text.str().end(), '\n') + 1; }

TEST_F(StringsFRDETest, GermanFirstHasItsOwnChestAndArenaNamesAndMessages) {
  StringsDE::LoadLanguage();
  ASSERT_NE(Strings::CHEST_NAMES, nullptr);
  ASSERT_NE(Strings::ARENA_NAMES, nullptr);
  EXPECT_EQ(Strings::CHEST_NAMES->size(), 5u);
  EXPECT_EQ(Strings::Get("GOLD_CHEST"), "Goldtruhe");
  EXPECT_EQ(Strings::Get("GOLD"), "Gold");
  EXPECT_EQ(Strings::ARENA_NAMES->size(), 9u);
  // Nine entries cannot fill the ten numbers from -2 to 7, so the keys have a gap and must be
  // looked up, not counted through.
  EXPECT_EQ(Strings::ARENA_NAMES->at(-2), "Arena 01");
  EXPECT_EQ(Strings::ARENA_NAMES->at(7), "Arena 07");

  for (const Text* text : {&Strings::IAP_CONVERSIONERROR, &Strings::POPUP_DOUBLEREWARDSCONFIRMATION,
                           &Strings::POPUP_FREECHESTVIDEOCONFIRMATION, &Strings::ITEM_SUPERIOR_ARMOR_DESCRIPTION}) {
    EXPECT_FALSE(text->str().empty());
  }
  EXPECT_TRUE((*Strings::ITEM_DESCRIPTION)[11].ItemHint.IsSameObject(Strings::ITEM_SUPERIOR_ARMOR_DESCRIPTION));
  EXPECT_EQ((*Strings::EQUIPMENT_DESCRIPTION)[12].EquipmentDescription, Strings::ITEM_HEALING_DESCRIPTION);
}

// After English, the keys the two tables would otherwise leave alone must not keep the English texts.
TEST_F(StringsFRDETest, ASwitchFromEnglishLeavesNoEnglishInTheMendedKeys) {
  struct Case {
    void (*load)();
    std::vector<const Text*> keys;
    const char* freeChest;
  };
  const Case cases[] = {
      {&StringsFR::LoadLanguage,
       {&Strings::MENU_OPEN, &Strings::MENU_OPEN_EXCLAMATION, &Strings::MENU_OPEN_NOW, &Strings::IAP_FAIL,
        &Strings::MENU_SPECIAL_OFFER, &Strings::ITEM_HEALING_DESCRIPTION, &Strings::ITEM_VOID_STAFF_DESCRIPTION},
       "Coffre Libre"},
      {&StringsDE::LoadLanguage,
       {&Strings::POPUP_DOUBLEREWARDSCONFIRMATION, &Strings::POPUP_FREECHESTVIDEOCONFIRMATION, &Strings::IAP_FAIL,
        &Strings::OFFER_DAILY_HEROES, &Strings::ITEM_PERFECT_ARMOR_DESCRIPTION,
        &Strings::ITEM_GIANT_BOMB_DESCRIPTION},
       "Gratis-Truhe"},
  };
  for (const Case& c : cases) {
    StringsEN::LoadLanguage();
    std::vector<std::string> english;
    // Copied as strings, because the keys point to the live fields and show the new texts once
    // c.load() has run.
    for (const Text* key : c.keys) english.push_back(key->str());
    c.load();
    for (std::size_t i = 0; i < c.keys.size(); ++i) EXPECT_NE(*c.keys[i], english[i]) << english[i];
    EXPECT_EQ(Strings::CHEST_NAMES->at("FREE_CHEST"), c.freeChest);
    // Equal text would not be enough: the record must hold the very object now in the field, so
    // the load has to set the field before it builds the record.
    EXPECT_TRUE((*Strings::EQUIPMENT_DESCRIPTION)[18].EquipmentDescription.IsSameObject(
        Strings::ITEM_GIANT_BOMB_DESCRIPTION));
  }
}

TEST_F(StringsFRDETest, OrbTextsAndEquipmentFieldsFollowEachTable) {
  StringsFR::LoadLanguage();
  // A reference into the French records, so it is read only before the German table is loaded.
  const Text& tremor = (*Strings::ITEM_DESCRIPTION)[44].ItemDescription->at(0);
  EXPECT_EQ(LinesOf(tremor), 3);
  EXPECT_TRUE(tremor.str().ends_with(Strings::SKILL_EFFECT_TOTAL_DAMAGE.str() + ": 30"));
  EXPECT_EQ(LinesOf(Strings::ITEM_DESCRIPTIONV2->at(21).ItemDescription->at(0)), 4);
  EXPECT_TRUE(Strings::EQUIPMENT_STAFF_OF_FIRE_NAME.IsSameObject(Strings::ITEM_FIRE_STAFF_NAME));
  EXPECT_EQ((*Strings::EQUIPMENT_DESCRIPTION)[9].EquipmentName, "Armure à pointes");

  StringsDE::LoadLanguage();
  EXPECT_EQ(LinesOf((*Strings::ITEM_DESCRIPTION)[44].ItemDescription->at(0)), 4);
  EXPECT_TRUE((*Strings::ITEM_DESCRIPTION)[45].ItemDescription->at(0).str().ends_with(
      Strings::SKILL_EFFECT_SPECIAL.str() + ": " + Strings::SKILL_EFFECT_AFFECTS_STRUCTURES.str()));
  EXPECT_TRUE(Strings::EQUIPMENT_BLOOD_AMULET_NAME.IsSameObject(Strings::ITEM_BLOOD_AMULET_NAME));
  EXPECT_EQ((*Strings::EQUIPMENT_DESCRIPTION)[9].EquipmentName, "Stachelrüstung");
}

}  // namespace
