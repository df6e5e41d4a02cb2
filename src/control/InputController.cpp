#include "control/InputController.h"

#include "control/SmoothFollow.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "units/AttributesController.h"

namespace {

std::vector<Engine::Ref<AttributesController>> UnitsOf(const std::vector<Engine::GameObject*>& heroes) {
  std::vector<Engine::Ref<AttributesController>> units;
  for (Engine::GameObject* hero : heroes) {
    if (auto* unit = hero ? hero->GetComponent<AttributesController>() : nullptr) units.emplace_back(unit);
  }
  return units;
}

}  // namespace

void InputController::Reflect(Engine::Reflector& r) {
  r.Field("EnableInputs", EnableInputs);
  r.Field("m_joystickInput", m_joystickInput);
}

void InputController::AwakeButtons(const std::vector<Engine::GameObject*>& blueHeroes,
                                   const std::vector<Engine::GameObject*>& redHeroes) {
  myHeroes = UnitsOf(blueHeroes);
  enemyHeroes = UnitsOf(redHeroes);
}

void InputController::startHero() { heroPending_ = true; }

AttributesController* InputController::firstHero() const { return myHeroes.empty() ? nullptr : myHeroes.front().get(); }

void InputController::Update() {
  if (!heroPending_) return;
  heroPending_ = false;
  BindHero(firstHero());
}

void InputController::BindHero(AttributesController* unit) {
  if (!unit) return;
  hero = unit->gameObject();
  heroInfo = unit;
  if (auto* camera = Engine::Object::FindObjectOfType<SmoothFollow>()) {
    camera->target = unit->cameraTarget ? unit->cameraTarget.get() : unit->transform();
  }
}
