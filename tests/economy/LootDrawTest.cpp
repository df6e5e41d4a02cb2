/*
 * Checks how loot is described and drawn, from quantity texts and drop lists up to whole chests.
 * Text is parsed into quantities and drops, the catalogue resolves their ids, and the chest tables
 * decide which drops an opening gives. Several tests fill the raw tables by hand and then call
 * OnLoaded, which has to run before lookups and draws see the new rows. Draws share one random
 * state, so random results are checked by bounds or tolerances, or by replaying a seed.
 */
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "LootFixture.h"
#include "config/MapInformation.h"
#include "config/MapsAttributesController.h"
#include "economy/LootMath.h"
#include "economy/QuantityRange.h"
#include "platform/base/Log.h"

namespace {

using Loot::LootDrop;
using Loot::LootTag;
using Loot::QuantityRange;

using LootDrawTest = LootFixture;

TEST_F(LootDrawTest, QuantityTextReadsFixedNumbersAndWholeRanges) {
  // A leading minus is a sign, not a range separator, so "-5" is a fixed number. The 0 given for
  // "2-4" is a filler that is not compared, because a range has no single quantity.
  const struct {
    const char* text;
    bool parses;
    bool range;
    int fixed;
  } cases[] = {{"5", true, false, 5}, {"-5", true, false, -5}, {"2-4", true, true, 0},
               {"2.5", false, false, 0}, {"", false, false, 0},  {"a-b", false, false, 0}};
  for (const auto& c : cases) {
    QuantityRange q;
    EXPECT_EQ(QuantityRange::TryParse(c.text, q), c.parses) << c.text;
    EXPECT_EQ(q.isRange(), c.range) << c.text;
    if (c.parses && !c.range) {
      EXPECT_EQ(q.quantity(), c.fixed) << c.text;
    }
  }
}

TEST_F(LootDrawTest, ARangeGivesEachWholeNumberEvenlyAndAChanceOfAHundredAlwaysPasses) {
  QuantityRange range;
  ASSERT_TRUE(QuantityRange::TryParse("2-4", range));
  std::map<int, int> seen;
  for (int i = 0; i < 3000; ++i) ++seen[range.quantity()];
  // Both ends belong to the range, so exactly 2, 3 and 4 may turn up. The size is checked before
  // the loop below, whose indexing would add a missing value as a zero count.
  ASSERT_EQ(seen.size(), 3u);
  // 3000 draws over three values average 1000 each with a standard deviation of about 26, so a
  // margin of 120 rarely fails by chance.
  for (const int value : {2, 3, 4}) EXPECT_NEAR(seen[value], 1000, 120) << value;

  QuantityRange sure;
  ASSERT_TRUE(QuantityRange::TryParse("7", sure));
  sure.SetChange("100%");
  // The copy keeps the quantity 7 and then gets its own chance, so setting 0 here leaves the sure
  // one at a hundred percent. A failed chance gives a quantity of 0.
  QuantityRange never = sure;
  never.SetChange("0");
  int given = 0;
  for (int i = 0; i < 500; ++i) {
    EXPECT_EQ(sure.quantity(), 7);
    given += never.quantity();
  }
  EXPECT_EQ(given, 0);
}

TEST_F(LootDrawTest, WeightedIndexOfOneWeightIsZeroAndZeroWeightsAfterTheFirstAreNeverDrawn) {
  EXPECT_EQ(Loot::LootMath::GetDropRate(1000, {0.0f}), 0);
  // An empty weight list also gives 0, so a caller can't tell it from a draw of the first entry
  // and has to check for emptiness itself.
  EXPECT_EQ(Loot::LootMath::GetDropRate({}), 0);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Loot::LootMath::GetDropRate(1000, {5.0f, 0.0f}), 0);
}

