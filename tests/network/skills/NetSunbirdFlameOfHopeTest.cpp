// The Sunbird's networked Flame Of Hope: the timeline of one use, the bird pairs handed out in turn
// on the heroes the network layer names, the hit-point cut at the end of the boost, the idle and
// early resets, and a late "DeactiveBirds" meeting a new use.
#include <gtest/gtest.h>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetHealthManager.h"
#include "network/NetSkillController.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetPhoenixFlameOfHope.h"
#include "platform/animation/Animation.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"

namespace NetTest {
namespace {

using State = NetSkillController::state;
// The place far below the scene where the script's object rests between uses.
const Engine::Vector3 kParked{0, -5000, 0};

// Covers the Flame Of Hope script from its burst to its parking. The tests call SetTargetClient
// and UnsetTargetClient in place of the network layer; these hang a bird pair on a hero and keep
// lstHeroes, the list of heroes whose hit points are cut back when the boost ends at about 1.5 s.
// Half a second later the birds go home and the use ends. The cut follows the list and not the
// birds, so a hero who lost his pair to another is still handled.
class NetSunbirdFlameOfHopeTest : public NetScriptFixture {
 protected:
  NetPhoenixFlameOfHope* Flame(NetAttributesController& hero, int pairs = 2) {
    // Bird k and flame k form a pair and are handed out together, so both lists need the same
    // length. Two pairs for three heroes are enough to make the script reuse one.
    return Equip<NetPhoenixFlameOfHope>(hero, 0, {.name = "FlameOfHope"}, [pairs](NetPhoenixFlameOfHope& s, NetSkill& skill) {
      s.cooldown = {12};
      s.buffDuration = {1};
      s.explosion = Clips(*Effect("Burst", skill.transform()), {"burst"});
      for (int k = 0; k < pairs; ++k) {
        s.FXTargets.emplace_back(Effect("Bird" + std::to_string(k), skill.transform())->transform());
        Clips(*s.FXTargets.back()->gameObject(), {"fly"});
        s.FX2Targets.emplace_back(Effect("Flame" + std::to_string(k), skill.transform())->transform());
        // The second clip is the fade that plays at the end of the boost, so a flame without it
        // could not show that step.
        Clips(*s.FX2Targets.back()->gameObject(), {"burn", FlameOfHopeFade()});
      }
      skill.sounds = {Tone(610)};
    });
  }
  // Being static, the name can be used inside the setup lambda, which captures nothing but the
  // number of pairs.
  static const char* FlameOfHopeFade() { return "flame_of_hope_deactive1"; }
  NetAttributesController* Sunbird(bool isPlayer = true) {
    return MakeHero({.model = "Heroes/06Phoenix", .name = isPlayer ? "Sunbird" : "OtherSunbird", .isPlayer = isPlayer});
  }
  // An ally with its top pivot and health bar, at `hp` of a base maximum of 100 buffed by 50.
  NetAttributesController* Ally(const std::string& name, int hp) {
    NetAttributesController* ally = MakeEnemy(name, {1, 0, 1}, "BlueSide");
    ally->PivotTop = Engine::GameObject::Create("PivotTop", ally->transform())->transform();
    ally->NetHealthManager = ally->gameObject()->AddComponent<NetHealthManager>();
    // The cut goes down to hpMax alone, so an ally at 140 of 150 drops to 100 and one at 90 would
    // stay at 90.
    ally->hpMax = 100;
    ally->hpMaxBuff = 50;
    ally->hpCurrent = hp;
    return ally;
  }
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }
  // True when each bird and flame hangs directly under the script again. One effect left on a hero
  // is enough to make it false.
  static bool Home(const NetPhoenixFlameOfHope& s) {
    for (const auto* list : {&s.FXTargets, &s.FX2Targets}) {
      for (const auto& fx : *list) {
        if (fx->parent() != s.transform()) return false;
      }
    }
    return true;
  }
};

TEST_F(NetSunbirdFlameOfHopeTest, OneUseBurstsHangsBirdsCutsHitPointsAtTheEndOfTheBoostAndParksHalfASecondLater) {
  struct Row {
    bool isPlayer;
    State slotDuring;
  };
  for (const Row row : {Row{true, State::Using}, Row{false, State::Ready}}) {
    SCOPED_TRACE(row.isPlayer ? "owner" : "proxy");
    NetAttributesController* sunbird = Sunbird(row.isPlayer);
    NetAttributesController* ally = Ally(row.isPlayer ? "Ally" : "OtherAlly", 140);
    NetPhoenixFlameOfHope* flame = Flame(*sunbird);
    ASSERT_TRUE(flame->effect) << "the model's flame burst";
    sunbird->hpMax = 200;
    // The caster starts 30 above his base maximum and is never passed to SetTargetClient, so his
    // cut to 200 has to come from the script itself.
    sunbird->hpCurrent = 230;
    const int calls = CooldownCalls();
    Activate(*flame, 0);
    EXPECT_EQ(CooldownCalls(), calls + 1) << "the cooldown call at activation";
    EXPECT_EQ(sunbird->skillController->skillState[0], row.slotDuring);
    StepTo(0.2f);
    // Checking at 0.2 s and again at 0.27 s brackets the first pass, so neither an early nor a
    // late burst gets through.
    EXPECT_FALSE(flame->didPass1);
    StepTo(0.27f);
    EXPECT_TRUE(flame->didPass1);
    EXPECT_TRUE(Playing(*flame->skill, AimSourceOf(*flame->skill), 0));
    EXPECT_TRUE(RendererOf(flame->effect->gameObject())->enabled());
    flame->SetTargetClient(ally->transform());
    // The pair hangs on the ally's top pivot, not on his root, which is why Ally creates one.
    EXPECT_EQ(flame->FXTargets[0]->parent(), ally->PivotTop.get());
    EXPECT_EQ(flame->FX2Targets[0]->parent(), ally->PivotTop.get());
    EXPECT_TRUE(RendererOf(flame->FX2Targets[0]->gameObject())->enabled());
    StepTo(1.48f);
    EXPECT_FALSE(flame->didDebuff);
    // The boost ends between 1.48 s and 1.52 s. The hit points must hold at 140 until then and
    // drop in one step, not drain.
    EXPECT_EQ(ally->hpCurrent, 140);
    StepTo(1.52f);
    EXPECT_TRUE(flame->didDebuff);
    EXPECT_EQ(ally->hpCurrent, 100);
    EXPECT_EQ(sunbird->hpCurrent, 200) << "the caster is cut back too";
    EXPECT_TRUE(flame->FX2Targets[0]->GetComponent<Engine::Animation>()->IsPlaying(FlameOfHopeFade()));
    EXPECT_TRUE(flame->lstHeroes.empty());
    // Matters for the owner's row only, since the proxy's slot is Ready all along. The end of the
    // boost must not free the owner's slot.
    EXPECT_FALSE(sunbird->skillController->skillState[0] == State::Ready && row.isPlayer) << "no exit of its own";
    StepTo(1.98f);
    EXPECT_TRUE(flame->isUsed);
    // The boost ends at about 1.5 s and the birds need 0.5 s more, so the use is still running at
    // 1.98 s and over at 2.03 s.
    StepTo(2.03f);
    EXPECT_FALSE(flame->isUsed);
    EXPECT_TRUE(Home(*flame));
    EXPECT_FALSE(RendererOf(flame->FX2Targets[0]->gameObject())->enabled());
    EXPECT_FALSE(RendererOf(flame->effect->gameObject())->enabled());
    EXPECT_EQ(flame->transform()->position(), kParked);
    EXPECT_EQ(CooldownCalls(), calls + 1) << "none at the reset";
  }
}

TEST_F(NetSunbirdFlameOfHopeTest, PairsGoRoundInTurnAndAHeroWhosePairMovedOnIsStillCutBack) {
  NetPhoenixFlameOfHope* flame = Flame(*Sunbird());
  NetAttributesController* first = Ally("First", 150);
  NetAttributesController* second = Ally("Second", 120);
  NetAttributesController* third = Ally("Third", 101);
  Activate(*flame, 0);
  // With two pairs, First gets pair 0, Second gets pair 1, and Third takes pair 0 away from First.
  // The fourth call finds First already listed and moves nothing, or pair 1 would have left
  // Second.
  for (NetAttributesController* ally : {first, second, third, first}) flame->SetTargetClient(ally->transform());
  EXPECT_EQ(flame->lstHeroes.size(), 3u) << "a hero is listed once";
  EXPECT_EQ(flame->FXTargets[0]->parent(), third->PivotTop.get());
  EXPECT_EQ(flame->FXTargets[1]->parent(), second->PivotTop.get());
  EXPECT_EQ(first->PivotTop->childCount(), 0);
  StepTo(1.52f);
  // First no longer carries a pair but is still in lstHeroes, so he is cut from 150 to 100 like
  // the others.
  for (NetAttributesController* ally : {first, second, third}) EXPECT_EQ(ally->hpCurrent, 100) << ally->name();
  // The bar keeps the maximum of 100 + 50 while its current value is already the cut one.
  EXPECT_EQ(first->NetHealthManager->MaxHealth, 150) << "the bar shown against the buffed maximum";
  EXPECT_EQ(first->NetHealthManager->CurrentHealth, 100);
}

TEST_F(NetSunbirdFlameOfHopeTest, LeavingTheFlameSendsTheBirdsHomeAndCutsOnlyHitPointsAboveTheBaseMaximum) {
  struct Row {
    int hp;
    int after;
  };
  // 101 and 100 lie on either side of the limit, and 60 shows that the cut never raises hit
  // points.
  for (const Row row : {Row{149, 100}, Row{101, 100}, Row{100, 100}, Row{60, 60}}) {
    SCOPED_TRACE(row.hp);
    NetAttributesController* ally = Ally("Ally" + std::to_string(row.hp), row.hp);
    NetPhoenixFlameOfHope* flame = Flame(*Sunbird());
    Activate(*flame, 0);
    flame->SetTargetClient(ally->transform());
    // Leaving cuts at once, without waiting for the end of the boost, and takes the hero off the
    // list so that the end does not handle him again.
    flame->UnsetTargetClient(ally->transform());
    EXPECT_EQ(ally->hpCurrent, row.after);
    EXPECT_TRUE(Home(*flame));
    EXPECT_TRUE(flame->lstHeroes.empty());
    // Ends this row's use, so it does not run on beside the next one.
    flame->gameObject()->SendMessage("ResetScript");
  }
}

TEST_F(NetSunbirdFlameOfHopeTest, TheVolumesMessagesIdleHooksAndUnitsWithoutNetworkedAttributesChangeNothing) {
  NetAttributesController* ally = Ally("Ally", 140);
  NetPhoenixFlameOfHope* flame = Flame(*Sunbird());
  // Comes before Activate on purpose: an idle script must not list anyone, or the hero would be
  // carried into the next use.
  flame->SetTargetClient(ally->transform());
  EXPECT_TRUE(flame->lstHeroes.empty()) << "idle";
  Activate(*flame, 0);
  // SetTarget and UnsetTarget are the messages of the skill's volume. This script ignores both and
  // takes its heroes from the Client methods alone.
  flame->gameObject()->SendMessage("SetTarget", ally->transform());
  EXPECT_TRUE(flame->lstHeroes.empty());
  Engine::GameObject* post = Effect("TrainingPost");
  flame->SetTargetClient(post->transform());
  EXPECT_TRUE(flame->lstHeroes.empty());
  EXPECT_TRUE(log_.Contains("SetTargetClient skips TrainingPost"));
  flame->SetTargetClient(ally->transform());
  // The ally was listed by the call above, so this message would remove him and cut him to 100 if
  // it were handled.
  flame->gameObject()->SendMessage("UnsetTarget", ally->transform());
  EXPECT_EQ(flame->lstHeroes.size(), 1u);
  EXPECT_EQ(ally->hpCurrent, 140);
}

TEST_F(NetSunbirdFlameOfHopeTest, AnIdleResetParksAndFailsTheUseAndAnEarlyResetCutsNothingButKeepsItsCooldown) {
  NetAttributesController* sunbird = Sunbird();
  NetAttributesController* ally = Ally("Ally", 140);
  NetPhoenixFlameOfHope* flame = Flame(*sunbird);
  flame->skill->indexSkill = 0;
  // Set to true first, so the check below shows that the idle reset really clears it.
  flame->skillPosition->updatePosition = true;
  flame->gameObject()->SendMessage("ResetScript");
  EXPECT_EQ(flame->transform()->position(), kParked);
  EXPECT_FALSE(flame->skillPosition->updatePosition);
  EXPECT_TRUE(log_.Contains("FALHOU"));
  EXPECT_TRUE(Home(*flame));

  Activate(*flame, 0);
  flame->SetTargetClient(ally->transform());
  // 0.6 s is well inside the boost, so the birds must come home while the ally keeps his 140.
  StepTo(0.6f);
  flame->gameObject()->SendMessage("ResetScript");
  // The one call comes from the activation. Neither the idle reset nor the early one adds another.
  EXPECT_EQ(CooldownCalls(), 1);
  EXPECT_EQ(ally->hpCurrent, 140) << "only the end of the boost cuts";
  EXPECT_TRUE(Home(*flame));
  // Past both the cut at 1.5 s and the parking at 2.0 s, so a delayed step left over from the
  // ended use would have shown by now.
  StepTo(2.5f);
  EXPECT_EQ(ally->hpCurrent, 140);
}

TEST_F(NetSunbirdFlameOfHopeTest, ALateDeactiveBirdsLeavesANewUseRunning) {
  NetPhoenixFlameOfHope* flame = Flame(*Sunbird());
  Activate(*flame, 0);
  StepTo(1.52f);
  ASSERT_TRUE(flame->didDebuff);
  // The first use's DeactiveBirds is due at about 2.0 s. The new use starts at 1.52 s, so the call
  // arrives about 0.48 s into it, before the check at 0.6 s.
  flame->gameObject()->SendMessage("ResetScript");
  Activate(*flame, 0);
  StepTo(0.6f);
  EXPECT_TRUE(flame->isUsed) << "the first use's DeactiveBirds arrived during this one";
  // The second use must still end at its own time, so ignoring the stale call must not also drop
  // the valid one.
  StepTo(2.03f);
  EXPECT_FALSE(flame->isUsed);
}

}  // namespace
}  // namespace NetTest
