/*
 * Looks into a running graph from code: finds states and their typed actions, edits the parameters
 * of those actions, and checks on a real body and animation when the edits show. An edit changes
 * only the stored parameter; it takes effect when the action is entered, either with its state
 * through SetState or by itself through ReEnterAction.
 */
#include <gmock/gmock.h>

#include "GraphTestSupport.h"
#include "platform/animation/Animation.h"
#include "platform/graph/actions/AnimationActions.h"
#include "platform/graph/actions/MovementActions.h"
#include "platform/physics/Rigidbody.h"

namespace GraphTest {
namespace {

using ::testing::ElementsAre;

// A player graph whose aiming state plays a clip and makes the body kinematic.
const char* kPlayerGraph = R"({
  "events": ["OnSkillCancel"],
  "variables": [{"name": "characterModel", "type": "object"}],
  "states": [
    {"name": "Idle"},
    {"name": "Skill Anticipation", "actions": [
      {"type": "PlayAnimation", "target": {"var": "characterModel"}, "clip": "attack"},
      {"type": "SetIsKinematic", "isKinematic": true},
      {"type": "PlayAnimation", "target": {"var": "characterModel"}, "clip": "aim", "crossFade": 0.2}],
     "transitions": [{"event": "OnSkillCancel", "to": "Idle"}]}
  ]
})";

class GraphIntrospectionTest : public GraphFixture {
 protected:
  // Run leaves the graph in Idle, which has no actions, so the body, the clips and
  // "characterModel" can still be added afterwards. They must be there before a test enters "Skill
  // Anticipation", whose actions use them.
  void SetUp() override {
    GraphFixture::SetUp();
    graph = Run(kPlayerGraph, "hero");
    body = graph->gameObject()->AddComponent<Engine::Rigidbody>();
    auto* model = Engine::GameObject::Create("Graphics", graph->transform());
    animation = model->AddComponent<Engine::Animation>();
    for (const char* clip : {"idle", "run", "attack", "aim"}) animation->AddClip({clip, 1.0f, true, {}});
    graph->SetObject("characterModel", model);
  }
  Engine::BehaviourGraph* graph = nullptr;
  Engine::Rigidbody* body = nullptr;
  Engine::Animation* animation = nullptr;
};

TEST_F(GraphIntrospectionTest, StatesAreFoundByNameAndIndexWithTheirActionsInOrder) {
  ASSERT_EQ(graph->states().size(), 2u);
  Engine::GraphState* state = graph->FindState("Skill Anticipation");
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->index(), 1);
  EXPECT_EQ(graph->GetState(1), state);
  EXPECT_EQ(graph->GetState(2), nullptr);
  EXPECT_EQ(graph->FindStateIndex("Stun"), -1);
  std::vector<std::string> types;
  for (const auto& action : state->actions()) types.push_back(action->typeName());
  EXPECT_THAT(types, ElementsAre("PlayAnimation", "SetIsKinematic", "PlayAnimation"));
  // Two of the three actions match the type, and back() is the later one. Get takes the graph's
  // variables because a parameter may name a variable instead of holding a value.
  EXPECT_EQ(state->FindActions<Engine::PlayAnimationAction>().back()->clip.Get(graph->variables()), "aim");
}

TEST_F(GraphIntrospectionTest, EditedActionsTakeEffectWhenEnteredAgain) {
  Engine::GraphState* state = graph->FindState("Skill Anticipation");
  for (auto* kinematic : state->FindActions<Engine::SetIsKinematicAction>()) kinematic->isKinematic.Set(false);
  Engine::PlayAnimationAction* play = state->FindActions<Engine::PlayAnimationAction>().back();

  graph->SetState("Skill Anticipation");
  // The graph text says true; the edit made before entering is what counts.
  EXPECT_FALSE(body->isKinematic);
  EXPECT_TRUE(animation->IsPlaying("aim"));

  // Not the active state: nothing is entered.
  play->clip.Set("run");
  graph->SendEvent("OnSkillCancel");
  EXPECT_FALSE(graph->ReEnterAction(*play));

  graph->SetState("Skill Anticipation");
  // 30 frames are 0.5 s, well past the cross-fade of 0.2 s, so the clips being faded out have
  // stopped by the time of the checks.
  Frames(30);
  EXPECT_TRUE(animation->IsPlaying("run"));
  EXPECT_FALSE(animation->IsPlaying("attack"));  // the cross-fade took the others away
  play->clip.Set("idle");
  // The action's state is active now, so it is entered again in place, and the graph stays in the
  // same state.
  EXPECT_TRUE(graph->ReEnterAction(*play));
  Frames(30);
  EXPECT_TRUE(animation->IsPlaying("idle"));
  EXPECT_FALSE(animation->IsPlaying("run"));
  EXPECT_EQ(graph->activeStateName(), "Skill Anticipation");
}

}  // namespace
}  // namespace GraphTest
