#pragma once

#include "config/Constants.h"

// Turns the networked mode's switch for one scope (a test, or a part of one) and puts the value
// before it back when the scope ends, a failing assertion's early return included. Between tests
// the config reset list restores the shipped value as well:
//   ScopedMultiplayerSwitch mode(true);
class ScopedMultiplayerSwitch {
 public:
  explicit ScopedMultiplayerSwitch(bool on) : previous_(Constants::MULTIPLAYER_ON) { Constants::MULTIPLAYER_ON = on; }
  ~ScopedMultiplayerSwitch() { Constants::MULTIPLAYER_ON = previous_; }
  ScopedMultiplayerSwitch(const ScopedMultiplayerSwitch&) = delete;
  ScopedMultiplayerSwitch& operator=(const ScopedMultiplayerSwitch&) = delete;

 private:
  bool previous_;
};
