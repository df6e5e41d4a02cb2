/*
 * Checks the menu hub against a clock taken from a local HTTP server: what the badge chest costs
 * in badges and timer charges, when it leaves a reminder, and how the arena lock and the tabs of
 * the main menu behave. SetUp creates the timers and completes the clock synchronisation before a
 * test enters the menu, and BeforeFrame polls HTTP so that replies can arrive while frames run.
 * The chest test changes badges and charge directly, then calls OnTimerUpdate to have the hub
 * judge them again, or BadgeChest to spend them.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "MenuFixture.h"
#include "config/Constants.h"
#include "config/SaveKey.h"
#include "core/DateTimeServerU.h"
#include "core/GameTimer.h"
#include "core/GameTimerManager.h"
#include "economy/ChestUI.h"
#include "economy/NGChest.h"
#include "config/LiveProfile.h"
#include "flow/StartupTimers.h"
#include "localization/Strings.h"
#include "menus/NGMainMenu.h"
#include "menus/NGMenuTabItem.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/net/Http.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "services/Notification.h"
#include "support/LocalHttpServer.h"

namespace {

using Vantiry::Game::GameTimerManager;

// The menu with the chest timers of the start-up and a clock synchronised to a local server.
class HubTest : public MenuFixture {
 protected:
  void SetUp() override {
    // An HTTP client that honours these variables would send the loopback request to a proxy, so
    // they go before anything connects.
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) unsetenv(name);
    MenuFixture::SetUp();
    LiveProfile().SetPrematchCount(Constants::PREMATCH_AMOUNT);
    server_.On("/date", [](const auto&) {
      return TestSupport::LocalHttpServer::Reply{200, "OK", {{"Date", "Sat, 26 Dec 2026 09:00:00 GMT"}}, ""};
    });
    // CreateChestTimers needs the manager in place, and the manager's object has to survive the
    // scene load in EnterMenu.
    Engine::Object::DontDestroyOnLoad(Engine::GameObject::Create("Timers")->AddComponent<GameTimerManager>()->gameObject());
    StartupTimers::CreateChestTimers();
    Vantiry::DateTimeServerU::SyncTime({server_.Url("/date")});
    // The reply comes over a socket, so the wait is measured in real time and not in frames. After
    // 10 seconds the loop simply ends, and the assertion on synced() reports the failure.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Vantiry::DateTimeServerU::syncing() && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(Vantiry::DateTimeServerU::synced());
  }
  void BeforeFrame() override { Engine::Http::Poll(); }

  // The timer is dereferenced unchecked, so this works only after SetUp has created the chest
  // timers.
  Vantiry::Game::GameTimer& MatchChest() { return *GameTimerManager::instance()->GetTimer(NGSetupMatch::kMatchChestTimer); }
  std::string BadgeTitle() const { return hub().m_labels[3]->text(); }

  TestSupport::LocalHttpServer server_;
};

TEST_F(HubTest, BadgeChestOpensAtThreeHundredBadgesAndOneCharge) {
  EnterMenu();
  LiveProfile().Save(SaveKey::CONFIG_NOTIFICATION_ON, 1, true);  // reminders only with the option on
  MatchChest().Set(1);
  // One badge short with a charge ready: only the badges can be what keeps the chest closed.
  LiveProfile().SetBadges(299);
  hub().OnTimerUpdate(NGSetupMatch::kMatchChestTimer);
  EXPECT_FALSE(hub().m_chests[0]->openable());
  EXPECT_EQ(BadgeTitle(), "Badge Chest");

  // 600 pays for exactly two openings, 600 - 300 = 300 and 300 - 300 = 0, so the refusal between
  // them can only come from the missing charge.
  LiveProfile().SetBadges(600);
  hub().OnTimerUpdate(NGSetupMatch::kMatchChestTimer);
  EXPECT_TRUE(hub().m_chests[0]->openable());
  hub().BadgeChest();
  EXPECT_EQ(LiveProfile().GetBadges(), 300);
  EXPECT_EQ(MatchChest().value(), 0);
  ASSERT_TRUE(Notification::Requested(NGSetupMatch::kBadgeReminderId));
  EXPECT_EQ(Notification::Requested(NGSetupMatch::kBadgeReminderId)->delaySeconds, 4 * 3600);
  EXPECT_FALSE(SetUpMatch::canTouchSpriteGUI()) << "the chest screen holds the menu's buttons back";
  ASSERT_TRUE(hub().chestUI->openingChest());
  EXPECT_EQ(hub().chestUI->openingChest()->id, NGSetupMatch::kBadgeChestId);
  // Closing the chest screen first keeps it from being the reason why the next call does nothing.
  hub().chestUI->Display(false);

  hub().BadgeChest();
  EXPECT_EQ(LiveProfile().GetBadges(), 300) << "without a charge nothing happens";
  MatchChest().Set(1);
  hub().BadgeChest();
  EXPECT_EQ(LiveProfile().GetBadges(), 0);
  // The first opening left 300 badges, enough for another, and requested a reminder. This one
  // leaves 0 and no request stands.
  EXPECT_FALSE(Notification::Requested(NGSetupMatch::kBadgeReminderId));
}

TEST_F(HubTest, MainMenuLocksTheArenaUntilItsStageAndTabsToggle) {
  // Both settings must be in place before EnterMenu builds the menu from them.
  Constants::GAME_MODES = static_cast<Constants::GameModes>(3);
  Constants::ARENA_UNLOCK_IN_STAGE = 3;
  EnterMenu();
  const NGMainMenu& menu = *hub().mainMenu;
  EXPECT_TRUE(menu.m_arenaLock->activeSelf());
  EXPECT_FALSE(menu.m_buttons[1]->isEnabled());
  // The check goes to the button's parent because the whole group is hidden, whereas the arena's
  // button is only disabled.
  EXPECT_FALSE(menu.m_buttons[7]->transform()->parent()->gameObject()->activeSelf()) << "no ladder group without its mode";
  EXPECT_FALSE(menu.m_buttons[2]->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(menu.m_labels[6]->text(), "Complete Stage 3");

  NGMenuTabItem* campaign = Engine::GameObject::Find("TabCampaign")->GetComponent<NGMenuTabItem>();
  NGMenuTabItem* arena = Engine::GameObject::Find("TabArena")->GetComponent<NGMenuTabItem>();
  EXPECT_EQ(NGMenuTabItem::currentTab(), campaign);
  arena->OnTabClick();
  EXPECT_TRUE(campaign->tabEnabled());
  EXPECT_FALSE(arena->tabEnabled());
  // A second click on the same tab must not switch back to the campaign.
  arena->OnTabClick();
  EXPECT_EQ(NGMenuTabItem::currentTab(), arena);
}

}  // namespace
