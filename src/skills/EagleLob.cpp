/*
 * Moves the model and its ball by opposite amounts under one shared tween plan, then returns both
 * to rest when the leap ends.
 */
#include "skills/EagleLob.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace EagleLob {

void Move(Engine::Transform* model, Engine::GameObject* ball, float modelRise, float seconds, Engine::TweenEase ease,
          float delay) {
  const auto plan = Engine::TweenPlan::Over(seconds).After(delay).Eased(ease);
  // A rise of 4 sends the model up 4 and the ball down 4 over the same time and easing, so the
  // offsets cancel throughout.
  if (model) Engine::ValueTween::MoveBy(model->gameObject(), {0, modelRise, 0}, plan);
  if (ball) Engine::ValueTween::MoveBy(ball, {0, -modelRise, 0}, plan);
}

void Rest(Engine::Transform* hero, Engine::Transform* model, Engine::GameObject* ball) {
  if (hero) {
    const Engine::Vector3 at = hero->position();
    hero->SetPosition({at.x, 0, at.z});
  }
  if (model) {
    Engine::ValueTween::Stop(model->gameObject());
    model->SetLocalPosition({});
  }
  if (ball) {
    Engine::ValueTween::Stop(ball);
    ball->transform()->SetLocalPosition({});
  }
}

}  // namespace EagleLob
