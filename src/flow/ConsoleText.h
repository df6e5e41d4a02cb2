#pragma once

#include <deque>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

// A screen console for start-up messages: the last 50 lines along the bottom of the screen.
class ConsoleText : public Engine::Behaviour {
 public:
  static constexpr size_t kMaxLines = 50;

  static void Print(const std::string& text);
  // One frame's wait between loading steps; the text is not printed.
  static Engine::Routine PrintAndWait(std::string text);
  static const std::string& text();
  static void Clear();

  void Start() override;
  // Height ⌊2 × screen height ÷ 105⌋ along the bottom, font size the same.
  void UpdateDisplay();
  Engine::Rect rect() const { return m_rect; }
  int fontSize() const { return m_fontSize; }

 private:
  Engine::Rect m_rect{};
  int m_fontSize = 0;
};
