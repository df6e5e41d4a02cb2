// The networked area item: its use and cooldown request at activation, the marks it hands in turn
// to the units of the side it reaches, their return, and its end; the empty items and the markers
// exist for the templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/NetSkillEffect.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetItemAreaBuff.h"
#include "network/skills/NetSkillWrapper.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"

namespace NetTest {
namespace {

// There is no shared hero here: each test makes its own, because the side and isPlayer decide
// which units are reached and whether the slot is charged.
class NetItemScriptsTest : public NetScriptFixture {
 protected:
  // An area item in item slot `slot` of `hero`, reaching `reach`, with `marks` marks and an area
  // effect, lasting 4 s.
  NetItemAreaBuff* Item(NetAttributesController& hero, int slot, EffectTarget reach, int marks) {
    NetSkill* item = MakeSkill({.name = "AreaItem" + std::to_string(slot), .isItem = true});
    EffectOf(*item)->targetType = reach;
    auto* script = item->gameObject()->AddComponent<NetItemAreaBuff>();
    script->timeToFinish = 4;
    script->FX1 = Effect("OnUser", item->transform())->transform();
    script->areaFX = Effect("Area", item->transform())->transform();
    for (int i = 0; i < marks; ++i) script->FXTargets.emplace_back(Effect("Mark" + std::to_string(i), item->transform())->transform());
    item->transform()->Find("Aim")->SetLocalScale({6, 1, 6});
    hero.skillController->SetItemSlot(slot, item->gameObject());
    hero.skillController->itemQuantity[slot] = 3;
    // The message is sent by name, and DontRequireReceiver makes it no error if nothing on the
    // object answers to it.
    item->gameObject()->SendMessage("StartMe", Engine::SendMessageOptions::DontRequireReceiver);
    Frames(1);
    return script;
  }
};

TEST_F(NetItemScriptsTest, AnActivationUsesTheSlotAsksForTheItemCooldownAndLetsTheHeroGoAtOnce) {
  NetAttributesController* hero = MakeHero({.name = "Player"});
  NetItemAreaBuff* item = Item(*hero, 1, EffectTarget::AllyTeam, 2);
  // The hero is put into the Skill state by hand. It must be out of it two frames after the
  // activation although the item goes on for about four seconds.
  GraphOf(*hero).SetState("Skill");
  Activate(*item, 1);
  EXPECT_TRUE(item->isUsed);
  EXPECT_EQ(hero->skillController->itemQuantity[1], 2);
  EXPECT_TRUE(log_.Contains("NetAttributesController: SetCooldownItem;"));
  Frames(2);
  EXPECT_FALSE(GraphOf(*hero).IsInState("Skill"));
  StepTo(0.5f);
  EXPECT_EQ(item->areaFX->localScale(), (Engine::Vector3{6, 1, 6})) << "the area grows to the aiming object's size";
  // This calls the script directly while it is in use. The stock went from 3 to 2 at the first
  // activation and must not go to 1.
  item->ActivateSkill(1);
  EXPECT_EQ(hero->skillController->itemQuantity[1], 2) << "a second activation changes nothing";
  // The end at 4.25 s is the timeToFinish of 4 plus 0.25 s, and the checks stand 0.05 s on either
  // side.
  StepTo(4.2f);
  EXPECT_TRUE(item->isUsed);
  StepTo(4.3f);
  EXPECT_FALSE(item->isUsed) << "the end comes at 4.25 s";
  EXPECT_EQ(item->areaFX->localScale(), Engine::Vector3{});
  EXPECT_EQ(item->FX1->parent(), item->transform());
}

TEST_F(NetItemScriptsTest, AnotherHerosItemStartsForAnyIndexAndLeavesItsSlotAlone) {
  NetAttributesController* other = MakeHero({.name = "Other", .isPlayer = false});
  NetItemAreaBuff* item = Item(*other, 0, EffectTarget::AllyTeam, 1);
  item->skill->indexSkill = 0;
  // The index passed, 2, differs from the item's own, 0, and the item starts all the same. Since
  // this hero is not the player's, the stock stays at 3 and no cooldown is asked for: that
  // bookkeeping belongs to the player's hero.
  item->ActivateSkill(2);
  EXPECT_TRUE(item->isUsed) << "an item has no index test";
  EXPECT_EQ(other->skillController->itemQuantity[0], 3);
  EXPECT_FALSE(log_.Contains("SetCooldownItem;"));
}

TEST_F(NetItemScriptsTest, TheMarksGoInTurnToTheReachedSideAndComeBackWhenTheUnitsLeave) {
  NetAttributesController* hero = MakeHero({.name = "Player"});
  NetItemAreaBuff* item = Item(*hero, 0, EffectTarget::EnemyTeam, 2);
  std::vector<NetAttributesController*> enemies;
  // The units are handed over by the SetTarget calls below, in an order the test fixes, because
  // the turn of the marks depends on it.
  for (int i = 0; i < 3; ++i) enemies.push_back(MakeEnemy("Enemy" + std::to_string(i), {20.0f + i, 0, 20}));
  NetAttributesController* ally = MakeEnemy("Ally", {24, 0, 20}, "BlueSide");
  Activate(*item, 0);
  // The ally comes first to show that a refused unit does not use up a turn. If it did, the third
  // enemy would get mark 1 instead of mark 0.
  item->SetTarget(ally->transform());
  for (auto* enemy : enemies) item->SetTarget(enemy->transform());
  // With two marks, enemy 0 takes mark 0, enemy 1 takes mark 1 and enemy 2 takes mark 0 away from
  // enemy 0. Enemy 0 has no mark left but still counts among the three in lstTargets.
  EXPECT_EQ(item->FXTargets[0]->parent(), enemies[2]->transform()) << "the third enemy takes the first mark again";
  EXPECT_EQ(item->FXTargets[1]->parent(), enemies[1]->transform());
  EXPECT_EQ(item->lstTargets.size(), 3u) << "the ally is not marked";
  // Only the mark sitting on the leaving unit goes back: it returns to the item's transform and is
  // moved to disposePosition.
  item->UnsetTarget(enemies[1]->transform());
  EXPECT_EQ(item->FXTargets[1]->parent(), item->transform());
  EXPECT_EQ(item->FXTargets[1]->position(), item->disposePosition);
  EXPECT_EQ(item->FXTargets[0]->parent(), enemies[2]->transform()) << "a mark on a unit still inside stays";
}

TEST_F(NetItemScriptsTest, ARedHerosItemTakesTheBlueSideAsItsEnemies) {
  NetAttributesController* red = MakeHero({.name = "Red", .isPlayer = false, .layer = "RedSide"});
  NetItemAreaBuff* item = Item(*red, 0, EffectTarget::EnemyTeam, 1);
  // The enemy side is worked out from the hero's layer, so a red hero gets BlueSide, the layer of
  // the refused ally in the test above. It is already set when Item returns, before any
  // activation.
  EXPECT_EQ(item->enemyLayer, Engine::LayerMask::NameToLayer("BlueSide"));
  NetAttributesController* blue = MakeEnemy("Blue", {20, 0, 20}, "BlueSide");
  Activate(*item, 0);
  item->SetTarget(blue->transform());
  EXPECT_EQ(item->FXTargets[0]->parent(), blue->transform());
}

TEST_F(NetItemScriptsTest, TheEmptyItemsTheMarkersAndTheWrapperAreComponentsATemplateCanName) {
  // The components are looked up by string, so a renamed or unregistered class would not show at
  // compile time. EXPECT instead of ASSERT lets the loop go on and report every name that fails.
  for (const char* name : {"NetItemAreaBuffAndHealthOverTime", "NetItemConcussionBomb", "NetItemEarthquake",
                           "NetItemHealthAndBuff", "NetItemHealthOverTime", "NetItemHeroBuff", "NetItemHeroBuffPassive",
                           "NetItemTeleport", "NetClaimLifeWrapper", "NetDevourMindWrapper", "NetEagleFlightWrapper",
                           "NetFlameOfHopeWrapper", "NetGhostWrapper", "NetHiveMindWrapper", "NetHornetNestWrapper",
                           "NetLayOnHandsWrapper", "NetPillbugWrapper", "NetPoisonBoltWrapper", "NetSummoningWrapper",
                           "NetAnimationSkillEvent", "NetSkillWrapper", "NetItemAreaBuff"}) {
    EXPECT_TRUE(Engine::ComponentRegistry::instance().Find(name)) << name;
  }
  NetSkill* skill = MakeSkill({.name = "Wrapped"});
  auto* holder = Engine::GameObject::Create("Holder");
  // The skill is placed under the holder before the wrapper is added, because the wrapper finds
  // its skill below itself and takes the skill's position object from it.
  skill->transform()->SetParent(holder->transform());
  auto* wrapper = holder->AddComponent<NetSkillWrapper>();
  Frames(1);
  EXPECT_EQ(wrapper->skill.get(), skill);
  EXPECT_EQ(wrapper->skillPosition.get(), skill->skillPosition.get());
}

}  // namespace
}  // namespace NetTest
