/*
 * Brings the flow's process-wide state under the reset list in two ways: classes with a clearing
 * function are listed with it, and plain static variables are kept with their start values and
 * restored together.
 */
#include "flow/FlowResets.h"

#include "flow/Autoplay.h"
#include "flow/ConsoleText.h"
#include "flow/DeveloperMatch.h"
#include "flow/FlowHooks.h"
#include "flow/LoadingManager.h"
#include "flow/MatchSceneServices.h"
#include "flow/PostMatch.h"
#include "flow/SplashScreen.h"
#include "flow/StartupSettings.h"
#include "flow/TimeManager.h"

namespace {

// Built with the program's static objects, so that it holds the values from before the flow
// changes them. Another plain static to be restored needs its own Keep here.
const auto kStart = Engine::ProcessResets::StartValues()
                        .Keep(LoadingManager::deviceSleepTimeout)
                        .Keep(SplashScreen::dlTime)
                        .Keep(PostMatch::inScreen);

}  // namespace

void RegisterFlowResets(Engine::ProcessResets& resets) {
  // Most entries pass a static function's address. The last needs a lambda because Restore runs on
  // kStart, which needs no capture at namespace scope.
  resets.Register("Flow.Hooks", &FlowHooks::Clear)
      .Register("Flow.MatchScene", &MatchScene::Clear)
      .Register("Flow.Console", &ConsoleText::Clear)
      .Register("Flow.DeveloperMatch", &DeveloperMatch::Forget)
      .Register("Flow.Autoplay", &Autoplay::Forget)
      .Register("Flow.LastSleep", &LoadingManager::ForgetLastSleep)
      .Register("Flow.StartupSettings", &StartupSettings::Forget)
      .Register("Flow.ClockSubscription", &SplashScreen::ForgetClockSubscription)
      .Register("Flow.TimeManager", &TimeManager::Forget)
      .Register("Flow.Statics", [] { kStart.Restore(); });
}