TEST_F(LootDrawTest, DropListsReadEntriesWithQuantityAndChanceAndSkipTheMalformed) {
  const auto drops = catalogue().GetDrops("896,100||257,1-2,50%||257,2.5||9999,1||,||897", "||");
  // Only the first two entries survive: 2.5 is not a whole number, 9999 is not in the catalogue,
  // the lone comma has no id, and 897 has no quantity.
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0]->absoluteId(), 896);
  EXPECT_EQ(drops[0]->quantity, 100);
  EXPECT_EQ(drops[1]->absoluteId(), 257);
  // A failed 50% chance leaves the drop in the list with quantity 0, and a passed one gives 1 or
  // 2, so the list size doesn't depend on luck.
  EXPECT_GE(drops[1]->quantity, 0);
  EXPECT_LE(drops[1]->quantity, 2);

  // The check is about ids and quantities: an empty text is valid and an unreadable chance is let
  // through, but separators with nothing between them are refused. 70000 lies beyond the 16-bit
  // range of drop ids.
  const struct {
    const char* text;
    bool valid;
  } checks[] = {{"", true},           {"896,100||1,2-4,10", true}, {"||||", false},
                {"896,2.5", false},   {"896", false},              {"70000,1", false},
                {"9999,1", false},    {"896,5,notachance", true}};
  for (const auto& c : checks) EXPECT_EQ(catalogue().CheckDrops(c.text, "||"), c.valid) << c.text;
  EXPECT_TRUE(catalogue().GetDrops("||||", "||").empty());
}

// The game's start-up installs the loot table's check for the stage table: a reward text naming a
// drop the table lacks is dropped with a warning; the shipped stages' texts are all kept.
TEST_F(LootDrawTest, TheStageTableKeepsOnlyTheRewardTextsTheLootTableCanGrant) {
  const auto stage = [](int id, const std::string& rewards) {
    return "<STAGE ID=\"" + std::to_string(id) +
           "\" VICTORY_BONUS=\"50\" OBJECTIVE=\"source\" TIME=\"300\" IS_QUICKMATCH=\"false\">"
           "<MAP ID=\"Map1\" ILLUMINATION=\"day\"/>" + rewards + "</STAGE>";
  };
  const std::string remote = "<STAGES version=\"7\">" +
                             stage(3, "<REWARDS FIRST_REWARDS=\"896,100\" REWARDS=\"896,5||9999,1\"/>") +
                             stage(4, "<REWARDS FIRST_REWARDS=\"\" REWARDS=\"257,1-2\"/>") + "</STAGES>";
  Engine::LogCapture log;
  ASSERT_TRUE(MapInformation::LoadStages(false, remote)) << log.text();
  using Texts = std::pair<std::optional<std::string>, std::optional<std::string>>;
  const auto rewardsOf = [](int id) {
    const auto* stage = MapInformation::campaining.Find(static_cast<int8_t>(id));
    EXPECT_TRUE(stage) << "stage " << id;
    return stage ? Texts{(*stage)->firstRewards, (*stage)->rewards} : Texts{};
  };
  EXPECT_EQ(rewardsOf(3).first, "896,100");
  // A refused text becomes absent, while the empty text of stage 4 stays present as an empty
  // string. One bad entry refuses the whole list, even though 896,5 is fine by itself.
  EXPECT_EQ(rewardsOf(3).second, std::nullopt);
  EXPECT_EQ(log.Count("reward list \"896,5||9999,1\" names drops the loot table does not have"), 1) << log.text();
  EXPECT_EQ(rewardsOf(4).first, "");
  EXPECT_EQ(rewardsOf(4).second, "257,1-2");

  ASSERT_TRUE(MapInformation::LoadStages(false));
  int kept = 0;
  for (const auto& [id, shipped] : MapInformation::campaining)
    kept += shipped->firstRewards && !shipped->firstRewards->empty();
  EXPECT_GT(kept, 5);
  // The capture spans both loads, so a count still at 1 means the shipped stages added no warning.
  EXPECT_EQ(log.Count("names drops the loot table does not have"), 1) << log.text();
}

