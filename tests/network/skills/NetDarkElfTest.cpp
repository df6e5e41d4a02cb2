// The Dark Elf's networked scripts: the volley's timeline, the bolt's first enemy and its two ends,
// the portal that never starts, and the teleport's invincibility and town-gate landing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "network/skills/NetDarkElfHailOfArrows.h"
#include "network/skills/NetDarkElfPoisonBolt.h"
#include "network/skills/NetDarkElfVoidPortal.h"
#include "network/skills/NetDarkElfVoidStep.h"
#include "platform/engine/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "platform/graph/BehaviourGraph.h"

namespace NetTest {
namespace {

using State = NetSkillController::state;

// Equip puts a script into one of the hero's slots and Activate starts it. The times given to
// StepTo count from the latest Activate, so a test that starts a second use begins again at zero.
class NetDarkElfTest : public NetScriptFixture {
 protected:
  void SetUp() override {
    // This override replaces the base's SetUp, which gtest then no longer calls by itself. It has
    // to run before MakeHero, a helper of that same base fixture.
    NetScriptFixture::SetUp();
    elf = MakeHero({.model = "Heroes/10DarkElf", .name = "DarkElf"});
  }

  NetAttributesController* elf = nullptr;
};

TEST_F(NetDarkElfTest, HailOfArrowsLaunchesFiveArrowsFromThe045MarkAndEndsAtFiveSeconds) {
  auto* hail = Equip<NetDarkElfHailOfArrows>(*elf, 0, {.name = "Hail"});
  Activate(*hail, 0);
  std::vector<float> launches;
  int launched = 0;
  // The launches are watched from outside, one sixtieth of a second at a time, so each is seen up
  // to a frame late. The 0.02 s tolerance below is just wider than that frame (about 0.0167 s).
  // Stopping at 4.95 s leaves the use open for the isUsed check.
  while (elapsed() < 4.95f) {
    StepTo(elapsed() + 1.0f / 60.0f);
    // The test is for a change, not for growth: the count runs 1, 2, 3, 4 and then drops to 0 at
    // the fifth launch, which a "greater than" test would miss.
    if (hail->launchedArrows != launched) {
      launches.push_back(elapsed());
      launched = hail->launchedArrows;
    }
  }
  ASSERT_EQ(launches.size(), 5u) << "the fifth launch sets the count back to 0";
  // The expected marks are 0.45, 0.65, 0.85, 1.05 and 1.25 s. The size assertion above has to come
  // first, since launches[i] is read without a bounds check.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(launches[i], 0.45f + 0.2f * i, 0.02f) << "arrow " << i + 1;
  EXPECT_EQ(hail->launchedArrows, 0);
  EXPECT_TRUE(hail->isUsed);
  StepTo(5.02f);
  EXPECT_FALSE(hail->isUsed);
  EXPECT_EQ(hail->transform()->position(), hail->disposePosition);
}

TEST_F(NetDarkElfTest, HailOfArrowsMarksTheEnemiesInItsAreaRoundRobinAtTheSecondPass) {
  auto* mark = Effect("EnemyMark");
  auto* hail = Equip<NetDarkElfHailOfArrows>(*elf, 0, {.name = "Hail"},
                                             [&](NetDarkElfHailOfArrows& s, NetSkill&) { s.enemyEffectPrefab = mark->transform(); });
  ASSERT_EQ(hail->enemyEffects.size(), 6u);
  std::vector<NetAttributesController*> enemies;
  hail->skillTargets->GetComponent<Engine::SphereCollider>()->radius = 3;
  // The seven enemies stand at x from -1 to 0.8 and z 0.5, well within the radius of 3. Seven is
  // one more than the six marks, which forces the round robin to wrap.
  for (int i = 0; i < 7; ++i) enemies.push_back(MakeEnemy("Enemy" + std::to_string(i), {0.3f * i - 1, 0, 0.5f}));
  Activate(*hail, 0);
  StepTo(2.1f);
  ASSERT_EQ(hail->skillTargets->GetEnemyTargets(elf->gameObject()->layer()).size(), 7u);
  // Enemy i takes mark i % 6, so enemy 6 pulls mark 0 away from enemy 0, while mark 1 stays with
  // enemy 1.
  EXPECT_EQ(hail->enemyEffects[0]->parent(), enemies[6]->transform()) << "the seventh enemy takes the first mark again";
  EXPECT_EQ(hail->enemyEffects[1]->parent(), enemies[1]->transform());
  EXPECT_TRUE(hail->outOfSkill);
}

TEST_F(NetDarkElfTest, PoisonBoltTakesTheFirstEnemyOnlyAndEndsSixSecondsAfterTheHit) {
  auto* bolt = Equip<NetDarkElfPoisonBolt>(*elf, 0, {.name = "Bolt"});
  NetAttributesController* ally = MakeEnemy("Ally", {0, 0, 2}, "BlueSide");
  NetAttributesController* first = MakeEnemy("First", {0, 0, 3});
  NetAttributesController* second = MakeEnemy("Second", {0, 0, 4});
  Activate(*bolt, 0);
  StepTo(0.6f);
  EXPECT_TRUE(bolt->waveStarted);
  // The order matters. The ally comes first and must be refused without using up the bolt's single
  // target; the second enemy comes when the target is already held and must not replace it.
  for (auto* unit : {ally, first, second}) bolt->SetTarget(unit->transform());
  EXPECT_EQ(bolt->target.get(), first->transform());
  EXPECT_EQ(bolt->pivot.get(), first->PivotRip.get());
  // The hit was given at 0.6 s, so its six seconds run out at 6.6 s, and the two checks stand 0.05
  // s on either side of that.
  StepTo(6.55f);
  EXPECT_TRUE(bolt->isUsed) << "a held target outlasts the bolt's travel";
  StepTo(6.65f);
  EXPECT_FALSE(bolt->isUsed);
  EXPECT_TRUE(log_.Contains("NetAttributesController: SetCoolDown;")) << "the cooldown call is made at activation";
}

// With no target the end falls at about 3.0 s. Taking off the 2.5 s of travel puts the launch near
// 0.5 s, which agrees with waveStarted being set by 0.6 s in the test above.
TEST_F(NetDarkElfTest, PoisonBoltWithoutAHitEndsOnceTheBoltHasTravelledTwoAndAHalfSeconds) {
  auto* bolt = Equip<NetDarkElfPoisonBolt>(*elf, 0, {.name = "Bolt"});
  Activate(*bolt, 0);
  StepTo(2.95f);
  EXPECT_TRUE(bolt->isUsed);
  StepTo(3.05f);
  EXPECT_FALSE(bolt->isUsed);
}

TEST_F(NetDarkElfTest, VoidPortalNeverStarts) {
  auto* portal = Equip<NetDarkElfVoidPortal>(*elf, 2, {.name = "Portal"});
  Activate(*portal, 2);
  StepTo(1.0f);
  EXPECT_FALSE(portal->isUsed);
  EXPECT_EQ(elf->skillController->skillState[2], State::Ready) << "no slot is written";
}

TEST_F(NetDarkElfTest, VoidStepKeepsAnInvincibleHeroInvincibleAndLandsOnTheSpawnPointWithTheTownGate) {
  auto* spawn = Engine::GameObject::Create("Spawn");
  spawn->transform()->SetPosition({10, 3, -6});
  // The spawn point reaches the skill through a variable of the hero's graph, not through a field
  // of the script.
  GraphOf(*elf).SetObject("SpawnPoint", spawn);
  struct Case {
    bool invincible;
    bool towngate;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    // Each case gets its own slot, 0 or 1, so the second script does not take the place of the
    // first.
    auto* step = Equip<NetDarkElfVoidStep>(*elf, c.towngate ? 1 : 0, {.name = "Step"},
                                           [&](NetDarkElfVoidStep& s, NetSkill&) { s.isTowngate = c.towngate; });
    step->skillPosition->tmpLocation = {4, 0, 4};  // the aimed point
    // The first case leaves the hero at (4, 0, 4), so the position is put back to the origin
    // before each use. The flag is set before Activate because the skill has to restore the value
    // it found, not simply clear it.
    elf->transform()->SetPosition({});
    elf->isInvincible = c.invincible;
    Activate(*step, c.towngate ? 1 : 0);
    EXPECT_TRUE(elf->isInvincible);
    StepTo(1.3f);
    ASSERT_TRUE(step->completedTeleport);
    // The spawn point stands at height 3 but the hero lands at height 0: only its x and z are
    // taken.
    const Engine::Vector3 landing = c.towngate ? Engine::Vector3{10, 0, -6} : Engine::Vector3{4, 0, 4};
    EXPECT_LT(Engine::Vector3::Distance(elf->transform()->position(), landing), 0.01f) << "town gate " << c.towngate;
    EXPECT_EQ(elf->isInvincible, c.invincible) << "after the landing";
    // The flag is checked again here because the end of the use must not change it a second time.
    StepTo(6.3f);
    EXPECT_FALSE(step->isUsed) << "5 s after the landing";
    EXPECT_EQ(elf->isInvincible, c.invincible);
  }
}

}  // namespace
}  // namespace NetTest
