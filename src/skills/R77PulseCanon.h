#pragma once

#include <string>

#include "skills/RedStormCaladbolg.h"

// The R77's wave: Caladbolg's slowing, widening wave from its own blade, to "attack2", with no trail.
class R77PulseCanon : public RedStormCaladbolg {
 protected:
  std::string clip() const override { return "attack2"; }
  std::string fireObjectPath() const override {
    return "Graphics/root/spine/chest/r_cravicle/r_forarm/r_arm/r_hand/sword/caladbolg_fire";
  }
  bool hasTrail() const override { return false; }
};
