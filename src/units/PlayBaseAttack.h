#pragma once

#include <optional>
#include <string>

#include "platform/animation/Animation.h"
#include "platform/engine/KeptLookup.h"
#include "platform/engine/Ref.h"
#include "platform/graph/GraphAction.h"
#include "platform/graph/GraphVariableCache.h"

class AttributesController;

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
  AttributesController* unit() const;

  // What every update of the attack looks up on the model.
  struct ModelParts {
    Engine::Ref<AttributesController> unit;
    Engine::Ref<Engine::Animation> animation;
  };
  const ModelParts& PartsOf(Engine::GameObject* model) const;

  // The model's and the opponent's variables, found by name once.
  mutable std::optional<Engine::GraphVariableCache> modelVariable_;
  Engine::GraphVariableCache opponent_{"Opponent"};
  mutable Engine::KeptLookup<Engine::GameObject, ModelParts> parts_;
};
