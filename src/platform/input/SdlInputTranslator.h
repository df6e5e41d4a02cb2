#pragma once

union SDL_Event;

namespace Engine {

// Turns the window's events into InputEvents. Mouse events that the system made up from touches
// are dropped, since the touches themselves arrive as fingers.
class SdlInputTranslator {
 public:
  // Returns true when the event was an input event (and was handed to Input).
  static bool Translate(const SDL_Event& event, int windowWidth, int windowHeight);
  static void StartTextInput();
  static void StopTextInput();
  static bool DeviceHasTouch();
};

}  // namespace Engine
