#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <tuple>
#include <utility>

#include "ai/AISensor.h"
#include "ai/Brain.h"
#include "ai/Nexus.h"

#include "config/SaveKey.h"
#include "control/InputController.h"
#include "control/NGInGameHeroIcon.h"
#include "control/SmoothFollow.h"
#include "control/UICircleSlider.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Subsystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Camera.h"
#include "platform/script/ScriptedRun.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "platform/render/Texture.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"
#include "support/GameFixture.h"
#include "config/HeroStats.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkillPosition.h"
#include "units/SkillSlots.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class InputControllerTest : public GameFixture {
 protected:
  // The test scene with "controlScheme" stored as given (absent when null), up to the bound hero.
  InputController& Play(const int* scheme) {
    if (scheme) Engine::PlayerPrefs::SetInt(SaveKey::CONTROL_SCHEME, *scheme);
    Engine::SceneManager::LoadScene("PlayerControlTest");
    Frames(3);
    InputController* input = InputController::instance();
    EXPECT_NE(input, nullptr);
    return *input;
  }
  InputController& PlayJoystick() {
    const int joystick = 1;
    return Play(&joystick);
  }
  static bool SensorOn(const AttributesController& unit) {
    const AISensor* sensor = unit.gameObject()->GetComponentInChildren<AISensor>(true);
    EXPECT_NE(sensor, nullptr);
    return sensor && sensor->enabled();
  }
  static Vector3 Marker(const InputController& input) { return input.heroInfo->target->transform()->position(); }
  static float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(InputControllerTest, OnlyAStoredOneChoosesTheJoystick) {
  struct Case {
    std::optional<int> stored;
    bool joystick;
  };
  for (const Case& c : {Case{std::nullopt, false}, Case{2, false}, Case{0, false}, Case{1, true}}) {
    StartFresh();
    const int value = c.stored.value_or(0);
    InputController& input = Play(c.stored ? &value : nullptr);
    EXPECT_EQ(input.m_joystickInput, c.joystick) << "stored " << c.stored.value_or(-1);
    EndRun();
  }
}

TEST_F(InputControllerTest, TheSpawnedPlayerHeroIsBoundToThePlayerGraphWithTheLaneSensingOff) {
  Engine::LogCapture log;
  InputController& input = Play(nullptr);
  ASSERT_TRUE(input.heroInfo);
  AttributesController& hero = *input.heroInfo;
  EXPECT_TRUE(hero.isPlayer);
  EXPECT_EQ(hero.behavior(), hero.behaviorPlayer.get());
  EXPECT_EQ(input.heroGraph.get(), hero.behaviorPlayer.get());
  EXPECT_FALSE(hero.behaviorAI->enabled());
  EXPECT_FALSE(SensorOn(hero));
  EXPECT_EQ(input.cam->target.get(), hero.cameraTarget.get());
  EXPECT_EQ(input.setas->transform()->parent(), hero.target->transform());
  EXPECT_EQ(log.Count("Player hero " + hero.sName + " bound at ("), 1);
  EXPECT_FLOAT_EQ(input.cam->distance, 6.86f);
  EXPECT_FLOAT_EQ(input.cam->height, 6.52f);
}

TEST_F(InputControllerTest, ABindAskedWhileInputsAreOffWaitsForTheFirstFrameTheyAreOn) {
  InputController& input = Play(nullptr);
  input.heroInfo = nullptr;
  input.EnableInputs = false;
  input.startHero();
  Frames(5);
  EXPECT_FALSE(input.heroInfo);
  input.EnableInputs = true;
  Frames(1);
  EXPECT_TRUE(input.heroInfo);
  EXPECT_FALSE(input.heroStarted);
}

// The witness of a hero walking down its lane: the furthest tenth of the way from the player's base
// to the enemy's, logged when it grows, never for the start or for a step back.
TEST_F(InputControllerTest, TheHerosFurthestTenthDownTheLaneIsLoggedEachTimeItGrows) {
  InputController& input = Play(nullptr);
  ASSERT_TRUE(input.heroInfo);
  Engine::Transform* hero = input.heroInfo->transform();
  const Vector3 start = hero->position();
  // The way is 20 long along x, and the hero is bound a tenth of it from its own base.
  for (const auto& [name, layer, x] : {std::tuple{"NexusBlue", "BlueStructures", -2.0f}, {"NexusRed", "RedStructures", 18.0f}}) {
    GameObject* base = GameObject::Create(name);
    base->SetLayer(Engine::LayerMask::NameToLayer(layer));
    base->AddComponent<Nexus>();
    base->transform()->SetPosition(start + Vector3{x, 0, 0});
  }
  Engine::LogCapture log;
  input.heroInfo = nullptr;
  input.startHero();
  Frames(2);
  ASSERT_TRUE(input.heroInfo);
  const std::string line = "Player hero " + input.heroInfo->sName + " reached ";
  EXPECT_EQ(log.Count(line), 0);
  // Walked to 0.25, back to 0.15, on to 0.35 twice, then 0.85 and back home.
  for (const float x : {3.0f, 1.0f, 5.0f, 5.0f, 15.0f, 0.0f}) {
    hero->SetPosition(start + Vector3{x, 0, 0});
    Frames(1);
  }
  EXPECT_EQ(log.Count(line), 3);
  for (const char* tenth : {"20%", "30%", "80%"}) EXPECT_EQ(log.Count(line + tenth + " of the way to the enemy base"), 1) << tenth;
}

