#include "platform/graph/GraphComponents.h"

#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/actions/AnimationActions.h"
#include "platform/graph/actions/CallMethodAction.h"
#include "platform/graph/actions/EventActions.h"
#include "platform/graph/actions/MovementActions.h"
#include "platform/graph/actions/VariableActions.h"

namespace Engine {

// The component a scene file names, with the methods callable by name: the path agent's
// answers reach the graph as events of the same name.
void RegisterGraphComponents(ComponentRegistry& registry) {
  registry.Register<BehaviourGraph>("BehaviourGraph")
      .Method("SendEvent", &BehaviourGraph::SendEvent)
      .Method("OnNavigationRequestSucceeded", &BehaviourGraph::OnNavigationRequestSucceeded)
      .Method("OnNavigationRequestFailed", &BehaviourGraph::OnNavigationRequestFailed);
}

// Every action a graph file may name. Game actions (PlayBaseAttack) are added by the game.
void RegisterBuiltinGraphActions(GraphActionRegistry& registry) {
  registry.Register<CallMethodAction>("CallMethod");        // method by name, with one argument
  registry.Register<SendEventAction>("SendEvent");          // to self or an object's graphs, with a delay
  registry.Register<SetVariableAction>("SetVariable");      // variable := value or variable
  registry.Register<SetGraphVariableAction>("SetGraphVariable");  // another object's graph variable
  registry.Register<CopyVariableAction>("CopyVariable");    // own variable := another graph's variable
  registry.Register<CompareAction>("Compare");              // equal / notEqual / less / greater events
  registry.Register<GetDistanceAction>("GetDistance");      // float := distance to an object
  registry.Register<FindObjectAction>("FindObject");        // object := scene object by name or tag
  registry.Register<WaitAction>("Wait");                    // seconds, then finishEvent
  registry.Register<MoveToAction>("MoveTo");                // walk to "target" through the path agent
  registry.Register<ChaseAction>("Chase");                  // follow a moving object
  registry.Register<PlayAnimationAction>("PlayAnimation");  // play or cross-fade a clip
  registry.Register<SetIsKinematicAction>("SetIsKinematic");
  registry.Register<LogAction>("Log");
}

}  // namespace Engine
