/*
 * Turns input events into state that game code polls: held keys, one-frame presses and releases,
 * pointer movement, touches and named axes. Nearly all of it sits in one static InputState.
 * BeginFrame must run before the frame's events reach HandleEvent: it clears the one-frame values,
 * moves touches on by a phase and smooths the key axes, and HandleEvent then records the new
 * changes. Both end by rebuilding the touch list that callers see. The left mouse button also acts
 * as a touch, so touch code works with a mouse.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/input/VirtualAxis.h"

namespace Engine {

namespace {

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);
constexpr int kMouseTouchId = 0;
// A touch continues a multi-tap when it begins within this time of the last release and within
// kMultiTapPixels of its position, both limits included.
constexpr float kMultiTapSeconds = 0.3f;
constexpr float kMultiTapPixels = 40.0f;

// A touch and the notes needed to delay its end. While beganThisFrame is set the phase stays
// Began, even if the finger moves or lifts.
struct TouchRecord {
  Touch touch;
  bool beganThisFrame = false;
  bool endPending = false;  // released in the frame it began: ends next frame so Began is seen
  bool cancelPending = false;
};

struct InputState {
  // held lasts across frames, while down and up collect the changes since BeginFrame. A key
  // pressed and released within one frame has both down and up set, with held false.
  std::bitset<kKeyCount> held, down, up;
  std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
  Vector2 mouse;
  Vector2 mouseDelta;
  bool mouseSeen = false;
  float wheel = 0;
  std::string text;
  std::vector<TouchRecord> touches;
  // Copy of the touches without the bookkeeping. Input::touches returns a reference to it, so what
  // a caller holds changes with the next frame or event.
  std::vector<Touch> touchView;
  std::vector<VirtualAxis> axes;
  // Sum of unscaled frame times. It moves only in BeginFrame, so the events of one frame share one
  // time.
  float clock = 0;
  // Below zero means there has been no tap yet.
  float lastTapTime = -1;
  Vector2 lastTapPosition;
  int lastTapCount = 0;
  int width = 1280, height = 720;
  bool touchSupported = false;
};

VirtualAxis KeyAxis(std::string name, KeyCode positive, KeyCode negative, KeyCode altPositive = KeyCode::None,
                    KeyCode altNegative = KeyCode::None) {
  VirtualAxis axis;
  axis.name = std::move(name);
  axis.positive = positive;
  axis.negative = negative;
  axis.altPositive = altPositive;
  axis.altNegative = altNegative;
  return axis;
}

VirtualAxis MouseAxis(std::string name, VirtualAxis::Source source, float sensitivity) {
  VirtualAxis axis;
  axis.name = std::move(name);
  axis.source = source;
  axis.sensitivity = sensitivity;
  return axis;
}

// The same table content/input.json holds, so a missing file still gives a playable game.
std::vector<VirtualAxis> DefaultAxes() {
  using K = KeyCode;
  // KeyAxis takes the positive, negative, altPositive and altNegative keys in that order. Fire1
  // thus answers to left Control or Mouse0 and, having no negative key, stays between 0 and 1.
  return {KeyAxis("Horizontal", K::D, K::A, K::RightArrow, K::LeftArrow),
          KeyAxis("Vertical", K::W, K::S, K::UpArrow, K::DownArrow),
          MouseAxis("Mouse X", VirtualAxis::Source::MouseX, 0.1f),
          MouseAxis("Mouse Y", VirtualAxis::Source::MouseY, 0.1f),
          MouseAxis("Mouse ScrollWheel", VirtualAxis::Source::MouseWheel, 0.1f),
          KeyAxis("Fire1", K::LeftControl, K::None, K::Mouse0),
          KeyAxis("Fire2", K::LeftAlt, K::None, K::Mouse1),
          KeyAxis("Fire3", K::LeftShift, K::None, K::Mouse2),
          KeyAxis("Jump", K::Space, K::None),
          KeyAxis("Submit", K::Return, K::None, K::Space),
          KeyAxis("Cancel", K::Escape, K::None)};
}

// Created on the first call with the default axes in place, so axis lookups work without LoadAxes.
InputState& State() {
  static InputState state = [] {
    InputState s;
    s.axes = DefaultAxes();
    return s;
  }();
  return state;
}

size_t Index(KeyCode key) { return static_cast<size_t>(key); }

// None marks an unused key slot of an axis and never counts as held. Other codes must be below
// KeyCode::Count, since the bitset's operator[] does not check its index.
bool Held(KeyCode key) { return key != KeyCode::None && State().held[Index(key)]; }
bool Down(KeyCode key) { return key != KeyCode::None && State().down[Index(key)]; }
bool Up(KeyCode key) { return key != KeyCode::None && State().up[Index(key)]; }

// Relies on the mouse key codes following each other from Mouse0 on.
KeyCode MouseKey(int button) { return static_cast<KeyCode>(Index(KeyCode::Mouse0) + button); }

// The first match wins when names repeat. The pointer is good only until the axis list is
// replaced.
const VirtualAxis* FindAxis(std::string_view name) {
  for (const VirtualAxis& axis : State().axes)
    if (axis.name == name) return &axis;
  return nullptr;
}

// Opposite directions cancel to 0, and a main key held with its alternative still counts once, so
// the result is -1, 0 or 1.
float RawKeyValue(const VirtualAxis& axis) {
  float value = 0;
  if (Held(axis.positive) || Held(axis.altPositive)) value += 1;
  if (Held(axis.negative) || Held(axis.altNegative)) value -= 1;
  return value;
}

// Steps the value towards the raw key value by rate * dt without passing it. With sensitivity 3
// and dt 0.1 a held key gives 0.3, 0.6, 0.9, 1; after release, gravity sets the pace back to 0.
void SmoothKeyAxis(VirtualAxis& axis, float dt) {
  const float target = RawKeyValue(axis);
  // With snap, reversing starts again from the middle: at 0.8 with target -1 the product is
  // negative, so the value drops to 0 before it steps on.
  if (axis.snap && target != 0 && axis.value * target < 0) axis.value = 0;
  const float rate = target != 0 ? axis.sensitivity : axis.gravity;
  // Such a rate would never reach the target, so the value jumps there.
  if (rate <= 0) {
    axis.value = target;
    return;
  }
  if (axis.value < target)
    axis.value = std::min(target, axis.value + rate * dt);
  else
    axis.value = std::max(target, axis.value - rate * dt);
}

TouchRecord* FindTouch(int fingerId) {
  for (TouchRecord& record : State().touches)
    if (record.touch.fingerId == fingerId) return &record;
  return nullptr;
}

int NextTapCount(Vector2 position) {
  InputState& s = State();
  const bool quick = s.lastTapTime >= 0 && s.clock - s.lastTapTime <= kMultiTapSeconds;
  const bool near = Vector2::Distance(position, s.lastTapPosition) <= kMultiTapPixels;
  // After a release with count 1 at 5.0 s, a touch at 5.2 s and 10 pixels away gets 2; one at 5.4
  // s starts again at 1.
  return quick && near ? s.lastTapCount + 1 : 1;
}

void BeginTouch(int fingerId, Vector2 position) {
  // A finger id appears at most once in the list, which FindTouch relies on.
  if (FindTouch(fingerId)) return;
  TouchRecord record;
  record.touch.fingerId = fingerId;
  record.touch.position = position;
  record.touch.phase = TouchPhase::Began;
  record.touch.tapCount = NextTapCount(position);
  record.beganThisFrame = true;
  State().touches.push_back(record);
}

void MoveTouch(int fingerId, Vector2 position) {
  TouchRecord* record = FindTouch(fingerId);
  if (!record) return;
  Touch& touch = record->touch;
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) return;
  // Deltas add up over a frame: moves from x 10 to 12 to 15 give 5. AdvanceTouches sets them back
  // to zero.
  touch.deltaPosition += position - touch.position;
  touch.position = position;
  // Began has to stay visible through the first frame, so movement then changes only position and
  // delta.
  if (!record->beganThisFrame) touch.phase = TouchPhase::Moved;
}

void EndTouch(int fingerId, Vector2 position, bool cancelled) {
  TouchRecord* record = FindTouch(fingerId);
  if (!record) return;
  // Takes in the last stretch of movement while the touch is still active; once the phase is
  // Ended, MoveTouch would ignore it.
  MoveTouch(fingerId, position);
  InputState& s = State();
  // A cancelled touch is no tap, so it leaves the multi-tap record alone.
  if (!cancelled) {
    s.lastTapTime = s.clock;
    s.lastTapPosition = position;
    s.lastTapCount = record->touch.tapCount;
  }
  if (record->beganThisFrame) {
    (cancelled ? record->cancelPending : record->endPending) = true;
    return;
  }
  record->touch.phase = cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
}

// Gives the lowest id from 1 up that no listed touch uses. A touch that has ended keeps its id
// until AdvanceTouches removes it.
int FreeFingerId() {
  int id = 1;
  while (FindTouch(id)) ++id;
  return id;
}

// Real fingers get ids after the mouse's touch 0; the device's own ids are mapped here.
std::vector<std::pair<int, int>>& FingerMap() {
  static std::vector<std::pair<int, int>> map;
  return map;
}

// Returns -1 for an unknown device id unless create is set; valid ids are 0 or more, which is what
// callers test for.
int MapFinger(int deviceId, bool create) {
  for (auto& [device, finger] : FingerMap())
    if (device == deviceId) return finger;
  if (!create) return -1;
  // The id counts as taken only once its touch is listed, so BeginTouch has to follow before
  // another finger is mapped.
  const int finger = FreeFingerId();
  FingerMap().push_back({deviceId, finger});
  return finger;
}

void UnmapFinger(int deviceId) {
  auto& map = FingerMap();
  map.erase(std::remove_if(map.begin(), map.end(), [&](auto& entry) { return entry.first == deviceId; }), map.end());
}

// Removal comes first, so an ended touch is seen for one frame and then goes. A finger that taps
// within frame 1 shows Began in frame 1 and Ended in frame 2, and is gone in frame 3.
void AdvanceTouches() {
  auto& touches = State().touches;
  touches.erase(std::remove_if(touches.begin(), touches.end(),
                               [](const TouchRecord& r) {
                                 return r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled;
                               }),
                touches.end());
  for (TouchRecord& record : touches) {
    record.touch.deltaPosition = Vector2::zero();
    record.beganThisFrame = false;
    if (record.endPending || record.cancelPending) {
      record.touch.phase = record.endPending ? TouchPhase::Ended : TouchPhase::Canceled;
      record.endPending = record.cancelPending = false;
    } else {
      // Also ends Moved; MoveTouch sets it again if the finger moves during this frame.
      record.touch.phase = TouchPhase::Stationary;
    }
  }
}

void RebuildTouchView() {
  InputState& s = State();
  s.touchView.clear();
  for (const TouchRecord& record : s.touches) s.touchView.push_back(record.touch);
}

void SetKey(KeyCode key, bool pressed) {
  if (key == KeyCode::None) return;
  InputState& s = State();
  const size_t i = Index(key);
  // Only a change of state sets down or up, so repeated key-down events for a held key give no
  // second press.
  if (pressed && !s.held[i]) s.down[i] = true;
  if (!pressed && s.held[i]) s.up[i] = true;
  s.held[i] = pressed;
}

void SetMouseButton(int button, bool pressed) {
  if (button < 0 || button > 2) return;
  InputState& s = State();
  if (pressed && !s.mouseHeld[button]) s.mouseDown[button] = true;
  if (!pressed && s.mouseHeld[button]) s.mouseUp[button] = true;
  s.mouseHeld[button] = pressed;
  // Mirrored into the key state, so axes, GetKey and anyKey see mouse buttons as well.
  SetKey(MouseKey(button), pressed);
}

// Stops at the first problem, fills error and returns nothing. A field of the wrong JSON type
// throws instead, which LoadAxes catches.
std::optional<VirtualAxis> ParseAxis(const Json& entry, std::string& error) {
  VirtualAxis axis;
  axis.name = entry.value("name", "");
  if (axis.name.empty()) {
    error = "an axis has no name";
    return std::nullopt;
  }
  const std::string type = entry.value("type", "key");
  if (type == "key") {
    axis.source = VirtualAxis::Source::Keys;
  } else if (type == "mouse") {
    const std::string which = entry.value("axis", "x");
    axis.source = which == "y" ? VirtualAxis::Source::MouseY
                  : which == "wheel" ? VirtualAxis::Source::MouseWheel
                                     : VirtualAxis::Source::MouseX;
  } else {
    error = "axis \"" + axis.name + "\" has unknown type \"" + type + "\"";
    return std::nullopt;
  }
  // Pairs each field name with the member it fills, so one loop handles all four; a field that is
  // absent keeps its default.
  const std::pair<const char*, KeyCode*> keys[] = {{"positive", &axis.positive},
                                                   {"negative", &axis.negative},
                                                   {"altPositive", &axis.altPositive},
                                                   {"altNegative", &axis.altNegative}};
  for (const auto& [field, target] : keys) {
    if (!entry.contains(field)) continue;
    const auto key = KeyCodeFromName(entry[field].get<std::string>());
    if (!key) {
      error = "axis \"" + axis.name + "\" field " + field + " names unknown key \"" +
              entry[field].get<std::string>() + "\"";
      return std::nullopt;
    }
    *target = *key;
  }
  // The present values serve as fallbacks, so VirtualAxis alone decides the defaults.
  axis.gravity = entry.value("gravity", axis.gravity);
  axis.sensitivity = entry.value("sensitivity", axis.sensitivity);
  axis.dead = entry.value("dead", axis.dead);
  axis.snap = entry.value("snap", axis.snap);
  return axis;
}

}  // namespace

void Input::BeginFrame(float unscaledDeltaTime) {
  InputState& s = State();
  s.clock += unscaledDeltaTime;
  s.down.reset();
  s.up.reset();
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  s.mouseDelta = Vector2::zero();
  s.wheel = 0;
  s.text.clear();
  AdvanceTouches();
  // Runs before the frame's events, so a key pressed now moves GetAxis only from the next frame
  // on, while GetAxisRaw shows it at once.
  for (VirtualAxis& axis : s.axes)
    if (axis.source == VirtualAxis::Source::Keys) SmoothKeyAxis(axis, unscaledDeltaTime);
  RebuildTouchView();
}

void Input::HandleEvent(const InputEvent& event) {
  InputState& s = State();
  using T = InputEvent::Type;
  switch (event.type) {
    case T::MouseDown:
      // The delta needs the old position, so it is added before the position is replaced; several
      // events in a frame add up.
      s.mouseDelta += event.position - s.mouse;
      s.mouse = event.position;
      s.mouseSeen = true;
      SetMouseButton(event.button, true);
      if (event.button == 0) BeginTouch(kMouseTouchId, event.position);
      break;
    case T::MouseUp:
      s.mouseDelta += event.position - s.mouse;
      s.mouse = event.position;
      SetMouseButton(event.button, false);
      if (event.button == 0) EndTouch(kMouseTouchId, event.position, false);
      break;
    case T::MouseMove:
      s.mouseDelta += event.position - s.mouse;
      s.mouse = event.position;
      s.mouseSeen = true;
      // Only movement with the left button held moves the touch; hovering does not.
      if (s.mouseHeld[0]) MoveTouch(kMouseTouchId, event.position);
      break;
    case T::Wheel: s.wheel += event.wheel; break;
    case T::KeyDown: SetKey(event.key, true); break;
    case T::KeyUp: SetKey(event.key, false); break;
    case T::Text: s.text += event.text; break;
    case T::FingerDown: BeginTouch(MapFinger(event.fingerId, true), event.position); break;
    case T::FingerMove: {
      const int finger = MapFinger(event.fingerId, false);
      if (finger >= 0) MoveTouch(finger, event.position);
      break;
    }
    case T::FingerUp:
    case T::FingerCancel: {
      const int finger = MapFinger(event.fingerId, false);
      if (finger >= 0) EndTouch(finger, event.position, event.type == T::FingerCancel);
      // Must follow EndTouch, which needs the mapped id. Unmapping at once lets the device reuse
      // its id while the old touch is still listed.
      UnmapFinger(event.fingerId);
      break;
    }
    case T::Resize: SetScreenSize(event.width, event.height); break;
  }
  RebuildTouchView();
}

void Input::Reset() {
  InputState& s = State();
  // The axis table and the screen size outlive a reset, so they are taken out before the whole
  // state is overwritten.
  std::vector<VirtualAxis> axes = std::move(s.axes);
  const int width = s.width, height = s.height;
  s = InputState{};
  s.axes = std::move(axes);
  for (VirtualAxis& axis : s.axes) axis.value = 0;
  s.width = width;
  s.height = height;
  // The map lives outside InputState, and an entry left behind would point at a touch that is
  // gone.
  FingerMap().clear();
}

bool Input::LoadAxes(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    Debug::LogError("Input axes file " + path + " could not be opened; using the built-in axes", "Input");
    return false;
  }
  // Collected aside and moved into the state only after the whole file has been read, so a failure
  // leaves the axes in use untouched.
  std::vector<VirtualAxis> axes;
  try {
    const Json document = ParseJson(file, path);
    // Turned into an exception so that the catch below reports it in the same way as a missing
    // "axes" key.
    if (document.is_discarded()) throw std::runtime_error("not valid JSON");
    for (const Json& entry : document.at("axes")) {
      std::string error;
      auto axis = ParseAxis(entry, error);
      if (!axis) {
        Debug::LogError("Input axes file " + path + ": " + error + "; using the built-in axes", "Input");
        return false;
      }
      axes.push_back(*axis);
    }
  } catch (const std::exception& e) {
    Debug::LogError("Input axes file " + path + " is not valid: " + e.what() + "; using the built-in axes", "Input");
    return false;
  }
  State().axes = std::move(axes);
  return true;
}

int Input::touchCount() { return static_cast<int>(State().touchView.size()); }

Touch Input::GetTouch(int index) {
  const auto& view = State().touchView;
  // A bad index gives a default Touch instead of reading past the list.
  if (index < 0 || index >= static_cast<int>(view.size())) return Touch{};
  return view[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return State().touchView; }
bool Input::touchSupported() { return State().touchSupported; }
void Input::SetTouchSupported(bool supported) { State().touchSupported = supported; }

bool Input::GetMouseButton(int button) { return button >= 0 && button < 3 && State().mouseHeld[button]; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < 3 && State().mouseDown[button]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < 3 && State().mouseUp[button]; }
Vector3 Input::mousePosition() { return Vector3(State().mouse.x, State().mouse.y, 0); }
Vector2 Input::mouseScrollDelta() { return {0, State().wheel}; }
// A desktop window has a pointer from the start. A headless run has none until an input script moves
// or presses it: otherwise the GUI would hover a mouse nobody holds at the screen's corner, every frame.
bool Input::mousePresent() {
  const InputState& s = State();
  return s.mouseSeen || (!s.touchSupported && !Application::isHeadless());
}

bool Input::GetKey(KeyCode key) { return Held(key); }
bool Input::GetKeyDown(KeyCode key) { return Down(key); }
bool Input::GetKeyUp(KeyCode key) { return Up(key); }
bool Input::anyKey() { return State().held.any(); }
bool Input::anyKeyDown() { return State().down.any(); }
const std::string& Input::inputString() { return State().text; }

float Input::GetAxis(std::string_view name) {
  const VirtualAxis* axis = FindAxis(name);
  if (!axis) {
    Debug::LogError("Input axis \"" + std::string(name) + "\" is not set up", "Input");
    return 0;
  }
  const InputState& s = State();
  // Mouse axes return this frame's movement times sensitivity, with no smoothing or limit: 20
  // pixels at 0.1 give 2. Key axes return the smoothed value, or 0 inside the dead zone.
  switch (axis->source) {
    case VirtualAxis::Source::MouseX: return s.mouseDelta.x * axis->sensitivity;
    case VirtualAxis::Source::MouseY: return s.mouseDelta.y * axis->sensitivity;
    case VirtualAxis::Source::MouseWheel: return s.wheel * axis->sensitivity;
    case VirtualAxis::Source::Keys: return std::fabs(axis->value) < axis->dead ? 0.0f : axis->value;
  }
  return 0;
}

float Input::GetAxisRaw(std::string_view name) {
  const VirtualAxis* axis = FindAxis(name);
  // An unknown name gives 0 without the error that GetAxis logs.
  if (!axis) return 0;
  if (axis->source != VirtualAxis::Source::Keys) return GetAxis(name);
  return RawKeyValue(*axis);
}

// Only the positive keys act as the button; the negative ones matter to the axis value alone.
bool Input::GetButton(std::string_view name) {
  const VirtualAxis* axis = FindAxis(name);
  return axis && (Held(axis->positive) || Held(axis->altPositive));
}

bool Input::GetButtonDown(std::string_view name) {
  const VirtualAxis* axis = FindAxis(name);
  return axis && (Down(axis->positive) || Down(axis->altPositive));
}

// Works per key: letting go of one of the two keys counts as up even while the other is held.
bool Input::GetButtonUp(std::string_view name) {
  const VirtualAxis* axis = FindAxis(name);
  return axis && (Up(axis->positive) || Up(axis->altPositive));
}

// Until the first call or Resize event the size reads as 1280 by 720.
void Input::SetScreenSize(int width, int height) {
  State().width = width;
  State().height = height;
}
int Input::screenWidth() { return State().width; }
int Input::screenHeight() { return State().height; }

}  // namespace Engine
