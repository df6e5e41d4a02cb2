/*
 * Prepares a save as a returning player or a finished match leaves it, enters the menu and checks
 * which gifts, notices and screen follow. The profile keys are written before EnterMenu(), because
 * entry acts on them. CloseNotices() then runs frames and hides popups, so that a chain of notices
 * can reach its end.
 */
#include <gmock/gmock.h>

#include "MenuFixture.h"
#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/MapInformation.h"
#include "config/SaveKey.h"
#include "core/UIPopup.h"
#include "economy/ChestUI.h"
#include "config/LiveProfile.h"
#include "menus/ArenaPVPManager.h"
#include "menus/SetUpMatch.h"

namespace {

class ReturnTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Marks the first matches as played; with some still to play, entry would open the arena.
    LiveProfile().SetPrematchCount(Constants::PREMATCH_AMOUNT);
  }
  // Runs the notice chain through, closing each popup it shows.
  void CloseNotices() {
    // Runs all 20 rounds, 60 frames, even when no popup shows, since the next notice may come up
    // some frames after the last one closed.
    for (int i = 0; i < 20; ++i) {
      Frames(3);
      if (Vantiry::UIPopup::inScreen()) Vantiry::UIPopup::instance()->Hide();
    }
  }
};

TEST_F(ReturnTest, ReturningPlayerGiftDependsOnTheHighestHeroAndIsGivenOnce) {
  const std::string leader = HeroSelectionTemplate::GetHeroStats(Constants::defaultCharacterId())->sName;
  const struct {
    int level, trophies;
  } cases[] = {{8, 900}, {4, 500}, {3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Profile& profile = LiveProfile();
    // Each round overwrites the same hero's level, so the level the gift is judged by falls from 8
    // to 4 to 3.
    profile.Save(leader + SaveKey::HERO_CURRENT_LEVEL, c.level, true);
    // 1 means the gift is still due and entry raises it to 2. Setting it back lets the next round
    // give again.
    profile.Save(SaveKey::NEW03_DISPLAYED, 1, true);
    // The profile carries over from round to round, so each gift is measured as a difference from
    // these values.
    const int gold = profile.RestoreInt(SaveKey::GOLD), crystals = profile.RestoreInt(SaveKey::CRYSTALS);
    const int trophies = profile.GetTrophies();
    EnterMenu();
    CloseNotices();
    EXPECT_EQ(profile.RestoreInt(SaveKey::NEW03_DISPLAYED), 2);
    EXPECT_EQ(profile.RestoreInt(SaveKey::GOLD) - gold, 1400);
    EXPECT_EQ(profile.RestoreInt(SaveKey::CRYSTALS) - crystals, 70);
    EXPECT_EQ(profile.GetTrophies() - trophies, c.trophies);
  }
  EXPECT_EQ(LiveProfile().GetFreeChestSlot(), -1) << "three gifts filled the three slots";
}

TEST_F(ReturnTest, AGiftChestWithEverySlotTakenWaitsForAFreeSlot) {
  Profile& profile = LiveProfile();
  for (int slot = 0; slot < Profile::kChestSlots; ++slot) profile.AddChest(1, 0, "");
  profile.Save(SaveKey::NEW03_DISPLAYED, 1, true);
  EnterMenu();
  CloseNotices();
  // The gift counts as given although its chest found no slot.
  EXPECT_EQ(profile.RestoreInt(SaveKey::NEW03_DISPLAYED), 2);
  // Frees one slot. The gift key already stands at 2, so the chest that fills the slot on the next
  // entry is the one held back.
  profile.ConsumeChest(1);
  EnterMenu();
  CloseNotices();
  EXPECT_EQ(profile.GetFreeChestSlot(), -1);
  EXPECT_EQ(ChestUI::newChestSlots().count(1), 1u);
}

TEST_F(ReturnTest, ACampaignThatOpensTheLadderLeavesTheNoticesToTheTour) {
  Constants::arenaPVPConfig = RemoteConfig::ArenaPVPConfig{};
  Constants::GAME_MODES = static_cast<Constants::GameModes>(1 | 2 | 8);
  for (int stage = 1; stage <= Constants::arenaPVPConfig->unlockedAt; ++stage) {
    LiveProfile().Save(SaveKey::MAP_PREFIX + std::to_string(stage) + SaveKey::MAP_MAIN_OBJECTIVE, 1, true);
  }
  LiveProfile().Save(SaveKey::GAMEFLOW_FROM_CAMPAIGN, 1, true);
  EnterMenu();
  Frames(30);
  EXPECT_TRUE(Logged("Menu entry: from campaign opens campaign"));
  EXPECT_EQ(setUp().matchType, SetUpMatch::MatchType::Campaining);
  // Asks whether the key exists, not for its value: a chain that had run would have written it.
  EXPECT_FALSE(LiveProfile().HasKey(SaveKey::NEW01_DISPLAYED)) << "the notice chain did not run";
}

TEST_F(ReturnTest, TheLadderEntryAfterALadderMatchIsForcedWithNewOpponents) {
  Constants::arenaPVPConfig = RemoteConfig::ArenaPVPConfig{};
  Constants::GAME_MODES = static_cast<Constants::GameModes>(1 | 2 | 8);
  LiveProfile().Save(SaveKey::GAMEFLOW_FROM_ARENAMATCHPVP, 1, true);
  // Opponents left from an earlier draw; entry has to remove their key for new ones to be drawn.
  ArenaPVPManager::SetDrawnTeams(ArenaPVP::ArenaPVPTeamsSerializable{{ArenaPVP::ArenaPVPTeam{"Bram ", {}, 10}}});
  EnterMenu();
  EXPECT_TRUE(Logged("Menu entry: from ladder opens ladder"));
  EXPECT_EQ(setUp().matchType, SetUpMatch::MatchType::ArenaPVPOffline);
  EXPECT_FALSE(LiveProfile().HasKey(ArenaPVPManager::PP_DRAWNTEAMS_KEY));
}

}  // namespace
