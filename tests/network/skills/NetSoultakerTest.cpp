// The Soultaker's networked scripts: the shot's flight time and the hero's release, the hornets of
// the pool, the dagger's four ticks and fade, the dash's landing, and the ends without a target.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "network/skills/NetSoultakerCalledShot.h"
#include "network/skills/NetSoultakerHornetNest.h"
#include "network/skills/NetSoultakerRendingDash.h"
#include "network/skills/NetSoultakerSacrificialDagger.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/SphereCollider.h"

namespace NetTest {
namespace {

using Pass = NetSoultakerShot::SkillPass;

// Drives four Soultaker scripts from activation to the end of the use and measures when their
// passes change. The target goes into skillPosition before Activate, as an opponent for the two
// thrown shots and as a point for the nest and the dash. Tests that need an exact moment advance
// one sixtieth of a second at a time and note when a script field changes, with a time limit so
// that a stuck script fails instead of hanging. Cooldown calls are counted from the log.
class NetSoultakerTest : public NetScriptFixture {
 protected:
  void SetUp() override {
    NetScriptFixture::SetUp();
    soultaker = MakeHero({.model = "Heroes/03Soultaker", .name = "Soultaker"});
  }

  // An opponent `distance` from the hero's attack pivot, straight ahead.
  NetAttributesController* OpponentAhead(float distance) {
    const Engine::Vector3 pivot = soultaker->transform()->Find("Graphics/AttackPivot")->position();
    // The pivot is raised and the opponent stands at height 0, so the ground distance is the
    // shorter leg of a right triangle. With a pivot 3 high and a distance of 5, the opponent
    // stands 4 ahead. The distance must not be less than the pivot's height, or the root is taken
    // of a negative number.
    const float ahead = std::sqrt(distance * distance - pivot.y * pivot.y);
    return MakeEnemy("Opponent", {pivot.x, 0, pivot.z + ahead});
  }
  // Builds either shot script with the same parts. Only the shot is assigned to a field; the two
  // hit effects are just named children of the skill. A null opponent leaves myOpponent null,
  // which is the case without a target.
  template <typename Shot>
  Shot* Thrown(int slot, NetAttributesController* opponent, float duration) {
    auto* shot = Effect("Shot");
    auto* script = Equip<Shot>(*soultaker, slot, {.name = "Thrown" + std::to_string(slot)}, [&](Shot& s, NetSkill& skill) {
      s.shot = shot->transform();
      s.effectDuration = {duration};
      Effect("Hit_Effect", skill.transform());
      Effect("GFX_ParalyzeFX", skill.transform());
      skill.sounds = {Tone(300), Tone(500)};
    });
    script->skillPosition->myOpponent = opponent ? opponent->gameObject() : nullptr;
    return script;
  }
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }

