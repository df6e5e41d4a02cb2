// The Sand Queen's networked scripts: the curse's passes, the storm's travel and growth, the stun the
// summoning writes on the opponent's graph, the claim's effect objects, and the ends without an
// opponent.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetDarkElfHailOfArrows.h"
#include "network/skills/NetSQCurse.h"
#include "network/skills/NetSQStorm.h"
#include "network/skills/NetSQSummoning.h"
#include "network/skills/NetSQueenClaimLife.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"

namespace NetTest {
namespace {

// The tests share the queen's set-up but supply the opponent themselves, through
// skillPosition->myOpponent or SetTargetClient, so a test can also leave it out.
class NetSandQueenTest : public NetScriptFixture {
 protected:
  void SetUp() override {
    NetScriptFixture::SetUp();
    queen = MakeHero({.model = "Heroes/04SandQueen", .name = "SandQueen"});
  }
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }

  NetAttributesController* queen = nullptr;
};

TEST_F(NetSandQueenTest, CurseGlowsReleasesTheHeroShowsSphereAndCylinderAndEndsAtItsTimes) {
  using Pass = NetSQCurse::SkillPass;
  NetAttributesController* opponent = MakeEnemy("Opponent", {0, 0, 4});
  // Builds the effect tree the script gets as FXTargets. The esfera and cilindro parents are
  // created first, because the two loops after them look them up by name.
  auto* curse = Equip<NetSQCurse>(*queen, 0, {.name = "Curse"}, [](NetSQCurse& s, NetSkill& skill) {
    s.timeToEffect1 = 1;
    s.timeToEffect2 = 2;
    s.timeToFinish = {3};
    auto* group = Effect("Curse FX", skill.transform());
    for (const char* part : {"esfera", "cilindro"}) Effect(part, group->transform());
    for (const char* part : {"plane_cursedown1", "plane_cursedown2", "sphere_curse"}) Effect(part, group->transform()->Find("esfera"));
    for (const char* part : {"cilindro_cursefinish1", "cilindro_cursefinish2"}) Effect(part, group->transform()->Find("cilindro"));
    s.FXTargets = group->transform();
  });
  curse->skillPosition->myOpponent = opponent->gameObject();
  Activate(*curse, 0);
  EXPECT_EQ(CooldownCalls(), 1);
  std::vector<std::pair<Pass, float>> passes;
  // Starting from Activated leaves the opening pass out of the list, which then holds the changes
  // alone.
  Pass seen = Pass::Activated;
  while (curse->isUsed && elapsed() < 5) {
    StepTo(elapsed() + 1.0f / 60.0f);
    if (curse->currentPass == seen) continue;
    seen = curse->currentPass;
    passes.emplace_back(seen, elapsed());
  }
  // The pass numbers do not follow the clock: SkillPass3 comes at timeToEffect1 = 1, before
  // SkillPass2 at 1.55 s. SkillPass4 and SkillPass5 match the 2 and 3 set above, and SkillPass6
  // follows 0.5 s later. The loop looks once per frame, so 0.03 s allows nearly two frames of lag.
  const std::vector<std::pair<Pass, float>> expected = {{Pass::SkillPass1, 0.55f}, {Pass::SkillPass3, 1.0f},
                                                        {Pass::SkillPass2, 1.55f}, {Pass::SkillPass4, 2.0f},
                                                        {Pass::SkillPass5, 3.0f},  {Pass::SkillPass6, 3.5f}};
  ASSERT_EQ(passes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(passes[i].first, expected[i].first) << i;
    EXPECT_NEAR(passes[i].second, expected[i].second, 0.03f) << "pass " << static_cast<int>(expected[i].first);
  }
  EXPECT_EQ(curse->FXTargets->parent(), curse->transform()) << "the curse comes back from the opponent";
}

// myOpponent is left unset. No frame runs between the activations and the checks, so both uses
// have to end inside ActivateSkill itself.
TEST_F(NetSandQueenTest, CurseSummoningWithoutAnOpponentEndAtOnceWithoutACooldownCall) {
  auto* curse = Equip<NetSQCurse>(*queen, 0, {.name = "Curse"});
  auto* summoning = Equip<NetSQSummoning>(*queen, 1, {.name = "Summoning"});
  Activate(*curse, 0);
  Activate(*summoning, 1);
  EXPECT_FALSE(curse->isUsed);
  EXPECT_FALSE(summoning->isUsed);
  EXPECT_EQ(CooldownCalls(), 0);
}

TEST_F(NetSandQueenTest, TheStormStartsAtTheHeroReachesTheAimInOneAndAHalfSecondsAndGrowsToFullSize) {
  auto* storm = Equip<NetSQStorm>(*queen, 1, {.name = "Storm"}, [](NetSQStorm& s, NetSkill& skill) {
    s.stormEffect = Effect("Sand storm", skill.transform())->transform();
    s.timeToFinish = {6};
  });
  // The aim is 2 high and 6 ahead; the arrival check below expects height 0, so the script has to
  // drop the aim's height.
  storm->skillPosition->tmpLocation = {0, 2, 6};
  Activate(*storm, 1);
  StepTo(1.45f);
  EXPECT_EQ(storm->stormEffect->localScale(), Engine::Vector3{});
  StepTo(1.55f);
  // With the aim 6 away, a distance under 2 tells a start at the hero from one at the aim and
  // leaves room for the travel already made.
  EXPECT_LT(Engine::Vector3::Distance(storm->stormEffect->position(), {0, 0, 0}), 2.0f) << "it starts at the hero";
  StepTo(1.6f);
  EXPECT_LT(storm->stormEffect->localScale().x, 0.05f) << "and grows from 1.6 s";
  StepTo(3.05f);
  EXPECT_LT(Engine::Vector3::Distance(storm->stormEffect->position(), {0, 0, 6}), 0.01f) << "the aim, on the ground";
  StepTo(3.65f);
  EXPECT_NEAR(storm->stormEffect->localScale().x, 1, 0.01f);
  StepTo(6.55f);
  EXPECT_FALSE(storm->isUsed) << "0.5 s after it starts to shrink";
}

// The opponent is a full hero so that it has a running skill to reset. The invisible case must
// leave that skill running and stunTime at 0; the visible one ends the skill and sets stunTime to
// 2.6.
TEST_F(NetSandQueenTest, SummoningResetsTheOpponentsRunningSkillThenStunsItButNotAnInvisibleOne) {
  NetAttributesController* opponent = MakeHero({.model = "Heroes/10DarkElf", .name = "Opponent", .isPlayer = false,
                                                .layer = "RedSide", .at = {0, 0, 4}});
  auto* running = Equip<NetDarkElfHailOfArrows>(*opponent, 1, {.name = "Opponent's hail"});
  struct Case {
    bool invisible;
    bool stunned;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    auto* summoning = Equip<NetSQSummoning>(*queen, 2, {.name = "Summoning"});
    summoning->skillPosition->myOpponent = opponent->gameObject();
    opponent->isInvisible = c.invisible;
    Activate(*running, 1);
    // Activate calls the script directly and not through the graph, so the graph is put by hand
    // where a real use would have it. Clearing stunTime keeps the previous case's value out of the
    // check.
    GraphOf(*opponent).SetState("Skill");
    GraphOf(*opponent).SetInt("indexSkill", 1);
    GraphOf(*opponent).SetFloat("stunTime", 0);
    Activate(*summoning, 2);
    StepTo(0.8f);
    EXPECT_EQ(GraphOf(*opponent).IsInState("Stun"), c.stunned) << "invisible " << c.invisible;
    EXPECT_EQ(running->isUsed, !c.stunned);
    EXPECT_FLOAT_EQ(GraphOf(*opponent).GetFloat("stunTime"), c.stunned ? 2.6f : 0);
    StepTo(1.95f);
    EXPECT_FALSE(summoning->isUsed) << "the use ends at 1.9 s";
    // In the invisible case the hail is still in use here, and the next case activates it again.
    running->ResetScript();
    Frames(2);  // the reset's release of the opponent's graph is spent
  }
}

// Three objects serve five calls, so the turn wraps: units 0 to 2 take objects 0 to 2, unit 3
// takes object 0 from unit 0, and its second call takes object 1 from unit 1. The repeated call
// uses up an object but adds no entry to affectedTargets, which stays at 4.
TEST_F(NetSandQueenTest, ClaimLifeHandsItsEffectObjectsInTurnAndListsAUnitOnce) {
  auto* claim = Equip<NetSQueenClaimLife>(*queen, 3, {.name = "Claim"}, [](NetSQueenClaimLife& s, NetSkill& skill) {
    for (int i = 0; i < 3; ++i) s.FXTargets.emplace_back(Effect("Claimed" + std::to_string(i), skill.transform())->transform());
    s.timeToEffect = 1;
    s.timeToFinish = 2;
  });
  std::vector<NetAttributesController*> units;
  for (int i = 0; i < 4; ++i) units.push_back(MakeEnemy("Unit" + std::to_string(i), {1.0f * i, 0, 3}));
  Activate(*claim, 3);
  for (auto* unit : units) claim->SetTargetClient(unit->transform());
  claim->SetTargetClient(units[3]->transform());
  EXPECT_EQ(claim->FXTargets[0]->parent(), units[3]->transform()) << "the fourth unit takes the first object";
  EXPECT_EQ(claim->FXTargets[1]->parent(), units[3]->transform()) << "and named again, the next one";
  EXPECT_EQ(claim->affectedTargets.size(), 4u);
  StepTo(3.05f);
  EXPECT_FALSE(claim->isUsed);
  EXPECT_EQ(CooldownCalls(), 1) << "the cooldown call comes at the reset";
  for (const auto& effect : claim->FXTargets) EXPECT_EQ(effect->parent(), claim->transform());
}

}  // namespace
}  // namespace NetTest
