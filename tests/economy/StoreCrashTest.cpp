#include <string>

#include "KillFixture.h"
#include "config/SaveKey.h"
#include "config/DateTimeLogic.h"
#include "economy/HeroDeals.h"
#include "economy/NGDailyRewardPopup.h"
#include "economy/NGStoreItem.h"
#include "platform/engine/GameObject.h"

namespace {

using StoreCrashTest = KillFixture;

// An exchange charges and grants in one commit: whenever the child dies, the gold given is the
// rate times the crystals taken.
TEST_F(StoreCrashTest, AnExchangeIsStoredWholeOrNotAtAll) {
  constexpr int kStart = 10 * 100000;
  for (int round = 0; round < 3; ++round) {
    KillDuring(30 + 27 * round, round, [](Profile& p, int i) {
      static NGStoreItem* row = nullptr;
      if (i == 0) {
        row = Engine::GameObject::Create("ExchangeRow01")->AddComponent<NGStoreItem>()->Init(10, 500, "");
        p.AddCrystals(kStart, false);
      }
      row->Convert();
    });
    const int spent = kStart - profile_->RestoreInt(SaveKey::CRYSTALS);
    ASSERT_GT(spent, 0) << "round " << round;
    EXPECT_EQ(spent % 10, 0);
    EXPECT_EQ(profile_->RestoreInt(SaveKey::GOLD), spent / 10 * 500) << "round " << round;
    EndRound();
  }
}

// A deal charges, adds the cards and records its position in one commit: the positions recorded,
// the crystals taken and the cards added always agree.
TEST_F(StoreCrashTest, ADealIsStoredWholeOrNotAtAll) {
  constexpr int kStart = 10 * 1000;
  for (int round = 0; round < 3; ++round) {
    KillDuring(30 + 23 * round, round, [](Profile& p, int i) {
      if (i == 0) p.AddCrystals(kStart, false);
      HeroDeals::Buy(i, Constants::HeroCardsDeal(3, 10, 2), DateTimeLogic::instance().UtcNow());
    });
    int recorded = 0;
    while (Engine::PlayerPrefs::HasKey(HeroDeals::RecordKey(recorded))) ++recorded;
    ASSERT_GT(recorded, 0) << "round " << round;
    EXPECT_EQ(kStart - profile_->RestoreInt(SaveKey::CRYSTALS), 10 * recorded) << "round " << round;
    EXPECT_EQ(Cards(3), 2 * recorded) << "round " << round;
    EndRound();
  }
}

// A claim dates, advances and grants in one commit: the gold given is always the days claimed.
TEST_F(StoreCrashTest, AClaimIsStoredWholeOrNotAtAll) {
  std::string week = "1,0|||gold,100";
  for (int day = 1; day < 200; ++day) week += "|gold,100";
  for (int round = 0; round < 3; ++round) {
    KillDuring(30 + 21 * round, round, [&week](Profile& p, int i) {
      if (i == 0) {
        Constants::dailyRewardConfig = RemoteConfig::DailyRewardConfig::Build(week, "");
        NGDailyRewardPopup::SetCachedConfigs(std::nullopt);
      }
      p.DeleteKey(NGDailyRewardPopup::PP_LASTDATE_KEY);  // ready again, in a commit of its own
      NGDailyRewardPopup::CommitClaim(false);
    });
    const int days = profile_->RestoreInt(NGDailyRewardPopup::PP_DAYPROGRESS_KEY);
    ASSERT_GT(days, 0) << "round " << round;
    EXPECT_EQ(profile_->RestoreInt(SaveKey::GOLD), 100 * days) << "round " << round;
    EndRound();
  }
}

}  // namespace
