/*
 * Turns names of graph events and variables into list positions and writes a log line for most
 * relay calls. Lookups go through FindParts, which fills the graph and owner references on first
 * need, so a call that arrives before Start still works. SetChaseOnServer is the one call that
 * reaches another component: it passes a ground point to the unit's PlayerOwner.
 */
#include "network/NetFSMWrapper.h"

#include "network/PlayerOwner.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/graph/BehaviourGraph.h"

namespace {
constexpr const char* kLogContext = "NetFSMWrapper";

void LogRelay(const char* line) { Engine::Debug::Log(line, kLogContext); }
}  // namespace

void NetFSMWrapper::Start() { FindParts(); }

void NetFSMWrapper::FindParts() {
  // References already set are kept, so repeated calls cost only two tests.
  if (!behavior) behavior = GetComponent<Engine::BehaviourGraph>();
  if (!player) player = GetComponent<PlayerOwner>();
}

long NetFSMWrapper::EventPosition(const std::string& name) {
  FindParts();
  const Engine::GraphDefinition* definition = behavior ? behavior->definition() : nullptr;
  if (!definition) return -1;
  for (size_t i = 0; i < definition->events.size(); ++i) {
    if (definition->events[i] == name) return static_cast<long>(i);
  }
  return -1;
}

long NetFSMWrapper::VariablePosition(const std::string& name, Engine::GraphValueType type) {
  FindParts();
  const Engine::GraphDefinition* definition = behavior ? behavior->definition() : nullptr;
  if (!definition) return -1;
  long position = 0;
  for (const Engine::GraphVariableDef& variable : definition->variables) {
    // Positions count only variables of the wanted type. In a list of Bool a, Int b, Bool c, the
    // name c has position 1 among the Bools, not 2, and the same name under another type is not
    // matched.
    if (variable.type != type) continue;
    if (variable.name == name) return position;
    ++position;
  }
  return -1;
}

void NetFSMWrapper::NetEvent(std::string eventName) {
  EventPosition(eventName);
  LogRelay("Wrapper FSMEvent RPC ");
}

void NetFSMWrapper::SetNetBool(std::string boolName, bool boolean) {
  VariablePosition(boolName, Engine::GraphValueType::Bool);
  LogRelay("Wrapper SetNetBoolRPC RPC");
}

void NetFSMWrapper::SetNetInt(std::string intName, int intValue) {
  VariablePosition(intName, Engine::GraphValueType::Int);
}

void NetFSMWrapper::SetChaseOnServer(Engine::Vector3 targetPos) {
  LogRelay("Wrapper SetChase RPC");
  FindParts();
  // Only x and z are handed on; the height of the point is dropped.
  if (player) player->SetChase(targetPos.x, targetPos.z);
}

void NetFSMWrapper::NetSetChaseTarget(int id) { LogRelay("Wrapper SetChaseTargetFromClient RPC"); }

void NetFSMWrapper::SetTarget(int id) { LogRelay("Wrapper SetTarget RPC"); }

void NetFSMWrapper::SetNetOpponent(Engine::GameObject* opp) { LogRelay("Wrapper SetOpponent RPC"); }

void NetFSMWrapper::SetNetChaseOpponent(int id) { LogRelay("Wrapper SetChaseOpponent RPC"); }