TEST_F(InputControllerTest, ABlueListWithAnEmptyEntryKeepsItsSlotAndALongTeamIsCutToTheHud) {
  InputController& input = Play(nullptr);
  GameObject* hero = input.hero.get();
  input.AwakeButtons({nullptr, hero}, {});
  ASSERT_EQ(input.myHeroes.size(), 2u);
  EXPECT_FALSE(input.myHeroes[0]);
  EXPECT_EQ(input.myHeroes[1]->gameObject(), hero);
  Engine::LogCapture log;
  input.AwakeButtons({hero, hero, hero, hero}, {});
  EXPECT_EQ(input.myHeroes.size(), 3u);
  EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 1);
}

TEST_F(InputControllerTest, TheJoystickProbeRunsAheadBySpeedAndStopsOnceWhenCentred) {
  InputController& input = PlayJoystick();
  AttributesController& hero = *input.heroInfo;
  const Vector3 at = hero.transform()->position();
  struct Case {
    float movement;
    float probe;
  };
  for (const Case& c : {Case{160, 2.0f}, Case{0, 1.25f}}) {
    hero.movement = c.movement;
    hero.movementBuff = 0;
    input.m_joystickMovement->m_position = {1, 0};
    input.m_joystickMovementMagnitude = 1;
    input.CheckJoystick();
    EXPECT_NEAR(Flat(Marker(input), at), c.probe, 0.05f) << "movement " << c.movement;
  }

  const Vector3 before = Marker(input);
  input.m_joystickMovementMagnitude = 0.005f;
  input.CheckJoystick();
  EXPECT_EQ(Marker(input), before) << "a push inside 0.01 gives no order";

  input.m_joystickMovementMagnitude = 0;
  input.CheckJoystick();
  const Vector3 stop = Marker(input);
  EXPECT_NEAR(Flat(stop, at + hero.transform()->forward() * 0.1f), 0, 0.05f);
  const Vector3 moved = at + Vector3{5, 0, 5};
  hero.target->transform()->SetPosition(moved);
  input.CheckJoystick();
  EXPECT_EQ(Marker(input), moved) << "one stop order, then none until the stick moves";
}

TEST_F(InputControllerTest, AttackPicksTheLowestHealthInListOrderHeroesFirst) {
  InputController& input = PlayJoystick();
  std::vector<AttributesController*> reds;
  for (auto* unit : GameObject::FindObjectsOfType<AttributesController>()) {
    if (unit->onRedLayer() && unit->characterType == CharacterType::Minion) reds.push_back(unit);
  }
  ASSERT_GE(reds.size(), 3u);
  std::vector<Engine::Collider*> colliders;
  for (auto* unit : reds) colliders.push_back(unit->GetComponent<Engine::Collider>());
  reds[0]->hpCurrent = 50;
  reds[1]->hpCurrent = 30;
  reds[2]->hpCurrent = 30;
  using P = InputController::TargetPriority;
  EXPECT_EQ(input.GetLowestTarget(P::MinionLowestHealth, colliders), colliders[1]) << "equal health: the earlier stays";
  EXPECT_EQ(input.GetLowestTarget(P::HeroLowestHealth, colliders), nullptr);
  EXPECT_EQ(input.PickTarget(P::HeroLowestHealth, colliders, false), nullptr);
  EXPECT_EQ(input.PickTarget(P::HeroLowestHealth, colliders, true), colliders[1]) << "heroes, then minions";

  // Straight into "Attack" on the weakest enemy inside the attack range.
  reds[1]->transform()->SetPosition(input.hero->transform()->position() + Vector3{1, 0, 0});
  Frames(2);
  input.AutoAttackTarget(P::HeroLowestHealth);
  EXPECT_EQ(input.m_myOpponent.get(), reds[1]->gameObject());
  EXPECT_TRUE(input.heroGraph->IsInState("Attack"));
}

TEST_F(InputControllerTest, PinchZoomRaisesTheSpreadRatioToTheFourthAndStartsEachPinchAtOne) {
  InputController& input = Play(nullptr);
  input.currentZoom = 0.05f;
  input.PinchStep(0, {}, {});
  EXPECT_FALSE(input.bStartedZoom);
  input.PinchStep(2, {0, 0}, {200, 0});
  EXPECT_FLOAT_EQ(input.currentZoom, 0.05f) << "the first step after a pause has ratio 1";
  input.PinchStep(2, {0, 0}, {100, 0});
  EXPECT_FLOAT_EQ(input.currentZoom, 0.8f);
  input.PinchStep(2, {0, 0}, {50, 0});
  EXPECT_FLOAT_EQ(input.currentZoom, 1.0f) << "clamped";
  input.ApplyZoom(true);
  EXPECT_FLOAT_EQ(input.cam->distance, 6.86f);
  EXPECT_FLOAT_EQ(input.cam->height, 6.52f);
}

