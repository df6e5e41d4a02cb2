// The networked skill framework: a use and its end, the slots and their learning rule, aiming and
// range, the trigger volume and effects, the aiming feedback.
#include <gtest/gtest.h>

#include <functional>

#include "NetFixtures.h"
#include "ScopedNetworkRole.h"
#include "network/NetAttributesController.h"
#include "network/NetSceneInitializer.h"
#include "network/NetSkill.h"
#include "network/NetSkillController.h"
#include "network/NetSkillEffect.h"
#include "network/NetSkillFeedback.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/ui/SpriteText.h"

namespace NetTest {
namespace {

using Position = NetSkill::typePosition;
using State = NetSkillController::state;
using Type = Engine::InputEvent::Type;

// Drives networked skills from their use to their end and reads back flags, slot states, the
// hero's graph, trigger lists and the log. The fixture holds a match with a ground, one hero
// flagged as the player and one that is not, because both take different paths through the same
// calls. A use starts anticipation on the skill; its position component then takes an aim and
// finishes it, or the use fails and gives the slot back. Tests act as a client until a
// ScopedNetworkRole makes them the server, and that role lasts to the end of its scope.
class NetSkillTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    MakeMatch();
    MakeGround();
    player = MakeUnit({.name = "Player", .isPlayer = true});
    other = MakeUnit({.name = "Other"});
  }
  // Writes the learned level straight into the slot, so neither skill points nor the hero's level
  // play a part. The slot number becomes part of the object's name, and the failure test reads
  // that name back from the log. A test that needs another learned level must set it after this
  // call, which leaves the slot at 1.
  NetSkill* SlottedSkill(NetAttributesController& hero, Position type, int slot = 0) {
    NetSkill* skill = MakeSkill({.name = "Skill" + std::to_string(slot), .type = type});
    hero.skillController->skillLevels[slot] = 1;
    Slot(hero, *skill, slot);
    return skill;
  }
  // The collider is there because tests hand it to a trigger volume or aim at the point where it
  // stands. Its radius of 0.05 keeps it close to that point, so neighbouring enemies a few units
  // apart can't be hit by the same aim.
  NetAttributesController* Enemy(const std::string& name, Engine::Vector3 at) {
    NetAttributesController* enemy = MakeUnit({.name = name, .layer = "RedSide", .at = at});
    enemy->gameObject()->AddComponent<Engine::SphereCollider>()->radius = 0.05f;
    return enemy;
  }
  // Both colours are the same, which gives one flat colour. The obstacle test compares the
  // returned texture handles and not their pixels, so it must hold on to each one.
  static Engine::TexturePtr Texture(Engine::Color colour) {
    return Engine::MaterialLibrary::Generate(Engine::GeneratedTexture::Solid, colour, colour);
  }

  NetAttributesController* player = nullptr;
  // Not flagged as the player: its skill uses leave the slot state alone and its failures do
  // nothing, which several tests set against the player's behaviour.
  NetAttributesController* other = nullptr;
};

TEST_F(NetSkillTest, ASecondUseWhileOneIsStartedChangesNothing) {
  NetSkill* skill = SlottedSkill(*player, Position::Local);
  skill->UseSkill(0);
  EXPECT_TRUE(skill->didStartAnticipation);
  EXPECT_EQ(player->skillController->skillState[0], State::Anticipation);
  // Put back by hand so that a second write would show. Left in Anticipation, slot 0 would look
  // the same whether the next call wrote it or not. The next call also names slot 2, so a changed
  // indexSkill would give it away.
  player->skillController->skillState[0] = State::Ready;
  skill->UseSkill(2);
  EXPECT_EQ(skill->indexSkill, 0);
  EXPECT_EQ(player->skillController->skillState[0], State::Ready);
  EXPECT_EQ(player->skillController->skillState[2], State::Ready);
}

