/*
 * Drives the match set-up from menu entry through the stage, hero and item panels to the launch,
 * by taps on buttons and by direct calls. Tests write the save keys and first-match counts before
 * EnterMenu(), because entry picks the screen from them. Results are read from the log lines that
 * name mode and panel, from the profile and preferences, and from the static MapInfoLoader fields
 * that describe the launched match.
 */
#include <gmock/gmock.h>

#include "ButtonSweep.h"
#include "MenuFixture.h"
#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "config/SaveKey.h"
#include "core/DebugU.h"
#include "core/UIPopup.h"
#include "config/LiveProfile.h"
#include "menus/NGArenaSelectionUI.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UILabel.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/NGItemSelectionUI.h"
#include "services/AdsManager.h"
#include "services/LocalMediationService.h"

namespace {

using Engine::PlayerPrefs;
using MatchType = SetUpMatch::MatchType;

class SetUpMatchTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // With the first matches counted as played, entry opens the campaign. Tests about the first
    // matches lower the count again.
    LiveProfile().SetPrematchCount(Constants::PREMATCH_AMOUNT);
  }
  // Returns the same pointer it puts in the owned list, so a test can compare slots by identity.
  // Call it after EnterMenu(), as it needs the set-up; a stock of 0 is allowed and means the item
  // is known but used up.
  MenuItemPtr Owned(uint8_t id, int stock) {
    MenuItemPtr item = SetUpMatch::GetItem(id);
    item->itemQuantity = stock;
    setUp().allOwnedItemsV2.push_back(item);
    return item;
  }
};

TEST_F(SetUpMatchTest, TapsFromTheCampaignMapLaunchStageOneWithItsKeys) {
  EnterMenu();
  EXPECT_TRUE(Logged("Menu entry: from none opens campaign"));
  EXPECT_TRUE(Logged("Set-up: mode Campaining panel stage"));
  Click("BtnNewNext");
  EXPECT_TRUE(Logged("Set-up: mode Campaining panel hero"));
  Click("BtnNext");
  EXPECT_TRUE(Logged("Set-up: mode Campaining panel item"));
  // 77 is a marker written just before the launch: if the launch stored a second hero, the value
  // would change.
  LiveProfile().Save(SaveKey::PLAYER_HERO_2, 77, true);
  Click("BtnNext");
  ASSERT_TRUE(Logged("Match launch: mode Campaining stage 1 heroes ")) << log_->text();
  const Profile& profile = LiveProfile();
  EXPECT_EQ(profile.RestoreInt(SaveKey::PLAYER_HERO_1), Constants::defaultCharacterId());
  EXPECT_EQ(profile.RestoreInt(SaveKey::PLAYER_HERO_2), 77) << "a one-enemy stage writes only the first hero";
  // The default of -1 tells a key that was never written from the 0 an empty slot is stored as.
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(profile.RestoreInt(SaveKey::PLAYER_TAKEN_ITEM_PREFIX + std::to_string(slot), -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKey::GAMEFLOW_PLAYTIMES), 1);
  // A missing stage name becomes "?" and shows up as a mismatch instead of an exception.
  EXPECT_EQ(profile.RestoreString(SaveKey::MAP_SELECTED), MapInfoLoader::stageName.value_or("?"));
  EXPECT_FALSE(MapInfoLoader::isArenaPVPMatch);
  EXPECT_EQ(MapInfoLoader::id, 1);
  // The launch passes through the loading scene, so this may take many frames. The log keeps
  // earlier lines, which is why the loading scene can be checked afterwards.
  EXPECT_TRUE(FramesUntil([this] { return Logged("Scene loaded: InitialScene"); }, 900));
  EXPECT_TRUE(Logged("Scene loaded: LoadingScene"));
}

TEST_F(SetUpMatchTest, TryHeroLaunchPlaysTheTutorialStageAndKeepsTheHero) {
  EnterMenu();
  setUp().OnTryHero(4);
  EXPECT_EQ(MapInfoLoader::id, -1);
  EXPECT_EQ(MapInfoLoader::primaryObjective, MapInfoLoader::PrimaryObjective::tryHero);
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::PLAYER_TRY_HERO), 4);
  // Trying a hero does not count as a play, whereas the campaign launch above raises the same
  // counter to 1.
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKey::GAMEFLOW_PLAYTIMES), 0);
}

struct EntryCase {
  // Points into a SaveKey string, which lives as long as the program.
  const char* flag;
  bool campaignMode;
  const char* line;
  MatchType mode;
};

