#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace Engine {

class Window;

// The immediate-mode GUI of the debug panels, drawn over the game in the same window. Headless
// runs have no window and so no debug GUI: Create gives nothing there.
class DebugGui {
 public:
  using Panel = std::function<void()>;

  // Nothing, with the reason in `error`, without a window or when the GUI cannot start.
  static std::unique_ptr<DebugGui> Create(Window& window, std::string* error = nullptr);
  ~DebugGui();
  DebugGui(const DebugGui&) = delete;
  DebugGui& operator=(const DebugGui&) = delete;

  // Feeds one window event; true when the GUI wants it for itself (typing in a panel).
  bool ProcessEvent(const SDL_Event& event);
  bool wantsMouse() const;
  bool wantsKeyboard() const;

  // Panels are drawn in the order added, every frame, between NewFrame and Render.
  int AddPanel(Panel panel);
  void RemovePanel(int id);

  void NewFrame();
  // The panels, then the texts game code set through DebugText.
  void DrawPanels();
  // Draws into the framebuffer bound now (the window's, after the game's frame was put there).
  void Render();
  // NewFrame, the panels and Render in one.
  void Frame();

 private:
  void DrawTexts();
  explicit DebugGui(Window& window) : window_(window) {}

  Window& window_;
  struct Entry {
    int id;
    Panel panel;
  };
  std::vector<Entry> panels_;
  int lastId_ = 0;
  bool sdlReady_ = false, glReady_ = false;
};

}  // namespace Engine
