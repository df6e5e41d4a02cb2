#pragma once

#include "platform/engine/Behaviour.h"

// Hands the heroes a scene places by itself to the input control as the match bootstrap hands its
// teams: blue and red, each in hero-slot order. Sits after the scene's unit spawner, whose start
// has made and woken them; then wakes the scene's item slots by name, as the match set-up does.
class SceneHeroTeams : public Engine::Behaviour {
 public:
  void Start() override;
};
