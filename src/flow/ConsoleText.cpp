/*
 * Keeps the latest printed lines in process-wide storage, along with the same lines joined into
 * one string for text(). Print and Clear update both together, so the two agree. An instance adds
 * only its rectangle and font size.
 */
#include "flow/ConsoleText.h"

#include "platform/input/Input.h"

namespace {

std::deque<std::string>& Lines() {
  static std::deque<std::string> lines;
  return lines;
}

std::string& Joined() {
  static std::string joined;
  return joined;
}

}  // namespace

void ConsoleText::Print(const std::string& text) {
  std::deque<std::string>& lines = Lines();
  // The oldest line leaves before the new one enters, so the 51st message pushes out the first.
  if (lines.size() >= kMaxLines) lines.pop_front();
  lines.push_back(text);
  std::string& joined = Joined();
  joined.clear();
  // Every line is preceded by a break, so a text that is not empty starts with one.
  for (const std::string& line : lines) joined += "\n" + line;
}

Engine::Routine ConsoleText::PrintAndWait(std::string) { co_await Engine::NextFrame{}; }

const std::string& ConsoleText::text() { return Joined(); }

void ConsoleText::Clear() {
  Lines().clear();
  Joined().clear();
}

void ConsoleText::Start() { UpdateDisplay(); }

void ConsoleText::UpdateDisplay() {
  const int screenWidth = Engine::Input::screenWidth();
  const int screenHeight = Engine::Input::screenHeight();
  // Whole-number division rounds down: a screen 1080 high gives 2160 / 105 = 20, and the strip
  // starts at 1060.
  const int height = 2 * screenHeight / 105;
  m_rect = Engine::Rect{0, static_cast<float>(screenHeight - height), static_cast<float>(screenWidth),
                        static_cast<float>(height)};
  m_fontSize = height;
}