TEST_F(InputControllerTest, TheJoystickSchemeKeepsTheStartCamera) {
  InputController& input = PlayJoystick();
  input.currentZoom = 0.1f;
  Frames(5);
  EXPECT_FLOAT_EQ(input.cam->distance, 6.86f);
  EXPECT_FLOAT_EQ(input.cam->height, 6.52f);
}

}  // namespace

namespace {

TEST_F(InputControllerTest, AQuickPortraitReleaseSwitchesAndAHoldSendsTheHeroHome) {
  Engine::LogCapture log;
  InputController& input = Play(nullptr);
  ASSERT_EQ(input.myHeroes.size(), 2u);
  AttributesController* first = input.heroInfo.get();
  input.Switch(1);
  Seconds(1.0f);
  input.SwitchRelease();
  Frames(2);
  EXPECT_EQ(input.curIndexHero, 1);
  AttributesController* second = input.myHeroes[1].get();
  EXPECT_EQ(input.heroInfo.get(), second);
  EXPECT_TRUE(second->isPlayer);
  EXPECT_FALSE(first->isPlayer);
  EXPECT_EQ(first->behavior(), first->behaviorAI.get());
  EXPECT_EQ(second->behavior(), second->behaviorPlayer.get());
  EXPECT_TRUE(SensorOn(*first)) << "the lane sensor goes with the AI";
  EXPECT_FALSE(SensorOn(*second));
  EXPECT_EQ(log.Count("Player hero switched to " + second->sName), 1);

  input.Switch(1);
  Seconds(1.2f);
  EXPECT_FALSE(input.selectedHero);
  EXPECT_TRUE(second->returningToAltar) << "held past 1.1 s: home, no switch";
  EXPECT_EQ(input.curIndexHero, 1);
}

TEST_F(InputControllerTest, ThirtyPercentIsLowAndThePulseStaysInItsBand) {
  InputController& input = Play(nullptr);
  AttributesController& hero = *input.heroInfo;
  hero.hpMax = 1000;
  hero.hpMaxBuff = 0;
  struct Case {
    int hp;
    bool low;
  };
  for (const Case& c : {Case{300, true}, Case{301, false}, Case{1, true}, Case{0, false}}) {
    hero.hpCurrent = c.hp;
    EXPECT_EQ(InputController::IsLowOnHealth(hero), c.low) << c.hp;
  }
  hero.hpCurrent = 0;
  input.NearDeath();
  ASSERT_TRUE(input.feedbackDeath);
  EXPECT_TRUE(input.feedbackDeath->gameObject()->activeSelf()) << "the death tint at 0";
  EXPECT_FALSE(input.feedbackNearDeathScreen->gameObject()->activeSelf());
  for (float t = 0; t < 2; t += 0.01f) {
    EXPECT_GE(InputController::Pulse(t), 0.105f - 1e-5f);
    EXPECT_LE(InputController::Pulse(t), 0.42f + 1e-5f);
    EXPECT_NEAR(InputController::Pulse(t), InputController::Pulse(t + 0.63f), 1e-3f);
  }
}

}  // namespace

namespace {

// The scripted run's press on "Skill01Btn": the generic area skill is cast around the hero, so it
// goes off on the press, with no aim and no cancel button.
TEST_F(InputControllerTest, AnInstantAreaSkillGoesOffOnThePressWithoutAiming) {
  Engine::LogCapture log;
  InputController& input = PlayJoystick();
  AttributesController& hero = *input.heroInfo;
  ASSERT_EQ(hero.skillController->level(0), 1);
  input.OnPressSkill(1);
  EXPECT_EQ(hero.skillController->state(0), SkillSlotState::Using);
  EXPECT_EQ(input.m_currentSkillIndex, 0) << "no aim starts";
  input.OnDragSkill();
  input.OnReleaseSkill(1);
  Frames(2);
  EXPECT_FALSE(input.m_cancelButton->activeSelf());
  EXPECT_TRUE(FramesUntil([&] { return log.Count("Player skill 1 cast by " + hero.sName) == 1; }, 180));
  EXPECT_EQ(hero.skillController->state(0), SkillSlotState::InCooldown);
}

}  // namespace

