/*
 * Moves values between graph variables, compares them, and stores results such as a distance or a
 * found object. Read takes the parameters and checks what can be known before running. Actions
 * with an everyFrame flag do their work in Apply: OnEnter calls it once and finishes, or stays
 * unfinished so that OnUpdate repeats it. The others finish at the start of OnEnter and act once.
 */
#include "platform/graph/actions/VariableActions.h"

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"

namespace Engine {

namespace {
// A literal must fit the variable it is written into; variables are checked when read.
void CheckLiteralFits(ActionReader& r, const AnyParam& value, const std::string& variable) {
  // Needs both the name and the value, so it must run after they are read. A variable the graph
  // does not define is passed over here.
  if (!value.given || variable.empty()) return;
  const GraphVariableDef* def = r.graph().FindVariable(variable);
  GraphValue converted;
  // The converted value is thrown away; only whether the conversion works matters.
  if (def && !ConvertGraphValue(value.value, def->type, converted)) {
    r.Fail("value", "a " + std::string(ToString(TypeOf(value.value))) + " cannot go into " +
                        std::string(ToString(def->type)) + " variable \"" + variable + "\"");
  }
}

bool IsNumber(const GraphValue& v) {
  return TypeOf(v) == GraphValueType::Int || TypeOf(v) == GraphValueType::Float;
}

float AsNumber(const GraphValue& v) {
  // Call only after IsNumber: std::get throws when the value holds another type. Large ints lose
  // precision, so 16777217 becomes 16777216.
  return TypeOf(v) == GraphValueType::Int ? static_cast<float>(std::get<int>(v)) : std::get<float>(v);
}
}  // namespace

void SetVariableAction::Read(ActionReader& r) {
  r.Variable("variable", variable, std::nullopt, true);
  r.Any("value", value, true);
  r.Flag("everyFrame", everyFrame);
  CheckLiteralFits(r, value, variable);
}

void SetVariableAction::OnEnter() {
  Apply();
  if (!everyFrame) Finish();
}

void SetVariableAction::Apply() { graph().SetVariable(variable, Get(value)); }

void SetGraphVariableAction::Read(ActionReader& r) {
  r.Object("target", target, true);
  r.Text("fsmName", fsmName);
  // The name belongs to another object's graph, so it is read as plain text and not as a variable
  // of this graph.
  r.Text("variable", variable, true);
  r.Any("value", value, true);
}

void SetGraphVariableAction::OnEnter() {
  Finish();
  GameObject* object = Get(target);
  if (!object) return;
  // Read once before the loop, so each graph gets the same value even if one of the writes changes
  // the variable it came from.
  const GraphValue newValue = Get(value);
  for (BehaviourGraph* other : BehaviourGraph::GraphsOf(object, fsmName)) other->SetVariable(variable, newValue);
}

void CopyVariableAction::Read(ActionReader& r) {
  r.Object("source", source);
  r.Text("fsmName", fsmName);
  r.Text("variable", variable, true);
  r.Variable("storeIn", storeIn, std::nullopt, true);
  r.Flag("everyFrame", everyFrame);
}

void CopyVariableAction::OnEnter() {
  Apply();
  if (!everyFrame) Finish();
}

void CopyVariableAction::Apply() {
  const auto graphs = BehaviourGraph::GraphsOf(Get(source), fsmName);
  // No matching graph leaves storeIn as it is, without a warning; a graph that lacks the variable
  // does warn.
  if (graphs.empty()) return;
  if (GraphVariable* from = graphs.front()->FindVariable(variable)) {
    graph().SetVariable(storeIn, from->value());
  } else {
    Debug::LogWarning("CopyVariable: " + graphs.front()->graphName() + " has no variable \"" + variable + "\"",
                      owner()->name());
  }
}

void CompareAction::Read(ActionReader& r) {
  r.Any("left", left, true);
  r.Any("right", right, true);
  r.Event("equal", equalEvent);
  r.Event("notEqual", notEqualEvent);
  r.Event("less", lessEvent);
  r.Event("greater", greaterEvent);
  r.Flag("everyFrame", everyFrame);
}

void CompareAction::OnEnter() {
  Apply();
  if (!everyFrame) Finish();
}

void CompareAction::Apply() {
  const GraphValue a = Get(left);
  const GraphValue b = Get(right);
  std::string event;
  if (IsNumber(a) && IsNumber(b)) {
    const float x = AsNumber(a);
    const float y = AsNumber(b);
    // Int 2 equals float 2.0 here. With left 3 and right 5 lessEvent is sent, or notEqualEvent
    // when lessEvent is empty.
    if (x == y) event = equalEvent;
    else event = x < y ? (lessEvent.empty() ? notEqualEvent : lessEvent)
                       : (greaterEvent.empty() ? notEqualEvent : greaterEvent);
  } else {
    // Values of different types are unequal, so the text "1" does not equal the number 1.
    event = a == b ? equalEvent : notEqualEvent;
  }
  if (!event.empty()) SendEvent(event);
}

void GetDistanceAction::Read(ActionReader& r) {
  r.Object("target", target, true);
  r.Variable("storeResult", storeResult, GraphValueType::Float, true);
  r.Flag("everyFrame", everyFrame);
}

void GetDistanceAction::OnEnter() {
  Apply();
  if (!everyFrame) Finish();
}

void GetDistanceAction::Apply() {
  const GameObject* other = Get(target);
  if (!other) return;
  graph().SetVariable(storeResult, Vector3::Distance(owner()->transform()->position(), other->transform()->position()));
}

void FindObjectAction::Read(ActionReader& r) {
  r.Param("name", objectName);
  r.Param("tag", tag);
  r.Variable("storeIn", storeIn, GraphValueType::Object, true);
  // A name or tag held in a variable may be filled in later, so only empty literals are refused.
  // The check is skipped once an earlier field has failed.
  if (!r.failed() && objectName.value.empty() && !objectName.fromVariable() && tag.value.empty() && !tag.fromVariable()) {
    r.Fail("name", "a name or a tag is required");
  }
}

void FindObjectAction::OnEnter() {
  Finish();
  const std::string wanted = Get(objectName);
  // The name wins when both are set; the tag is used only if the name is empty at run time.
  GameObject* found = wanted.empty() ? GameObject::FindWithTag(Get(tag)) : GameObject::Find(wanted);
  // Stored even when nothing was found, so an earlier object does not linger in storeIn.
  graph().SetVariable(storeIn, Ref<GameObject>(found));
}

}  // namespace Engine
