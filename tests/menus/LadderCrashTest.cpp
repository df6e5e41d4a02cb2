#include <filesystem>
#include <string>

#include "LadderFixture.h"
#include "config/Constants.h"
#include "config/SaveKey.h"
#include "config/LiveProfile.h"
#include "menus/ArenaPVPManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

using Engine::PlayerPrefs;
using M = ArenaPVPManager;

// A child buys tickets as fast as it can and is killed at some moment in the middle; the reopened
// store must hold whole purchases only: every 50 crystals spent bought five tickets.
TEST_F(LadderFixture, KillDuringTicketPurchasesLeavesWholePurchasesOnly) {
  const TestSupport::TempFolder folder("brightmarch-ladder-crash");
  const std::filesystem::path& dir = folder.path();
  ASSERT_FALSE(dir.empty()) << "no temporary folder";
  for (int round = 0; round < 8; ++round) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Profile::Destroy();
    PlayerPrefs::Close();
    {
      TestSupport::Child child([&](int fd) {
        PlayerPrefs::Open(dir.string());
        Profile::Destroy();
        Profile::Create();
        Constants::arenaPVPConfig->rechargesAmount = 0;  // unlimited purchases
        LiveProfile().Save(SaveKey::CRYSTALS, 50 * 100000, true);
        M::SetArenaPlayTicket(0);
        for (int i = 0;; ++i) {
          if (!M::PurchaseArenaPlayTickets()) break;
          TestSupport::Report(fd, i);
        }
      });
      ASSERT_TRUE(child.started());
      for (int i = 0; i < 20 + 17 * round; ++i) ASSERT_GE(child.Read(), 0) << "the child stopped";
      child.PauseBeforeKill(round);
    }
    Profile::Destroy();
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    Profile::Create();
    const int bought = (50 * 100000 - LiveProfile().RestoreInt(SaveKey::CRYSTALS)) / 50;
    EXPECT_GE(bought, 20 + 17 * round);
    EXPECT_EQ(M::arenaPlayTicket(), 5 * bought) << "round " << round;
  }
  Profile::Destroy();
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(dataDir_.string()));  // the fixture's own store, for its tear-down
  Profile::Create();
}

}  // namespace
