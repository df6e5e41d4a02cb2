#pragma once

#include "core/AutoSingleton.h"

// Starts advertising for the start-up: ads pause the game's time and sound while on screen. The
// mediation service runs on an object of its own, in real time, so ads end during a pause too.
class AdsServiceHost : public Vantiry::AutoSingleton<AdsServiceHost> {
 public:
  // AdsManager.Init; the registration tells the ads how to pause the game.
  static void StartAdvertising();
};
