#pragma once

#include "platform/animation/ValueTween.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The Crusader's rise and drop in Eagle Flight, on whichever skill framework it plays: the model
// moves up or down while the light ball on it moves the other way, so the ball stays on the ground.
namespace EagleLob {
void Move(Engine::Transform* model, Engine::GameObject* ball, float modelRise, float seconds, Engine::TweenEase ease,
          float delay);
// The end of the leap: the hero on the ground, the model and the ball back at rest, with a rise or
// drop cut short stopped so it does not carry the model on.
void Rest(Engine::Transform* hero, Engine::Transform* model, Engine::GameObject* ball);
}  // namespace EagleLob
