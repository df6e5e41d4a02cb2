/*
 * Pins the texts under which progress is stored, since a changed or shared text would lose or mix
 * saved values.
 */
#include <gtest/gtest.h>

#include <map>

#include "config/SaveKey.h"

namespace {

TEST(SaveKeyTest, EveryTextIsDistinctExceptTheTwoFreeCrystalLabels) {
  std::map<std::string_view, std::vector<std::string_view>> owners;
  // Turns the list around, from name-to-text into text-to-names, so that a shared text shows up as
  // an entry with several names.
  for (const auto& [name, text] : SaveKey::all()) owners[text].push_back(name);
  for (const auto& [text, names] : owners) {
    if (text == "Free Crystals") {
      // The names are compared in the order in which SaveKey::all() lists them.
      EXPECT_EQ(names, (std::vector<std::string_view>{"FLURRY_FREE_CRYSTALS", "FLURRY_FREE_CRYSTAL"}));
      continue;
    }
    EXPECT_EQ(names.size(), 1u) << text << " is held by " << names.size() << " names";
  }
}

// The misspellings are part of the saved data. Correcting one, such as "_trohpies", would leave
// the existing value unread under the old key.
TEST(SaveKeyTest, StoredSpellingsAreKept) {
  EXPECT_EQ(SaveKey::TROPHIES, "_trohpies");
  EXPECT_EQ(SaveKey::TOTAL_DESTROYED_HEROES, "_totalDestroyedHroes");
  EXPECT_EQ(SaveKey::MAP_NEXUS_DESTORYED, "_nexusDestroyed");
  EXPECT_EQ(SaveKey::MAP_BEST_TIME, "_besTime");
  EXPECT_EQ(SaveKey::TUTORIAL_UPGRADEHOROES, "_tutorialUpgradeHeroes");
  EXPECT_EQ(SaveKey::LEADERBOARD_INVENCIBILITY, "leaderboards_invencibility");
  EXPECT_EQ(SaveKey::GAMEFLOW_PLAYTIMES, "PP_PlayTime");
  EXPECT_EQ(SaveKey::ACHIEVEMENT_BOSSMAP_8, "achievement_bossMap8");
  EXPECT_EQ(SaveKey::ACHIEVEMENT_BOSSMAP_ALL_1, "achievement_bossMap_all_1");
}

TEST(SaveKeyTest, StageKeysUsePlainDecimalIds) {
  EXPECT_EQ(SaveKey::StageKey(3, SaveKey::MAP_MAIN_OBJECTIVE), "_map3_objective0");
  // A negative id keeps its minus sign, so the tutorial's -1 gives "_map-1_".
  EXPECT_EQ(SaveKey::StageKey(-1, SaveKey::MAP_BEST_TIME), "_map-1_besTime");
  EXPECT_EQ(SaveKey::ArenaKey(2, SaveKey::MAP_MAIN_OBJECTIVE), "_arena2_objective0");
}

}  // namespace
