#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"

// Texture motions through the material matrix "_TranslateRotate" of the object's renderer.

// Turns the texture about `pivot` at `rotateSpeed` degrees per second of game time, every frame.
class RotateUVs : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  float rotateSpeed = 10;
  Engine::Vector2 pivot{0.5f, 0.5f};
};

// Slides the texture by game time x `translateSpeed`, every physics step while it is seen.
class TranslateUVs : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void FixedUpdate() override;

  Engine::Vector2 translateSpeed{0.5f, 0.5f};
};
