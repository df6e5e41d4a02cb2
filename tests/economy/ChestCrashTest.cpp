#include <filesystem>
#include <string>

#include "ChestFixture.h"
#include "config/SaveKey.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ChildProcess.h"

namespace {

using Engine::PlayerPrefs;
using TestSupport::Child;
using TestSupport::Report;

// A child repeats one player action as fast as it can and is killed at some moment in the middle;
// the reopened store must hold whole actions only.
class ChestCrashTest : public ChestFixture {
 protected:
  void SetUp() override {
    ChestFixture::SetUp();
    dir_ = std::filesystem::temp_directory_path() / ("brightmarch-chest-crash-" + std::string(Name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // One fixed reward per basic chest: 100 gold and two cards of hero 3.
    Loot::LootTableContent& table = *tables().GetContent(1, Loot::LootTag::Arena_01);
    table = {};
    table.goldRange = {100, 100};
    table.guaranteedDrops = {{Loot::LootDrop::Type::Hero, 3, 2}};
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    ChestFixture::TearDown();
  }
  static const char* Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

  // Runs `action(i)` in a child killed after `reports` reports, then reopens the store.
  template <typename Action>
  void KillDuring(int reports, Action action) {
    // Nothing of this process may be pending over the child's file when it is read back.
    Profile::Destroy();
    PlayerPrefs::Close();
    {
      Child child([&](int fd) {
        PlayerPrefs::Open(dir_.string());
        Profile::Destroy();
        Profile& p = Profile::Create();
        p.Save("firstCrusaderCards", 1, true);
        p.Save("firstRedCards", 1, true);
        for (int i = 0;; ++i) {
          action(p, i);
          Report(fd, i);
        }
      });
      ASSERT_TRUE(child.started());
      for (int i = 0; i < reports; ++i) ASSERT_GE(child.Read(), 0) << "the child stopped";
    }
    Profile::Destroy();
    ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
    profile_ = &Profile::Create();
  }

  int Cards(uint16_t id) const {
    const auto card = profile_->GetCard(id);
    return card ? card->quantity : 0;
  }

  std::filesystem::path dir_;
};

// Unlock, then open at once for crystals: the charge, the goods, the emptied slot and its flags
// are one commit; the chest put in is its own.
TEST_F(ChestCrashTest, AnOpeningIsStoredWholeOrNotAtAllAndNoChestOpensTwice) {
  for (int round = 0; round < 3; ++round) {
    KillDuring(25 + 31 * round, [this](Profile& p, int i) {
      {
        Profile::SaveScope commit;
        if (i == 0) p.AddCrystals(24 * 100000, false);
        p.AddChest(1, static_cast<int>(Loot::LootTag::Arena_01), "n" + std::to_string(i));
        p.Save("added", i + 1, true);
      }
      screen_->Show(0);
      screen_->UnlockChest(0);
      screen_->UnlockChestNow();
      screen_->Hide();
    });
    const int added = profile_->RestoreInt("added");
    const int opened = profile_->RestoreInt(SaveKey::GOLD) / 100;
    ASSERT_GT(added, 0);
    EXPECT_EQ(Cards(3), 2 * opened) << "round " << round;
    EXPECT_EQ(profile_->RestoreInt(SaveKey::CRYSTALS), 24 * (100000 - opened));
    if (const auto chest = profile_->GetChest(0)) {
      EXPECT_EQ(chest->name, "n" + std::to_string(added - 1));
      EXPECT_EQ(opened, added - 1);
    } else {
      EXPECT_EQ(opened, added);
      EXPECT_EQ(PlayerPrefs::GetInt("ChestUIUnlockingSlot00"), 0);
    }
    Profile::Destroy();
    PlayerPrefs::Close();
    std::filesystem::remove_all(dir_);
  }
}

// Pending cards are deleted in the commit that credits them.
TEST_F(ChestCrashTest, PendingCardsAreEitherPendingOrCreditedNeverBothOrNeither) {
  for (int round = 0; round < 3; ++round) {
    KillDuring(25 + 29 * round, [this](Profile& p, int i) {
      {
        Profile::SaveScope commit;
        ChestUI::SetRewardedVideoCard(5, 2);
        p.Save("added", i + 1, true);
      }
      screen_->ShowRewardedVideoCard();
      screen_->Hide();
    });
    const int added = profile_->RestoreInt("added");
    int pending = 0;
    for (const auto& [id, amount] : ChestUI::rewardedCards()) pending += id == 5 ? amount : 0;
    ASSERT_GT(added, 0);
    EXPECT_EQ(Cards(5) + pending, 2 * added) << "round " << round;
    Profile::Destroy();
    PlayerPrefs::Close();
    std::filesystem::remove_all(dir_);
  }
}

}  // namespace
