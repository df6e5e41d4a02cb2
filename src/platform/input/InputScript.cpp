/*
 * Turns a JSON list of timed input events into InputEvent records and plays them into Input as
 * frames pass. Load reads a file and hands its text to Parse, which converts each entry through
 * the kEvents table and then orders the result by frame. Feed walks the ordered entries with a
 * cursor that only moves forward, so frames should be fed in increasing order and a loaded script
 * plays once.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"

namespace Engine {

namespace {

using Type = InputEvent::Type;

struct EventName {
  const char* name;
  Type type;
  int button;
};

// A button of -1 takes the "button" value from the entry. Zero or more fixes it, so a touchdown is
// a left press whatever the entry says.
constexpr EventName kEvents[] = {
    {"touchdown", Type::MouseDown, 0}, {"touchmove", Type::MouseMove, 0}, {"touchup", Type::MouseUp, 0},
    {"mousedown", Type::MouseDown, -1}, {"mouseup", Type::MouseUp, -1},  {"mousemove", Type::MouseMove, 0},
    {"fingerdown", Type::FingerDown, 0}, {"fingermove", Type::FingerMove, 0}, {"fingerup", Type::FingerUp, 0},
    {"fingercancel", Type::FingerCancel, 0}, {"keydown", Type::KeyDown, 0}, {"keyup", Type::KeyUp, 0},
    {"text", Type::Text, 0}, {"wheel", Type::Wheel, 0},
};

std::optional<InputEvent> ParseEvent(const Json& entry, std::string& error) {
  const std::string name = entry.value("event", "");
  const auto found = std::find_if(std::begin(kEvents), std::end(kEvents),
                                  [&](const EventName& e) { return name == e.name; });
  if (found == std::end(kEvents)) {
    error = "unknown event \"" + name + "\"";
    return std::nullopt;
  }
  InputEvent event;
  event.type = found->type;
  event.button = found->button >= 0 ? found->button : entry.value("button", 0);
  event.position = {entry.value("x", 0.0f), entry.value("y", 0.0f)};
  event.fingerId = entry.value("id", 0);
  event.wheel = entry.value("delta", 0.0f);
  event.text = entry.value("text", "");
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

}  // namespace

std::optional<InputScript> InputScript::Load(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    Debug::LogError("Input script " + path + " could not be opened", "Input");
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  auto script = Parse(text.str(), path, error);
  if (!script) Debug::LogError("Input script " + path + ": " + error, "Input");
  return script;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& source, std::string& error) {
  InputScript script;
  try {
    const Json document = Json::parse(text);
    if (!document.is_array()) {
      error = "expected a list of events";
      return std::nullopt;
    }
    for (size_t i = 0; i < document.size(); ++i) {
      const Json& entry = document[i];
      auto event = ParseEvent(entry, error);
      if (!event) {
        // The index counts from 0 in list order, so a bad second entry is reported as "entry 1:
        // ...". One bad entry rejects the whole script.
        error = "entry " + std::to_string(i) + ": " + error;
        return std::nullopt;
      }
      script.entries_.push_back({entry.value("frame", 0), *event});
    }
  } catch (const std::exception& e) {
    error = source + " is not valid JSON: " + e.what();
    return std::nullopt;
  }
  // Feed stops at the first entry that lies in the future, so it relies on this order. The sort is
  // stable so that a touchdown and a touchup on the same frame stay in the order they were
  // written.
  std::stable_sort(script.entries_.begin(), script.entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
  return script;
}

// Entries of earlier frames are delivered too, so a skipped frame loses nothing: with entries at
// 10 and 12, a first call of Feed(15) sends both.
void InputScript::Feed(int frame) {
  while (next_ < entries_.size() && entries_[next_].frame <= frame) Input::HandleEvent(entries_[next_++].event);
}

}  // namespace Engine
