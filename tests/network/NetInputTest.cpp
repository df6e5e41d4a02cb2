// The networked player input: picks by touch, ground orders, the HUD, the zoom, the allies and the
// near-death tint, through the frames the engine runs and the touches it is handed.
#include <gtest/gtest.h>

#include "NetFixtures.h"
#include "network/NetAttributesController.h"
#include "network/NetFSMWrapper.h"
#include "network/NetInputController.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/MeshRenderer.h"

namespace NetTest {
namespace {

using Type = Engine::InputEvent::Type;

// Each test starts with a match, a ground and a player hero at (-3, 0, -3) that is bound to the
// input controller together with its wrapper. The tests then queue mouse or finger events frame by
// frame and read the outcome from the controller's fields, the hero's graph, the walk marker or
// the log.
class NetInputTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    MakeMatch();
    MakeGround();
    hero = MakeUnit({.isPlayer = true, .at = {-3, 0, -3}});
    input()->EnableInputs = true;
    input()->SetObject(hero->gameObject(), hero->Wrapper.get());
  }
  // Touch support is static state of Engine::Input and outlives a test. The pinch test turns it
  // on, so it is switched off here for the tests that follow with mouse events.
  void TearDown() override {
    Engine::Input::SetTouchSupported(false);
    NetworkFixture::TearDown();
  }
  // An enemy hero whose body a touch can find.
  NetAttributesController* Enemy(const std::string& name, Engine::Vector3 at) {
    // The body's radius of 0.01 is well below the smallest offset the tests use, 0.04, so the
    // point touched lies beside the bodies and the distance to each has to decide.
    NetAttributesController* enemy = MakeUnit({.name = name, .layer = "RedSide", .at = at});
    enemy->gameObject()->AddComponent<Engine::SphereCollider>()->radius = 0.01f;
    return enemy;
  }
  // Press and release go in separate frames at the same pixel, with an idle frame between them, so
  // they count as a tap and not as a drag. The six frames afterwards give the order time to reach
  // the hero.
  void Tap(Engine::Vector3 world) {
    const Engine::Vector2 at = ScreenOf(world);
    QueueFrame({Mouse(Type::MouseDown, at)});
    QueueFrame({});
    QueueFrame({Mouse(Type::MouseUp, at)});
    Frames(6);
  }

  NetAttributesController* hero = nullptr;
};

TEST_F(NetInputTest, AReleaseNearTwoEnemiesPicksTheNearerAsTheOpponent) {
  const Engine::Vector3 point{2, 0, 2};
  // The farther enemy, 0.2 away, is created before the nearer one, 0.1 away on the other side, so
  // taking the first enemy found would fail the test.
  NetAttributesController* far = Enemy("Far", point + Engine::Vector3{0.2f, 0, 0});
  NetAttributesController* near = Enemy("Near", point + Engine::Vector3{-0.1f, 0, 0});
  Tap(point);
  EXPECT_EQ(GraphOf(*hero).GetObject("Opponent"), near->gameObject());
  EXPECT_EQ(input()->targetOpponent.get(), near->gameObject());
  EXPECT_NE(GraphOf(*hero).GetObject("Opponent"), far->gameObject());
}

// A finger that came down on bare ground and moved over two enemies picks the nearer within 0.1.
TEST_F(NetInputTest, AHoldNearTwoEnemiesPicksTheNearer) {
  const Engine::Vector3 point{2, 0, 2};
  // Both enemies lie inside the 0.1 limit, at 0.08 and 0.04, so the limit alone cannot choose
  // between them.
  Enemy("Far", point + Engine::Vector3{0.08f, 0, 0});
  NetAttributesController* near = Enemy("Near", point + Engine::Vector3{-0.04f, 0, 0});
  // The rays of a press and a hold see the ground and the enemies' bodies, not the range volumes.
  input()->all = Engine::LayerMask(Engine::LayerMask::FromLayer(0) | Engine::LayerMask::FromLayer(Engine::LayerMask::NameToLayer("RedSide")));
  // The press lands about 3.6 units from the enemies. Whatever is picked later must therefore come
  // from the move, not from the press.
  QueueFrame({Mouse(Type::MouseDown, ScreenOf({-1, 0, 4}))});
  QueueFrame({});
  QueueFrame({});
  QueueFrame({Mouse(Type::MouseMove, ScreenOf(point))});
  Frames(8);
  // The pick of a hold is read from myOpponent, while the release test above reads targetOpponent.
  EXPECT_EQ(input()->myOpponent.get(), near->gameObject());
}

TEST_F(NetInputTest, ATapOnTheHudGivesNoOrder) {
  // The mask holds both the ground's layer 0 and the GUI layer, so the same ray can meet the
  // ground in the first half of the test and the button in the second.
  input()->movementMask = Engine::LayerMask(Engine::LayerMask::FromLayer(0) | Engine::LayerMask::FromLayer(Engine::LayerMask::NameToLayer("GUI")));
  Engine::Vector3 marker = hero->target->transform()->position();
  {
    Engine::LogCapture log;
    // This first tap shows that a tap does give an order in this set-up. Without it, the missing
    // log line further down would prove nothing.
    Tap({1, 0, 1});
    EXPECT_TRUE(log.Contains("Wrapper SetChase RPC")) << "a tap on the ground orders the walk";
    EXPECT_NE(hero->target->transform()->position(), marker);
  }
  auto* hud = Engine::GameObject::Create("Button");
  hud->SetLayer(Engine::LayerMask::NameToLayer("GUI"));
  // At 5000 units in width and height the box does not need the tap to be aimed at it.
  hud->AddComponent<Engine::BoxCollider>()->size = {5000, 5000, 1};
  hud->transform()->SetPosition({0, 0, -90});
  // The first tap moved the marker, so its position is read again before the tap on the button.
  marker = hero->target->transform()->position();
  Engine::LogCapture log;
  Tap({-1, 0, 2});
  EXPECT_FALSE(log.Contains("Wrapper SetChase RPC"));
  EXPECT_EQ(hero->target->transform()->position(), marker);
}