namespace {

std::deque<Engine::InputEvent>& PendingMouse() {
  static std::deque<Engine::InputEvent> pending;
  return pending;
}

// Starts each frame's input and feeds one pending mouse event, as the window does.
class MouseFrames final : public Engine::Subsystem {
 public:
  const char* name() const override { return "Input"; }
  void OnFrameBegin() override {
    Engine::Input::BeginFrame(Engine::Time::unscaledDeltaTime());
    if (PendingMouse().empty()) return;
    Engine::Input::HandleEvent(PendingMouse().front());
    PendingMouse().pop_front();
  }
};

class HeldInputTest : public InputControllerTest {
 protected:
  void SetUp() override {
    PendingMouse().clear();
    InputControllerTest::SetUp();
  }
  // The toolkit hands the presses and drags to the HUD's widgets, the joystick among them.
  void AddSubsystems(Engine::EngineLoop& loop) override {
    loop.AddSubsystem(std::make_unique<MouseFrames>());
    loop.AddSubsystem(std::make_unique<Engine::UISubsystem>());
    loop.AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
  }
  static void Mouse(Engine::InputEvent::Type type, Engine::Vector2 at) {
    Engine::InputEvent event;
    event.type = type;
    event.position = at;
    PendingMouse().push_back(event);
  }
};

// A held stick or finger repeats its move order every physics step; the hero walks all the while,
// at its own speed, in both schemes.
TEST_F(HeldInputTest, AThreeSecondSteadyHoldWalksTheHeroAtItsSpeed) {
  using Type = Engine::InputEvent::Type;
  struct Case {
    int scheme;
    Engine::Vector2 down;  // the movement joystick, or open ground to the hero's right
    Engine::Vector2 held;
  };
  constexpr float kHold = 3.0f;
  for (const Case& c : {Case{1, {170, 160}, {250, 170}}, Case{2, {1060, 330}, {1060, 330}}}) {
    StartFresh();
    InputController& input = Play(&c.scheme);
    AttributesController& hero = *input.heroInfo;
    const float speed = hero.pathAgent->speed;
    ASSERT_GT(speed, 0.5f);
    Mouse(Type::MouseMove, c.down);
    Mouse(Type::MouseDown, c.down);
    Mouse(Type::MouseMove, c.held);
    Frames(3);
    const Vector3 start = hero.transform()->position();
    Seconds(kHold);
    const float walked = Flat(hero.transform()->position(), start);
    EXPECT_GT(walked, 0.85f * speed * kHold) << "scheme " << c.scheme;
    EXPECT_LT(walked, 1.05f * speed * kHold) << "scheme " << c.scheme;
    EXPECT_TRUE(input.heroGraph->IsInState("Move To Target")) << "scheme " << c.scheme;
    Mouse(Type::MouseUp, c.held);
    Frames(2);
    EndRun();
  }
}

}  // namespace

namespace {

// The scene's red minions are real templates: the area skill cast on the press lists and hurts
// those within its radius of the hero, and no one farther.
TEST_F(HeldInputTest, TheAreaSkillHurtsTheRedMinionsAroundTheHero) {
  Engine::LogCapture log;
  InputController& input = PlayJoystick();
  AttributesController& hero = *input.heroInfo;
  std::vector<std::pair<AttributesController*, int>> near, far;
  for (auto* unit : GameObject::FindObjectsOfType<AttributesController>()) {
    if (!unit->onRedLayer() || unit->characterType != CharacterType::Minion) continue;
    const bool inside = Flat(unit->transform()->position(), hero.transform()->position()) < 3.0f;
    (inside ? near : far).emplace_back(unit, unit->hpCurrent);
  }
  ASSERT_FALSE(near.empty());
  ASSERT_FALSE(far.empty());
  input.OnPressSkill(1);
  input.OnReleaseSkill(1);
  ASSERT_TRUE(FramesUntil([&] { return log.Count("Player skill 1 cast by " + hero.sName) == 1; }, 180));
  for (const auto& [unit, hp] : near) EXPECT_LT(unit->hpCurrent, hp) << unit->name();
  for (const auto& [unit, hp] : far) EXPECT_EQ(unit->hpCurrent, hp) << unit->name();
}

}  // namespace

namespace {

// The skill icons of both schemes come from the controlled hero's own picture: the joystick's
// buttons lay the shared eight sprites over it, the tap slots cut their rectangles from it. The
// joystick's atlas reads the picture as every atlas does, without mip levels: the driver's levels
// of a picture first drawn mid-match came out white on the software rasteriser on four cores.
TEST_F(InputControllerTest, BothSchemesShowTheSkillIconsOfTheHerosOwnPicture) {
  for (const int scheme : {1, 2}) {
    StartFresh();
    Engine::LogCapture log;
    InputController& input = Play(&scheme);
    const std::string& picture = input.heroInfo->heroStats->heroIconsMaterial;
    ASSERT_FALSE(picture.empty());
    if (scheme == 1) {
      EXPECT_EQ(input.m_skillIconMaterial, picture);
      ASSERT_TRUE(input.m_skillIconAtlas);
      EXPECT_EQ(input.skillCastIconWidget[0]->atlas(), input.m_skillIconAtlas.get());
      EXPECT_NE(input.m_skillIconAtlas->GetSprite("skill4b"), nullptr);
      ASSERT_NE(input.m_skillIconAtlas->texture(), nullptr);
      EXPECT_EQ(input.m_skillIconAtlas->texture()->filterMode, Engine::FilterMode::Bilinear);
    } else {
      const Engine::Texture* texture = input.skillCastIconSpriteGUI[0]->mainTexture();
      ASSERT_NE(texture, nullptr) << picture;
      EXPECT_GT(texture->height(), 284) << "the older rectangles reach 284 pixels up";
    }
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0) << log.text();
    EndRun();
  }
}

}  // namespace

