/*
 * Adds two named reset steps for the player control's process-wide state: one replaces the
 * installed hooks with empty ones, the other restores the saved statics and drops noted HUD
 * placements.
 */
#include "control/ControlResets.h"

#include "control/AloneChecker.h"
#include "control/BackButtonManager.h"
#include "control/HudOverlay.h"
#include "control/InputController.h"
#include "control/NGHealthBar.h"

namespace {

// Recorded during static initialisation, so that it holds the value from before play changes it.
const auto kStart = Engine::ProcessResets::StartValues().Keep(NGHealthBar::deactiveBar);

}  // namespace

void RegisterControlResets(Engine::ProcessResets& resets) {
  resets.Register("Control.Hooks",
                  [] {
                    AloneChecker::Install({});
                    BackButtonManager::Install({});
                    InputController::Install(ControlTutorialServices{});
                  })
      .Register("Control.Statics", [] {
        kStart.Restore();
        HudOverlay::ForgetNoted();
      });
}
