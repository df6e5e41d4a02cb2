#include <string>

#include "KillFixture.h"
#include "config/SaveKey.h"

namespace {

using Engine::PlayerPrefs;

class ChestCrashTest : public KillFixture {
 protected:
  void SetUp() override {
    KillFixture::SetUp();
    // One fixed reward per basic chest: 100 gold and two cards of hero 3.
    Loot::LootTableContent& table = *tables().GetContent(1, Loot::LootTag::Arena_01);
    table = {};
    table.goldRange = {100, 100};
    table.guaranteedDrops = {{Loot::LootDrop::Type::Hero, 3, 2}};
  }
};

// Unlock, then open at once for crystals: the charge, the goods, the emptied slot and its flags
// are one commit; the chest put in is its own.
TEST_F(ChestCrashTest, AnOpeningIsStoredWholeOrNotAtAllAndNoChestOpensTwice) {
  for (int round = 0; round < 3; ++round) {
    KillDuring(25 + 31 * round, round, [this](Profile& p, int i) {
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
    EndRound();
  }
}

// Pending cards are deleted in the commit that credits them.
TEST_F(ChestCrashTest, PendingCardsAreEitherPendingOrCreditedNeverBothOrNeither) {
  for (int round = 0; round < 3; ++round) {
    KillDuring(25 + 29 * round, round, [this](Profile& p, int i) {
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
    EndRound();
  }
}

}  // namespace