TEST_F(NetSkillTest, AnotherHerosUseWritesNoSlotAndItsFailureDoesNothing) {
  NetSkill* skill = SlottedSkill(*other, Position::Local, 1);
  skill->UseSkill(1);
  // The skill itself has started by now; just the slot state stays as it was. The same call on the
  // player's skill turns the slot to Anticipation.
  EXPECT_EQ(other->skillController->skillState[1], State::Ready);
  Engine::LogCapture log;
  skill->FailSKill();
  EXPECT_FALSE(log.Contains("FALHOU"));
  EXPECT_TRUE(skill->didStartAnticipation);
}

TEST_F(NetSkillTest, ThePlayersFailedUseLogsAndGivesTheSlotBack) {
  NetSkill* skill = SlottedSkill(*player, Position::Local);
  skill->UseSkill(0);
  Engine::LogCapture log;
  skill->FailSKill();
  // The object name comes from SlottedSkill with slot 0, and the two spaces before the last word
  // belong to the logged text. Once didStartAnticipation is false again, a later use is no longer
  // turned away as a second one.
  EXPECT_TRUE(log.Contains("SKILL Skill0  FALHOU"));
  EXPECT_EQ(player->skillController->skillState[0], State::Ready);
  EXPECT_FALSE(skill->didStartAnticipation);
}

TEST_F(NetSkillTest, AHeroBoundSkillOfAnotherHeroIsAimedAtOnce) {
  const std::pair<Position, bool> cases[] = {
      {Position::HeroLocal, true}, {Position::HeroStay, true}, {Position::Local, false}, {Position::Opponent, false}};
  int slot = 0;
  for (const auto& [type, aimed] : cases) {
    // No frame runs between the use and the check, so an aim counted here as finished was finished
    // inside UseSkill itself.
    NetSkill* skill = SlottedSkill(*other, type, slot % 4);
    skill->UseSkill(slot++ % 4);
    EXPECT_EQ(skill->didFinishAnticipation, aimed) << static_cast<int>(type);
  }
}

TEST_F(NetSkillTest, TheDefaultReachIsFourForTheAimedTypesElseTheFarEdgeOfTheAimingBox) {
  // The box starts from a depth of 4 and lies 1 ahead, so its far edge is at 1 + 4 / 2 = 3. That
  // is the reach of HeroStay and Rotation here, while Opponent and Local get 4.
  const std::pair<Position, float> cases[] = {
      {Position::Opponent, 4}, {Position::Local, 4}, {Position::HeroStay, 3}, {Position::Rotation, 3}};
  for (const auto& [type, range] : cases) {
    NetSkill* skill = MakeSkill({.type = type, .aimDepth = 4, .aimAhead = 1});
    EXPECT_FLOAT_EQ(skill->skillRange, range) << static_cast<int>(type);
  }
}

// A local area follows the touch over the ground; a rotation area stays where the hero holds it.
TEST_F(NetSkillTest, ARotationAreaNeverFollowsTheTouch) {
  const std::pair<Position, bool> cases[] = {{Position::Local, true}, {Position::Rotation, false}};
  int slot = 0;
  for (const auto& [type, follows] : cases) {
    auto* area = Engine::GameObject::Create("Area");
    Engine::GameObject::Create("Visible", area->transform());
    NetSkill* skill = MakeSkill({.name = "Aimed" + std::to_string(slot), .type = type});
    skill->feedbackArea = area->transform();
    player->skillController->skillLevels[slot] = 1;
    Slot(*player, *skill, slot);
    skill->UseSkill(slot++);
    // Read again after the use instead of going on with the area made above, so the check follows
    // whatever transform the skill shows by then.
    Engine::Transform* shown = skill->feedbackArea.get();
    const Engine::Vector3 before = shown->position();
    const Engine::Vector3 aimed{3, 0, 3};
    QueueFrame({Mouse(Type::MouseDown, ScreenOf(aimed))});
    QueueFrame({});
    Frames(3);
    // Both halves are needed: the area must stand at the aimed point and must have left its
    // earlier place. An area that happened to start near the point would otherwise count as
    // following.
    const bool moved = Engine::Vector3::Distance(shown->position(), aimed) < 0.05f && shown->position() != before;
    EXPECT_EQ(moved, follows) << static_cast<int>(type);
    // Releases the button so that the next case starts with no press held over from this one.
    QueueFrame({Mouse(Type::MouseUp, ScreenOf(aimed))});
    Frames(2);
  }
}

