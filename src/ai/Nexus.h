#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"

// The base of a side, on an object tagged "Nexus" on "BlueStructures" (player) or
// "RedStructures" (enemy). Its behaviour graph calls DestroyNexus when its hit points are gone.
class Nexus : public Engine::Behaviour {
 public:
  void DestroyNexus();
  // Runs once per base: a second call is ignored and its onFinish never runs.
  void DestroyNexusAnimation(float delay, std::function<void()> onFinish);
  void Finish();

  bool blueBase() const;
  bool destroying() const { return destroying_; }

 private:
  Engine::Routine DestructionSequence(float delay, std::function<void()> onFinish);
  void SaveEnemyNexusDestroyed() const;
  bool destroying_ = false;
};
