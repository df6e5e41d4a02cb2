#pragma once

#include <utility>

#include "platform/base/Hook.h"

// What the events screen asks of the set-up hub above the economy; the menus install it. Until
// then the back button and the match button do nothing.
struct EventsMenuServices {
  // The hub's normal screen in place of the events screen.
  Engine::Hook<void()> backFromEvents{};
  // The event stage as an event match.
  Engine::Hook<void()> eventsMatch{};
};

class NGEventsHooks {
 public:
  static void Install(EventsMenuServices services) { menus_ = std::move(services); }
  static const EventsMenuServices& menus() { return menus_; }
  static void Clear() { menus_ = {}; }

 private:
  static inline EventsMenuServices menus_;
};
