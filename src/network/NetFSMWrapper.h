#pragma once

#include <string>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class BehaviourGraph;
class GameObject;
enum class GraphValueType;
}  // namespace Engine
class PlayerOwner;

// Relays changes of a networked unit's behaviour graph to the network instead of making them. The
// transport is absent, so each relay keeps only its log line; the chase point alone is applied on
// this device too.
class NetFSMWrapper : public Engine::Behaviour {
 public:
  void Start() override;

  void NetEvent(std::string eventName);
  void SetNetBool(std::string boolName, bool boolean);
  void SetNetInt(std::string intName, int intValue);
  void SetChaseOnServer(Engine::Vector3 targetPos);
  void NetSetChaseTarget(int id);
  void SetTarget(int id);
  void SetNetOpponent(Engine::GameObject* opp);
  void SetNetChaseOpponent(int id);

  Engine::Ref<Engine::BehaviourGraph> behavior;
  Engine::Ref<PlayerOwner> player;

 private:
  void FindParts();
  // The position a transport would send: the name's place among the graph's events, or among its
  // variables of one type; -1 when it has none. Walked with an index as wide as the lists.
  long EventPosition(const std::string& name);
  long VariablePosition(const std::string& name, Engine::GraphValueType type);
};
