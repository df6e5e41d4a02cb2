#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace Engine {

// What the player is doing this frame. The mouse is touch 0 while its left button is held;
// real touches (where the device has them) follow it, several at once. Everything is read on
// the main thread; the frame's events are fed in before the game's updates run.
class Input {
 public:
  // Frame plumbing, called by the engine loop.
  static void BeginFrame(float unscaledDeltaTime);
  static void HandleEvent(const InputEvent& event);
  static void Reset();
  // Loads the named virtual axes and buttons; a bad file is reported and the defaults stay.
  static bool LoadAxes(const std::string& path);

  // Touches.
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool touchSupported();
  static void SetTouchSupported(bool supported);
  static bool multiTouchEnabled() { return true; }

  // Mouse.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();
  // Whether a pointer hovers: seen moving or pressing, or a desktop window without touch.
  static bool mousePresent();

  // Keys.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  static const std::string& inputString();

  // Named virtual axes and buttons ("Horizontal", "Mouse ScrollWheel", "Fire1", "Cancel", ...).
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  static void SetScreenSize(int width, int height);
  static int screenWidth();
  static int screenHeight();
};

}  // namespace Engine
