#include <chrono>
#include <string>
#include <thread>

#include "StoreFixture.h"
#include "config/BinaryDateTime.h"
#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "economy/ChestUI.h"
#include "economy/DailyRewardPlanJson.h"
#include "economy/NGDailyRewardItem.h"
#include "economy/NGDailyRewardPopup.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/PlayerPrefs.h"
#include "units/AudioManager.h"

namespace {

using Config = RemoteConfig::DailyRewardConfig;
using Type = Config::DailyRewardType;
using Popup = NGDailyRewardPopup;
using Engine::PlayerPrefs;
using Vantiry::TimeSpan;

Config DefaultPlan() { return *Config::Build(Config::kDefaultRewards, Config::kDefaultRewardsStarter); }

// Weeks 0 to 3 are the starter weeks, week 4 and later the repeated one; the plan survives the store.
TEST(DailyRewardPlanTest, TheDefaultWeeksAndTheStoredPlan) {
  const Config plan = DefaultPlan();
  EXPECT_TRUE(plan.persistent);
  EXPECT_EQ(plan.showAfter, 1);
  for (int week = 0; week < 4; ++week) EXPECT_EQ(plan.GetReward(week), &plan.rewardsStarter[week]) << week;
  EXPECT_EQ(plan.GetReward(4), &plan.rewards[0]);
  EXPECT_EQ(plan.GetReward(9), &plan.rewards[0]);
  const auto back = DailyRewardPlanJson::FromJson(DailyRewardPlanJson::ToJson(plan), "test");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToString(), plan.ToString());
  EXPECT_FALSE(DailyRewardPlanJson::FromJson("{\"persistent\": 3}", "test"));
  EXPECT_FALSE(DailyRewardPlanJson::FromJson("not json", "test"));
}

TEST(DailyRewardPlanTest, SkinCodes) {
  const struct {
    int code, hero, skin;
  } cases[] = {{305, 5, 3}, {5, 5, 0}, {-5, 5, -1}, {-100, 0, -1}, {-107, 7, -2}};
  for (const auto& c : cases) {
    const auto ids = Popup::GetHeroSkinIdsFromParam(c.code);
    EXPECT_EQ(ids[0], c.hero) << c.code;
    EXPECT_EQ(ids[1], c.skin) << c.code;
  }
}

class DailyRewardsTest : public StoreFixture {
 protected:
  void SetUp() override {
    serverDate_ = "Sun, 27 Dec 2026 15:30:20 GMT";
    StoreFixture::SetUp();
    profile().Save(SaveKey::GAMEFLOW_UNLOCKED_LEVELS, 1, true);
    Constants::dailyRewardConfig = DefaultPlan();
    Popup::SetCachedConfigs(std::nullopt);
  }
  static void UsePlan(const std::string& remote) {
    Constants::dailyRewardConfig = Config::Build(remote, "");
    Popup::SetCachedConfigs(std::nullopt);
  }
  // The last claim `days` days before today.
  void ClaimedDaysAgo(int days, uint8_t progress) {
    const Vantiry::DateTime now = DateTimeLogic::instance().Now();
    const Vantiry::CivilTime local = now.LocalCivil();
    const auto sinceMidnight = TimeSpan::FromHours(local.hour) + TimeSpan::FromMinutes(local.minute) +
                               TimeSpan::FromSeconds(local.second);
    const Vantiry::DateTime day = now - sinceMidnight - TimeSpan::FromDays(days);
    profile().Save(Popup::PP_LASTDATE_KEY, std::to_string(BinaryDateTime{day.ticks(), BinaryDateTime::Kind::Local}.ToBinary()), true);
    Popup::SetDayProgress(progress);
  }
  Popup& popup() const { return *Engine::GameObject::FindObjectOfType<Popup>(true); }
  void OpenPopup() {
    Vantiry::UIPopup::instance()->DailyRewards(false);
    Frames(2);
  }
  // The claim waits on real time for its animation; the follow-up comes after it.
  void ClaimAndWait() {
    Click("DailyRewardClaim");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Engine::GameObject::Find("ClaimFx") == nullptr && std::chrono::steady_clock::now() < deadline) Frames(1);
    while (Engine::GameObject::Find("ClaimFx") != nullptr && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Frames(2);
  }
};

