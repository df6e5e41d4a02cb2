#pragma once

#include "SkillScriptFixture.h"
#include "platform/base/Vector.h"

class AttributesController;

// A kit hero's casts timed from their activation, as the skills' time lines are written, and the
// allies that stand in their areas.
class TimedCastFixture : public SkillScriptFixture {
 protected:
  static int FramesOf(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
  // Casts `slot` and starts the clock of StepTo at its activation.
  bool CastNow(int slot) {
    elapsed_ = 0;
    return Cast(slot);
  }
  // Steps until `seconds` after the last CastNow.
  void StepTo(float seconds) {
    const int target = FramesOf(seconds);
    Frames(target - elapsed_);
    elapsed_ = target;
  }
  // A blue minion standing at `at`.
  AttributesController* PlaceAlly(Engine::Vector3 at);

  int elapsed_ = 0;
};
