#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

// How the match camera shows the player's hero, logged once a second of game time for a while:
// "Hero view: second N: in view", or what is wrong: off the screen (within a margin of its edges),
// under a HUD button (the skill cluster, the joystick, the team's portraits), or hidden from the
// camera behind a structure of its own side; or that the camera follows something else (the
// tutorial's flights to what a lesson shows). Started by the scripted runs' "heroView" step, which
// the framing tests use to watch the tutorial's tower lesson and the first minute of a match.
class HeroViewWatch : public Engine::Behaviour {
 public:
  void Update() override;

  int secondsLeft = 0;

  // What is wrong with the view of the player's hero now; empty when nothing is (or there is no
  // hero to show: none bound, or fallen).
  static std::string Problems();

 private:
  float sinceLast_ = 0;
  int second_ = 0;
};