// The first claim is ready at once and gives the first day; then the next waits for local midnight.
TEST_F(DailyRewardsTest, TheFirstClaimIsReadyAtOnceThenTheCountdownRunsToMidnight) {
  ASSERT_TRUE(Popup::isValid());
  ASSERT_TRUE(Popup::ReadyToClaim());
  const int gold = Gold();
  OpenPopup();
  ASSERT_EQ(popup().rewards().size(), 7u);
  EXPECT_EQ(popup().rewards()[0]->status(), NGDailyRewardItem::DailyRewardStatus::Claiming);
  ClaimAndWait();
  EXPECT_EQ(Popup::dayProgress(), 1);
  EXPECT_EQ(Gold(), gold + 100);
  EXPECT_EQ(PopupText(), "You've received 100 [00FF00]Gold[FFFFFF] !");
  EXPECT_FALSE(Popup::ReadyToClaim());
  const TimeSpan left = Popup::RemainingTimeForNext();
  const Vantiry::CivilTime local = DateTimeLogic::instance().Now().LocalCivil();
  const int64_t expected = 86400 - (local.hour * 3600 + local.minute * 60 + local.second);
  EXPECT_NEAR(left.TotalSeconds(), static_cast<double>(expected), 2.0);
  OpenPopup();
  EXPECT_FALSE(popup().m_buttons[0]->activeSelf());
  EXPECT_TRUE(popup().m_timerLabel->gameObject()->activeSelf());
  EXPECT_EQ(popup().m_timerLabel->text().substr(0, 1), "@");
  EXPECT_EQ(popup().rewards()[1]->status(), NGDailyRewardItem::DailyRewardStatus::TomorrowClaim);
}

// The claim plays the popup's claim sound on the menu's interface source.
TEST_F(DailyRewardsTest, TheClaimPlaysItsSoundOnTheMenusInterfaceSource) {
  OpenPopup();
  const AudioManager* audio = AudioManager::instance.get();
  ASSERT_TRUE(audio && audio->selfSource);
  ASSERT_FALSE(popup().m_clip.empty());
  ClaimAndWait();
  const auto& played = audio->selfSource->clip();
  ASSERT_TRUE(played);
  EXPECT_EQ(played->name(), popup().m_clip);
}

// The popup's texts in the current language; a week of seven days lays out four to a row, the big
// last-day card closing the first row and day 4 opening the second.
TEST_F(DailyRewardsTest, ThePopupsTextsAndTheBigLastDayCardClosingTheFirstRow) {
  OpenPopup();
  const auto text = [this](const char* path) {
    const Engine::Transform* found = popup().transform()->Find(path);
    return found ? found->gameObject()->GetComponent<Engine::UILabel>()->text() : std::string("(none)");
  };
  EXPECT_EQ(text("Title"), "Daily Rewards");
  EXPECT_EQ(text("DailyRewardClaim/ButtonText"), "Claim!");
  const auto& cards = popup().rewards();
  ASSERT_EQ(cards.size(), 7u);
  ASSERT_EQ(cards[6], popup().m_bigReward);
  ASSERT_EQ(popup().m_grid->maxPerLine, 4);
  const float cell = popup().m_grid->cellWidth;
  const Engine::Vector3 first = cards[0]->transform()->localPosition();
  const Engine::Vector3 big = popup().m_bigReward->transform()->parent()->localPosition();
  EXPECT_FLOAT_EQ(big.x, first.x + 3 * cell);
  EXPECT_FLOAT_EQ(big.y, first.y);
  EXPECT_FLOAT_EQ(cards[2]->transform()->localPosition().x, first.x + 2 * cell);
  EXPECT_FLOAT_EQ(cards[3]->transform()->localPosition().x, first.x);
  EXPECT_LT(cards[3]->transform()->localPosition().y, first.y);
}