  NetAttributesController* soultaker = nullptr;
};

TEST_F(NetSoultakerTest, CalledShotReachesATargetTwelveAwayAtSixUnitsASecondAndReleasesTheHeroAtTheShot) {
  NetAttributesController* opponent = OpponentAhead(12);
  auto* called = Thrown<NetSoultakerCalledShot>(0, opponent, 2);
  // The hero is put into the Skill state by hand, so that there is a state to leave when the
  // script releases it.
  GraphOf(*soultaker).SetState("Skill");
  Activate(*called, 0);
  EXPECT_EQ(CooldownCalls(), 1) << "the cooldown call comes at activation";
  StepTo(0.35f);
  EXPECT_EQ(called->currentPass, Pass::SkillPass1);
  Frames(2);
  EXPECT_FALSE(GraphOf(*soultaker).IsInState("Skill"));
  float hit = 0;
  // Single frames give the hit time to within a sixtieth of a second, and the 4 s limit ends the
  // loop if the shot never arrives.
  while (called->currentPass == Pass::SkillPass1 && elapsed() < 4) {
    StepTo(elapsed() + 1.0f / 60.0f);
    hit = elapsed();
  }
  // The shot counts as arrived at minDistance, so that part is not flown. With a minDistance of
  // 0.6 the flight would be 11.4 / 6 = 1.9 s and the hit would come at 2.2 s, after the 0.3 s
  // throw.
  const float flight = (12 - called->minDistance) / 6;
  EXPECT_NEAR(hit, 0.3f + flight, 0.05f);
  ASSERT_TRUE(called->paralyzeEffect);
  EXPECT_EQ(called->paralyzeEffect->parent(), opponent->transform());
  EXPECT_NEAR(called->paralyzeEffect->position().y, 0, 0.01f) << "at the feet of the target's body";
  // Two seconds of paralyse plus 0.2 s make 2.2 s, and 0.05 s is left as slack.
  StepTo(hit + 2.25f);
  EXPECT_FALSE(called->isUsed) << "0.2 s after the paralyse's two seconds";
}

TEST_F(NetSoultakerTest, BothShotsEndAtActivationWithoutALivingOpponentAndWithoutACooldownCall) {
  NetAttributesController* dead = MakeEnemy("Dead", {0, 0, 5});
  // The layer is what marks this opponent as dead; its hit points are not touched.
  dead->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Morto"));
  auto* called = Thrown<NetSoultakerCalledShot>(0, nullptr, 2);
  auto* dagger = Thrown<NetSoultakerSacrificialDagger>(1, dead, 4);
  Activate(*called, 0);
  Activate(*dagger, 1);
  // No time is stepped before these checks, so both uses must end inside the activation call
  // itself.
  EXPECT_FALSE(called->isUsed);
  EXPECT_FALSE(dagger->isUsed);
  EXPECT_EQ(CooldownCalls(), 0);
}

TEST_F(NetSoultakerTest, AShotWhoseTargetIsGoneEndsTheUse) {
  NetAttributesController* opponent = OpponentAhead(12);
  auto* dagger = Thrown<NetSoultakerSacrificialDagger>(1, opponent, 4);
  Activate(*dagger, 1);
  StepTo(0.8f);
  // The opponent has to vanish after the throw, otherwise this would repeat the case without a
  // target at activation. The script then gets 0.05 s, about three frames, to notice.
  ASSERT_TRUE(dagger->didShot);
  Engine::Object::Destroy(opponent->gameObject());
  StepTo(0.85f);
  EXPECT_FALSE(dagger->isUsed);
}

TEST_F(NetSoultakerTest, SacrificialDaggerTicksAtTheHitAndEachSecondAfterThenFadesFromThreeSeconds) {
  NetAttributesController* opponent = OpponentAhead(3);
  auto* dagger = Thrown<NetSoultakerSacrificialDagger>(1, opponent, 4);
  Activate(*dagger, 1);
  std::vector<float> ticks;
  float counted = 0;
  while (dagger->isUsed && elapsed() < 8) {
    StepTo(elapsed() + 1.0f / 60.0f);
    // effectTimes changes once per tick, so each change is stored with its time. Two ticks in one
    // frame would be stored as one and fail the count of four below.
    if (dagger->effectTimes == counted) continue;
    counted = dagger->effectTimes;
    ticks.push_back(elapsed());
  }
  // Must be fatal, because the lines below index ticks from 0 to 3.
  ASSERT_EQ(ticks.size(), 4u);
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(ticks[i] - ticks[0], i, 0.03f) << "tick " << i + 1;
  EXPECT_NEAR(elapsed() - ticks[0], 4, 0.05f) << "the fade from 3 s lasts a second";
}

TEST_F(NetSoultakerTest, HornetNestGivesTheEightHornetsToTheFirstEightEnemiesForAnySlotIndex) {
  auto* hornet = Effect("Hornet");
  auto* nest = Equip<NetSoultakerHornetNest>(*soultaker, 1, {.name = "Nest"}, [&](NetSoultakerHornetNest& s, NetSkill& skill) {
    // One hornet is supplied and eight are expected after Equip, so the script makes the other
    // seven from it.
    s.hornets = {hornet->transform()};
    s.hornetNestPivot = Effect("Pivot", skill.transform())->transform();
    s.hornetNest = Effect("Nest", s.hornetNestPivot.get())->transform();
    s.effectDuration = 3;
    skill.sounds = {Tone(300), Tone(400), Tone(500)};
  });
  ASSERT_EQ(nest->hornets.size(), 8u);
  nest->skillTargets->GetComponent<Engine::SphereCollider>()->radius = 3;
  nest->skillPosition->tmpLocation = {0, 0, 3};  // within hearing of the listener
  std::vector<NetAttributesController*> enemies;
  // Two rows of five: enemy 7 gets x = 0.4 * 2 - 1 = -0.2 and z = 2.5 + 1 = 3.5. The farthest
  // stands about 1.1 from the aimed point, well inside the radius of 3, so it is the number of
  // hornets that limits the targets to eight and not the range.
  for (int i = 0; i < 10; ++i) enemies.push_back(MakeEnemy("Enemy" + std::to_string(i), {0.4f * (i % 5) - 1, 0, 2.5f + (i / 5)}));
  nest->skill->indexSkill = 1;
  nest->ActivateSkill(3);
  ASSERT_TRUE(nest->isUsed) << "no index test";
  StepTo(1.2f);
  ASSERT_TRUE(nest->applyDamage);
  ASSERT_EQ(nest->affectedTargets.size(), 8u);
  int withHornet = 0, buzzing = 0;
  for (auto* enemy : enemies) {
    // Adds 1 for each hornet hanging on this enemy. The total of 8 from ten enemies shows that no
    // hornet is left over, while the count of buzzing sources shows they are on eight different
    // enemies.
    for (const auto& bee : nest->hornets) withHornet += bee->parent() == enemy->transform();
    buzzing += Playing(*nest->skill, enemy->soundEffect.get(), NetSoultakerHornetNest::kBuzz);
  }
  EXPECT_EQ(withHornet, 8);
  EXPECT_EQ(buzzing, 8);
  StepTo(4.15f);
  EXPECT_FALSE(nest->isUsed) << "three seconds after the landing";
  // The hornets must be detached at the end, or they would stay on their enemies after the use.
  for (const auto& bee : nest->hornets) EXPECT_EQ(bee->parent(), nullptr);
}

TEST_F(NetSoultakerTest, RendingDashLandsOnTheAimedPointAndKeepsTheHeroInvisibleUntilItsEnd) {
  auto* dash = Equip<NetSoultakerRendingDash>(*soultaker, 2, {.name = "Dash"}, [](NetSoultakerRendingDash&, NetSkill& skill) {
    skill.waveSpeed = 12;
    skill.waveMinDistance = 0.5f;
  });
  dash->skillPosition->tmpLocation = {0, 0, 6};
  Activate(*dash, 2);
  EXPECT_TRUE(soultaker->isInvisible);
  // Allows 180 frames, three seconds, before a dash that never lands fails the assertion below.
  int frames = 0;
  while (dash->currentPass != NetSoultakerRendingDash::SkillPass::SkillPass2 && frames++ < 180) Frames(1);
  ASSERT_EQ(dash->currentPass, NetSoultakerRendingDash::SkillPass::SkillPass2);
  // The dash may stop 0.5 short by waveMinDistance, yet the hero must stand within 0.01 of the
  // point, so the landing has to place him there exactly.
  EXPECT_LT(Engine::Vector3::Distance(soultaker->transform()->position(), {0, 0, 6}), 0.01f);
  EXPECT_TRUE(soultaker->isInvisible);
  // 26 frames are about 0.43 s, just past the 0.4 s between the landing and the end.
  Frames(26);
  EXPECT_FALSE(dash->isUsed) << "0.4 s after the landing";
  EXPECT_FALSE(soultaker->isInvisible);
  EXPECT_EQ(CooldownCalls(), 1) << "the cooldown call comes at the reset";
}

}  // namespace
}  // namespace NetTest
