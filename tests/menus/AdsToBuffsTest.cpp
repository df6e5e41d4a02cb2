// The match's video buffs: where they are offered, their captions, the free first attack buff and
// the countdown that ends them.
#include <string>

#include "../flow/MatchFixture.h"
#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "control/InputController.h"
#include "economy/AdsToBuffs.h"
#include "config/LiveProfile.h"
#include "flow/TimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"
#include "units/AttributesController.h"
#include "units/IndependentBuffApplier.h"
#include "units/SkillEffect.h"

namespace {

TEST(AdsToBuffsFigures, CaptionsAndWhereTheButtonsShow) {
  EXPECT_EQ(AdsToBuffs::ValueCaption(0.2f), "[00FF00]+20%");
  EXPECT_EQ(AdsToBuffs::ValueCaption(0.15f), "[00FF00]+15%");
  // After the first physics step of a 3601 s and a 3600 s buff.
  EXPECT_EQ(AdsToBuffs::Countdown(3601 - 0.02f), "01:00:00");
  // The caption drops the fraction: 3599.98 s counts as 3599 and shows 59:59, while 3600.98 s
  // counts as 3600 and gets an hours part.
  EXPECT_EQ(AdsToBuffs::Countdown(3600 - 0.02f), "59:59");
  EXPECT_EQ(AdsToBuffs::Countdown(0), "00:00");
  for (const auto& [stage, ladder, offered] : {std::tuple{0, false, false}, {1, false, false}, {2, true, false},
                                               {2, false, true}, {5, false, true}})
    EXPECT_EQ(AdsToBuffs::OfferedIn(stage, ladder), offered) << stage << " " << ladder;
}

class AdsToBuffsTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    // The stage has to be set before the match starts. Stage 3 outside the ladder is one where the
    // buffs are offered, so the buttons are live.
    UseStage(3);
    ASSERT_TRUE(StartMatch());
    buffs_ = AdsToBuffs::instance();
    ASSERT_NE(buffs_, nullptr);
    ASSERT_EQ(buffs_->m_buffs.size(), 2u);
  }
  AttributesController* hero() const { return InputController::instance()->myHeroes.front().get(); }
  AdsToBuffs* buffs_ = nullptr;
};

TEST_F(AdsToBuffsTest, TheFreeFirstAttackBuffNeedsNoVideoAndEndsWithItsCountdown) {
  ASSERT_TRUE(buffs_->active());
  const std::string value = buffs_->m_buffs[0].labels[1]->text();
  EXPECT_EQ(value, "[00FF00]+20%");
  // Cuts the buff to 2 s so that the test can outlast it; this has to happen before AttackBuff
  // starts the countdown.
  const_cast<SkillEffect*>(buffs_->m_buffs[0].firstEffect())->effectDuration[0] = 2;
  // A stored 1 makes the next attack buff free; using it sets the key back to 0.
  LiveProfile().Save(AdsToBuffs::kFreeBuffPendingKey, 1, true);
  const float damage = static_cast<float>(hero()->damageBuff);
  buffs_->AttackBuff();
  EXPECT_EQ(LiveProfile().RestoreInt(AdsToBuffs::kFreeBuffPendingKey), 0);
  EXPECT_TRUE(buffs_->m_buffs[0].running);
  Frames(3);
  EXPECT_GT(static_cast<float>(hero()->damageBuff), damage);
  // A few frames into the 2 s leave a little under 2, and the dropped fraction makes that 00:01.
  EXPECT_EQ(buffs_->m_buffs[0].labels[0]->text(), "[00FF00]00:01");

  TimeManager::Pause();
  // Three seconds would end a 2 s buff if the countdown ran on through the pause.
  Seconds(3);
  EXPECT_TRUE(buffs_->m_buffs[0].running) << "a paused match holds the buff";
  TimeManager::Resume();
  Seconds(3);
  EXPECT_FALSE(buffs_->m_buffs[0].running);
  EXPECT_EQ(buffs_->m_buffs[0].labels[0]->text(), "BUFF");
  EXPECT_FLOAT_EQ(static_cast<float>(hero()->damageBuff), damage);
}

TEST_F(AdsToBuffsTest, ARunningBuffRefusesItsKindButNotTheOther) {
  buffs_->ApplyBuff(0);
  // The second call for kind 0 is refused while the first runs; kind 1 has its own entry and
  // starts.
  buffs_->ApplyBuff(0);
  buffs_->ApplyBuff(1);
  EXPECT_TRUE(buffs_->m_buffs[0].running);
  EXPECT_TRUE(buffs_->m_buffs[1].running);
}

TEST_F(AdsToBuffsTest, HiddenAndDeafWhereNotOffered) {
  buffs_->SetActive(false);
  EXPECT_FALSE(buffs_->attackBtn()->activeSelf());
  LiveProfile().Save(AdsToBuffs::kFreeBuffPendingKey, 1, true);
  buffs_->AttackBuff();
  EXPECT_FALSE(buffs_->m_buffs[0].running);
  EXPECT_EQ(LiveProfile().RestoreInt(AdsToBuffs::kFreeBuffPendingKey), 1);
}

}  // namespace
