// The Crusader's networked scripts: the light's growth, parts and end, the eagle's flight, the
// healing copies hung on the allies, and the sweep's blade and trails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetPaladinBlindingLight.h"
#include "network/skills/NetPaladinEagleFlight.h"
#include "network/skills/NetPaladinLayOnHands.h"
#include "network/skills/NetPaladinSweep.h"
#include "platform/rendering/TrailRenderer.h"
#include "control/ParticleSystemsController.h"
#include "platform/render/Material.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"

namespace NetTest {
namespace {

using State = NetSkillController::state;

// Each helper equips a hero with one skill, and the tests then drive it by time: Activate starts a
// use and its clock, and StepTo runs frames until that clock reaches the given second. Checks come
// in pairs just before and just after a step is due, so moving a step by a few hundredths of a
// second fails a test.
class NetCrusaderTest : public NetScriptFixture {
 protected:
  NetAttributesController* Crusader(bool isPlayer = true) {
    // Owner and proxy get different names because the tests that loop over both make the second
    // hero while the first is still in the scene.
    return MakeHero({.model = "Heroes/02Paladin", .name = isPlayer ? "Crusader" : "OtherCrusader", .isPlayer = isPlayer});
  }
  NetPaladinBlindingLight* Light(NetAttributesController& hero, float lasts) {
    return Equip<NetPaladinBlindingLight>(hero, 0, {.name = "BlindingLight"},
                                          [=](NetPaladinBlindingLight& s, NetSkill& skill) {
                                            s.cooldown = {14, 13};
                                            s.timeToFinish = {lasts};
                                            skill.sounds = {Tone(880)};
                                          });
  }
  static bool LightShown(const NetPaladinBlindingLight& light) {
    // The first part stands for the whole light; a part that was not found counts as not shown.
    return light.FX[0] && light.FX[0]->enabled();
  }
  // The leap with its sword hierarchy under the skill object.
  NetPaladinEagleFlight* Eagle(NetAttributesController& hero) {
    return Equip<NetPaladinEagleFlight>(hero, 1, {.name = "EagleFlight"}, [](NetPaladinEagleFlight& s, NetSkill& skill) {
      s.cooldown = {16};
      skill.sounds = {Tone(400), "", Tone(500), Tone(600)};
      // The sword's parts are nested as the skill expects them: big_sword under BrightSword, the
      // comet and the explosion under the blade, and the fire one level deeper under pivotFire.
      // The timeline test asserts that all of them were found.
      Engine::GameObject* root = Engine::GameObject::Create("BrightSword", skill.transform());
      Engine::GameObject* blade = Effect("big_sword", root->transform());
      Effect("swordcometa", blade->transform());
      Effect("swordexplosion", blade->transform());
      Effect("swordfire", Engine::GameObject::Create("pivotFire", blade->transform())->transform());
    });
  }
  static float SwordAlpha(const NetPaladinEagleFlight& eagle) {
    // The fade is read from the alpha of the material's tint colour, while SwordShown reads the
    // active flag. The two are separate: a half-faded sword is still shown.
    return RendererOf(eagle.sword->gameObject())->material()->GetColor(Engine::Material::kTintColor).a;
  }
  static bool SwordShown(const NetPaladinEagleFlight& eagle) {
    return eagle.brightAndMagicSwordOfHeavens->gameObject()->activeSelf();
  }
  // The heal with its healing template; the sword's glow answers "Activate" as the model's effects do.
  NetPaladinLayOnHands* Heal(NetAttributesController& hero) {
    Engine::Transform* glow =
        hero.transform()->Find("Graphics/root/spine/chest/r_cravicle/r_forarm/r_arm/r_hand/sword/sword0/heal_sword");
    // Added only when the glow exists and has no controller yet, so a hero never ends up with two
    // receivers for the same message.
    if (glow && !glow->GetComponent<ParticleSystemsController>()) glow->gameObject()->AddComponent<ParticleSystemsController>();
    Engine::GameObject* healing = Effect("Healing");
    return Equip<NetPaladinLayOnHands>(hero, 2, {.name = "LayOnHands"}, [=](NetPaladinLayOnHands& s, NetSkill& skill) {
      s.cooldown = {12};
      s.healingFXTemplate = healing->transform();
      skill.sounds = {Tone(700), "", Tone(750)};
    });
  }
  // A scaled frame of `seconds`, as a slow device's frame at a high time scale would give.
  void ScaledFrame(float seconds) {
    const float scale = Engine::Time::timeScale();
    // The frame lasts 0.3 s of real time, so the scale makes up the rest: for 1.4 s it is about
    // 4.67, and 0.3 x 4.67 gives 1.4. All of that passes in a single frame, which lets a test jump
    // over several steps at once. The earlier scale is put back afterwards.
    Engine::Time::SetTimeScale(seconds / 0.3f);
    loop_->RunFrame(0.3);
    Engine::Time::SetTimeScale(scale);
  }
  NetPaladinSweep* Sweep(NetAttributesController& hero) {
    return Equip<NetPaladinSweep>(hero, 0, {.name = "Sweep"}, [](NetPaladinSweep& s, NetSkill& skill) {
      s.cooldown = {8};
      skill.sounds = {Tone(320), Tone(340), Tone(360)};
    });
  }
  // Cooldown calls can be seen only by their log line. The count runs over the whole test, so
  // callers take it before a use and compare the difference.
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }
};

TEST_F(NetCrusaderTest, BlindingLightGrowsItsBallShowsItsPartsAndEndsOnTheFrameAfterItsDuration) {
  struct Row {
    bool isPlayer;
    int slotAfter;
  };
  // At the end of a use the proxy's slot returns to Ready, while the owner's stays in Using: the
  // script's reset alone does not free the owner's slot.
  for (const Row row : {Row{true, static_cast<int>(State::Using)}, Row{false, static_cast<int>(State::Ready)}}) {
    SCOPED_TRACE(row.isPlayer ? "owner" : "proxy");
    NetAttributesController* crusader = Crusader(row.isPlayer);
    NetPaladinBlindingLight* light = Light(*crusader, 3);
    const int calls = CooldownCalls();
    ASSERT_TRUE(light->FxTransform);
    const Engine::Vector3 full = light->finalScale;
    Activate(*light, 0);
    EXPECT_EQ(CooldownCalls(), calls + 1) << "a cooldown call at activation";
    // Between activation and pass 1 the ball already has its full size but is not visible. The
    // growth begins only when pass 1 shows it.
    EXPECT_FALSE(LightShown(*light));
    EXPECT_EQ(light->FxTransform->localScale(), full);
    // The hero is turned by 90 degrees after activation so that the later rotation check means
    // something: the ball must end up at the identity rotation, not turned along with the hero.
    crusader->transform()->SetEulerAngles({0, 90, 0});
    // Pass 1 is due at 0.5 s, and the two steps bracket it.
    StepTo(0.48f);
    EXPECT_FALSE(light->didPass1);
    StepTo(0.52f);
    ASSERT_TRUE(light->didPass1);
    for (const auto& part : light->FX) EXPECT_TRUE(part && part->enabled());
    EXPECT_LT(light->FxTransform->localScale().x, full.x * 0.2f) << "the growth starts from nothing";
    EXPECT_FALSE(Playing(*light->skill, AimSourceOf(*light->skill), 0));
    StepTo(0.64f);
    EXPECT_TRUE(Playing(*light->skill, AimSourceOf(*light->skill), 0)) << "0.1 s after pass 1";
    // By now the growth, which began at about 0.5 s, has reached finalScale exactly, not merely
    // come close to it.
    StepTo(1.05f);
    EXPECT_EQ(light->FxTransform->localScale(), full);
    EXPECT_LT(Engine::Quaternion::Angle(light->blindingBall->rotation(), Engine::Quaternion::identity()), 0.01f);
    StepTo(1.27f);
    EXPECT_TRUE(light->didPass2);
    EXPECT_FALSE(light->FX[3]->enabled()) << "the sky goes at pass 2";
    EXPECT_TRUE(LightShown(*light));
    // A frame is about 0.017 s. At 3.0 s the use is still on, and two frames or so later it has
    // ended, because the timer has to pass the duration first and the end follows on the next
    // frame.
    StepTo(3.0f);
    EXPECT_TRUE(light->isUsed);
    StepTo(3.04f);
    EXPECT_FALSE(light->isUsed) << "the frame after the one whose timer passed 3 s";
    EXPECT_FALSE(LightShown(*light));
    EXPECT_EQ(light->transform()->position(), NetSkillScript::kFarPark);
    EXPECT_EQ(CooldownCalls(), calls + 2) << "and one at the reset";
    EXPECT_EQ(static_cast<int>(crusader->skillController->skillState[0]), row.slotAfter);
  }
}

TEST_F(NetCrusaderTest, BlindingLightsShortDurationsEndBeforeTheLightOrBeforeTheHeroIsLetGo) {
  struct Row {
    float lasts;
    bool lightSeen;
    bool heroLetGo;
  };
  // Pass 1 comes at 0.5 s and pass 2 at about 1.25 s. A use of 0.3 s ends before both, so the
  // light never appears; one of 1.0 s ends between them, so the light is seen but the hero is not
  // let go by the skill.
  for (const Row row : {Row{0.3f, false, false}, Row{1.0f, true, false}}) {
    SCOPED_TRACE(row.lasts);
    NetPaladinBlindingLight* light = Light(*Crusader(), row.lasts);
    Activate(*light, 0);
    bool seen = false, letGo = false;
    // The limit of 2 s keeps a skill that never ends from hanging the test; the check of isUsed
    // after the loop then fails instead.
    while (light->isUsed && elapsed() < 2) {
      // One frame at a time, because the reset clears these flags and a longer step could miss a
      // light that was on only briefly.
      StepTo(elapsed() + 1.0f / 60.0f);
      seen = seen || LightShown(*light);
      letGo = letGo || light->skill->exitSkillState || light->didPass2;
    }
    EXPECT_FALSE(light->isUsed);
    EXPECT_EQ(seen, row.lightSeen);
    EXPECT_EQ(letGo, row.heroLetGo);
  }
}

TEST_F(NetCrusaderTest, AResetSoonAfterTheLightAppearsLetsTheGrowthRunOnToTheFullScale) {
  NetPaladinBlindingLight* light = Light(*Crusader(), 3);
  const Engine::Vector3 full = light->finalScale;
  Activate(*light, 0);
  StepTo(0.55f);
  ASSERT_TRUE(light->didPass1);
  // Only about 0.05 s of the growth has run. The reset sets the full scale at once, but the growth
  // goes on and writes its own smaller values over it, which is why the scale is below full again
  // at 0.7 s.
  light->ResetScript();
  EXPECT_EQ(light->FxTransform->localScale(), full);
  EXPECT_FALSE(LightShown(*light));
  StepTo(0.7f);
  EXPECT_LT(light->FxTransform->localScale().x, full.x) << "the growth still runs";
  StepTo(1.2f);
  // The growth that was left running must finish by itself, so the ball is not stuck at a partial
  // size for the next use.
  EXPECT_EQ(light->FxTransform->localScale(), full);
  EXPECT_FALSE(Playing(*light->skill, AimSourceOf(*light->skill), 0)) << "the late sound finds the use over";
}

TEST_F(NetCrusaderTest, EagleFlightsTimelineForTheOwnerAndForAProxyThatFliesOnlyWhenTheServerSendsItsPoint) {
  struct Row {
    bool isPlayer;
    bool swordLeftBehind;
    State slotAfter;
  };
  for (const Row row : {Row{true, true, State::Using}, Row{false, false, State::Ready}}) {
    SCOPED_TRACE(row.isPlayer ? "owner" : "proxy");
    NetAttributesController* crusader = Crusader(row.isPlayer);
    // Starting from the origin lets the landing checks compare positions directly with the aimed
    // point.
    crusader->transform()->SetPosition({0, 0, 0});
    NetPaladinEagleFlight* eagle = Eagle(*crusader);
    ASSERT_TRUE(eagle->sword && eagle->cometa && eagle->explosion && eagle->fire);
    EXPECT_FALSE(SwordShown(*eagle)) << "put away at set-up";
    // The aim is set before Activate, and both rows get the same one. Only the owner acts on it;
    // the proxy's landing at {4, 0, 0} shows that it took the sent point and not this one.
    eagle->skillPosition->tmpLocation = {0, 0, 4};
    Activate(*eagle, 1);
    EXPECT_TRUE(crusader->isInvincible);
    // For the leap the sword hangs on the hero's model and so travels with it. It is still hidden
    // and appears only about 0.85 s in.
    EXPECT_EQ(eagle->brightAndMagicSwordOfHeavens->parent(), eagle->graphics.get());
    StepTo(0.38f);
    EXPECT_FALSE(Playing(*eagle->skill, AimSourceOf(*eagle->skill), 0));
    StepTo(0.42f);
    EXPECT_TRUE(Playing(*eagle->skill, AimSourceOf(*eagle->skill), 0));
    StepTo(0.84f);
    EXPECT_GT(eagle->graphics->localPosition().y, 1) << "the model rises from 0.5 s";
    EXPECT_FALSE(SwordShown(*eagle));
    StepTo(0.87f);
    EXPECT_TRUE(SwordShown(*eagle));
    // The sword appears at half alpha, the value from which the later fade starts.
    EXPECT_NEAR(SwordAlpha(*eagle), 0.5f, 1e-6f);
    StepTo(1.0f);
    const Engine::Vector3 at = crusader->transform()->position();
    if (row.isPlayer) {
      EXPECT_GT(at.z, 1) << "the owner flies to its aimed point";
    } else {
      EXPECT_LT(at.z, 0.01f) << "a proxy waits for the server's point";
      // The point arrives at 1.0 s, long after the owner would have taken off, and the proxy must
      // still land on it by 1.4 s.
      eagle->SetTargetOnProxy({4, 0, 0});
    }
    StepTo(1.4f);
    const Engine::Vector3 landing = row.isPlayer ? Engine::Vector3{0, 0, 4} : Engine::Vector3{4, 0, 0};
    EXPECT_LT(Engine::Vector3::Distance(crusader->transform()->position(), landing), 0.01f);
    // The forward vector has length 1 and the landing point lies 4 away, so a hero facing it
    // exactly gives 4. More than 3.9 allows about 13 degrees of error.
    EXPECT_GT(Engine::Vector3::Dot(crusader->transform()->forward(), landing), 3.9f) << "facing the landing point";
    EXPECT_TRUE(eagle->didPass2 && eagle->didImpactFX);
    StepTo(1.52f);
    // The owner's sword is detached and stays where it struck; the proxy's keeps its parent at
    // this moment.
    EXPECT_EQ(eagle->brightAndMagicSwordOfHeavens->parent() == nullptr, row.swordLeftBehind);
    EXPECT_TRUE(eagle->didPass3);
    StepTo(2.03f);
    EXPECT_FALSE(eagle->isUsed);
    // The end of the use must undo all that the leap changed: the invincibility, the height, the
    // model's offset and the eagle effect. The sword alone outlives it.
    EXPECT_FALSE(crusader->isInvincible);
    EXPECT_EQ(crusader->transform()->position().y, 0);
    EXPECT_EQ(eagle->graphics->localPosition(), Engine::Vector3{});
    EXPECT_EQ(eagle->transform()->position(), NetSkillScript::kFarPark);
    EXPECT_FALSE(RendererOf(eagle->eagleEffect->gameObject())->enabled());
    EXPECT_EQ(crusader->skillController->skillState[1], row.slotAfter);
    // Halfway through the fade, half of the starting 0.5 is left: 0.25.
    StepTo(3.0f);
    EXPECT_NEAR(SwordAlpha(*eagle), 0.25f, 0.02f) << "the fade from 2.5 s to 3.5 s";
    EXPECT_TRUE(SwordShown(*eagle));
    StepTo(4.05f);
    EXPECT_FALSE(SwordShown(*eagle)) << "put away 2 s after the reset";
    // Once hidden, the sword goes back under the skill object, also when it had been left standing
    // in the world.
    EXPECT_EQ(eagle->brightAndMagicSwordOfHeavens->parent(), eagle->transform());
  }
}

TEST_F(NetCrusaderTest, AResetMidFlightPutsTheHeroDownAndTheFlightStillRunsOut) {
  NetAttributesController* crusader = Crusader();
  NetPaladinEagleFlight* eagle = Eagle(*crusader);
  eagle->skillPosition->tmpLocation = {0, 0, 6};
  Activate(*eagle, 1);
  StepTo(0.95f);
  // The hero is lifted by 2 so that the ground check after the reset cannot pass merely because
  // the flight was level.
  crusader->transform()->SetPosition(crusader->transform()->position() + Engine::Vector3{0, 2, 0});
  eagle->ResetScript();
  EXPECT_EQ(crusader->transform()->position().y, 0) << "on the ground at the reset";
  // The hero is still short of the target at z = 6, so reaching it by 1.4 s shows that the
  // movement went on after the reset.
  EXPECT_LT(crusader->transform()->position().z, 5.9f);
  StepTo(1.4f);
  EXPECT_LT(Engine::Vector3::Distance(crusader->transform()->position(), {0, 0, 6}), 0.01f);
}

TEST_F(NetCrusaderTest, ALatePutAwayOfAnEarlierLeapLeavesTheSwordOfANewLeap) {
  NetAttributesController* crusader = Crusader();
  NetPaladinEagleFlight* eagle = Eagle(*crusader);
  eagle->skillPosition->tmpLocation = {0, 0, 4};
  Activate(*eagle, 1);
  // The first leap ends at about 2.0 s and its put-away is due 2 s later, near 4.0 s on its own
  // clock. The second leap starts at 2.1 s, so that moment falls inside it.
  StepTo(2.1f);
  ASSERT_FALSE(eagle->isUsed);
  Activate(*eagle, 1);
  // Activate has restarted the clock, so this is 1.97 s into the second leap, just after the older
  // put-away fell due and just before this leap ends.
  StepTo(1.97f);
  ASSERT_TRUE(eagle->isUsed);
  EXPECT_TRUE(SwordShown(*eagle)) << "the first leap's put-away fell due at 1.9 s into this one";
  EXPECT_EQ(eagle->brightAndMagicSwordOfHeavens->parent(), nullptr) << "standing where this leap struck";
  StepTo(4.1f);
  EXPECT_FALSE(SwordShown(*eagle)) << "this leap's own put-away";
}

TEST_F(NetCrusaderTest, LayOnHandsGlowsSoundsAndParksItsCopiesAboveTheMapAtItsEnd) {
  struct Row {
    bool isPlayer;
    State slotAfter;
  };
  for (const Row row : {Row{true, State::Using}, Row{false, State::Ready}}) {
    SCOPED_TRACE(row.isPlayer ? "owner" : "proxy");
    NetAttributesController* crusader = Crusader(row.isPlayer);
    NetPaladinLayOnHands* heal = Heal(*crusader);
    ASSERT_TRUE(heal->FX2);
    // Each slot must hold a copy from set-up on, since SetTargetClient hangs ready-made copies on
    // units instead of making them.
    for (const auto& copy : heal->healingFX) ASSERT_TRUE(copy);
    EXPECT_FALSE(heal->healingFXTemplate) << "the template is let go once copied";
    const int calls = CooldownCalls();
    Activate(*heal, 2);
    // The hero is the first target of its own heal, so copy 0 goes to its PivotRip.
    heal->SetTargetClient(crusader->gameObject());
    EXPECT_EQ(heal->healingFX[0]->parent(), crusader->PivotRip.get());
    StepTo(0.48f);
    EXPECT_FALSE(heal->FX2->enabled());
    StepTo(0.52f);
    EXPECT_TRUE(heal->FX2->enabled());
    EXPECT_FALSE(Playing(*heal->skill, AimSourceOf(*heal->skill), 0));
    StepTo(0.64f);
    EXPECT_TRUE(Playing(*heal->skill, AimSourceOf(*heal->skill), 0));
    StepTo(1.48f);
    EXPECT_TRUE(heal->isUsed);
    // Unlike the blinding light, which calls for its cooldown at activation and again at the end,
    // the heal does so only once, at its end.
    EXPECT_EQ(CooldownCalls(), calls) << "no cooldown call at activation";
    StepTo(1.52f);
    EXPECT_FALSE(heal->isUsed);
    EXPECT_TRUE(Playing(*heal->skill, AimSourceOf(*heal->skill), 2));
    EXPECT_FALSE(heal->FX2->enabled());
    EXPECT_EQ(CooldownCalls(), calls + 1);
    // All copies are parked, not only the one that was hung: each is detached, moved far above the
    // map and has its renderer off. Left on a unit, a copy would move along with it after the
    // heal.
    for (const auto& copy : heal->healingFX) {
      EXPECT_EQ(copy->parent(), nullptr);
      EXPECT_EQ(copy->position(), (Engine::Vector3{0, 5000, 0}));
      EXPECT_FALSE(RendererOf(copy->gameObject())->enabled());
    }
    EXPECT_EQ(crusader->skillController->skillState[2], row.slotAfter);
    // The glow is switched by message, and a message that nothing answers leaves this log line.
    // The controller that Heal adds to the sword's glow is there to answer it.
    EXPECT_EQ(log_.Count("has no receiver"), 0);
  }
}

TEST_F(NetCrusaderTest, EightAlliesGetOneCopyEachInCallOrderAndANinthOnlyCounts) {
  NetAttributesController* crusader = Crusader();
  NetPaladinLayOnHands* heal = Heal(*crusader);
  Activate(*heal, 2);
  std::vector<NetAttributesController*> allies;
  for (int i = 0; i < 9; ++i) {
    allies.push_back(MakeEnemy("Ally" + std::to_string(i), {static_cast<float>(i), 0, 3}, "BlueSide"));
    heal->SetTargetClient(allies.back()->gameObject());
  }
  // Copies are handed out in the order of the calls: ally i gets copy i.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(heal->healingFX[i]->parent(), allies[i]->PivotRip.get()) << i;
  EXPECT_EQ(heal->countTarges, 8);
  // The ninth ally must not have taken over a copy that already hangs on an earlier one.
  for (const auto& copy : heal->healingFX) EXPECT_NE(copy->parent(), allies[8]->PivotRip.get());
}

TEST_F(NetCrusaderTest, ACopyHungWhileIdleStaysOnItsUnitUntilALaterUseEnds) {
  NetAttributesController* crusader = Crusader();
  NetPaladinLayOnHands* heal = Heal(*crusader);
  NetAttributesController* ally = MakeEnemy("Ally", {2, 0, 0}, "BlueSide");
  // No use is running here, yet the copy is hung all the same. A call that comes too early or too
  // late is therefore not lost, but nothing is timed to remove the copy.
  heal->SetTargetClient(ally->gameObject());
  EXPECT_EQ(heal->healingFX[0]->parent(), ally->PivotRip.get());
  heal->ResetScript();
  // ResetScript does its clearing only while a use is on, so the copy stays. The next full use,
  // over at about 1.5 s, is what finally takes it down.
  EXPECT_EQ(heal->healingFX[0]->parent(), ally->PivotRip.get()) << "an idle reset parks nothing";
  Activate(*heal, 2);
  StepTo(1.6f);
  EXPECT_EQ(heal->healingFX[0]->parent(), nullptr);
}

TEST_F(NetCrusaderTest, AUnitWithoutAttributesIsSkippedWithALogLine) {
  NetPaladinLayOnHands* heal = Heal(*Crusader());
  Activate(*heal, 2);
  heal->SetTargetClient(Effect("NotAUnit"));
  EXPECT_TRUE(log_.Contains("NotAUnit has no NetAttributesController"));
  // Copy 0 must still be free: a target that is skipped may not use one up.
  EXPECT_EQ(heal->healingFX[0]->parent(), nullptr);
}

TEST_F(NetCrusaderTest, AFramePastBothHealPassesRunsThemInOrderWithoutTheDelayedSound) {
  NetPaladinLayOnHands* heal = Heal(*Crusader());
  Activate(*heal, 2);
  StepTo(0.2f);
  // 0.2 s plus one frame of 1.4 s makes 1.6 s, so the passes at 0.5 s and 1.5 s fall due in the
  // same frame. Run in the wrong order, they would leave the glow lit after the end.
  ScaledFrame(1.4f);
  EXPECT_FALSE(heal->isUsed) << "pass 1 then pass 2 and its reset";
  EXPECT_FALSE(heal->FX2->enabled()) << "the glow of pass 1 put out by the reset";
  EXPECT_TRUE(Playing(*heal->skill, AimSourceOf(*heal->skill), 2));
  // Twelve frames are 0.2 s, twice the delay of pass 1's sound. It would have started by now if it
  // did not check that the use is still on.
  Frames(12);
  EXPECT_FALSE(Playing(*heal->skill, AimSourceOf(*heal->skill), 0));
}

TEST_F(NetCrusaderTest, SweepsBladeAndEveryActiveTrailOfTheHeroLightForTheSwing) {
  struct Row {
    bool isPlayer;
    State slotAfter;
  };
  for (const Row row : {Row{true, State::Using}, Row{false, State::Ready}}) {
    SCOPED_TRACE(row.isPlayer ? "owner" : "proxy");
    NetAttributesController* crusader = Crusader(row.isPlayer);
    // A second trail on the hero and one on an object switched off before set-up.
    auto* extra = Engine::GameObject::Create("CapeTrail", crusader->transform())->AddComponent<Engine::TrailRenderer>();
    Engine::GameObject* hidden = Engine::GameObject::Create("HiddenTrail", crusader->transform());
    auto* unlisted = hidden->AddComponent<Engine::TrailRenderer>();
    unlisted->SetEnabled(false);
    // Switched off before Sweep equips the skill, because the list of trails is made at set-up
    // from active objects only.
    hidden->SetActive(false);
    NetPaladinSweep* sweep = Sweep(*crusader);
    // Active again before the swing: its trail staying disabled must come from missing the list,
    // not from an inactive object.
    hidden->SetActive(true);
    ASSERT_TRUE(sweep->FX);
    // CapeTrail is one of them, so at least one more comes from the hero's own model.
    ASSERT_GE(sweep->trails.size(), 2u);
    const int calls = CooldownCalls();
    sweep->skillPosition->tmpLocation = {2, 1, 3};
    Activate(*sweep, 0);
    EXPECT_TRUE(sweep->FX->enabled());
    // Pass 1 is due at 0.25 s. The blade's effect is on from activation, but the trails must wait
    // for this pass.
    StepTo(0.23f);
    EXPECT_FALSE(sweep->didPass1);
    StepTo(0.27f);
    for (const auto& trail : sweep->trails) EXPECT_TRUE(trail->enabled());
    EXPECT_TRUE(extra->enabled());
    EXPECT_FALSE(unlisted->enabled()) << "inactive at set-up, never switched";
    // The aimed {2, 1, 3} becomes {2, 0, 3}: the height is dropped, so the target lies on the
    // ground.
    EXPECT_EQ(sweep->targetPosition, (Engine::Vector3{2, 0, 3}));
    StepTo(0.39f);
    EXPECT_TRUE(Playing(*sweep->skill, AimSourceOf(*sweep->skill), 1)) << "0.1 s after pass 1";
    // The swing ends at about 1.25 s, one second after pass 1, and that end must switch off every
    // trail it lit.
    StepTo(1.27f);
    EXPECT_FALSE(sweep->isUsed);
    EXPECT_TRUE(Playing(*sweep->skill, AimSourceOf(*sweep->skill), 2));
    for (const auto& trail : sweep->trails) EXPECT_FALSE(trail->enabled());
    EXPECT_FALSE(sweep->FX->enabled());
    EXPECT_EQ(sweep->transform()->position(), NetSkillScript::kFarPark);
    EXPECT_EQ(CooldownCalls(), calls + 1);
    EXPECT_EQ(crusader->skillController->skillState[0], row.slotAfter);
  }
}

TEST_F(NetCrusaderTest, TheGraphsSkillStateStartsTheSweepAndItsEndLetsTheHeroGo) {
  NetAttributesController* crusader = Crusader();
  NetPaladinSweep* sweep = Sweep(*crusader);
  // Here the hero's behaviour graph starts the skill instead of a direct Activate, and the
  // callback supplies the aim along the way. This covers the link between the graph and the script
  // that the other tests pass by.
  ASSERT_TRUE(UseThroughTheGraph(*crusader, 0, *sweep, [](NetSkill& skill) { skill.skillPosition->SetSkillLocationTarget({0, 0, 2}); }));
  EXPECT_EQ(crusader->skillController->skillState[0], State::Using);
  EXPECT_TRUE(sweep->FX->enabled());
  StepTo(1.4f);
  EXPECT_FALSE(sweep->isUsed);
  // Leaving the Skill state is what frees the hero to act again; a script that ended without
  // telling the graph would fail here.
  EXPECT_FALSE(GraphOf(*crusader).IsInState("Skill"));
}

TEST_F(NetCrusaderTest, AFramePastBothSweepPassesRunsThemWithoutTheDelayedSoundAndAResetClearsTheTimer) {
  NetPaladinSweep* sweep = Sweep(*Crusader());
  Activate(*sweep, 0);
  StepTo(0.1f);
  // 0.1 + 1.3 = 1.4 s, beyond both passes at 0.25 s and 1.25 s, so the single frame has to run
  // them both.
  ScaledFrame(1.3f);
  EXPECT_FALSE(sweep->isUsed);
  EXPECT_TRUE(Playing(*sweep->skill, AimSourceOf(*sweep->skill), 2));
  Frames(12);
  EXPECT_FALSE(Playing(*sweep->skill, AimSourceOf(*sweep->skill), 1));
  Activate(*sweep, 0);
  StepTo(0.5f);
  // Called by name through the object, so it also checks that the script answers the "ResetScript"
  // message.
  sweep->gameObject()->SendMessage("ResetScript");
  EXPECT_EQ(sweep->timeToSkill, 0);
  EXPECT_FALSE(sweep->didPass1);
  Activate(*sweep, 0);
  // 0.2 s is short of the 0.25 s at which pass 1 is due. Had the 0.5 s of the interrupted use been
  // kept, the pass would have run at once.
  StepTo(0.2f);
  EXPECT_FALSE(sweep->didPass1) << "the next use counts from 0";
}

}  // namespace
}  // namespace NetTest
