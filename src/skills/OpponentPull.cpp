/*
 * Holds the separate steps of a pull and keeps no state: the caller stores the unit that Grab
 * returns and hands it to the other calls. Start only sets up the tween; the unit moves when Place
 * is called with a tweened position.
 */
#include "skills/OpponentPull.h"

#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/AttributesController.h"
#include "units/SkillPosition.h"

Engine::GameObject* OpponentPull::Grab(const SkillPosition& position, Engine::GameObject* effectPivot,
                                       const char* pivotName) {
  Engine::GameObject* opponent = position.myOpponent.get();
  if (!opponent || !opponent->GetComponent<AttributesController>()) return nullptr;
  if (effectPivot) {
    Engine::Transform* pivot = opponent->transform()->Find(pivotName);
    // The parent is set first, so the zero local position means the pivot itself.
    effectPivot->transform()->SetParent(pivot ? pivot : opponent->transform());
    effectPivot->transform()->SetLocalPosition({});
  }
  return opponent;
}

void OpponentPull::Face(Engine::GameObject* hero, const Engine::GameObject* opponent) {
  if (!hero || !opponent) return;
  const Engine::Vector3 at = opponent->transform()->position();
  // At nearly the same spot there is no direction to look in, so the hero keeps his facing.
  if (Engine::Vector3::Distance(hero->transform()->position(), at) > 1e-4f) hero->transform()->LookAt(at);
}

void OpponentPull::Start(Engine::GameObject* owner, const Engine::GameObject* opponent, const Engine::Transform* to,
                         float seconds) {
  if (!owner || !opponent || !to) return;
  // Both ends are read once here; a `to` that moves later is not followed.
  Engine::ValueTween::ValueTo(owner, opponent->transform()->position(), to->position(),
                              Engine::TweenPlan::Over(seconds).Updating("UpdatePosition"));
}

void OpponentPull::Place(Engine::GameObject* opponent, Engine::Vector3 at) {
  if (!opponent) return;
  auto* unit = opponent->GetComponent<AttributesController>();
  // Checked at every step, so a unit turning invincible midway stops there.
  if (unit && !unit->isInvincible) opponent->transform()->SetPosition(at);
}
