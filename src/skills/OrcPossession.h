#pragma once

#include "skills/RageScaling.h"

// The Orc's rage: Attack, Movement and Armor rise while the model is grown.
class OrcPossession : public RageScaling {
 protected:
  void OnStartRage() override;
  void OnGrowing() override;
  void OnShrinking() override;
  void OnFinished() override;
};
