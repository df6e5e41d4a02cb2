#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"

namespace Engine {

// What a game's immediate-mode panel draws with, one call per element in drawing order, as the
// older immediate GUI of a debug panel has it: labels, buttons (true on the pass that pressed
// them), text fields (the edited text back), toolbars (the selected index back), spaces and rows.
// The debug GUI draws with ImGui; a test draws with a pass of its own that records and presses.
class GuiPass {
 public:
  virtual ~GuiPass() = default;
  virtual void Label(const std::string& text, Color color = Color::white()) = 0;
  virtual bool Button(const std::string& text, Vector2 size = {}) = 0;
  virtual std::string TextField(const std::string& id, const std::string& text, float width) = 0;
  virtual int Toolbar(const std::string& id, int selected, const std::vector<std::string>& options) = 0;
  virtual void Space(float pixels) = 0;
  virtual void FlexibleSpace() = 0;
  virtual void BeginRow() = 0;
  virtual void EndRow() = 0;
  // Elements drawn while disabled are shown but answer no press.
  virtual void SetEnabled(bool enabled) = 0;
};

// The panels game code draws every GUI pass, by id, in the order added; drawn by the debug GUI
// when there is one (a window run with --debug), and by tests.
class GuiPanels {
 public:
  using Draw = std::function<void(GuiPass&)>;
  static int Add(std::string title, Draw draw);
  static void Remove(int id);
  static void DrawAll(const std::function<void(const std::string& title, const Draw& draw)>& each);
  static size_t count();
  static void Clear();
};

}  // namespace Engine
