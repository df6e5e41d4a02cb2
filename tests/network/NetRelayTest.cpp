// The state-machine relay and the player hooks of a networked hero.
#include <gtest/gtest.h>

#include "NetFixtures.h"
#include "network/NetAttributesController.h"
#include "network/NetFSMWrapper.h"
#include "network/NetSkill.h"
#include "network/PlayerOwner.h"
#include "network/PlayerProxy.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/GraphDefinition.h"

namespace NetTest {
namespace {

class NetRelayTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    MakeMatch();
    hero = MakeUnit();
    Frames(1);
  }
  NetAttributesController* hero = nullptr;
};

// The relay sends over the absent transport: its log line stays, the graph here is not changed.
TEST_F(NetRelayTest, AnEventRelayedLogsOnceAndLeavesTheGraph) {
  Engine::LogCapture log;
  hero->Wrapper->NetEvent("ZeroHP");
  Frames(1);
  EXPECT_EQ(log.Count("Wrapper FSMEvent RPC "), 1);
  EXPECT_EQ(GraphOf(*hero).activeStateName(), "Idle");
  hero->Wrapper->SetNetBool("isValid", false);
  EXPECT_TRUE(log.Contains("Wrapper SetNetBoolRPC RPC"));
  EXPECT_TRUE(GraphOf(*hero).GetBool("isValid"));
}

TEST_F(NetRelayTest, AChasePointMovesTheMarkerAndSetsTheTargetOnlyOutsideAWalkOrACast) {
  const std::pair<const char*, const char*> cases[] = {
      {"Idle", "Move To Target"}, {"Move To Target", "Move To Target"}, {"Skill", "Skill"}};
  for (const auto& [state, after] : cases) {
    Engine::BehaviourGraph& graph = GraphOf(*hero);
    graph.SetState(state);
    Engine::LogCapture log;
    hero->Wrapper->SetChaseOnServer({4, 3, -2});
    Frames(1);
    EXPECT_TRUE(log.Contains("Wrapper SetChase RPC"));
    EXPECT_EQ(hero->target->transform()->position(), (Engine::Vector3{4, 0, -2})) << state;
    EXPECT_EQ(graph.activeStateName(), std::string(after)) << state;
  }
}

// Without a marker in the graph the hook makes its own once, and moves it on every later order.
TEST_F(NetRelayTest, AChaseWithoutAMarkerMakesOneAndMovesItAfterwards) {
  GraphOf(*hero).SetObject("target", nullptr);
  auto* owner = hero->GetComponent<PlayerOwner>();
  owner->SetChase(1, 2);
  const auto* first = Engine::GameObject::Find(hero->gameObject()->name() + " chase point");
  ASSERT_TRUE(first);
  owner->SetChase(5, 6);
  EXPECT_EQ(Engine::GameObject::Find(hero->gameObject()->name() + " chase point"), first);
  EXPECT_EQ(first->transform()->position(), (Engine::Vector3{5, 0, 6}));
}

TEST_F(NetRelayTest, AnItemGivenToAProxyLandsAmongItsItemsAndASlotOutOfRangeIsRefused) {
  auto* proxy = hero->gameObject()->AddComponent<PlayerProxy>();
  NetSkill* item = MakeSkill({.name = "Potion", .isItem = true});
  NetSkill* skill = MakeSkill({.name = "Bolt"});
  proxy->SetSkillSlot(1, item->gameObject());
  proxy->SetSkillSlot(2, skill->gameObject());
  EXPECT_EQ(proxy->items[1].get(), item->gameObject());
  EXPECT_FALSE(proxy->skill[1]);
  EXPECT_EQ(proxy->skill[2].get(), skill->gameObject());
  EXPECT_EQ(item->hero.get(), hero->gameObject());
  Engine::LogCapture log;
  proxy->SetSkillSlot(4, skill->gameObject());
  proxy->SetItemSlot(-1, item->gameObject());
  EXPECT_EQ(log.Count("refused"), 2);
}

// The walk over a graph's events and variables is as wide as they are: a graph past 255 entries ends it.
TEST_F(NetRelayTest, ARelayOverAGraphOfManyEventsEnds) {
  std::string events;
  for (int i = 0; i < 300; ++i) events += (i ? ", \"E" : "\"E") + std::to_string(i) + "\"";
  std::string error;
  auto definition = Engine::GraphLoader::ParseText(R"({"events": [)" + events + R"(], "states": [{"name": "Idle"}]})",
                                                   "wide graph", error);
  ASSERT_TRUE(definition) << error;
  GraphOf(*hero).Load(definition);
  Engine::LogCapture log;
  hero->Wrapper->NetEvent("E299");
  EXPECT_EQ(log.Count("Wrapper FSMEvent RPC "), 1);
}

}  // namespace
}  // namespace NetTest
