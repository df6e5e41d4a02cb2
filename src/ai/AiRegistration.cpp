/*
 * Hands UnitServices the functions that answer for the lanes and the heroes' brains, so callers go
 * through installed functions and not through the AI classes. Each function looks its component up
 * at the moment of the call, so nothing here holds on to a hero or a lane. Where the component is
 * absent, an order does nothing and a waypoint question answers null.
 */
#include "ai/AiRegistration.h"

#include "ai/AISensor.h"
#include "ai/Brain.h"
#include "ai/Interaction_Chase.h"
#include "ai/LaneWaypointController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

namespace {

void WithBrain(AttributesController& hero, void (Brain::*change)()) {
  if (auto* brain = hero.GetComponent<Brain>()) (brain->*change)();
}

// A hero's brain and its sensor are switched together: the player's hero runs neither.
void EnableBrain(AttributesController& hero, bool enabled) {
  if (auto* brain = hero.GetComponent<Brain>()) brain->SetEnabled(enabled);
  if (Engine::Transform* child = hero.transform()->Find("AISensor")) {
    if (auto* sensor = child->GetComponent<AISensor>()) sensor->SetEnabled(enabled);
  }
}

}  // namespace

void InstallAiServices() {
  UnitServices::Install(LaneServices{
      [](int lane, bool blue, int index) -> Engine::GameObject* {
        const LaneWaypointController* controller = LaneWaypointController::OfLane(lane);
        return controller ? controller->Waypoint(blue, index) : nullptr;
      },
      [](Engine::GameObject* lane, bool blue) -> Engine::GameObject* {
        const auto* controller = lane ? lane->GetComponent<LaneWaypointController>() : nullptr;
        return controller ? controller->Waypoint(blue, 0) : nullptr;
      }});
  // Starts from the table already installed and replaces five entries, so whatever else it holds
  // survives the second Install below.
  ComputerHeroServices heroes = UnitServices::computerHeroes();
  heroes.brainSetIdle = [](AttributesController& hero) { WithBrain(hero, &Brain::SetIdle); };
  heroes.brainSetFindMinions = [](AttributesController& hero) { WithBrain(hero, &Brain::SetFindMinions); };
  heroes.brainEnable = &EnableBrain;
  heroes.chaseTarget = [](AttributesController& unit, Engine::GameObject* target) {
    if (auto* chase = unit.GetComponent<Interaction_Chase>()) chase->SetChaseTarget(target);
  };
  heroes.brainTargetPos = [](AttributesController& hero) {
    const auto* brain = hero.GetComponent<Brain>();
    // A hero without a brain answers with its own position, so the caller still gets a real place.
    return brain ? brain->targetPos : hero.transform()->position();
  };
  UnitServices::Install(std::move(heroes));
}