TEST_F(NetSkillTest, AnItemUpgradesOnTheServerOnlyAndNeverPastItsLastLevel) {
  NetSkill* item = MakeSkill({.name = "Boots", .isItem = true});
  item->itemMaxLevel = 3;
  player->skillController->SetItemSlot(0, item->gameObject());
  item->indexSkill = 0;
  // Counts from zero: with an itemMaxLevel of 3 the last level is 2. The slot's itemLevels counts
  // from one, so after the upgrade from 1 to 2 it reads 3, and the second upgrade on the server
  // leaves the index at 2.
  item->indexLevel = 1;
  item->UpgradeItem();
  EXPECT_EQ(item->indexLevel, 1) << "a client upgrades nothing";
  ScopedNetworkRole server(NetworkRole::Server);
  item->UpgradeItem();
  EXPECT_EQ(item->indexLevel, 2);
  EXPECT_EQ(player->skillController->itemLevels[0], 3);
  item->UpgradeItem();
  EXPECT_EQ(item->indexLevel, 2) << "the last level";
}

TEST_F(NetSkillTest, TheLearningRuleGatesEverySlotByTheHerosLevel) {
  struct Case {
    int slot, learned, heroLevel;
    bool learns;
  };
  // Slot 3 fits a needed hero level of 5 * (learned + 1): the first level at 5, the sixth at 30,
  // and no seventh even at 40. The other slots fit 2 * learned + 1: the first level at 1, the
  // eighth at 15, the third refused at 4 because it needs 5, and no ninth. A change to the rule
  // must keep both steps and both upper limits.
  const Case cases[] = {{3, 0, 4, false}, {3, 0, 5, true},   {3, 5, 29, false}, {3, 5, 30, true}, {3, 6, 40, false},
                        {0, 0, 1, true},  {1, 7, 15, true},  {2, 8, 40, false}, {0, 2, 4, false}};
  for (const Case& c : cases) {
    NetSkill* skill = SlottedSkill(*player, Position::Local, c.slot);
    NetSkillController& slots = *player->skillController;
    // Has to follow SlottedSkill, which has just set this slot to 1.
    slots.skillLevels[c.slot] = c.learned;
    player->levelCurrent = c.heroLevel;
    // Enough points in each case, so a refusal comes from the level rule and not from an empty
    // purse.
    player->skillPoints = 3;
    slots.LevelUpSkill(c.slot);
    EXPECT_EQ(slots.skillLevels[c.slot], c.learns ? c.learned + 1 : c.learned)
        << "slot " << c.slot << " at " << c.learned << ", hero level " << c.heroLevel;
    if (c.learns) {
      // The skill's own level counts from zero while the slot counts learned levels: going from 5
      // to 6 learned leaves indexLevel at 5.
      EXPECT_EQ(skill->indexLevel, c.learned);
    }
    // Several cases use the same slot of the same hero, so the skill goes at once and the next
    // case doesn't meet it.
    Engine::Object::DestroyImmediate(skill->gameObject());
  }
}

TEST_F(NetSkillTest, SpendingTheLastPointShowsNoMessage) {
  SlottedSkill(*player, Position::Local);
  auto* label = NetSceneInitializer::instance->feedbackMessagesLabel.get();
  player->skillPoints = 1;
  // SlottedSkill left the slot at 1; from 0 the first level can be learned at the hero's starting
  // level.
  player->skillController->skillLevels[0] = 0;
  label->SetText("");
  player->skillController->LevelUpSkill(0);
  EXPECT_EQ(player->skillPoints, 0);
  EXPECT_EQ(label->Text(), "");
  player->skillPoints = 2;
  // The slot now holds one learned level, and the next one needs hero level 2 * 1 + 1 = 3. Of the
  // two points one is left over, and that is the 1 looked for in the message.
  player->levelCurrent = 3;
  player->skillController->LevelUpSkill(0);
  EXPECT_NE(label->Text().find("1"), std::string::npos) << label->Text();
}

