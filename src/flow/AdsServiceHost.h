#pragma once

#include "core/AutoSingleton.h"

// The object "_AdsServiceHost", kept across scenes, that starts advertising and passes it the
// real time of each frame, so simulated videos finish during a pause too.
class AdsServiceHost : public Vantiry::AutoSingleton<AdsServiceHost> {
 public:
  // AdsManager.Init with its host; ads pause game time and sound while on screen.
  static void StartAdvertising();
  void Update() override;
};
