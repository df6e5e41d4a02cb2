#pragma once

#include "skills/OrcPossession.h"

// The R77's ultimate: the Orc's rage, to the R77's own clip.
class R77Overdrive : public OrcPossession {
 protected:
  void OnStartRage() override;
};