TEST_F(SetUpMatchTest, CameFromFlagsChooseTheScreenAndAreClearedAfter) {
  const EntryCase cases[] = {
      {SaveKey::GAMEFLOW_FROM_QUICKMATCH.c_str(), true, "Menu entry: from quick match opens main menu", MatchType::QuickMatch},
      {SaveKey::GAMEFLOW_FROM_ARENAMATCH.c_str(), true, "Menu entry: from arena opens arena", MatchType::ArenaMatch},
      {SaveKey::GAMEFLOW_FROM_TUTORIAL.c_str(), false, "Menu entry: from tutorial opens arena", MatchType::ArenaMatch},
      {SaveKey::GAMEFLOW_FROM_CAMPAIGN.c_str(), true, "Menu entry: from campaign opens campaign", MatchType::Campaining},
  };
  for (const EntryCase& entry : cases) {
    SCOPED_TRACE(entry.line);
    LiveProfile().Save(entry.flag, 1, true);
    // 3 stands for the cases with the campaign mode and 2 for the one without it, where a player
    // coming from the tutorial lands in the arena.
    Constants::GAME_MODES = static_cast<Constants::GameModes>(entry.campaignMode ? 3 : 2);
    EnterMenu();
    EXPECT_TRUE(Logged(entry.line)) << log_->text();
    EXPECT_EQ(setUp().matchType, entry.mode);
    for (const std::string* flag : {&SaveKey::GAMEFLOW_FROM_QUICKMATCH, &SaveKey::GAMEFLOW_FROM_CAMPAIGN,
                                    &SaveKey::GAMEFLOW_FROM_ARENAMATCH, &SaveKey::GAMEFLOW_FROM_ARENAMATCHPVP,
                                    &SaveKey::GAMEFLOW_FROM_TUTORIAL}) {
      // All five flags are checked, not just the one that was set, because a flag left at 1 would
      // choose the screen of the next round. The default of -1 demands that each was really
      // written as 0.
      EXPECT_EQ(LiveProfile().RestoreInt(*flag, -1), 0) << *flag;
    }
  }
}

TEST_F(SetUpMatchTest, FirstMatchesTakeTheArenaOfTheFirstMatchAndRecountNeverLowersProgress) {
  Constants::PREMATCH_AMOUNT = 3;
  LiveProfile().SetPrematchCount(1);
  // Claims five unlocked levels while only stage 1 is won. A recount from the won stages would
  // come out lower, and the stored 5 has to survive it.
  LiveProfile().Save(SaveKey::GAMEFLOW_UNLOCKED_LEVELS, 5, true);
  LiveProfile().Save(SaveKey::MAP_PREFIX + std::string("1") + SaveKey::MAP_MAIN_OBJECTIVE, 1, true);
  EnterMenu();
  EXPECT_TRUE(Logged("Menu entry: from none opens arena")) << "the entry line names the panel the player sees";
  EXPECT_TRUE(Logged("Set-up: mode ArenaMatch panel stage"));
  const NGArenaSelectionUI& stages = *hub().arenaSelectionUI;
  EXPECT_TRUE(stages.cards().empty());
  for (const Engine::GameObject* button : VisibleButtons())
    EXPECT_EQ(ObjectPath(*button).find("ArenaGrid"), std::string::npos) << ObjectPath(*button) << " beside the first matches' panel";
  // One of three first matches is played: 3 - 1 leaves 2, and the progress reads 1/3.
  EXPECT_EQ(stages.m_labels[1]->text(), "2 matches left");
  EXPECT_EQ(stages.m_labels[2]->text(), "1/3");
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::GAMEFLOW_UNLOCKED_LEVELS), 5);
  // Going on from this panel picks the arena of the first match, which has the id -2, without a
  // card being chosen.
  Click("BtnNewNext");
  ASSERT_TRUE(setUp().selectedMap);
  EXPECT_EQ(setUp().selectedMap->id, -2);
}

// Back from the arena list enters the campaign, unless the first matches force the arena: then
// the campaign would reopen the same list, and Back asks to quit as it does from the campaign map.
TEST_F(SetUpMatchTest, BackFromTheArenaListEntersTheCampaignOrAsksToQuit) {
  struct Case {
    int prematchCount;
    MatchType after;
    bool asksToQuit;
  };
  Constants::PREMATCH_AMOUNT = 2;
  // Of two first matches, none played forces the arena and both played opens the campaign.
  for (const Case c : {Case{0, MatchType::ArenaMatch, true}, Case{2, MatchType::Campaining, false}}) {
    SCOPED_TRACE(c.prematchCount);
    LiveProfile().SetPrematchCount(c.prematchCount);
    EnterMenu();
    setUp().OnArena();
    ASSERT_EQ(setUp().matchType, MatchType::ArenaMatch);
    setUp().Back();
    Frames(2);
    EXPECT_EQ(setUp().matchType, c.after);
    EXPECT_EQ(Vantiry::UIPopup::inScreen(), c.asksToQuit) << log_->text();
    // Clears the quit question before the next round, since the set-up refuses buttons while a
    // popup shows.
    if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance()) popup->Hide();
  }
}

