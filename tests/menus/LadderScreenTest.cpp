/*
 * Drives the ladder screen from the hub and compares what it shows with the state held by
 * ArenaPVPManager. Tests put ranks, tickets, rewards or crystals in place first, then call Enter,
 * because the screen reads them as it opens. Opponents arrive some frames later, so tests that
 * touch the cards call WaitForOpponents before they do. Animations and blocked input are timed
 * with the engine's real-time clock.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "LadderFixture.h"
#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/MapInfoLoader.h"
#include "config/SaveKey.h"
#include "core/DateTimeServerU.h"
#include "core/UIPopup.h"
#include "config/LiveProfile.h"
#include "menus/ArenaPVPManager.h"
#include "menus/NGArenaPVPRankingRewardItem.h"
#include "menus/NGArenaPVPUI.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "menus/ToggleArenaPVPMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UILabel.h"
#include "selection/HeroModelAltar.h"

namespace {

using ArenaPVP::ArenaPVPTeam;
using ArenaPVP::ArenaPVPTeamsSerializable;
using ArenaPVP::NGArenaPVPUI;
using M = ArenaPVPManager;

// The ladder screen of the menu, entered as the player does, on a clock synchronised to day 10.
class LadderScreenTest : public LadderFixture {
 protected:
  void SetUp() override {
    // Registers the date reply that SetDay fetches below, so it has to come first.
    LadderFixture::SetUp();
    LiveProfile().SetPrematchCount(Constants::PREMATCH_AMOUNT);
    LiveProfile().Save(SaveKey::TUTORIAL_MENU_ARENAPVP, 1, true);
    SetDay(10);
  }
  void Enter() {
    EnterMenu();
    setUp().OnArenaPVP(true);
    // Being in the screen does not mean the opponents are drawn; that wait is separate. A failed
    // assertion here leaves only Enter, not the calling test.
    ASSERT_TRUE(FramesUntil([this] { return screen().inScreen(); }, 60));
  }
  NGArenaPVPUI& screen() const { return *dynamic_cast<NGArenaPVPUI*>(hub().arenaPVPUI.get()); }
  std::string Dynamic(size_t index) const { return screen().m_dynamicLabels[index]->text(); }
  // An empty reference counts as not active, so callers need no check of their own.
  bool Active(const Engine::Ref<Engine::GameObject>& object) const { return object && object->activeSelf(); }
  // Frames until the opponents are on the cards; their seconds of blocked input.
  float WaitForOpponents() {
    // The result runs from the start to the last frame on which the blocker was seen, and is 0 if
    // it never appeared. The loop ends when no draw is running and the third card is shown. After
    // 600 frames it ends too, without failing, so callers check the cards themselves.
    const float start = Engine::Time::realtimeSinceStartup();
    float blockedUntil = start;
    for (int frame = 0; frame < 600; ++frame) {
      if (Active(screen().m_blockInput)) blockedUntil = Engine::Time::realtimeSinceStartup();
      if (!screen().drawing() && Active(screen().m_cards[2].m_container)) break;
      WaitForFiles();
    }
    return blockedUntil - start;
  }
  static void UnlockStages(int count) {
    // Stages are only ever marked as cleared here, never reset, so within one test the count can
    // grow but not shrink.
    for (int stage = 1; stage <= count; ++stage)
      LiveProfile().Save(SaveKey::MAP_PREFIX + std::to_string(stage) + SaveKey::MAP_MAIN_OBJECTIVE, 1, true);
  }
  // The lock of the menu scene now loaded (the kept one points at an earlier menu's tab).
  static ToggleArenaPVPMenu* SceneLock() {
    for (ToggleArenaPVPMenu* lock : Engine::Object::FindObjectsOfType<ToggleArenaPVPMenu>())
      if (lock->_arenaPVPMenu) return lock;
    return nullptr;
  }
  void WaitForFiles() {
    // The short sleep gives work outside the frame loop real time to finish; frames alone could
    // run out too quickly.
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

TEST_F(LadderScreenTest, AFreshSaveShowsItsStartRankFullTicketsAndThreeOpponents) {
  Enter();
  const int rank = M::myRank();
  // The start rank is not fixed, so only its lower bound is checked, and the label and the log
  // line are compared with the value read.
  EXPECT_GE(rank, 49000);
  EXPECT_EQ(Dynamic(0), "My Ranking: " + std::to_string(rank));
  EXPECT_EQ(Dynamic(1), "5/5");
  EXPECT_TRUE(Logged("Ladder shown: rank " + std::to_string(rank) + " tickets 5/5"));
  WaitForOpponents();
  for (const ArenaPVP::ArenaTeamUICard& card : screen().m_cards) {
    ASSERT_TRUE(card.m_team);
    EXPECT_THAT(card.m_labels[1]->text(), testing::StartsWith("Ranking: "));
    EXPECT_EQ(card.m_labels[2]->text(), "Attack");
    // Opponents are drawn, so each card is compared with its own team and not with expected names.
    EXPECT_EQ(card.m_models[0]->heroId(), card.m_team->heroes[0].autoID());
    EXPECT_THAT(card.m_heroNames[0]->text(), testing::StartsWith("Lv." + std::to_string(card.m_team->heroes[0].level)));
  }
  ASSERT_TRUE(M::drawnTeams());
  EXPECT_EQ(M::drawnTeams()->teams.size(), 3u);
  const auto rows = screen().m_rewardItemContainer->transform()->children();
  ASSERT_EQ(rows.size(), 42u) << "the template and one row per band";
  // Child 0 is the template, which makes rows[11] the eleventh band, ranks 11 to 20.
  const auto* eleventh = rows[11]->gameObject()->GetComponent<ArenaPVP::NGArenaPVPRankingRewardItem>();
  EXPECT_EQ(eleventh->m_labels[0]->text(), "Ranking 11 - 20");
  EXPECT_EQ(eleventh->m_labels[1]->text(), "@276   #53500");
  EXPECT_THAT(screen().m_rulesPopupLabels[1]->text(), testing::HasSubstr("Every day at "));
}

TEST_F(LadderScreenTest, AGainedRankCountsUpAfterTheDailyRewardIsClosed) {
  // A smaller number is a better rank, so going from 4900 to 4700 is a gain of 200 places. The two
  // rewards are set so that the reward popup comes up first.
  M::SetMyRank(4700);
  M::SetMyLastRank(4900);
  M::lastGemReward = 130;
  M::lastGoldReward = 12400;
  Enter();
  ASSERT_TRUE(FramesUntil([this] { return Active(screen().m_rewardObject); }, 300));
  EXPECT_EQ(Dynamic(3), "130@   12400# ");
  // Three seconds is far longer than the 10 frames allowed once the popup is closed, which shows
  // that the rank waits for the closing and not for a delay.
  Seconds(3);
  EXPECT_FALSE(Active(screen().m_rankUpdateObject)) << "the rank waits for the reward popup";
  screen().ShowRewardPopup();
  ASSERT_TRUE(FramesUntil([this] { return Active(screen().m_rankUpdateObject); }, 10));
  // The panel opens on the old rank; the count starts with the effect.
  EXPECT_EQ(Dynamic(2), "My Ranking: 4900");
  ASSERT_TRUE(FramesUntil([this] { return Active(screen().m_rankFX); }, 120));
  const float countStart = Engine::Time::realtimeSinceStartup();
  // Thirty frames in, the number must lie strictly between both ranks, which rules out a jump
  // straight to the end.
  Frames(30);
  const int midway = std::stoi(Dynamic(2).substr(std::string("My Ranking: ").size()));
  EXPECT_LT(midway, 4900);
  EXPECT_GT(midway, 4700);
  ASSERT_TRUE(FramesUntil([this] { return Dynamic(2) == "My Ranking: 4700"; }, 200));
  EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - countStart, 1.76f, 0.1f);
  // The last rank has caught up with the current one, so no gain is left to show.
  EXPECT_EQ(M::myLastRank(), 4700);
  // The finished number stays up for about 2.1 seconds before the panel and its effect go away.
  const float shownAt = Engine::Time::realtimeSinceStartup();
  ASSERT_TRUE(FramesUntil([this] { return !Active(screen().m_rankUpdateObject); }, 300));
  EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - shownAt, 2.1f, 0.1f);
  EXPECT_FALSE(Active(screen().m_rankFX));
}

TEST_F(LadderScreenTest, WithoutTicketsAnAttackOpensTheBuyPopup) {
  LiveProfile().Save(SaveKey::CRYSTALS, 100, true);
  M::SetArenaPlayTicket(0);
  M::SetArenaRecharges(0);
  // The day check of the screen would refill; today's is done.
  M::SetLastCheckeddDate(Vantiry::DateTimeServerU::UtcNow());
  Enter();
  WaitForOpponents();
  // With 0 tickets the attack leads to the popup instead of a match, and with 0 recharges the
  // popup's purchase button is disabled.
  screen().m_cards[0].AttackTeam();
  ASSERT_TRUE(Active(screen().m_moreTriesPopup));
  EXPECT_FALSE(screen().m_triesPurchaseBtn->isEnabled()) << "no purchase left today";
  EXPECT_TRUE(screen().inScreen()) << "no match set up";
  // The same call toggles the popup, so here it closes it.
  screen().AskMoreTriesPopup();
  EXPECT_FALSE(Active(screen().m_moreTriesPopup));

  // The recharge is granted while the popup is closed; the next attack opens it again with the
  // button enabled. The purchase then costs 50 of the 100 crystals and fills the tickets from 0 to
  // 5.
  M::SetArenaRecharges(1);
  screen().m_cards[1].AttackTeam();
  EXPECT_TRUE(screen().m_triesPurchaseBtn->isEnabled());
  screen().PurhcaseMoreTries();
  EXPECT_FALSE(Active(screen().m_moreTriesPopup));
  EXPECT_EQ(Dynamic(1), "5/5");
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::CRYSTALS), 50);
}

TEST_F(LadderScreenTest, ARedrawBlocksInputWhileNewOpponentsAreDrawn) {
  Enter();
  WaitForOpponents();
  const int firstRank = screen().m_cards[0].m_team->rank;
  for (int redraw = 0; redraw < 3; ++redraw) {
    // Running the button's delegate takes the same route as a click.
    Engine::EventDelegate::Execute(hub().m_refreshBtn->onClick);
    const float blocked = WaitForOpponents();
    // Input must stay blocked for at least a second, but not much beyond two, on each of the three
    // redraws.
    EXPECT_GE(blocked, 1.0f);
    EXPECT_LE(blocked, 2.15f);
    EXPECT_TRUE(Active(screen().m_cards[2].m_container));
  }
  (void)firstRank;
  // This comes after the redraws because they need the server time that is dropped here.
  Vantiry::DateTimeServerU::Reset();
  screen().RefreshEnemies(false);
  Frames(2);
  EXPECT_TRUE(Active(screen().m_offlineObject)) << "no server time: no opponents";
}

TEST_F(LadderScreenTest, AnAttackLaunchesALadderMatchWithOneTicketLess) {
  Enter();
  WaitForOpponents();
  // Taken by value, so the comparisons below do not depend on what the card holds after the
  // attack.
  const ArenaPVPTeam opponent = *screen().m_cards[2].m_team;
  screen().m_cards[2].AttackTeam();
  EXPECT_TRUE(MapInfoLoader::isArenaPVPMatch);
  EXPECT_EQ(MapInfoLoader::opponentRank, opponent.rank);
  // The ticket is taken at launch, 5 - 1 = 4, before any result is known.
  EXPECT_EQ(M::arenaPlayTicket(), 4);
  ASSERT_EQ(MapInfoLoader::enemyHeroes->size(), 3u);
  EXPECT_EQ((*MapInfoLoader::enemyHeroes)[0]->id, opponent.heroes[0].id);
  // A win is reported directly without playing the match; the rank number must fall below the
  // previous one.
  M::OnMatchFinish(true);
  EXPECT_LT(M::myRank(), M::myLastRank());
}

TEST_F(LadderScreenTest, TheSynergyButtonShowsTheSynergyWheel) {
  Enter();
  ASSERT_TRUE(screen().m_heroSynergyBtn);
  Frames(1);
  Engine::EventDelegate::Execute(screen().m_heroSynergyBtn->onClick);
  EXPECT_TRUE(Vantiry::UIPopup::inScreen());
  // The type is checked too, since another popup would also satisfy inScreen.
  EXPECT_EQ(Vantiry::UIPopup::type(), Vantiry::UIPopup::PopupType::Synergies);
}

// The older ladder lock on the hub's ladder tab: grey and disabled until enough stages are
// cleared, and only while the arena mode is on.
TEST_F(LadderScreenTest, TheLadderTabOpensOnceItsStagesAreCleared) {
  const int needed = Constants::arenaPVPConfig->unlockedAt;
  struct Case {
    int cleared;
    bool arenaMode;
    bool open;
  };
  // The order matters because cleared stages stay cleared: one stage short, then enough, then
  // enough with the arena mode off.
  for (const Case& c : {Case{needed - 1, true, false}, Case{needed, true, true}, Case{needed, false, false}}) {
    SCOPED_TRACE(testing::Message() << "cleared " << c.cleared << " arena mode " << c.arenaMode);
    UnlockStages(c.cleared);
    // The mode must be set before EnterMenu loads the menu whose lock is checked.
    if (c.arenaMode) Constants::AddGameMode(Constants::GameModes::ARENA);
    else Constants::RemoveGameMode(Constants::GameModes::ARENA);
    EnterMenu();
    Frames(2);
    ToggleArenaPVPMenu* lock = SceneLock();
    ASSERT_TRUE(lock);
    ASSERT_TRUE(lock->_arenaPVPButtonScript && lock->_arenaPVPSpriteScript && lock->_lockIcon);
    EXPECT_EQ(lock->_arenaPVPButtonScript->isEnabled(), c.open);
    // The red channel stands for the tint: 1.0 when open, 0.5 when greyed.
    EXPECT_EQ(lock->_arenaPVPSpriteScript->color().r, c.open ? 1.0f : 0.5f);
    EXPECT_EQ(lock->_lockIcon->activeSelf(), !c.open);
    EXPECT_TRUE(ToggleArenaPVPMenu::Instance()) << "the first lock stays across scenes";
  }
  // The last case removed the arena mode from static state, which tests run later in this process
  // would inherit.
  Constants::AddGameMode(Constants::GameModes::ARENA);
}

}  // namespace
