// Input events by frame, and pointer taps at a point or on a named widget.
#include <algorithm>
#include <optional>

#include "platform/base/Json.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/script/PointerTap.h"
#include "platform/script/PressAim.h"
#include "platform/script/ScriptSteps.h"
#include "platform/script/ScriptTarget.h"

namespace Engine {

namespace {

using Type = InputEvent::Type;
using Status = ScriptStep::Status;

struct EventName {
  const char* name;
  Type type;
  int button;  // -1: the entry's "button"
};

// The touch names send mouse events with button 0, while the finger names send finger events,
// which carry the entry's "id".
constexpr EventName kEvents[] = {
    {"touchdown", Type::MouseDown, 0}, {"touchmove", Type::MouseMove, 0}, {"touchup", Type::MouseUp, 0},
    {"mousedown", Type::MouseDown, -1}, {"mouseup", Type::MouseUp, -1},  {"mousemove", Type::MouseMove, 0},
    {"fingerdown", Type::FingerDown, 0}, {"fingermove", Type::FingerMove, 0}, {"fingerup", Type::FingerUp, 0},
    {"fingercancel", Type::FingerCancel, 0}, {"keydown", Type::KeyDown, 0}, {"keyup", Type::KeyUp, 0},
    {"text", Type::Text, 0}, {"wheel", Type::Wheel, 0},
};

// Finds the name in kEvents and fills the fields from the entry, with a default for each one
// absent. An unknown event or key name gives no event and sets `error`, so the mistake shows when
// the entry is read, not when the step runs.
std::optional<InputEvent> ReadEvent(const Json& entry, std::string& error) {
  const std::string name = entry.at("event").get<std::string>();
  const auto found = std::find_if(std::begin(kEvents), std::end(kEvents),
                                  [&](const EventName& e) { return name == e.name; });
  if (found == std::end(kEvents)) {
    error = "unknown event \"" + name + "\"";
    return std::nullopt;
  }
  InputEvent event;
  event.type = found->type;
  // A button fixed in the table wins over the entry's: with "button": 1, "touchdown" still sends 0
  // and "mousedown" sends 1.
  event.button = found->button >= 0 ? found->button : entry.value("button", 0);
  event.position = {entry.value("x", 0.0f), entry.value("y", 0.0f)};
  event.fingerId = entry.value("id", 0);
  event.wheel = entry.value("delta", 0.0f);
  event.text = entry.value("text", "");
  // Only key events look the name up; on other kinds a "key" is ignored and cannot make the entry
  // fail.
  if (event.type == Type::KeyDown || event.type == Type::KeyUp) {
    const auto key = KeyCodeFromName(entry.value("key", ""));
    if (!key) {
      error = "unknown key \"" + entry.value("key", "") + "\"";
      return std::nullopt;
    }
    event.key = *key;
  }
  return event;
}

// Hands its event to Input on the first Run and is done at once, so several events in a row can
// fall in the same frame.
class EventStep final : public ScriptStep {
 public:
  explicit EventStep(InputEvent event) : event_(std::move(event)) {}
  Status Run(ScriptContext&) override {
    Input::HandleEvent(event_);
    return Status::Done;
  }

 private:
  InputEvent event_;
};

// "tap": true taps the middle of the screen; "tap": [x, y] that point, in pixels from the bottom-left.
class TapStep final : public ScriptStep {
 public:
  explicit TapStep(std::optional<Vector2> point) : point_(point) {}
  Status Run(ScriptContext&) override {
    // Worked out when the step runs, since the screen size may differ from what it was when the
    // entry was read. PointerTap keeps the point of the press, so a change of size before the
    // release does not move it.
    const Vector2 middle{Input::screenWidth() * 0.5f, Input::screenHeight() * 0.5f};
    return tap_.Step(point_.value_or(middle));
  }

 private:
  // Empty stands for the middle of the screen.
  std::optional<Vector2> point_;
  PointerTap tap_;
};

// A tap at the middle of the named widget, hit-tested as a finger's would be: what lies on top
// of it takes the touch.
class PressStep final : public ScriptStep {
 public:
  explicit PressStep(std::string target) : target_(std::move(target)) {}
  Status Run(ScriptContext& context) override {
    // Aims on the step's first frame only: the press itself may move or remove the widget, and the
    // release must still follow. When there is nothing to aim at, no touch is sent and the script
    // goes on after the report.
    if (context.stepFrames() == 0 && !Aim(context)) return Status::Done;
    return tap_.Step(point_);
  }

 private:
  bool Aim(ScriptContext& context) {
    GameObject* object = FindScriptTarget(target_);
    if (object == nullptr) {
      context.Report("no active object \"" + target_ + "\" to press");
      return false;
    }
    const std::optional<PressAim> aim = AimPress(*object);
    if (!aim) {
      context.Report("\"" + target_ + "\" has no widget to press");
      return false;
    }
    point_ = aim->point;
    // A touch that something else would take is reported but still sent, as a finger's would be.
    if (!aim->onTarget) context.Report("the touch on \"" + target_ + "\" " + aim->Miss());
    return true;
  }

  std::string target_;
  Vector2 point_;
  PointerTap tap_;
};

std::unique_ptr<ScriptStep> ReadTap(const Json& entry, std::string& error) {
  const Json& value = entry.at("tap");
  // Only `true` passes here; `false` falls through to the error, as do arrays of another length or
  // with anything but numbers.
  if (value.is_boolean() && value.get<bool>()) return std::make_unique<TapStep>(std::nullopt);
  if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number())
    return std::make_unique<TapStep>(Vector2{value[0].get<float>(), value[1].get<float>()});
  error = "\"tap\" is true (the middle of the screen) or [x, y]";
  return nullptr;
}

std::unique_ptr<ScriptStep> ReadPress(const Json& entry, std::string& error) {
  auto name = ReadTargetName(entry, "press", error);
  return name ? std::make_unique<PressStep>(std::move(*name)) : nullptr;
}

}  // namespace

// The list in the "event" entry names the keys ReadEvent reads besides "event" itself; a key newly
// read there belongs in it too.
void RegisterInputSteps() {
  ScriptSteps::Register({"event",
                         [](const Json& entry, std::string& error) -> std::unique_ptr<ScriptStep> {
                           auto event = ReadEvent(entry, error);
                           return event ? std::make_unique<EventStep>(std::move(*event)) : nullptr;
                         },
                         {"x", "y", "button", "id", "delta", "text", "key"},
                         true});
  ScriptSteps::Register({"tap", ReadTap, {}, false});
  ScriptSteps::Register({"press", ReadPress, {}, false});
}

}  // namespace Engine
