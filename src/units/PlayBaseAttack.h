#pragma once

#include <string>

#include "platform/animation/Animation.h"
#include "platform/graph/GraphAction.h"

// The basic attack of a unit graph's attack state: plays one of two attack animations and, at a
// set moment of it, lands the unit's basic attack, at most once per second.
class PlayBaseAttack : public Engine::GraphAction {
 public:
  void Read(Engine::ActionReader& r) override;
  void OnEnter() override;
  void OnUpdate() override;
  void DoRandom();

  Engine::ObjectParam gameObject;  // the animated model, a child of the unit
  Engine::StringParam anim1Name, anim2Name;
  float hit1Time = 0.4f, hit2Time = 0.4f;
  bool isRanged = false;
  Engine::PlayMode playMode = Engine::PlayMode::StopAll;
  int a = 0;
  bool didHit = false;
  bool isMultiplayer = false;
  float timerToDamage = 0;

 private:
  Engine::GameObject* model() const;
  Engine::Animation* animation() const;
  class AttributesController* unit() const;
};