namespace {

// While the player aims the Leap, its area marker follows the finger onto the ground under it and
// faces the hero: it stayed where the button's press had put it.
TEST_F(HeldInputTest, TheAimedAreaFollowsTheFingerOntoTheGroundFacingTheHero) {
  using Type = Engine::InputEvent::Type;
  InputController& input = Play(nullptr);
  AttributesController& hero = *input.heroInfo;
  hero.GetComponent<SkillController>()->skillLevels[1] = 1;  // the Leap, learnt
  input.UseSkill(2);
  Frames(2);
  ASSERT_EQ(hero.skillController->state(1), SkillSlotState::Anticipation);
  const Skill* leap = hero.skillController->skill(1)->GetComponent<Skill>();
  ASSERT_TRUE(leap && leap->feedbackArea && leap->feedbackEffect);
  EXPECT_TRUE(leap->feedbackEffect->activeSelf());
  const Engine::Transform& area = *leap->feedbackArea;
  bool held = false;
  for (const Vector3 offset : {Vector3{3, 0, 2}, Vector3{-1.5f, 0, 3.5f}}) {
    const Vector3 aim = hero.transform()->position() + offset;
    const Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(aim);
    Mouse(Type::MouseMove, {screen.x, screen.y});
    if (!std::exchange(held, true)) Mouse(Type::MouseDown, {screen.x, screen.y});
    Frames(4);
    EXPECT_LT(Flat(area.position(), aim), 0.1f) << "aimed at " << offset.x << ", " << offset.z;
    Vector3 toHero = hero.transform()->position() - area.position();
    toHero.y = 0;
    EXPECT_GT(Vector3::Dot(area.forward(), toHero.normalized()), 0.99f);
  }
}

// The player's graph: a ground tap walks the hero to the marker, where it waits; a tap on an enemy
// chases it into the attack; the opponent's death sends the hero back to Idle.
TEST_F(HeldInputTest, TheHeroWalksToATappedPointAndWaitsAndChasesATappedEnemyIntoTheAttack) {
  using Type = Engine::InputEvent::Type;
  InputController& input = Play(nullptr);
  AttributesController& hero = *input.heroInfo;
  const Engine::BehaviourGraph& graph = *input.heroGraph;
  AttributesController* prey = nullptr;
  for (auto* unit : GameObject::FindObjectsOfType<AttributesController>()) {
    if (!unit->onRedLayer() || unit->characterType != CharacterType::Minion) continue;
    // One minion is the prey; the others would come to fight the hero.
    if (prey) {
      GameObject::Destroy(unit->gameObject());
    } else {
      prey = unit;
    }
  }
  ASSERT_NE(prey, nullptr);
  prey->transform()->SetPosition(hero.transform()->position() + Vector3{8, 0, 6});
  Frames(2);
  const auto tap = [&](Vector3 world) {
    const Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
    Mouse(Type::MouseMove, {screen.x, screen.y});
    Mouse(Type::MouseDown, {screen.x, screen.y});
    Mouse(Type::MouseUp, {screen.x, screen.y});
    Frames(4);
  };

  const Vector3 point = hero.transform()->position() + Vector3{2.5f, 0, 1};
  tap(point);
  EXPECT_TRUE(graph.IsInState("Move To Target"));
  ASSERT_TRUE(FramesUntil([&] { return graph.IsInState("Idle"); }, 300));
  EXPECT_LT(Flat(hero.transform()->position(), point), 0.3f);
  const Vector3 stood = hero.transform()->position();
  Seconds(2);
  EXPECT_LT(Flat(hero.transform()->position(), stood), 0.05f) << "the player's hero waits where it stopped";
  EXPECT_TRUE(graph.IsInState("Idle"));

  prey->transform()->SetPosition(hero.transform()->position() + Vector3{3, 0, 4});
  tap(prey->transform()->position());
  EXPECT_EQ(input.m_myOpponent.get(), prey->gameObject());
  EXPECT_TRUE(graph.IsInState("Chase"));
  ASSERT_TRUE(FramesUntil([&] { return graph.IsInState("Attack"); }, 900));
  // The attack begins where the prey meets the hero's attack range volume, not at melee contact.
  EXPECT_LT(Flat(hero.transform()->position(), prey->transform()->position()), 3.5f);
  // Killed before the hero's first blow: the hero must not walk after the body.
  prey->SetCurrentHealth(-10000, true, true, nullptr);
  EXPECT_TRUE(FramesUntil([&] { return graph.IsInState("Idle"); }, 120)) << graph.activeStateName();
}

}  // namespace

