/*
 * Converts SDL window events to InputEvents and passes each accepted one straight to
 * Input::HandleEvent. Translate chooses the event type, while the helpers map keys, buttons and
 * mouse positions. Keys and buttons without a mapping return false before they reach Input. The
 * caller supplies the window size, which is needed to flip mouse positions and to scale finger
 * positions.
 */
#include "platform/input/SdlInputTranslator.h"

#include <SDL.h>

#include "platform/input/Input.h"

namespace Engine {

namespace {

KeyCode FromSdl(SDL_Keycode key) {
  // Letters, digits and F1 to F12 run consecutively in both enums, so the offset carries over:
  // SDLK_c is SDLK_a + 2 and becomes A + 2, which is C.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    // SDLK_AC_BACK is the Android back button; sharing Escape lets one key check serve both.
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}

int FromSdlButton(Uint8 button) {
  // SDL numbers the middle button 2 and the right one 3, while InputEvent has right as 1 and
  // middle as 2, so subtracting one would swap them.
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// SDL's origin is the top-left; the game's screen space grows upward from the bottom-left.
Vector2 ToScreen(int x, int y, int height) { return {static_cast<float>(x), static_cast<float>(height - 1 - y)}; }

}  // namespace

bool SdlInputTranslator::Translate(const SDL_Event& e, int width, int height) {
  InputEvent event;
  using T = InputEvent::Type;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;
      event.type = e.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp;
      event.button = FromSdlButton(e.button.button);
      if (event.button < 0) return false;
      // In a window 720 pixels high, SDL's y of 0 becomes 719 and 719 becomes 0.
      event.position = ToScreen(e.button.x, e.button.y, height);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      event.type = T::MouseMove;
      event.position = ToScreen(e.motion.x, e.motion.y, height);
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
      event.type = T::Wheel;
      // The precise value keeps the fractions of a step that touchpads and smooth wheels report.
      event.wheel = e.wheel.preciseY;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The repeats SDL sends while a key is held count as handled but are not passed on, so one
      // press yields one KeyDown.
      if (e.key.repeat) return true;
      event.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
      event.key = FromSdl(e.key.keysym.sym);
      if (event.key == KeyCode::None) return false;
      break;
    case SDL_TEXTINPUT:
      event.type = T::Text;
      // Copies the characters out of SDL's event, so the InputEvent does not depend on its buffer.
      event.text = e.text.text;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      event.type = e.type == SDL_FINGERDOWN ? T::FingerDown : e.type == SDL_FINGERUP ? T::FingerUp : T::FingerMove;
      event.fingerId = static_cast<int>(e.tfinger.fingerId);
      // SDL gives finger positions as fractions of the window with y growing downward: (0.5, 0.25)
      // in a 1280 by 720 window becomes (640, 540).
      event.position = {e.tfinger.x * static_cast<float>(width), (1.0f - e.tfinger.y) * static_cast<float>(height)};
      break;
    default:
      return false;
  }
  Input::HandleEvent(event);
  return true;
}

void SdlInputTranslator::StartTextInput() { SDL_StartTextInput(); }
void SdlInputTranslator::StopTextInput() { SDL_StopTextInput(); }
bool SdlInputTranslator::DeviceHasTouch() { return SDL_GetNumTouchDevices() > 0; }

}  // namespace Engine
