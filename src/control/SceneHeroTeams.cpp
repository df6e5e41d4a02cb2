#include "control/SceneHeroTeams.h"

#include <algorithm>
#include <cstdlib>

#include "config/Profile.h"
#include "control/InputController.h"
#include "platform/engine/GameObject.h"
#include "units/AttributesController.h"

void SceneHeroTeams::Start() {
  InputController* input = InputController::instance();
  if (!input) return;
  std::vector<AttributesController*> blue, red;
  for (AttributesController* unit : Engine::Object::FindObjectsOfType<AttributesController>()) {
    if (!unit->isHero()) continue;
    (unit->onRedLayer() ? red : blue).push_back(unit);
  }
  const auto bySlot = [](const AttributesController* a, const AttributesController* b) {
    return std::abs(a->heroSlot) < std::abs(b->heroSlot);
  };
  std::stable_sort(blue.begin(), blue.end(), bySlot);
  std::stable_sort(red.begin(), red.end(), bySlot);
  std::vector<Engine::GameObject*> blueObjects, redObjects;
  for (auto* unit : blue) blueObjects.push_back(unit->gameObject());
  for (auto* unit : red) redObjects.push_back(unit->gameObject());
  input->AwakeButtons(blueObjects, redObjects);
  // The scene's item slots wake and fill from the loadout as the match set-up has them; the
  // profile the loadout is read from is made on first use.
  if (Engine::GameObject* items = Engine::GameObject::Find("ItemManager")) {
    if (!Profile::instance()) Profile::Create();
    for (const char* step : {"AwakeMe", "Initialize", "StartMe"}) {
      items->SendMessage(step, {}, Engine::SendMessageOptions::DontRequireReceiver);
    }
  }
}