// The use empties its quantity at once; the slot empties when the item's cooldown has run out.
TEST_F(NetSkillTest, AConsumableUsedUpEmptiesItsSlotWhenItsCooldownEnds) {
  NetSkill* potion = MakeSkill({.name = "Potion", .isItem = true});
  potion->itemMaxLevel = 1;
  NetSkillController& slots = *player->skillController;
  slots.SetItemSlot(2, potion->gameObject());
  ASSERT_EQ(slots.itemQuantity[2], 1);
  slots.ConfirmItemActivation(2);
  EXPECT_EQ(slots.itemQuantity[2], 0);
  EXPECT_EQ(slots.items[2].get(), potion->gameObject());
  // The cooldown is set up by hand: 0.2 long with nothing run yet. The first three physics steps
  // fall short of it, so the item must still be in its slot's cooldown; the fifteen after them
  // carry it past the end, and the slot is emptied.
  slots.itemState[2] = State::InCooldown;
  player->cooldownToUseItem[2] = 0.2f;
  player->cooldownItems[2] = 0;
  PhysicsSteps(3);
  EXPECT_EQ(slots.itemState[2], State::InCooldown);
  PhysicsSteps(15);
  EXPECT_EQ(slots.itemState[2], State::Empty);
  EXPECT_FALSE(slots.items[2]);
}

TEST_F(NetSkillTest, AnOpponentExactlyAtTheRangeIsInRange) {
  // 4.0 is exactly the default reach of an Opponent skill, so the border itself counts as in
  // range. At 4.5 the opponent is still taken and the aim still finishes; what changes is
  // isOutOfRange.
  const std::pair<float, bool> cases[] = {{4.0f, true}, {4.5f, false}};
  int slot = 0;
  for (const auto& [away, inRange] : cases) {
    // Each case gets a lane of its own, 10 apart along z, with the player moved to match. The
    // enemy of the first case is thus too far away to be picked in the second.
    NetAttributesController* enemy = Enemy("Enemy" + std::to_string(slot), {away, 0, 10.0f * slot});
    player->transform()->SetPosition({0, 0, 10.0f * slot});
    NetSkill* skill = SlottedSkill(*player, Position::Opponent, slot);
    Frames(1);
    skill->UseSkill(slot++);
    NetSkillPosition& aim = *skill->skillPosition;
    aim.SetSkillOpponentTarget(enemy->transform()->position());
    EXPECT_EQ(skill->opponent.get(), enemy->gameObject());
    EXPECT_TRUE(skill->didFinishAnticipation);
    EXPECT_EQ(aim.isOutOfRange, !inRange) << away;
  }
}