// Two days after claiming day 3: a plan that is not persistent restarts the week with new picks; a
// persistent one goes on at day 3.
TEST_F(DailyRewardsTest, AMissedDayRestartsTheWeekUnlessThePlanIsPersistent) {
  for (const bool persistent : {false, true}) {
    SCOPED_TRACE(persistent ? "persistent" : "not persistent");
    UsePlan(std::string(persistent ? "1" : "0") + ",0|||gold,10|heroCard,-1,5|item,-1,2|crystal,3|gold,20");
    ClaimedDaysAgo(2, 3);
    PlayerPrefs::SetInt("dailyCachedRandomIds01", 200);
    OpenPopup();
    EXPECT_EQ(Popup::dayProgress(), persistent ? 3 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt("dailyCachedRandomIds01") == 200, persistent);
    EXPECT_TRUE(Popup::ReadyToClaim());
    Vantiry::UIPopup::instance()->Hide();
  }
}

// A claim dated after today (a clock set back) readies nothing; a text that is no date does.
TEST_F(DailyRewardsTest, OnlyAMissingOrUnreadableDateCountsAsNeverClaimed) {
  ClaimedDaysAgo(-3, 1);
  EXPECT_FALSE(Popup::ReadyToClaim());
  EXPECT_GT(Popup::RemainingTimeForNext().ticks, 0);
  profile().Save(Popup::PP_LASTDATE_KEY, "yesterday", true);
  EXPECT_TRUE(Popup::ReadyToClaim());
  ClaimedDaysAgo(0, 1);
  EXPECT_FALSE(Popup::ReadyToClaim());
  ClaimedDaysAgo(1, 1);
  EXPECT_TRUE(Popup::ReadyToClaim());
}

// With every hero owned a hero day is a gold chest, stored; the claim leaves the chest owed in its
// commit and the chest screen opens it, clearing the debt.
TEST_F(DailyRewardsTest, AHeroDayWithEveryHeroOwnedBecomesAGoldChest) {
  for (const HeroStatsPtr& hero : *HeroSelectionTemplate::allHeroes)
    if (hero && !hero->unlocked()) hero->SetUnlocked(true);
  UsePlan("1,0|||hero,-1");
  OpenPopup();
  ASSERT_NE(Popup::cachedConfigs(), nullptr);
  EXPECT_EQ(Popup::cachedConfigs()->GetReward(0)->rewards[0].type, Type::GoldChest);
  EXPECT_NE(PlayerPrefs::GetString(Popup::PP_CACHEDREWARDS_KEY).find("\"type\":7"), std::string::npos);
  ClaimAndWait();
  EXPECT_EQ(profile().RestoreInt(Popup::kOwedChestKey), 0);
  ASSERT_TRUE(hub().chestUI->openingChest());
  EXPECT_EQ(hub().chestUI->openingChest()->id, Popup::kGoldChestId);
  EXPECT_EQ(log_->Count("Chest opened: 4 gives"), 1) << log_->text();
}

// Random hero draws take a locked hero when one exists, whatever its number.
TEST_F(DailyRewardsTest, ARandomHeroIsAlwaysALockedOne) {
  int locked = -1;
  for (const HeroStatsPtr& hero : *HeroSelectionTemplate::allHeroes) {
    if (!hero) continue;
    if (hero->AutoID == 14) {
      if (hero->unlocked()) hero->SetUnlocked(false);
      locked = 14;
    } else if (!hero->unlocked()) {
      hero->SetUnlocked(true);
    }
  }
  ASSERT_EQ(locked, 14);
  UsePlan("1,0|||gold,1|hero,-1");
  OpenPopup();
  EXPECT_EQ(Popup::getCachedId(1), 14);
}

// An "r" amount (-1) gives one; a claim the same day gives nothing more.
TEST_F(DailyRewardsTest, ARandomAmountGivesOneAndADayGivesOnce) {
  UsePlan("1,0|||heroCard,3,r|gold,5");
  const int gold = Gold();
  const auto given = [this] {
    int pending = 0;
    for (const auto& [id, amount] : ChestUI::rewardedCards()) pending += id == 3 ? amount : 0;
    return Cards(3) + pending;
  };
  OpenPopup();
  ClaimAndWait();
  EXPECT_EQ(given(), 1);
  Vantiry::UIPopup::instance()->Hide();
  OpenPopup();
  EXPECT_EQ(Engine::GameObject::Find("DailyRewardClaim"), nullptr) << "no claim button before tomorrow";
  popup().Claim();
  Frames(5);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(given(), 1);
  EXPECT_EQ(Popup::dayProgress(), 1);
}

}  // namespace
