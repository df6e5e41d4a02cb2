// The Ghost Emperor's networked scripts: the dragon's flight along the model's facing, the fires'
// chain after an early reset, the standing army, and the spirit form's flags.
#include <gtest/gtest.h>

#include <string>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetGhostEmperorChiBlast.h"
#include "network/skills/NetGhostEmperorEternalArmy.h"
#include "network/skills/NetGhostEmperorInspire.h"
#include "network/skills/NetGhostEmperorSpiritForm.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/BuffComponents.h"

namespace NetTest {
namespace {

// Each test equips the script it needs on a new emperor, so the flags and facing changed by one
// test do not reach the next.
class NetGhostEmperorTest : public NetScriptFixture {
 protected:
  void SetUp() override {
    NetScriptFixture::SetUp();
    emperor = MakeHero({.model = "Heroes/09GhostEmperor", .name = "GhostEmperor"});
  }

  NetAttributesController* emperor = nullptr;
};

TEST_F(NetGhostEmperorTest, TheDragonFliesTheAreasLengthAlongTheModelsFacingWhateverTheAim) {
  auto* blast = Equip<NetGhostEmperorChiBlast>(*emperor, 0, {.name = "Blast"}, [](NetGhostEmperorChiBlast& s, NetSkill&) {
    s.dragonHead = Effect("Dragon")->transform();
  });
  // With a range of 0 a dragon that never moved would pass the flight checks.
  ASSERT_GT(blast->range, 0);
  emperor->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));  // facing +x
  // The turn of 90 degrees about y takes the model's forward from +z to +x, while the aim lies
  // behind it at negative x and z. A flight that followed the aim would end with a negative x.
  blast->skillPosition->tmpLocation = {-5, 0, -5};
  Activate(*blast, 0);
  // The position at 0.85 s is taken before the flight and the one at 1.75 s after it, so their
  // difference is the whole range.
  StepTo(0.85f);
  const Engine::Vector3 start = blast->dragonHead->position();
  StepTo(1.75f);
  const Engine::Vector3 flight = blast->dragonHead->position() - start;
  EXPECT_NEAR(flight.x, blast->range, 0.01f);
  EXPECT_NEAR(flight.z, 0, 0.01f);
  StepTo(3.15f);
  EXPECT_FALSE(blast->isUsed) << "0.9 + 2.2 s";
}

TEST_F(NetGhostEmperorTest, InspiresFiresKeepLightingAfterAnEarlyResetAndTheNextUsePutsThemOut) {
  auto* inspire = Equip<NetGhostEmperorInspire>(*emperor, 1, {.name = "Inspire"}, [](NetGhostEmperorInspire& s, NetSkill& skill) {
    auto* floor = Effect("Floor", skill.transform());
    auto* fires = floor->AddComponent<InspireComponent>();
    // Five renderers make up the chain. The script reaches them through the InspireComponent on
    // the floor object, so both have to exist before the script is started.
    for (int i = 0; i < 5; ++i) fires->fireList.emplace_back(RendererOf(Effect("Fire" + std::to_string(i), floor->transform())));
    s.spriteEffect = floor->transform();
    s.effectDuration = 3;
  });
  const auto& fires = inspire->fireList->fireList;
  Activate(*inspire, 1);
  // The moment is narrow: the first fire is lit but the second is not yet. A later reset would put
  // out more than one fire and break the loop below.
  StepTo(0.86f);
  ASSERT_TRUE(fires[0]->enabled());
  inspire->ResetScript();
  EXPECT_FALSE(fires[0]->enabled()) << "the reset puts the lit ones out";
  StepTo(1.05f);
  // The loop starts at 1 because fire 0 was put out by the reset and is not lit again. The reset
  // does not stop the chain, so fires 1 to 4 still come on.
  for (size_t i = 1; i < fires.size(); ++i) EXPECT_TRUE(fires[i]->enabled()) << "the chain ran on to fire " << i;
  // The clean state comes from the next activation, at once and without a step, not from the
  // reset.
  Activate(*inspire, 1);
  for (const auto& fire : fires) EXPECT_FALSE(fire->enabled());
}

TEST_F(NetGhostEmperorTest, AnArmyWithoutATargetStandsEightSecondsAndOneWithATargetMarches) {
  auto* army = Effect("Army");
  Effect("leader_army", army->transform());
  auto* eternal = Equip<NetGhostEmperorEternalArmy>(*emperor, 3, {.name = "Army"},
                                                    [&](NetGhostEmperorEternalArmy& s, NetSkill&) { s.army = army->transform(); });
  eternal->skillPosition->tmpLocation = {3, 0, 3};
  Activate(*eternal, 3);
  StepTo(1.3f);
  const Engine::Vector3 stand = eternal->army->position();
  EXPECT_LT(Engine::Vector3::Distance(stand, {3, 0, 3}), 0.01f);
  // The army rises at about 1.2 s, so its eight seconds last until about 9.2 s and the use ends
  // near 9.9 s. The exact comparison of positions holds only if it has not drifted at all.
  StepTo(9.1f);
  EXPECT_TRUE(eternal->isUsed);
  EXPECT_EQ(eternal->army->position(), stand);
  StepTo(9.95f);
  EXPECT_FALSE(eternal->isUsed) << "8 s after it rose and 0.7 s more";

  // The goal is made only now, so that the first use had no enemy to march to.
  NetAttributesController* goal = MakeEnemy("Goal", {3, 0, 9});
  Activate(*eternal, 3);
  StepTo(1.3f);
  eternal->SetCurTarget(goal->transform());
  StepTo(2.3f);
  // The march moves the script's own object. It starts at z 3 when the target is given at 1.3 s
  // and is read one second later, at about z 6. The tolerance of 0.15 is 0.05 s of marching.
  EXPECT_NEAR(eternal->transform()->position().z, 3 + NetGhostEmperorEternalArmy::kMarch, 0.15f) << "3 units in a second";
}

TEST_F(NetGhostEmperorTest, SpiritFormKeepsTheHeroInvincibleAndOutOfItsSkillsForItsTime) {
  auto* spirit = Equip<NetGhostEmperorSpiritForm>(*emperor, 2, {.name = "Spirit"},
                                                  [](NetGhostEmperorSpiritForm& s, NetSkill&) { s.effectDuration = {3}; });
  Activate(*spirit, 2);
  EXPECT_TRUE(emperor->isInvincible);
  EXPECT_TRUE(emperor->disableSkills);
  StepTo(3.9f);
  EXPECT_TRUE(emperor->isInvincible);
  // The flags are set at activation and fall at 1 + 3 = 4 s, between the checks at 3.9 and 4.05 s.
  // The use itself is checked separately at 5.05 s, since it ends later than the protection.
  StepTo(4.05f);
  EXPECT_FALSE(emperor->isInvincible) << "at 1 + 3 s";
  EXPECT_FALSE(emperor->disableSkills);
  StepTo(5.05f);
  EXPECT_FALSE(spirit->isUsed);
  EXPECT_TRUE(log_.Contains("FINISHED"));
}

}  // namespace
}  // namespace NetTest