namespace {

// A tapped tower is attacked from where the hero's attack range first meets its side: a melee hero
// walks up to it, a ranged one shoots from where it stands, and neither turns back to a chase
// while it fights (a chase order each step kept a ranged hero standing in "Chase").
TEST_F(HeldInputTest, ATappedTowerIsAttackedFromTheEdgeOfTheHerosRange) {
  using Type = Engine::InputEvent::Type;
  struct Case {
    float attackRange;
    float nearest, farthest;  // where the hero stands to fight, from the tower's centre
  };
  for (const Case& c : {Case{2.5f, 3.0f, 3.55f}, Case{7.0f, 4.75f, 4.85f}}) {
    SCOPED_TRACE(c.attackRange);
    StartFresh();
    InputController& input = Play(nullptr);
    AttributesController& hero = *input.heroInfo;
    const Engine::BehaviourGraph& graph = *input.heroGraph;
    AttributesController* tower = nullptr;
    for (auto* unit : GameObject::FindObjectsOfType<AttributesController>()) {
      if (unit->gameObject()->CompareTag("Tower")) {
        tower = unit;
      } else if (unit->onRedLayer()) {
        GameObject::Destroy(unit->gameObject());
      }
    }
    ASSERT_NE(tower, nullptr);
    tower->cannotAttack = true;
    hero.attackRange = c.attackRange;
    hero.RefreshAttackRange();
    hero.transform()->SetPosition(tower->transform()->position() - Vector3{4.8f, 0, 0});
    Frames(3);
    const int towerHp = tower->hpCurrent;

    const Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(tower->transform()->position());
    Mouse(Type::MouseMove, {screen.x, screen.y});
    Mouse(Type::MouseDown, {screen.x, screen.y});
    Mouse(Type::MouseUp, {screen.x, screen.y});
    Frames(4);
    ASSERT_EQ(input.m_myOpponent.get(), tower->gameObject());
    ASSERT_TRUE(FramesUntil([&] { return graph.IsInState("Attack"); }, 300)) << graph.activeStateName();
    const Vector3 stood = hero.transform()->position();
    const float distance = Flat(stood, tower->transform()->position());
    EXPECT_GE(distance, c.nearest);
    EXPECT_LE(distance, c.farthest);
    int framesOutOfAttack = 0;
    for (int frame = 0; frame < 120; ++frame) {
      Frames(1);
      if (!graph.IsInState("Attack")) ++framesOutOfAttack;
    }
    EXPECT_EQ(framesOutOfAttack, 0);
    EXPECT_LT(Flat(hero.transform()->position(), stood), 0.05f);
    EXPECT_LT(tower->hpCurrent, towerHp) << "the hero strikes the tower";
    EndRun();
  }
}

}  // namespace

namespace {

// The enemy the player's hero fights goes with it into the computer's hands at a portrait switch,
// and back again: its brain keeps it against a nearer and weaker one, and its attack trigger
// takes it back first once the player drives it again.
TEST_F(InputControllerTest, ASwitchedHeroKeepsTheEnemyItWasFightingEitherWay) {
  InputController& input = Play(nullptr);
  ASSERT_EQ(input.myHeroes.size(), 2u);
  AttributesController* first = input.heroInfo.get();
  std::vector<AttributesController*> reds;
  for (auto* unit : GameObject::FindObjectsOfType<AttributesController>()) {
    if (unit->onRedLayer() && unit->characterType == CharacterType::Minion) reds.push_back(unit);
  }
  ASSERT_GE(reds.size(), 2u);
  const Vector3 at = first->transform()->position();
  reds[0]->transform()->SetPosition(at + Vector3{1.2f, 0, 0});
  Frames(2);
  input.OnAttackPress(InputController::TargetPriority::MinionLowestHealth);
  input.OnAttackRelease();
  ASSERT_EQ(input.m_myOpponent.get(), reds[0]->gameObject());
  ASSERT_TRUE(input.heroGraph->IsInState("Attack"));

  input.Switch(1);
  Frames(2);
  input.SwitchRelease();
  Frames(2);
  ASSERT_EQ(input.curIndexHero, 1);
  auto* brain = first->GetComponent<Brain>();
  ASSERT_NE(brain, nullptr);
  EXPECT_EQ(brain->myLastOpponent.get(), reds[0]->gameObject());
  EXPECT_TRUE(brain->mantainOpponent);
  reds[1]->transform()->SetPosition(at + Vector3{0.8f, 0, 0.3f});
  reds[1]->hpCurrent = 1;
  Seconds(0.5f);
  EXPECT_EQ(first->behavior()->GetObject("Opponent"), reds[0]->gameObject()) << "the kept enemy, not the nearer one";

  input.Switch(0);
  Frames(2);
  input.SwitchRelease();
  Frames(2);
  ASSERT_EQ(input.curIndexHero, 0);
  EXPECT_TRUE(first->mantainOpponent);
  EXPECT_EQ(first->myLastOpponent.get(), reds[0]->gameObject());
}

// The scene data can name the switch control, and the second form of the switch runs by its name.
TEST_F(InputControllerTest, TheSecondFormOfTheSwitchRunsByNameWithTheSameEnd) {
  Engine::LogCapture log;
  InputController& input = Play(nullptr);
  ASSERT_EQ(input.myHeroes.size(), 2u);
  ASSERT_NE(input.gameObject()->AddComponent("SwitchHero"), nullptr);
  AttributesController* first = input.heroInfo.get();
  AttributesController* second = input.myHeroes[1].get();
  input.gameObject()->SendMessage("ChangeHeroTest", 1);
  EXPECT_EQ(input.curIndexHero, 1);
  EXPECT_EQ(input.heroInfo.get(), second);
  EXPECT_EQ(second->behavior(), second->behaviorPlayer.get());
  EXPECT_EQ(first->behavior(), first->behaviorAI.get());
  EXPECT_TRUE(second->isPlayer);
  EXPECT_FALSE(first->isPlayer);
  EXPECT_TRUE(SensorOn(*first));
  EXPECT_FALSE(SensorOn(*second));
  EXPECT_EQ(log.Count("Player hero switched to " + second->sName), 1);
  input.gameObject()->SendMessage("ChangeHeroTest", 1);  // the controlled one already
  EXPECT_EQ(log.Count("Player hero switched to "), 1);
}

}  // namespace