TEST_F(LootDrawTest, KindsKeepTheirOwnIdsAndListInAscendingOrder) {
  ASSERT_TRUE(catalogue().GetDrop(1) && catalogue().GetDrop(257));
  EXPECT_EQ(catalogue().GetDrop(1)->type, LootDrop::Type::Hero);
  EXPECT_EQ(catalogue().GetDrop(257)->type, LootDrop::Type::Item);
  const auto heroes = catalogue().GetDrops(LootDrop::Type::Hero);
  ASSERT_EQ(heroes.size(), 15u);
  for (size_t i = 0; i < heroes.size(); ++i) EXPECT_EQ(heroes[i]->id, i);
  // Currencies are missing from the listing by kind, yet the lookups by kind and id below still
  // resolve them.
  EXPECT_TRUE(catalogue().GetDrops(LootDrop::Type::Currency).empty());
  EXPECT_EQ(catalogue().GetDrop(LootDrop::Type::Currency, 0)->absoluteId(), 896);
  EXPECT_EQ(catalogue().GetDrop(LootDrop::Type::Currency, 1)->absoluteId(), 897);
}

TEST_F(LootDrawTest, DuplicateKeysAreLoggedAndTheFirstStays) {
  Loot::LootDropData data;
  data.m_heroCards = {Hero(3), Hero(3)};
  // The differing name shows which of the two entries the warning refers to and which one the
  // lookup keeps.
  data.m_heroCards[1].name = "second";
  data.m_heroCards[1].awardHeroCardOnlyOwned = true;
  Loot::LootTableData tables;
  tables.m_table = {{1, {{LootTag::Arena_01, {}}, {LootTag::Arena_01, {}}}}};
  Loot::LootDropTableData named;
  named.m_table = {{"gold", {}}, {"gold", {}}};
  Engine::LogCapture log;
  data.OnLoaded();
  tables.OnLoaded();
  named.OnLoaded();
  EXPECT_TRUE(log.Contains("[LootDropData] duplicated drop id. Contains [3]hero3, trying to add [3]second;"));
  EXPECT_TRUE(log.Contains("[LootTableData] duplicated drop table id. Contains [1, Arena_01], trying to add [1, Arena_01];"));
  EXPECT_TRUE(log.Contains("[LootDropTableData] duplicated drop table id. Contains [gold], trying to add [gold];"));
  EXPECT_EQ(data.GetDrop(3)->name, "hero3");
}

TEST_F(LootDrawTest, GoldForAChestScalesBy121PercentPerTableItHas) {
  Loot::LootTableData data;
  data.m_table = {{0, {{LootTag::Arena_02, {}}, {LootTag::Free, {}}}}, {5, {{LootTag::Free, {}}}}};
  data.OnLoaded();
  data.SetGoldForChest(0, 100);
  // Each step runs from a base to 1.21 times it, and the next starts where it ended: 100 to 121,
  // then 121 to 146 (146.41 cut to a whole number). Free takes the first step although it is
  // listed after Arena_02.
  EXPECT_EQ(data.GetContent(0, LootTag::Free)->goldRange, (std::vector<uint32_t>{100, 121}));
  EXPECT_EQ(data.GetContent(0, LootTag::Arena_02)->goldRange, (std::vector<uint32_t>{121, 146}));
  data.SetGoldForChest(5, 200);
  EXPECT_EQ(data.GetContent(5, LootTag::Free)->goldRange, (std::vector<uint32_t>{200, 242}));
}

