/*
 * Passes the button press on to the menus' eventsMatch hook.
 */
#include "economy/StartEventMatch.h"

#include "economy/NGEventsHooks.h"

void StartEventMatch::OnClickEventMatch() { NGEventsHooks::menus().eventsMatch(); }