TEST_F(NetSkillTest, ADeadInvisibleOrInvincibleUnitIsNeverTheAimedOpponent) {
  // Each entry changes one thing about an otherwise valid target, so a failing case points to the
  // one check that let the unit through.
  const std::function<void(NetAttributesController&)> make[] = {
      [](NetAttributesController& u) { u.gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Morto")); },
      [](NetAttributesController& u) { u.isInvisible = true; },
      [](NetAttributesController& u) { u.isInvincible = true; }};
  int slot = 0;
  for (const auto& kind : make) {
    NetAttributesController* enemy = Enemy("Enemy" + std::to_string(slot), {2, 0, 3.0f * slot});
    kind(*enemy);
    NetSkill* skill = SlottedSkill(*player, Position::Opponent, slot);
    Frames(1);
    skill->UseSkill(slot++);
    // Opened after the use has begun, so the failure it catches comes from the aim. The use ends
    // there because no opponent was found at the point.
    Engine::LogCapture log;
    skill->skillPosition->SetSkillOpponentTarget(enemy->transform()->position());
    EXPECT_FALSE(skill->opponent);
    EXPECT_TRUE(log.Contains("FALHOU")) << "the use fails";
  }
}

// Leaving counts for a standing area only.
TEST_F(NetSkillTest, AOneShotSkillKeepsAUnitThatLeftItsVolume) {
  const std::pair<NetSkill::typeSkill, bool> cases[] = {{NetSkill::typeSkill::Start, true},
                                                        {NetSkill::typeSkill::Stay, false}};
  for (const auto& [kind, kept] : cases) {
    NetSkill* skill = MakeSkill({.skillType = kind});
    Frames(1);
    NetAttributesController* enemy = Enemy("Inside", {});
    // The handlers are called directly with this collider, so the result doesn't hang on a physics
    // step noticing the overlap.
    auto* body = enemy->GetComponent<Engine::SphereCollider>();
    NetSkillTargets& volume = *skill->skillTargets;
    volume.SetCanUseSkill(true);  // the skill now holds the volume's lists
    volume.OnTriggerEnter(body);
    volume.OnTriggerStay(body);
    // Enter and stay both report the same unit, yet it is listed once. The test stops here if the
    // list is wrong, since leaving an empty volume would prove nothing.
    ASSERT_EQ(volume.redTeam->size(), 1u);
    volume.OnTriggerExit(body);
    EXPECT_EQ(volume.redTeam->size(), kept ? 1u : 0u) << static_cast<int>(kind);
  }
}

TEST_F(NetSkillTest, TheSelectionRingsGoRoundRobin) {
  NetSkill* skill = MakeSkill({.type = Position::Local});
  NetSkillEffect* effect = EffectOf(*skill);
  effect->targetType = EffectTarget::AllyTeam;
  // Two rings for three allies: A takes the first, B the second, and C takes the first away from
  // A. The rings exist before StartFeedback, so they are there to be collected when it runs.
  Engine::GameObject* ring0 = Engine::GameObject::Create("SelectionBlue", skill->transform());
  Engine::GameObject* ring1 = Engine::GameObject::Create("SelectionBlue", skill->transform());
  auto* area = Engine::GameObject::Create("Area", skill->transform());
  area->AddComponent<Engine::SphereCollider>()->isTrigger = true;
  auto* feedback = area->AddComponent<NetSkillFeedback>();
  skill->hero = player->gameObject();
  feedback->StartFeedback();
  feedback->ActivateFeedback();
  std::vector<NetAttributesController*> allies;
  for (const char* name : {"A", "B", "C"}) {
    allies.push_back(MakeUnit({.name = name}));
    allies.back()->gameObject()->AddComponent<Engine::SphereCollider>();
    feedback->OnTriggerEnter(allies.back()->GetComponent<Engine::SphereCollider>());
  }
  EXPECT_EQ(ring0->transform()->parent(), allies[2]->transform()) << "the first ring went on to the third unit";
  EXPECT_EQ(ring1->transform()->parent(), allies[1]->transform());
  feedback->DeactivateFeedback();
  // The rings were made under the skill but come back under the feedback's own object, at its
  // disabled position. Without this they would stay attached to the allies.
  EXPECT_EQ(ring0->transform()->parent(), area->transform());
  EXPECT_EQ(ring0->transform()->position(), feedback->disabled);
}

TEST_F(NetSkillTest, TheAimLineNeverOutgrowsTheRange) {
  NetSkill* skill = MakeSkill({.type = Position::WaveLocal});
  Frames(1);
  skill->transform()->SetPosition({});  // back from where its aiming object parked it
  auto* line = Engine::GameObject::Create("Line", skill->transform());
  // Inactive while the component is added, so lineFeedback is already set when the object wakes
  // up. The same order is kept for localFeedback in the obstacle test.
  line->SetActive(false);
  auto* feedback = line->AddComponent<NetSkillFeedback>();
  feedback->lineFeedback = true;
  line->SetActive(true);
  skill->hero = player->gameObject();
  feedback->StartFeedback();
  // Set after StartFeedback, so that 3 is the range in force when the feedback is activated.
  feedback->skillRange = 3;
  feedback->ActivateFeedback();
  // The line's length is the smaller of the distance and the range: a pointer 12 away gives 3, one
  // 2 away gives 2. The second check allows 0.05 because that length comes from a point sent
  // through the screen and back, while the first is the range itself.
  QueueFrame({Mouse(Type::MouseMove, ScreenOf({0, 0, 12}))});
  PhysicsSteps(3);
  EXPECT_FLOAT_EQ(line->transform()->localScale().z, 3);
  QueueFrame({Mouse(Type::MouseMove, ScreenOf({0, 0, 2}))});
  PhysicsSteps(3);
  EXPECT_NEAR(line->transform()->localScale().z, 2, 0.05f);
}

TEST_F(NetSkillTest, AnAreaOverAnObstacleShowsItsOwnTexture) {
  NetSkill* skill = MakeSkill({.type = Position::Local});
  auto* area = Engine::GameObject::Create("Area", skill->transform());
  area->SetActive(false);
  auto* visible = Engine::GameObject::Create("Visible", area->transform())->AddComponent<Engine::MeshRenderer>();
  const Engine::TexturePtr own = Texture(Engine::Color::white());
  visible->material()->SetMainTexture(own);
  auto* feedback = area->AddComponent<NetSkillFeedback>();
  feedback->localFeedback = true;
  area->SetActive(true);
  feedback->validTargetFeedback = Texture(Engine::Color::green());
  skill->hero = player->gameObject();
  feedback->StartFeedback();
  feedback->ActivateFeedback();
  EXPECT_EQ(visible->material()->mainTexture(), feedback->validTargetFeedback);
  auto* rock = Engine::GameObject::Create("Rock");
  rock->SetLayer(Engine::LayerMask::NameToLayer("Obstaculo"));
  rock->AddComponent<Engine::SphereCollider>()->radius = 0.2f;
  // The rock reaches from 4.2 to 4.6 along x, so the aimed point at 4 is clear of it. The texture
  // can change just because the area extends beyond its centre.
  rock->transform()->SetPosition({4.4f, 0, 4});
  QueueFrame({Mouse(Type::MouseMove, ScreenOf({4, 0, 4}))});
  PhysicsSteps(3);
  EXPECT_EQ(visible->material()->mainTexture(), own);
  // Well away from the rock, which shows that the valid-target texture returns once the overlap
  // ends.
  QueueFrame({Mouse(Type::MouseMove, ScreenOf({-4, 0, 4}))});
  PhysicsSteps(3);
  EXPECT_EQ(visible->material()->mainTexture(), feedback->validTargetFeedback);
}

// Every value reaches the parameter of its meaning: duration into duration, count into count.
TEST_F(NetSkillTest, AnEffectHandsItsValuesToTheBuffAndOverTimeParametersOfTheirMeaning) {
  NetSkill* skill = SlottedSkill(*player, Position::HeroLocal);
  Frames(1);
  NetSkillEffect& effect = *EffectOf(*skill);
  effect.targetType = EffectTarget::AllyTeam;
  effect.buffType = NetAttributesController::BuffType::ArmorBuff;
  effect.effectManagement = NetAttributesController::EffectManagement::Duration;
  // The values differ from one another, so two swapped parameters can't pass unnoticed.
  effect.effectBuffValue = {2};
  effect.effectDuration = {7};
  effect.applicationTimes = {3};
  effect.applicationIntervals = {0.5f};
  // Nothing is applied before the first interval, which is why the new buff's counter is expected
  // to be 0.
  effect.applyBeforeFirstInterval = false;
  NetAttributesController* ally = MakeUnit({.name = "Ally"});
  skill->ApplyEffectBuffAgent(ally->gameObject());
  EXPECT_TRUE(ally->listBuffAttributes.empty()) << "a client applies no buff";
  {
    // The role ends with this block, so the health effect further down runs as a client again.
    // Buffs need the server; effects over time do not.
    ScopedNetworkRole server(NetworkRole::Server);
    skill->ApplyEffectBuffAgent(ally->gameObject());
  }
  ASSERT_EQ(ally->listBuffAttributes.size(), 1u);
  const auto& buff = ally->listBuffAttributes.front();
  EXPECT_EQ(buff.buffValue, 2);
  EXPECT_EQ(buff.buffDuration, 7);
  EXPECT_EQ(buff.applicationTimes, 3);
  EXPECT_EQ(buff.applicationInterval, 0.5f);
  EXPECT_EQ(buff.applicationTimesCounter, 0);
  EXPECT_EQ(buff.buffManagement, NetAttributesController::EffectManagement::Duration);

  effect.isHealthOverTime = true;
  effect.effectHealthValue = {-4};
  effect.effectHealthValueIncreasePerApplication = {-1};
  skill->ApplyHealthOverTimeAgent(ally->gameObject());
  ASSERT_EQ(ally->listHealthOverTime.size(), 1u) << "effects over time go on wherever the code runs";
  const auto& overTime = ally->listHealthOverTime.front();
  EXPECT_EQ(overTime.effectValue, -4);
  EXPECT_EQ(overTime.effectIncrease, -1);
  EXPECT_EQ(overTime.effectDuration, 7);
  EXPECT_EQ(overTime.applicationTimes, 3);
  EXPECT_EQ(overTime.applicationInterval, 0.5f);
}

TEST_F(NetSkillTest, TheServerStartsAUseOnlyOutsideTheBusyStates) {
  ScopedNetworkRole server(NetworkRole::Server);
  const std::pair<const char*, bool> cases[] = {
      {"ZeroHP", false}, {"Dead", false}, {"Stun", false}, {"Skill", false}, {"Idle", true}};
  int slot = 0;
  for (const auto& [state, starts] : cases) {
    // A new caster for each state, because a skill already started would turn down another use
    // whatever the state. The fifth case wraps round to slot 0, which is free on its own hero.
    NetAttributesController* hero = MakeUnit({.name = std::string("Caster") + state});
    NetSkill* skill = SlottedSkill(*hero, Position::Local, slot % 4);
    GraphOf(*hero).SetState(state);
    // Goes through the controller, where role and graph state are checked. Calling UseSkill on the
    // skill itself skips both, which is how other tests start a use as a client.
    hero->skillController->UseSkill(slot % 4);
    EXPECT_EQ(skill->didStartAnticipation, starts) << state;
    ++slot;
  }
  NetSkill* skill = SlottedSkill(*player, Position::Local, 3);
  ScopedNetworkRole client(NetworkRole::Client);
  player->skillController->UseSkill(3);
  EXPECT_FALSE(skill->didStartAnticipation) << "a client starts no use";
}

TEST_F(NetSkillTest, AnItemUseStartsOnTheServerOnly) {
  NetSkill* item = MakeSkill({.name = "Bomb", .isItem = true});
  item->sName = "Bomb";
  item->itemMaxLevel = 1;
  other->skillController->SetItemSlot(1, item->gameObject());
  other->skillController->UseItem(1);
  EXPECT_FALSE(item->didStartAnticipation) << "a client starts no use";
  ScopedNetworkRole server(NetworkRole::Server);
  Engine::LogCapture log;
  other->skillController->UseItem(1);
  EXPECT_TRUE(item->didStartAnticipation);
  // This differs from a skill of another hero, whose slot stays Ready when the use starts.
  EXPECT_EQ(other->skillController->itemState[1], State::Anticipation) << "another hero's item waits in anticipation";
  EXPECT_TRUE(log.Contains("Using Item: 1"));
  EXPECT_TRUE(log.Contains("Use Item Bomb 2"));
}

TEST_F(NetSkillTest, ASlotIndexFromTheOtherSideOutsideTheSlotsIsRefused) {
  NetSkill* skill = SlottedSkill(*player, Position::Local);
  Engine::LogCapture log;
  player->skillController->SetSkillSlot(4, skill->gameObject());
  player->skillController->SetItemSlot(5, skill->gameObject());
  // Each of the three calls must be refused and logged on its own. Skill slots run from 0 to 3, so
  // 4 is the first index outside them; slot 0 must still hold its skill afterwards.
  skill->UseSkill(9);
  EXPECT_EQ(log.Count("refused"), 3);
  EXPECT_EQ(player->skillController->skill[0].get(), skill->gameObject());
}

TEST_F(NetSkillTest, TheActivationAnswerOnlyLogsAndTheFinishedFlagIsAnswered) {
  NetSkill* skill = SlottedSkill(*player, Position::Local);
  Engine::LogCapture log;
  // The method is reached by its name as text, so renaming it means changing this string too. The
  // answer comes before any use here and must do no more than log.
  skill->gameObject()->SendMessage("ActivateSkill", 0);
  EXPECT_TRUE(log.Contains("NetSkill: ActivateSkill;"));
  skill->UseSkill(0);
  EXPECT_FALSE(skill->GetDidFinishAnticipation()) << "started, not aimed";
  skill->SetDidFinishAnticipation(true);
  EXPECT_TRUE(skill->GetDidFinishAnticipation());
}

// The point the other side aimed at is both what the range is tested against and the aim taken.
TEST_F(NetSkillTest, AnAimedPointIsTakenWhenInRangeElseTheHeroWalksIntoRange) {
  const std::pair<float, bool> cases[] = {{3, true}, {6, false}};
  int slot = 0;
  for (const auto& [away, inRange] : cases) {
    NetSkill* skill = SlottedSkill(*player, Position::Local, slot);
    Frames(1);
    skill->UseSkill(slot++);
    NetSkillPosition& aim = *skill->skillPosition;
    // Measured from where the player stands now and not from the origin. With a reach of 4, a
    // point 3 away is in range and one 6 away is not; the aim is finished in both cases, and
    // isOutOfRange tells them apart.
    const Engine::Vector3 point = player->transform()->position() + Engine::Vector3{away, 0, 0};
    aim.SetSkillLocationTarget(point);
    EXPECT_EQ(aim.tmpLocation, point);
    EXPECT_TRUE(skill->didFinishAnticipation);
    EXPECT_EQ(aim.isOutOfRange, !inRange) << away;
    EXPECT_EQ(GraphOf(*player).GetObject("currentSkill"), skill->gameObject());
  }
}

// Another hero's rotation aim finishes at once, as its hero-bound aims do; the player's waits for
// the aim the other side hands over.
TEST_F(NetSkillTest, ARotationAimFinishesAtOnceForAnotherHeroOnly) {
  const std::pair<NetAttributesController*, bool> cases[] = {{other, true}, {player, false}};
  for (const auto& [hero, atOnce] : cases) {
    NetSkill* skill = SlottedSkill(*hero, Position::Rotation);
    Frames(1);
    skill->UseSkill(0);
    // Set by hand so that an aim able to finish without the other side can do so in the next two
    // frames. The player's must still be open after them.
    skill->skillPosition->canUseSkill = true;
    Frames(2);
    EXPECT_EQ(skill->didFinishAnticipation, atOnce) << hero->sName;
    if (atOnce) continue;
    skill->skillPosition->SetSkillRotationTarget(hero->transform()->position() + Engine::Vector3{0, 0, 2});
    EXPECT_TRUE(skill->didFinishAnticipation);
  }
}

// Points handed over by the other side move one marker of the component's own, made once.
TEST_F(NetSkillTest, AnAimedPositionMovesOneMarker) {
  NetSkill* skill = SlottedSkill(*player, Position::Local);
  skill->SetSkillTargetByPosition({1, 0, 1});
  Engine::GameObject* first = skill->target.get();
  skill->SetSkillTargetByPosition({2, 0, 2});
  EXPECT_EQ(skill->target.get(), first);
  EXPECT_EQ(first->transform()->position(), (Engine::Vector3{2, 0, 2}));
  // The position component has its own target field, so the same rule is checked there a second
  // time: the first point makes the marker and the next one moves it.
  NetSkillPosition& aim = *skill->skillPosition;
  aim.SetTarget({3, 0, 3});
  Engine::GameObject* marker = aim.target.get();
  aim.SetTarget({4, 0, 4});
  EXPECT_EQ(aim.target.get(), marker);
  EXPECT_EQ(marker->transform()->position(), (Engine::Vector3{4, 0, 4}));
}

}  // namespace
}  // namespace NetTest
