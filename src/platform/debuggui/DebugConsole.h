#pragma once

#include <deque>
#include <string>

#include "platform/base/Log.h"

namespace Engine {

// The start-up console: keeps the most recent log lines (a listener on the engine log) and draws
// them in a debug-GUI window, warnings in yellow and errors in red.
class DebugConsole {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  explicit DebugConsole(size_t capacity = 300);
  ~DebugConsole();
  DebugConsole(const DebugConsole&) = delete;
  DebugConsole& operator=(const DebugConsole&) = delete;

  const std::deque<Line>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // Draws the "Console" window; call between DebugGui::NewFrame and Render.
  void Draw(bool* open = nullptr);

 private:
  std::deque<Line> lines_;
  size_t capacity_;
  int listener_;
  bool scrollToEnd_ = true;
};

}  // namespace Engine
