// The Mind Eater's networked scripts: the brain shared by three skills, the markers and their
// round robin, the black hole's aim, and the parasite's ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillEffect.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetMindEaterBlackHole.h"
#include "network/skills/NetMindEaterDevourMind.h"
#include "network/skills/NetMindEaterHiveMind.h"
#include "network/skills/NetMindEaterParasite.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/MaterialDescription.h"
#include "platform/rendering/RenderComponent.h"

namespace NetTest {
namespace {

// The brain is one renderer on the hero's model, used by several skills. A skill that ends may
// switch it off only if no other skill has taken it since.
class NetMindEaterTest : public NetScriptFixture {
 protected:
  void SetUp() override {
    NetScriptFixture::SetUp();
    eater = MakeHero({.model = "Heroes/05MindEater", .name = "MindEater"});
  }
  static Engine::MaterialPtr Named(const std::string& name) {
    Engine::MaterialDescription description;
    description.name = name;
    return Engine::MaterialLibrary::Get(description);
  }
  // The model has to contain a node at this path with a renderer on it; the result of Find is used
  // without a check.
  Engine::RenderComponent* Brain() const {
    return eater->transform()->Find("Graphics/root/brain")->GetComponent<Engine::RenderComponent>();
  }
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }

  NetAttributesController* eater = nullptr;
};

TEST_F(NetMindEaterTest, ASecondBrainSkillTakesTheBrainAndTheFirstOnesReleaseLeavesItLit) {
  auto* hole = Equip<NetMindEaterBlackHole>(*eater, 0, {.name = "Hole"}, [](NetMindEaterBlackHole& s, NetSkill&) {
    s.brainLook.brainMaterial = Named("blackhole_brain");
  });
  auto* devour = Equip<NetMindEaterDevourMind>(*eater, 1, {.name = "Devour"}, [](NetMindEaterDevourMind& s, NetSkill&) {
    s.brainLook.brainMaterial = Named("devour_brain");
    // The long duration keeps the devour in use through the whole test, so the brain going dark at
    // the end comes from its clip and not from a reset.
    s.effectDuration = {20};
  });
  // The times below are worked out from this duration, so a missing clip has to stop the test
  // here.
  ASSERT_GT(hole->brainLook.animDuration, 0);
  Activate(*hole, 0);
  StepTo(0.5f);
  Activate(*devour, 1);
  // The clock restarted with the devour's activation, 0.5 s into the black hole's use, so the
  // black hole ends at animDuration - 0.5 on the new clock; 0.3 s is added as a margin. A release
  // that did not check who holds the brain would have switched it off by now.
  StepTo(hole->brainLook.animDuration - 0.5f + 0.3f);
  EXPECT_FALSE(hole->isUsed) << "the black hole ended at its brain clip";
  EXPECT_TRUE(Brain()->enabled()) << "the devour holds the brain";
  StepTo(devour->brainLook.animDuration + 0.05f);
  EXPECT_FALSE(Brain()->enabled()) << "the devour's own release";
}

TEST_F(NetMindEaterTest, BlackHolesResetLeavesItsAimAtLocalDepthOneAndAHalf) {
  auto* hole = Equip<NetMindEaterBlackHole>(*eater, 0, {.name = "Hole"});
  Activate(*hole, 0);
  StepTo(hole->brainLook.animDuration + 0.3f);
  EXPECT_FALSE(hole->isUsed);
  EXPECT_FLOAT_EQ(hole->skillPosition->transform()->localPosition().z, 1.5f);
  // The count alone does not show the moment of the call, only that one whole use makes exactly
  // one.
  EXPECT_EQ(CooldownCalls(), 1) << "the cooldown call comes at the reset";
}

TEST_F(NetMindEaterTest, AThirteenthMarkedUnitTakesTheFirstMarker) {
  auto* devour = Equip<NetMindEaterDevourMind>(*eater, 1, {.name = "Devour"}, [](NetMindEaterDevourMind& s, NetSkill& skill) {
    // Thirteen children are offered and twelve are kept, so the cap is tested together with the
    // search by name.
    for (int i = 0; i < 13; ++i) Effect("devour_stun", skill.transform());
    s.effectDuration = {4};
  });
  ASSERT_EQ(devour->devourStun.size(), 12u) << "at most twelve markers";
  Activate(*devour, 1);
  std::vector<NetAttributesController*> units;
  for (int i = 0; i < 13; ++i) units.push_back(MakeEnemy("Unit" + std::to_string(i), {0.5f * i, 0, 3}));
  for (auto* unit : units) devour->SetTargetClient(unit->transform());
  // Unit i takes marker i % 12, so the thirteenth, index 12, gets marker 0, which unit 0 held
  // until then. When that unit leaves, the marker goes back to the script's own transform.
  EXPECT_EQ(devour->devourStun[0]->parent(), units[12]->transform());
  devour->UnsetTargetClient(units[12]->transform());
  EXPECT_EQ(devour->devourStun[0]->parent(), devour->transform());
  StepTo(4.55f);
  EXPECT_FALSE(devour->isUsed);
  // The eleven markers still on units are brought back by the end of the use, without an
  // UnsetTargetClient for each.
  for (const auto& marker : devour->devourStun) EXPECT_EQ(marker->parent(), devour->transform());
}

TEST_F(NetMindEaterTest, TheResetsSkipEmptyMarkerSlots) {
  auto* eye = Effect("Eye");
  auto* hive = Equip<NetMindEaterHiveMind>(*eater, 2, {.name = "Hive"}, [&](NetMindEaterHiveMind& s, NetSkill&) {
    // The second slot is left empty on purpose: the second SetTargetClient below lands on it and
    // must do nothing, and the reset must pass over it while bringing back the eye in the first
    // slot.
    s.mindEyes = {eye->transform(), nullptr};
    s.effectDuration = 2;
  });
  auto* devour = Equip<NetMindEaterDevourMind>(*eater, 1, {.name = "Devour"}, [](NetMindEaterDevourMind& s, NetSkill& skill) {
    Effect("devour_stun", skill.transform());
    s.effectDuration = {2};
  });
  NetAttributesController* unit = MakeEnemy("Unit", {0, 0, 3});
  Activate(*hive, 2);
  Activate(*devour, 1);
  hive->SetTargetClient(unit->transform());
  hive->SetTargetClient(unit->transform());  // the empty slot: nothing
  devour->SetTargetClient(unit->transform());
  StepTo(2.55f);
  EXPECT_FALSE(hive->isUsed);
  EXPECT_FALSE(devour->isUsed);
  EXPECT_EQ(eye->transform()->parent(), hive->transform());
}

TEST_F(NetMindEaterTest, ParasiteWithoutAnOpponentEndsAtOnceAndOnAHitClingsForTheStunPlusOneSecond) {
  auto* stun = Effect("Stun")->AddComponent<NetSkillEffect>();
  stun->stunDuration = {2};
  auto* parasite = Equip<NetMindEaterParasite>(*eater, 3, {.name = "Parasite"}, [&](NetMindEaterParasite& s, NetSkill&) {
    s.skillEffect = stun;
  });
  Activate(*parasite, 3);
  EXPECT_FALSE(parasite->isUsed);
  EXPECT_EQ(CooldownCalls(), 0);

  NetAttributesController* opponent = MakeEnemy("Opponent", {0, 0, 3});
  parasite->skillPosition->myOpponent = opponent->gameObject();
  Activate(*parasite, 3);
  EXPECT_EQ(CooldownCalls(), 1);
  float hit = 0;
  // The moment of the hit depends on the shot's flight, so it is measured instead of assumed. The
  // limit of 3 s ends the loop if no hit comes, and the assertion after it reports that.
  while (!parasite->applyDamage && elapsed() < 3) {
    StepTo(elapsed() + 1.0f / 60.0f);
    hit = elapsed();
  }
  ASSERT_TRUE(parasite->applyDamage);
  // The parasite clings to the head pivot, or to the unit's own transform if it has none.
  EXPECT_EQ(parasite->pivot.get(), opponent->PivotHead ? opponent->PivotHead.get() : opponent->transform());
  // The stun of 2 s plus one second gives 3 s after the hit, with checks 0.05 s on either side.
  StepTo(hit + 2.95f);
  EXPECT_TRUE(parasite->isUsed);
  StepTo(hit + 3.05f);
  EXPECT_FALSE(parasite->isUsed);
}

TEST_F(NetMindEaterTest, AParasiteShotWhoseTargetIsGoneEndsTheUse) {
  auto* parasite = Equip<NetMindEaterParasite>(*eater, 3, {.name = "Parasite"});
  // At twelve units instead of three, the shot is still on its way when the target is destroyed at
  // 0.7 s. The use must then end within 0.05 s, although no hit has started the clinging time that
  // normally ends it.
  NetAttributesController* opponent = MakeEnemy("Opponent", {0, 0, 12});
  parasite->skillPosition->myOpponent = opponent->gameObject();
  Activate(*parasite, 3);
  StepTo(0.7f);
  ASSERT_TRUE(parasite->didShot);
  Engine::Object::Destroy(opponent->gameObject());
  StepTo(0.75f);
  EXPECT_FALSE(parasite->isUsed);
}

}  // namespace
}  // namespace NetTest
