#pragma once

#include <map>
#include <string>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Ref.h"
#include "platform/input/Touch.h"
#include "platform/render/RenderCamera.h"

namespace Engine {

// Routes touches and the mouse to widgets. Each touch presses the topmost widget under it, and
// that object receives, by message, "OnPress" (true), "OnDragStart", "OnDrag" (the move in
// pixels), "OnDragEnd", "OnPress" (false) and, when released over the same object without a long
// drag, "OnClick". The mouse without a held button sends "OnHover" (true / false). Several touches
// press several objects at once. The GUI camera object of a scene may carry this component; the
// routing itself is static.
class UICamera : public Behaviour {
 public:
  struct MouseOrTouch {
    int fingerId = 0;
    Vector2 pos, lastPos, delta, totalDelta;
    Ref<GameObject> pressed;  // the object the touch went down on
    Ref<GameObject> current;  // the object under the touch now
    bool dragStarted = false;
    bool isMouse = true;
  };

  // The touch being handled while a notification runs; null otherwise.
  static MouseOrTouch* currentTouch;
  static int currentTouchID;
  // Where the last input event happened, in screen pixels.
  static Vector2 lastEventPosition;
  static Ref<GameObject> hoveredObject;
  static bool isDragging;
  static float mouseDragThreshold;   // pixels of movement before a press becomes a drag
  static float touchDragThreshold;
  static float mouseClickThreshold;  // a drag longer than this is no click
  static float touchClickThreshold;

  // The camera the GUI is seen through, for rays from lastEventPosition.
  static RenderCamera currentCamera();

  // Handles this frame's touches and the mouse of Input.
  static void ProcessInput();
  // One step of one touch, for the input of this frame or for tests.
  static void ProcessTouch(int fingerId, TouchPhase phase, Vector2 position, bool isMouse = true);
  static void ProcessHover(Vector2 mousePosition);

  static bool IsPressed(const GameObject* object);
  static bool IsHovered(const GameObject* object) { return object != nullptr && hoveredObject.get() == object; }
  static int touchCount() { return static_cast<int>(touches().size()); }
  static void Notify(GameObject* object, const std::string& method, const MessageArg& arg = {});
  // Forgets every touch and the hover (between tests and scenes).
  static void Reset();

 private:
  static std::map<int, MouseOrTouch>& touches();
};

}  // namespace Engine