namespace {

// The HUD's buttons pressed as a finger would: the scripted run's "press" hit-tests the widget and
// taps it (down, and up on the next frame, well within the skill buttons' tap delay). The presses
// wait half a second after the hero is bound, for the test to set the scene up.
class PressedInputTest : public HeldInputTest {
 protected:
  void AddSubsystems(Engine::EngineLoop& loop) override {
    loop.AddSubsystem(std::make_unique<MouseFrames>());
    if (!presses_.empty() || !extraSteps_.empty()) {
      std::string text = R"([{"waitLog": "Player hero ", "timeout": 10})";
      for (const std::string& widget : presses_) text += R"(, {"wait": 0.5, "press": ")" + widget + R"("})";
      text += extraSteps_;
      std::string error;
      auto run = Engine::ScriptedRun::Parse(text + "]", "presses", {}, error);
      EXPECT_NE(run, nullptr) << error;
      run_ = run.get();
      if (run) loop.AddSubsystem(std::move(run));
    }
    loop.AddSubsystem(std::make_unique<Engine::UISubsystem>());
    loop.AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
  }
  // A fresh start whose script presses `widgets` in turn.
  InputController& PlayPressing(std::vector<std::string> widgets, int scheme) {
    EndRun();
    presses_ = std::move(widgets);
    StartFresh();
    return Play(&scheme);
  }
  // Frames until the script's presses are done, the last one let go.
  void PressesDone() {
    ASSERT_TRUE(FramesUntil([&] { return run_ && run_->finished(); }, 600));
    Frames(1);
  }

  std::vector<std::string> presses_;
  std::string extraSteps_;  // steps of the script's own after the presses, each after a comma
  Engine::ScriptedRun* run_ = nullptr;
};

// A quick tap on a quick-castable Leap's button lands it on the automatic target: the player's
// attack target wherever it is, else the weakest enemy within the skill's range, a hero first;
// with neither it fails and leaves the hero where it was. The tap picked among the enemies inside
// the hero's attack range instead, and with none there leapt on the spot.
TEST_F(PressedInputTest, AQuickTapLandsTheSkillOnItsAutomaticTargetOrFailsWithoutOne) {
  enum class Target { AttackTarget, NearestHero, Nobody };
  for (const Target target : {Target::AttackTarget, Target::NearestHero, Target::Nobody}) {
    InputController& input = PlayPressing({"Skill02Btn"}, 1);
    Engine::LogCapture log;
    AttributesController& hero = *input.heroInfo;
    hero.GetComponent<SkillController>()->skillLevels[1] = 1;  // the Leap, range 12
    Skill* leap = hero.skillController->skill(1)->GetComponent<Skill>();
    ASSERT_TRUE(leap && leap->skillPosition);
    leap->isQuickCastable = true;
    AttributesController* queen = nullptr;
    AttributesController* farMinion = nullptr;
    for (auto* unit : GameObject::FindObjectsOfType<AttributesController>()) {
      if (!unit->onRedLayer()) continue;
      if (unit->isHero()) queen = unit;
      else if (unit->characterType == CharacterType::Minion && unit->transform()->position().x > 6.8f) farMinion = unit;
      if (target == Target::Nobody) unit->transform()->SetPosition(unit->transform()->position() + Vector3{0, 0, 60});
    }
    ASSERT_TRUE(queen && farMinion);
    if (target == Target::AttackTarget) input.m_myOpponent = farMinion->gameObject();
    Frames(2);
    const Vector3 start = hero.transform()->position();
    PressesDone();
    const char* which = target == Target::AttackTarget ? "attack target" : target == Target::NearestHero ? "hero" : "nobody";
    if (target == Target::Nobody) {
      EXPECT_EQ(hero.skillController->state(1), SkillSlotState::Ready) << which;
      Seconds(1);
      EXPECT_EQ(log.Count("Player skill 2 cast by"), 0) << which;
      EXPECT_LT(Flat(hero.transform()->position(), start), 0.1f) << which;
      continue;
    }
    const AttributesController& aimed = target == Target::AttackTarget ? *farMinion : *queen;
    EXPECT_LT(Flat(leap->skillPosition->tmpLocation, aimed.transform()->position()), 0.3f) << which;
    EXPECT_TRUE(FramesUntil([&] { return log.Count("Player skill 2 cast by " + hero.sName) == 1; }, 180)) << which;
  }
}

}  // namespace


