#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"

namespace Engine {

// Scripted input for headless runs: a JSON list of events, each with the frame it happens on,
//   [{"frame": 10, "event": "touchdown", "x": 640, "y": 360},
//    {"frame": 12, "event": "touchmove", "x": 700, "y": 360},
//    {"frame": 20, "event": "touchup", "x": 700, "y": 360},
//    {"frame": 30, "event": "keydown", "key": "escape"}, ...]
// Events: touchdown/touchmove/touchup (the mouse's touch 0), mousedown/mouseup (with "button"),
// mousemove, fingerdown/fingermove/fingerup/fingercancel (with "id"), keydown/keyup, text, wheel.
class InputScript {
 public:
  static std::optional<InputScript> Load(const std::string& path);
  static std::optional<InputScript> Parse(const std::string& text, const std::string& source, std::string& error);

  // Hands every event of `frame` to Input::HandleEvent.
  void Feed(int frame);
  bool finished() const { return next_ >= entries_.size(); }

 private:
  struct Entry {
    int frame;
    InputEvent event;
  };
  std::vector<Entry> entries_;
  size_t next_ = 0;
};

}  // namespace Engine