TEST_F(SetUpMatchTest, ItemsKeepTheirSlotAndAutoFillNeverRepeatsOrReplaces) {
  EnterMenu();
  // The potion and the boots have stock and the sword has none, so only two of the three slots can
  // be filled.
  const MenuItemPtr potion = Owned(8, 2), boots = Owned(4, 1), sword = Owned(1, 0);
  setUp().OnSelectItem(boots);
  setUp().OnSelectItem(potion);
  // Moves to the third slot before the boots are chosen again. They must stay in slot 0, and the
  // current slot has to follow them back there.
  setUp().OnSelectItemSlot(2);
  setUp().OnSelectItem(boots);
  EXPECT_EQ(setUp().selectedItems()[0], boots) << "an equipped item chosen again keeps its slot";
  EXPECT_EQ(setUp().itemIndex(), 0);
  // Empties the potion's slot. Auto-fill then finds the boots already equipped and the sword
  // without stock, so it puts the potion back in slot 1 and leaves slot 2 empty.
  setUp().OnDeselectItem(1);
  setUp().CheckAutoItemSelect();
  EXPECT_EQ(setUp().selectedItems()[0], boots);
  EXPECT_EQ(setUp().selectedItems()[1], potion);
  EXPECT_TRUE(setUp().isEmptyItem(setUp().selectedItems()[2])) << "the sword has no stock and nothing may repeat";
  // The slots run from 0 to 2; an index past the end has to be ignored.
  setUp().OnDeselectItem(3);
}

TEST_F(SetUpMatchTest, OnceAPopupWasUpButtonsAreRefusedJustWhileOneShows) {
  EnterMenu();
  EXPECT_TRUE(SetUpMatch::canTouchSpriteGUI());
  Vantiry::UIPopup* popup = Vantiry::UIPopup::instance();
  ASSERT_NE(popup, nullptr);
  popup->Message("hello", "OK", nullptr, "");
  Frames(3);
  EXPECT_FALSE(SetUpMatch::canTouchSpriteGUI());
  // The refused call leaves the mode as it was, and the same call goes through once the popup is
  // gone.
  setUp().OnArena();
  EXPECT_EQ(setUp().matchType, MatchType::Campaining);
  popup->Hide();
  Frames(3);
  EXPECT_TRUE(SetUpMatch::canTouchSpriteGUI());
  setUp().OnArena();
  EXPECT_EQ(setUp().matchType, MatchType::ArenaMatch);
}

TEST_F(SetUpMatchTest, HubRefreshesNextOnceForTwoShows) {
  EnterMenu();
  // Starts hidden, so the first show is a real change. The second finds the hub already showing
  // and must not refresh again.
  hub().Display(false);
  const int before = hub().nextRefreshes();
  hub().Display(true);
  hub().Display(true);
  EXPECT_EQ(hub().nextRefreshes(), before + 1);
}

TEST_F(SetUpMatchTest, CampaignTabCollectsOfferWallCreditsAndAVisitAsksForOneInterstitial) {
  Vantiry::DebugU::SetEnabled(true);  // the facade reports each request in its debug lines
  EnterMenu();
  AdsManager::Init();
  const int crystals = LiveProfile().RestoreInt(SaveKey::CRYSTALS);
  // The credit comes from the mediation service, and the crystals are checked after the campaign
  // tab is opened. Opening the tab again must add nothing: the balance stays at the starting
  // amount plus 7.
  LocalMediationService::Credit({{"credits", "7"}, {"totalCredits", "7"}});
  setUp().OnCampaining();
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::CRYSTALS), crystals + 7);
  setUp().OnCampaining();
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::CRYSTALS), crystals + 7) << "a credit is paid once";

  Click("BtnNewNext");
  Click("BtnNext");
  // The two taps pass through the hero and the item panel, yet the whole visit makes a single
  // request.
  EXPECT_EQ(log_->Count("DisplayAd();"), 1) << log_->text();
  // The debug switch is global and would stay on for the tests that follow.
  Vantiry::DebugU::SetEnabled(false);
}

}  // namespace