TEST_F(NetInputTest, APinchFromTwoHundredToOneHundredPixelsZoomsSixteenTimesWithinTheLimits) {
  Engine::Input::SetTouchSupported(true);
  // Halving the finger distance from 200 to 100 pixels multiplies the zoom by 16: 0.05 becomes
  // 0.8, while 0.1 would become 1.6 and is held at the upper limit of 1.0.
  const std::pair<float, float> cases[] = {{0.05f, 0.8f}, {0.1f, 1.0f}};
  int finger = 0;
  for (const auto& [before, after] : cases) {
    input()->currentZoom = before;
    // Each case takes a new pair of finger ids, 0 and 1 and then 2 and 3, so the second pinch
    // shares no finger with the first.
    const int a = finger++, b = finger++;
    QueueFrame({Finger(Type::FingerDown, a, {500, 300}), Finger(Type::FingerDown, b, {700, 300})});
    QueueFrame({});
    QueueFrame({});
    QueueFrame({Finger(Type::FingerMove, b, {600, 300})});
    QueueFrame({});
    QueueFrame({});
    QueueFrame({Finger(Type::FingerUp, a, {500, 300}), Finger(Type::FingerUp, b, {600, 300})});
    Frames(8);
    EXPECT_FLOAT_EQ(input()->currentZoom, after) << before;
  }
}

TEST_F(NetInputTest, TheNearDeathTintShowsAtThirtyPercentAndNotAtZero) {
  // The bounds are checked on both sides: 30 of 100 still shows the tint, 31 does not, and a hero
  // at 0 shows none although 0 is below the threshold.
  const std::pair<int, bool> cases[] = {{30, true}, {31, false}, {0, false}};
  auto* tint = Engine::GameObject::Find("UI Root/FeedbackNearDeath_Player")->GetComponent<Engine::MeshRenderer>();
  hero->hpMax = 100;
  for (const auto& [hp, shown] : cases) {
    hero->hpCurrent = hp;
    // The tint is read after physics steps, without any call to the controller in between.
    PhysicsSteps(2);
    EXPECT_EQ(tint->enabled(), shown) << hp << " of 100";
  }
}

// The restart waits for the next frame and runs once; the audio listener follows the hero each time.
TEST_F(NetInputTest, StartHeroRestartsTheHeroOnce) {
  Engine::Transform* listener = Engine::GameObject::Find("AudioListener")->transform();
  ASSERT_EQ(listener->parent(), hero->transform());
  // The listener already hangs on the hero, so it is detached first. Only then does finding it
  // there again prove that the restart attached it.
  listener->SetParent(nullptr, false);
  input()->startHero();
  Frames(3);
  EXPECT_EQ(listener->parent(), hero->transform());
  EXPECT_FALSE(input()->heroStarted);
  // Detached a second time with no new startHero call, the listener must stay loose. A restart
  // that ran every frame would attach it again.
  listener->SetParent(nullptr, false);
  Frames(3);
  EXPECT_EQ(listener->parent(), nullptr);
}

TEST_F(NetInputTest, OnlyTwoHeroesOfThePlayersSideBecomeAlliesAndNoneOfThemAnEnemy) {
  std::vector<NetAttributesController*> allies;
  for (const char* name : {"Ally1", "Ally2", "Ally3"}) allies.push_back(MakeUnit({.name = name}));
  NetAttributesController* enemy = MakeUnit({.name = "Enemy", .layer = "RedSide"});
  // The allies are handed over in order and the first two keep that order in myAllies. The third
  // goes into neither list, which the size of 1 for myEnemies confirms.
  for (NetAttributesController* ally : allies) input()->SetProxy(ally);
  input()->SetProxy(enemy);
  ASSERT_EQ(input()->myAllies.size(), 2u);
  EXPECT_EQ(input()->myAllies[0].get(), allies[0]);
  EXPECT_EQ(input()->myAllies[1].get(), allies[1]);
  ASSERT_EQ(input()->myEnemies.size(), 1u);
  EXPECT_EQ(input()->myEnemies[0].get(), enemy);
  // The allies' HUD slots, 2 and 3, are shown (their parts hidden when the input started).
  for (const char* cover : {"UI Root/_PlayerSlot2/RespawnBlackScreen", "UI Root/_PlayerSlot3/RespawnBlackScreen"}) {
    EXPECT_TRUE(Engine::GameObject::Find(cover)->GetComponent<Engine::MeshRenderer>()->enabled()) << cover;
  }
}

TEST_F(NetInputTest, TheButtonsOnlyPrintAndOnlyWhileDebugging) {
  Engine::LogCapture log;
  // Both calls are made with the controller as the fixture leaves it, and neither may write its
  // line to the log.
  input()->UseSkill(2);
  input()->UseItem(1);
  EXPECT_FALSE(log.Contains("NetInputController: UseSkill("));
  EXPECT_FALSE(log.Contains("NetInputController: UseItem("));
}

}  // namespace
}  // namespace NetTest
