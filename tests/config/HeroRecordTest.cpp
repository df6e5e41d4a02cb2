/*
 * Checks the hero records and what is computed from them: stat bounds, unlocking, levels, card
 * costs, weekly free heroes, remote prices and stage power. Records come from the packaged data or
 * are built by hand, while saved progress comes from a Profile made afresh in SetUp. Much of the
 * state is static, such as the catalogue, the price map and the replaceable hooks, so tests set it
 * before the call that reads it, and several put it back afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "ConfigFixture.h"
#include "config/ConfigComponents.h"
#include "config/FreeChestDropData.h"
#include "config/HeroInformation.h"
#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "config/HeroesCardsAmount.h"
#include "config/MapInformation.h"
#include "config/SaveKey.h"
#include "core/GameDataManager.h"
#include "platform/base/Log.h"

namespace {

class HeroRecordTest : public ConfigFixture {
 protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    Profile::Create();
    // The table is registered data shared by the tests, and some of them overwrite or unload it,
    // so each test starts again from the default entries.
    HeroesCardsAmount::Registered().m_cardsAmount = HeroesCardsAmount::DefaultTable();
  }
};

TEST_F(HeroRecordTest, PackagedRecordsLoadInsideTheUnitBounds) {
  Engine::LogCapture log;
  for (uint8_t id = 0; id < Constants::heroNames.size(); ++id) {
    const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(id);
    ASSERT_TRUE(hero) << int(id);
    EXPECT_EQ(hero->AutoID, id);
    // A hero starts at level 1, so the per-level increase is applied MAX_LEVEL - 1 times on the
    // way to the cap.
    const float levels = Constants::MAX_LEVEL - 1;
    EXPECT_GE(hero->hpMax, Constants::MIN_HP);
    EXPECT_LE(hero->hpMax, Constants::MAX_HP_LEVEL1);
    EXPECT_LE(hero->hpMax + levels * hero->hpMaxIncreasePerLevel, Constants::MAX_HP);
    EXPECT_GE(hero->damage, Constants::MIN_DAMAGE);
    EXPECT_LE(hero->damage, Constants::MAX_DAMAGE_LEVEL1);
    EXPECT_LE(hero->damage + levels * hero->damageIncreasePerLevel, Constants::MAX_DAMAGE);
    EXPECT_GE(hero->movement, Constants::MIN_MOVEMENT);
    EXPECT_LE(hero->movement, Constants::MAX_MOVEMENT_LEVEL1);
    EXPECT_LE(hero->movement + levels * hero->movementIncreasePerLevel, Constants::MAX_MOVEMENT);
    EXPECT_LE(hero->armor, Constants::MAX_ARMOR_LEVEL1);
    EXPECT_LE(hero->armor + levels * hero->armorIncreasePerLevel, Constants::MAX_ARMOR);
    EXPECT_GE(hero->attackRange, Constants::MIN_RANGE);
    EXPECT_LE(hero->attackRange, Constants::MAX_RANGE_LEVEL1);
    EXPECT_LE(hero->attackRange + levels * hero->attackRangeIncreasePerLevel, Constants::MAX_RANGE);
  }
  EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0) << log.text();
  const HeroStatsPtr pillBug = HeroSelectionTemplate::GetHeroStats(6);
  EXPECT_EQ(pillBug->numberOfSkins(), 5);
  // Only four of the five skins count as locked on an empty profile. Saving 1 under a skin's id
  // unlocks it, which brings the count down to three.
  EXPECT_EQ(pillBug->lockedSkinsCount(), 4);
  Profile::instance()->Save(pillBug->GetSkin(4)->skinID, 1, true);
  EXPECT_EQ(pillBug->GetSkin(4)->skinID, "pillbug_santa");
  EXPECT_EQ(pillBug->lockedSkinsCount(), 3);
  EXPECT_EQ(HeroSelectionTemplate::GetHeroStats(255), nullptr);
  EXPECT_EQ(HeroSelectionTemplate::GetHeroStats(15), nullptr);
  HeroInformation::validHeroes.reset();
  EXPECT_TRUE(HeroInformation::CheckValidHeroID("09GhostEmperor"));
  EXPECT_TRUE(HeroInformation::CheckValidHeroID("randomboss"));
  // Names are compared with their case, so the lower-case spelling of a valid hero is refused.
  EXPECT_FALSE(HeroInformation::CheckValidHeroID("09ghostemperor"));
}

TEST_F(HeroRecordTest, CatalogueCopyIsPreferredOverThePackagedRecord) {
  const HeroStatsPtr packaged = HeroSelectionTemplate::GetHeroStats(3);
  ASSERT_TRUE(packaged);
  EXPECT_EQ(HeroSelectionTemplate::GetHeroStats(3), packaged);  // loaded once
  {
    // The inner scope ends the card's life before the checks below, which need the catalogue gone.
    HeroSelectionTemplate card;
    card.SetTemplate(packaged, 0, false, false);
    ASSERT_TRUE(card.myHeroStats);
    // While the card lives, lookups return its copy instead of the packaged record. That copy has
    // three times the attack range, but its increase per level is unchanged.
    EXPECT_EQ(HeroSelectionTemplate::GetHeroStats(3), card.myHeroStats);
    EXPECT_FLOAT_EQ(card.myHeroStats->attackRange, 3 * packaged->attackRange);
    EXPECT_FLOAT_EQ(card.myHeroStats->attackRangeIncreasePerLevel, packaged->attackRangeIncreasePerLevel);
  }
  EXPECT_FALSE(HeroSelectionTemplate::allHeroes);  // a destroyed card drops the catalogue
  EXPECT_EQ(HeroSelectionTemplate::GetHeroStats(3), packaged);
}

TEST_F(HeroRecordTest, SavedLevelAndStageUnlockApplyToTheCard) {
  const HeroStatsPtr packaged = HeroSelectionTemplate::GetHeroStats(4);
  // Both saves must come before SetTemplate, which reads the profile while it fills the card's
  // copy.
  Profile::instance()->Save(packaged->sName + SaveKey::HERO_CURRENT_LEVEL, 5, true);
  Profile::instance()->Save(SaveKey::StageKey(1, SaveKey::MAP_MAIN_OBJECTIVE), 1, true);
  // The packaged record is cached and handed out again by later lookups, so unlockedAtLevel is
  // changed on a copy.
  auto record = std::make_shared<HeroStats>(*packaged);
  record->unlockedAtLevel = 2;
  HeroSelectionTemplate card;
  card.SetTemplate(record, 0, false, false);
  const HeroStats& copy = *card.myHeroStats;
  EXPECT_EQ(copy.levelCurrent, 5);
  // One skill point comes with each level after the first, so level 5 gives 4.
  EXPECT_EQ(copy.skillPoints, 4);
  EXPECT_TRUE(record->unlocked());
  EXPECT_TRUE(copy.playable);
  EXPECT_EQ(copy.cardsNextLevel, HeroesCardsAmount::Registered().GetCardsAmount(5));
  // The stored value is the id of the hero that the finished stage unlocked, here 4.
  EXPECT_EQ(Profile::instance()->RestoreInt(SaveKey::GAMEFLOW_STAGE_HERO_UNLOCKED), 4);
}

TEST_F(HeroRecordTest, ExperienceCurveAndLevelCap) {
  EXPECT_FLOAT_EQ(HeroStats::XpForLevel(2, 1.6f), 300);
  EXPECT_FLOAT_EQ(HeroStats::XpForLevel(3, 1.6f), 580);
  EXPECT_FLOAT_EQ(HeroStats::XpForLevel(10, 1.6f), 3980);
  Constants::CARDS_SYSTEM = false;
  HeroStats hero;
  hero.levelCurrent = 1;
  hero.IncreaseStats();
  // Without the card system, a level gained from level 1 sets the next threshold to the value of
  // XpForLevel(2, 1.6f).
  EXPECT_FLOAT_EQ(hero.xpNextLevel, 300);
  Constants::CARDS_SYSTEM = true;
  hero.sName = "Capped";
  hero.AutoID = 3;
  hero.levelCurrent = 39;
  hero.IncreaseStats();
  EXPECT_EQ(hero.levelCurrent, 40);
  EXPECT_EQ(hero.cardsNextLevel, hero.unlockCardsAmount());
  // A further increase at level 40 must leave the level where it is.
  hero.IncreaseStats();
  EXPECT_EQ(hero.levelCurrent, 40);
}

TEST_F(HeroRecordTest, CardTableNeverReadsPastItsEnd) {
  HeroesCardsAmount& table = HeroesCardsAmount::Registered();
  ASSERT_EQ(table.m_cardsAmount.size(), 30u);
  // The table has 30 entries, so indexes 39 and 255 both fall back to the last one.
  EXPECT_EQ(table.GetCardsAmount(39), table.m_cardsAmount.back());
  EXPECT_EQ(table.GetCardsAmount(255), table.m_cardsAmount.back());
  HeroStats hero;
  hero.sName = "Walker";
  // An empty result means that the cards do not reach a new level. Two cards are too few, 3 reach
  // level 2, 7 reach level 3, and a huge number stops at 40.
  EXPECT_FALSE(hero.checkLevelWithCardsAmount(2));
  EXPECT_EQ(hero.checkLevelWithCardsAmount(3), 2);
  EXPECT_EQ(hero.checkLevelWithCardsAmount(7), 3);
  EXPECT_EQ(hero.checkLevelWithCardsAmount(1000000), 40);
  using Vantiry::Game::GameDataManager;
  // The JSON is written into the registered object itself, so the reference taken earlier stays
  // valid and shows the two new entries.
  GameDataManager::OverwriteDataFromJson<HeroesCardsAmount>(
      "{\"m_cardsAmount\":[{\"cards\":0,\"gold\":0},{\"cards\":0,\"gold\":0}]}");
  EXPECT_EQ(table.m_cardsAmount.size(), 2u);
  EXPECT_EQ(hero.checkLevelWithCardsAmount(5), 40);  // zero-card entries end at the level cap
  EXPECT_THROW(
      GameDataManager::OverwriteDataFromJson<HeroesCardsAmount>("{\"m_cardsAmount\":[{\"cards\":\"x\"}]}"),
      std::invalid_argument);
}

TEST_F(HeroRecordTest, PackagedDataAssetsLoad) {
  Engine::LogCapture log;
  // Drops the default table that SetUp installed, so the next Registered() has to load the
  // packaged asset, with 40 entries instead of 30. The log capture is already running and sees any
  // complaint from that load.
  Vantiry::Game::GameDataManager::Unload();
  EXPECT_EQ(HeroesCardsAmount::Registered().m_cardsAmount.size(), 40u);  // every level below 40
  EXPECT_EQ(HeroesCardsAmount::Registered().GetCardsAmount(0), (HeroesCardsAmount::CardsAmount{80, 0}));
  EXPECT_EQ(Vantiry::Game::GameDataManager::GetDataBase<FreeChestDropData>().amount, 2);
  EXPECT_FALSE(log.Contains("HeroesCardsAmount")) << log.text();
  EXPECT_FALSE(log.Contains("FreeChestDropData")) << log.text();
}

TEST_F(HeroRecordTest, UnlockRules) {
  HeroStats free;
  free.isFree = true;
  free.sName = "Freebie";
  EXPECT_TRUE(free.unlocked());
  free.SetUnlocked(false);
  // A free hero is unlocked by its flag alone, and SetUnlocked leaves no key for it in the
  // profile.
  EXPECT_FALSE(Profile::instance()->HasKey("Freebie" + SaveKey::HERO_UNLOCKED));
  HeroStats starter;
  // The default character needs no saved key to count as unlocked.
  starter.AutoID = Constants::defaultCharacterId();
  EXPECT_TRUE(starter.unlocked());
  HeroStats locked;
  locked.sName = "Locked";
  locked.AutoID = 2;
  locked.levelCurrent = 3;
  locked.SetUnlocked(true);
  EXPECT_EQ(locked.cardsNextLevel, locked.unlockCardsAmount());
  // The first call unlocks the hero and sets the unlock cost. This one finds it already unlocked,
  // so the cost becomes the table's amount for level 3.
  locked.SetUnlocked(true);
  EXPECT_EQ(locked.cardsNextLevel, HeroStats::GetCardsAmount(3));
  EXPECT_EQ(HeroStats::SkinRegion(4), (Engine::Vector2{133, 256}));
  EXPECT_EQ(HeroStats::SkinRegion(6), (Engine::Vector2{0, 0}));
}

TEST_F(HeroRecordTest, FreeHeroesFollowTheWeekday) {
  Constants::USE_FREEWEEK = true;
  HeroSelectionTemplate::trustedUtcNow = [] { return std::optional<std::time_t>(); };
  EXPECT_TRUE(HeroSelectionTemplate::FreeHeroes().empty());  // clock not synchronised
  std::time_t when = 0;
  // The lambda holds when by reference, so assigning a new value moves the clock without
  // installing another hook.
  HeroSelectionTemplate::trustedUtcNow = [&when]() -> std::optional<std::time_t> { return when; };
  when = 1733961600;  // Thursday 2024-12-12 00:00 UTC: (12 / 7) % 2 = 1
  EXPECT_EQ(HeroSelectionTemplate::FreeHeroes(), std::vector<uint8_t>{1});
  when = 1733356800;  // Thursday 2024-12-05: index 0
  EXPECT_EQ(HeroSelectionTemplate::FreeHeroes(), std::vector<uint8_t>{3});
  // This is not simply the list of a week later: for 5 December it gives 9, while the free hero on
  // 12 December is 1.
  EXPECT_EQ(HeroSelectionTemplate::FreeNextHeroes(), std::vector<uint8_t>{9});
  Constants::USE_FREEWEEK = false;
  EXPECT_TRUE(HeroSelectionTemplate::FreeHeroes().empty());
}

TEST_F(HeroRecordTest, LastSelectedKeepsNegativeEntries) {
  Engine::PlayerPrefs::SetInt("lastHeroSelected1", 7);
  // A negative entry leaves its slot as stored. Slot 1 was preset to 7, so {3, -1, 5} reads back
  // as {3, 7, 5}.
  HeroSelectionTemplate::SetLastSelected({3, -1, 5});
  EXPECT_EQ(HeroSelectionTemplate::lastSelected(), (std::array<int8_t, 3>{3, 7, 5}));
  EXPECT_EQ(HeroSelectionTemplate::GetWidgetHeroIconSpriteName(uint8_t{14}), "portrait014");
  // Without a hero the sprite name falls back to nature.
  EXPECT_EQ(HeroSelectionTemplate::GetWidgetHeroSynergySpriteName(nullptr), "nature");
}

}  // namespace

namespace {

TEST_F(HeroRecordTest, HeroListRepricesFromTheRemotePrices) {
  auto priced = std::make_shared<HeroStats>();
  priced->AutoID = 6;
  priced->crystals = 10;
  priced->skins.resize(3);
  auto staging = std::make_shared<HeroStats>();
  staging->AutoID = 7;
  staging->gold = 100;
  staging->staging = true;
  auto unpriced = std::make_shared<HeroStats>();
  unpriced->AutoID = 8;
  // The first skin stays at price 0 and the listed prices start at the second: skin 1 costs 250
  // and skin 2 costs 150. Prices beyond the hero's three skins are ignored.
  Constants::heroPrices[6] = Constants::HeroPricesConfig{400, 60, {250, 150, 150, 250}};
  const auto cards = HeroInformation::BuildHeroList({priced, staging, unpriced});
  // Cleared before the ASSERT, which returns at once when it fails and would otherwise leave the
  // prices in place for later tests.
  Constants::heroPrices.clear();
  // The staging hero is left out although it has a gold price, and the last one because it has
  // neither a price of its own nor a remote entry.
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0], priced);
  EXPECT_EQ(priced->crystals, 400);
  EXPECT_EQ(priced->skins[0].price, 0);
  EXPECT_EQ(priced->skins[1].price, 250);
  EXPECT_EQ(priced->skins[2].price, 150);
  EXPECT_EQ(HeroInformation::totalHeroCount, 1);
}

TEST(StagePowerTest, SumsTheHeroesOnceUnlessRefreshed) {
  int lookups = 0;
  HeroInformation::unitStatsOf =
      [&lookups](const std::string& path) -> std::optional<HeroInformation::UnitStats> {
    ++lookups;
    // The stage asks for the id random, yet the lookup arrives with this path, so a random hero is
    // rated with the stats of 01Orc.
    if (path != "Heroes/01Orc") return std::nullopt;
    HeroInformation::UnitStats stats;
    stats.damage = 10;
    stats.hpMax = 100;
    stats.hpMaxIncreasePerLevel = 5;
    return stats;
  };
  XML::StageXML stage;
  stage.heroes[0].id = "random";
  stage.heroes[0].level = 2;
  stage.heroes[0].attributeBonus = XML::MapHeroXML::MapHeroAttributesXML{15, 0, 0, 0, 0, 0};
  // The increase is multiplied by the level itself, not by the level minus one: 10 + 100 + 2 * 5 +
  // 15 = 135.
  EXPECT_FLOAT_EQ(stage.GetPower(false), 10 + 100 + 2 * 5 + 15);
  EXPECT_FLOAT_EQ(stage.GetPower(false), 135);
  // The second call returned the stored sum, so the stats were looked up just once.
  EXPECT_EQ(lookups, 1);
  stage.heroes.push_back(XML::MapHeroXML{});
  stage.heroes[1].id = "02Paladin";
  // A refresh looks up both heroes, raising the count from 1 to 3. The new one has no stats and
  // adds nothing, so the sum stays 135.
  EXPECT_FLOAT_EQ(stage.GetPower(true), 135);
  EXPECT_EQ(lookups, 3);
  // The hook refers to the local counter and must be removed before that goes out of scope.
  HeroInformation::unitStatsOf = nullptr;
}

}  // namespace

namespace {

TEST_F(HeroRecordTest, ProgressCountsReadTheProfile) {
  Profile& profile = *Profile::instance();
  MapsAttributesController stage;
  stage.id = 3;
  EXPECT_FALSE(stage.mainObjectiveComplete());
  profile.Save(SaveKey::StageKey(3, SaveKey::MAP_MAIN_OBJECTIVE), 2, true);
  // Only the value 1 means completed; 2 does not count.
  EXPECT_FALSE(stage.mainObjectiveComplete());
  profile.Save(SaveKey::StageKey(3, SaveKey::MAP_MAIN_OBJECTIVE), 1, true);
  EXPECT_TRUE(stage.mainObjectiveComplete());
  profile.Save(SaveKey::StageKey(-1, SaveKey::MAP_MAIN_OBJECTIVE), 1, true);
  ASSERT_TRUE(MapInformation::LoadStages(false));
  EXPECT_EQ(MapInformation::unlockedCampainingLevels(), 1);  // the tutorial does not count

  auto early = std::make_shared<HeroStats>();
  early->playable = true;
  early->levelCurrent = 5;
  early->AutoID = 2;
  auto later = std::make_shared<HeroStats>(*early);
  later->AutoID = 3;
  HeroSelectionTemplate::allHeroes = std::vector<HeroStatsPtr>{early, later};
  // Both heroes are at level 5, and on a tie the earlier one in the list wins.
  EXPECT_EQ(HeroSelectionTemplate::GetHighestLevelHero(), early);
  // Heroes already in the selection panel are passed over. With id 2 placed there, the other hero
  // is returned.
  HeroSelectionTemplate::Install(HeroCardMenuServices{.heroesInSelectionPanel = [] { return std::vector<int>{2}; }});
  EXPECT_EQ(HeroSelectionTemplate::GetHighestLevelHero(), later);
  HeroSelectionTemplate::ClearServices();
  // Being playable does not make a hero unlocked, so both are counted here.
  EXPECT_EQ(HeroSelectionTemplate::GetLockedHeroesCount(), 2);
}

}  // namespace
