#pragma once

#include <cstddef>
#include <string>

#include "ai/Brain.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graph/GraphStateSet.h"

class AttributesController;
namespace Engine {
class BehaviourGraph;
class Collider;
class GameObject;
}  // namespace Engine

// A computer hero's perception, on its child "AISensor" (a trigger the hero scales up at wake).
// During a frame's physics steps it lists the valid friends and enemies inside and reports them
// to the hero's brain; once a frame, after the steps, it counts the lists by kind, publishes counts
// and lists to the brain and empties them, so each frame starts from nothing. A frame that ran no
// physics step saw nothing new and keeps the last publication. The hero itself is never counted:
// the brain's score gives it its own term.
class AISensor : public Engine::Behaviour {
 public:
  static constexpr const char* TAG_TOWER = "Tower";
  static constexpr const char* TAG_HERO = "Hero";
  static constexpr const char* TAG_MINION = "Minion";
  static constexpr const char* IS_VALID = "isValid";

  void AwakeCharacter();
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerStay(Engine::Collider* other) override;
  // The brain holds our lists, not copies: it must not read them once we are gone.
  void OnDestroy() override;

  Engine::Ref<Brain> brain;
  int totalMinionOpponents = 0, totalMinionFriends = 0, totalHeroFriends = 0, totalHeroOpponents = 0;
  int totalTowerFriends = 0, totalTowerOpponents = 0;
  int posTotalEnemies = 0, posTotalAllies = 0;
  Brain::Team friendTeam, enemyTeam;
  int enemyUnitLayer = -1, enemyStructureLayer = -1, friendUnitLayer = -1, friendStructureLayer = -1;
  int myLayer = 0;
  Engine::Ref<Engine::BehaviourGraph> behavior;
  Engine::Ref<AttributesController> attributes;
  Engine::Ref<Engine::GameObject> otherObject;
  std::string otherTag;
  int otherLayer = -1;

 private:
  Engine::GameObject* hero() const;
  Brain* FindBrain() const;
  bool Blocked() const;
  bool ReportListedStructure();
  void Count();
  void Publish();
  bool steppedSincePublication_ = false;
  size_t passedEnemies_ = 0;  // the leading listed enemies that are gone or no structure
  Engine::ObjectId lastPassed_;  // the last of them
  // The hero's states in which contacts are not looked at, asked on every stay.
  Engine::GraphStateSet blockingStates_{"Attack", "Stun", "Skill", "Skill Anticipation", "Dead"};
};