TEST_F(LootDrawTest, ALimitOfUniqueDropsHoldsOverEveryDrawAndGuaranteedDropsGiveAtLeastOne) {
  Loot::LootDropData& drops = catalogue();
  drops.m_heroCards = {Hero(0), Hero(1), Hero(2), Hero(3), Hero(4), Hero(5)};
  drops.OnLoaded();
  Loot::LootTableData& data = tables();
  Loot::LootTableContent content;
  content.dropHeroAmount = 5;
  content.maxUniqueDrops = 2;
  content.dropList = {{LootDrop::Rarity::Common, 1.0f}};
  // Amounts of 0 and -3 are raised to 1, and hero 99 is left out because the catalogue holds only
  // heroes 0 to 5.
  content.guaranteedDrops = {{LootDrop::Type::Hero, 4, 0}, {LootDrop::Type::Hero, 5, -3}, {LootDrop::Type::Hero, 99, 5}};
  data.m_table = {{1, {{LootTag::Arena_01, content}}}};
  data.OnLoaded();
  Loot::LootChest chest;
  chest.id = 1;
  for (int round = 0; round < 50; ++round) {
    const auto opened = Loot::LootChestData::OpenChest(&chest, LootTag::Arena_01);
    // Two guaranteed drops come first and five drawn ones follow. The limit of two unique drops
    // covers the drawn ones, so the id count below starts at the third.
    ASSERT_EQ(opened.size(), 7u);
    EXPECT_EQ(opened[0]->quantity, 1);
    EXPECT_EQ(opened[1]->quantity, 1);
    EXPECT_LE(Ids({opened.begin() + 2, opened.end()}).size(), 2u);
  }
  // A limit of 0 means no limit, so the 250 draws that follow should show more than two different
  // heroes.
  data.m_table[0].chestTags[0].chestContent.maxUniqueDrops = 0;
  data.OnLoaded();
  std::set<uint16_t> free;
  for (int round = 0; round < 50; ++round) {
    const auto opened = Loot::LootChestData::OpenChest(&chest, LootTag::Arena_01);
    for (auto it = opened.begin() + 2; it != opened.end(); ++it) free.insert((*it)->absoluteId());
  }
  EXPECT_GT(free.size(), 2u);
  // The chest has no content under this tag, which gives an empty result.
  EXPECT_TRUE(Loot::LootChestData::OpenChest(&chest, LootTag::Arena_02).empty());
}

TEST_F(LootDrawTest, ADropTableKeepsItsUniqueLimitAndTheSameSeedReplaysADraw) {
  using Drop = Loot::LootDropTableContent::DropTableDrop;
  const std::vector<Drop> five = {{LootDrop::Type::Hero, 0, 1}, {LootDrop::Type::Hero, 1, 1}, {LootDrop::Type::Hero, 2, 1},
                                  {LootDrop::Type::Hero, 3, 1}, {LootDrop::Type::Hero, 4, 1}};
  // A limit of 0, or one that is not below the list's length, hands the list back unchanged and in
  // order.
  for (const int m : {0, 5, 9}) EXPECT_EQ(Loot::LootDropTableDataExtensions::GetUniqueDropsCount(five, m), five) << m;
  const auto three = Loot::LootDropTableDataExtensions::GetUniqueDropsCount(five, 3);
  std::set<uint8_t> distinct;
  for (const Drop& drop : three) distinct.insert(drop.id);
  EXPECT_EQ(distinct.size(), 3u);

  const Loot::LootDropTableContent* golden = dropTables().GetContent("goldenChest");
  ASSERT_TRUE(golden);
  std::vector<std::vector<uint16_t>> runs;
  for (int run = 0; run < 2; ++run) {
    // Both runs restart from the same seed and open the same chests in the same order; another
    // draw in between would shift the ones after it.
    Engine::Random::InitState(1234);
    std::vector<uint16_t> ids;
    for (const auto& drop : chests().OpenChest(7, LootTag::Free)) ids.push_back(drop->absoluteId());
    for (const auto& drop : chests().OpenChest(1, LootTag::Arena_03)) ids.push_back(drop->absoluteId());
    runs.push_back(ids);
  }
  EXPECT_EQ(runs[0], runs[1]);
  const auto [low, high] = golden->amountsRange();
  EXPECT_GE(runs[0].size(), static_cast<size_t>(low));
  EXPECT_LE(Ids(chests().OpenChest(7, LootTag::Free)).size(), static_cast<size_t>(golden->maxUniqueDrops));
}

}  // namespace
