#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class AttributesController;

// Stand-in for the lane brain and sensor until the computer-controlled units have their own:
// on the unit's "ViewRange" child it names the nearest living enemy in view as the graph's
// "Opponent" ("OnViewRange"), drops an opponent that died ("InvalidOpponent"), keeps "Goal" on
// the nearest living enemy tower or base, and writes the attack distances the graphs chase with.
class UnitSensor : public Engine::Behaviour {
 public:
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerStay(Engine::Collider* other) override;

  Engine::Ref<AttributesController> unit;
  // The next sensor's place in the rescan period: sensors started on the same frame rescan the
  // scene on different steps, not all on one.
  static inline int nextSlot = 0;

 private:
  bool IsEnemy(const AttributesController& other) const;
  void RefreshGoal();
  void FindStructures();
  int stepsToRescan_ = 0;
  // The towers and bases of both sides, from the last look over the whole scene: structures are
  // placed with the map and only fall, so the goal is chosen among them and the scene is looked
  // over again only now and then, for one added since.
  std::vector<Engine::Ref<AttributesController>> structures_;
  int goalsToStructureScan_ = 0;
};