namespace {

// Auto mode belongs to the player, not to a hero: a portrait switch while it is on hands the hero
// switched to to its AI as well, the HUD staying in auto (no stick), and the toggle's next press
// gives the player that hero, its portrait framed. The hero switched to was left on its player
// graph, idle with the stick hidden, while the toggle still showed auto; and auto off took the
// frame off the controlled hero's portrait.
TEST_F(PressedInputTest, AutoModeGoesOnWithTheHeroSwitchedToUntilToggledOff) {
  InputController& input = PlayPressing({"AutoModeBtn", "Portrait1", "AutoModeBtn"}, 1);
  Engine::LogCapture log;
  ASSERT_EQ(input.myHeroes.size(), 2u);
  AttributesController& first = *input.myHeroes[0];
  AttributesController& second = *input.myHeroes[1];
  const auto onAi = [](const AttributesController& unit) {
    const auto* brain = unit.GetComponent<Brain>();
    return unit.behavior() == unit.behaviorAI.get() && !unit.isPlayer && brain && brain->enabled();
  };
  const auto stickShown = [] {
    const GameObject* panel = GameObject::Find("JoystickPanel");
    return panel && panel->activeInHierarchy();
  };
  ASSERT_TRUE(FramesUntil([&] { return log.Count("Player hero switched to " + second.sName) == 1; }, 120)) << log.text();
  EXPECT_EQ(input.heroInfo.get(), &second);
  EXPECT_TRUE(input.autoMode);
  EXPECT_TRUE(onAi(second)) << "the hero switched to is played by its AI";
  EXPECT_TRUE(onAi(first));
  EXPECT_FALSE(stickShown());
  EXPECT_EQ(log.Count("(auto mode)"), 1);

  ASSERT_TRUE(FramesUntil([&] { return log.Count("Auto mode off: " + second.sName) == 1; }, 120)) << log.text();
  Frames(1);
  EXPECT_FALSE(input.autoMode);
  EXPECT_EQ(second.behavior(), second.behaviorPlayer.get());
  EXPECT_EQ(input.heroGraph.get(), second.behaviorPlayer.get()) << "the controls drive the player graph";
  EXPECT_TRUE(second.isPlayer);
  EXPECT_TRUE(onAi(first)) << "the hero left stays with its AI";
  EXPECT_TRUE(stickShown());
  const auto framed = [&](int slot) {
    const NGInGameHeroIcon* portrait = input.Portrait(slot);
    return portrait && portrait->m_frame && portrait->m_frame->spriteName() == "big_selected_frame";
  };
  EXPECT_TRUE(framed(1)) << "the controlled hero's portrait keeps its frame";
  EXPECT_FALSE(framed(0));
}

// The pause's resume redraws the HUD; while auto mode plays the controlled hero, its portrait keeps
// the frame, in both schemes. The redraw framed portraits by who drives the hero, so the AI's turn
// took the frame off until auto went off.
TEST_F(PressedInputTest, AutoModeKeepsTheControlledHerosFrameThroughAPause) {
  for (const int scheme : {1, 2}) {
    InputController& input = PlayPressing({"AutoModeBtn", "PauseButton", "BtnResume"}, scheme);
    Engine::LogCapture log;
    PressesDone();
    ASSERT_EQ(log.Count("Match resumed"), 1) << "scheme " << scheme << ":\n" << log.text();
    EXPECT_TRUE(input.autoMode) << "scheme " << scheme;
    for (int slot = 0; slot < static_cast<int>(input.myHeroes.size()); ++slot) {
      const NGInGameHeroIcon* portrait = input.Portrait(slot);
      ASSERT_TRUE(portrait && portrait->m_frame);
      EXPECT_EQ(portrait->m_frame->spriteName() == "big_selected_frame", slot == input.curIndexHero)
          << "scheme " << scheme << ", portrait " << slot;
    }
  }
}

// A finger held on a skill button past the tap delay starts the aim and shows "Cancel", only for a
// learnt skill: an unlearnt one can never go off, and its button offered to cancel it all the same.
TEST_F(PressedInputTest, HoldingAnUnlearntSkillsButtonStartsNoAim) {
  for (const bool learnt : {true, false}) {
    extraSteps_ = R"(, {"wait": 0.5, "event": "touchdown", "x": 990, "y": 250},)"
                  R"( {"wait": 0.5, "event": "touchup", "x": 990, "y": 250})";
    InputController& input = PlayPressing({}, 1);
    input.heroInfo->GetComponent<SkillController>()->skillLevels[1] = learnt ? 1 : 0;  // the Leap
    ASSERT_TRUE(input.m_cancelButton);
    bool cancelShown = false;
    ASSERT_TRUE(FramesUntil([&] {
      cancelShown = cancelShown || input.m_cancelButton->activeSelf();
      return run_ && run_->finished();
    }, 600));
    EXPECT_EQ(cancelShown, learnt) << (learnt ? "learnt" : "unlearnt");
    Frames(1);
    EXPECT_FALSE(input.m_cancelButton->activeSelf());
  }
  extraSteps_.clear();
}

}  // namespace
