/*
 * Registers two clear functions under separate names, so a process reset drops both sets of hooks.
 */
#include "tutorial/TutorialResets.h"

#include "tutorial/MenuTourServices.h"
#include "tutorial/TutorialHooks.h"

void RegisterTutorialResets(Engine::ProcessResets& resets) {
  resets.Register("Tutorial.MatchHooks", &TutorialHooks::Clear).Register("Tutorial.MenuTourHooks", &MenuTourHooks::Clear);
}
