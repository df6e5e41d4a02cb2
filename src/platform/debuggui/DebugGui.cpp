/*
 * Runs ImGui on the window's SDL and OpenGL back-ends and draws debug panels, the game's immediate
 * panels and loose texts with it. Create() starts the context and back-ends, and the destructor
 * takes down whatever did start. Events go in through ProcessEvent(), and a frame runs NewFrame(),
 * DrawPanels() and Render() in that order, as Frame() does. ImGui's context is global, so only one
 * DebugGui can run at a time.
 */
#include "platform/debuggui/DebugGui.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cfloat>

#include "platform/debuggui/DebugText.h"
#include "platform/debuggui/GuiPanels.h"
#include "platform/render/GlApi.h"
#include "platform/render/Window.h"

namespace Engine {

namespace {

// The game's immediate panels drawn with ImGui: each in a window of its own, rows as same-line runs.
class ImGuiPass final : public GuiPass {
 public:
  void Label(const std::string& text, Color color) override {
    Next();
    // The "%s" keeps percent signs in the text from being read as a format.
    ImGui::TextColored(ImVec4(color.r, color.g, color.b, color.a), "%s", text.c_str());
  }
  bool Button(const std::string& text, Vector2 size) override {
    Next();
    // The button is drawn even when disabled, and only its click is dropped.
    return ImGui::Button(text.c_str(), ImVec2(size.x, size.y)) && enabled_;
  }
  std::string TextField(const std::string& id, const std::string& text, float width) override {
    Next();
    char buffer[256] = {};
    // Copies at most 255 bytes, so the zeroed last byte still ends the string.
    text.copy(buffer, sizeof buffer - 1);
    ImGui::SetNextItemWidth(width);
    // ImGui hides what follows "##" but uses it as the widget's identity, so the field shows no
    // label. Edits made while disabled stay in the local buffer and are lost.
    ImGui::InputText(("##" + id).c_str(), buffer, sizeof buffer);
    return enabled_ ? std::string(buffer) : text;
  }
  int Toolbar(const std::string& id, int selected, const std::vector<std::string>& options) override {
    int chosen = selected;
    for (size_t i = 0; i < options.size(); ++i) {
      Next();
      // The index in the ID keeps options with equal labels apart.
      ImGui::PushID((id + std::to_string(i)).c_str());
      if (ImGui::RadioButton(options[i].c_str(), selected == static_cast<int>(i)) && enabled_) chosen = static_cast<int>(i);
      ImGui::PopID();
    }
    return chosen;
  }
  void Space(float pixels) override { ImGui::Dummy(ImVec2(pixels, pixels)); }
  void FlexibleSpace() override {}
  void BeginRow() override {
    inRow_ = true;
    firstInRow_ = true;
  }
  void EndRow() override { inRow_ = false; }
  void SetEnabled(bool enabled) override {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Alpha belongs to ImGui's shared style, not to this pass, so it outlives the pass unless it
    // is set back.
    ImGui::GetStyle().Alpha = enabled ? 1.0f : 0.5f;
  }

 private:
  void Next() {
    // SameLine() joins a widget to the one before it, so the first in a row must go without or it
    // would attach to whatever precedes the row.
    if (inRow_ && !firstInRow_) ImGui::SameLine();
    firstInRow_ = false;
  }
  bool inRow_ = false, firstInRow_ = false, enabled_ = true;
};

void DrawGamePanels() {
  GuiPanels::DrawAll([](const std::string& title, const GuiPanels::Draw& draw) {
    ImGuiPass pass;
    ImGui::Begin(title.c_str());
    draw(pass);
    // Restores full opacity in case the panel ended disabled; otherwise later windows would be
    // drawn faded.
    pass.SetEnabled(true);
    ImGui::End();
  });
}

}  // namespace

std::unique_ptr<DebugGui> DebugGui::Create(Window& window, std::string* error) {
  if (window.sdlWindow() == nullptr || window.glContext() == nullptr) {
    if (error != nullptr) *error = "the debug GUI needs a window with a GL context";
    return nullptr;
  }
  // This has to come before the object is made, because its destructor would destroy the context
  // that is already running.
  if (ImGui::GetCurrentContext() != nullptr) {
    if (error != nullptr) *error = "a debug GUI is running already";
    return nullptr;
  }
  std::unique_ptr<DebugGui> gui(new DebugGui(window));
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // panel places are not worth a file in the player's folder
  ImGui::StyleColorsDark();
  gui->sdlReady_ = ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), window.glContext());
  // The OpenGL back-end is tried only if SDL's started, so glReady_ alone tells whether both did.
  gui->glReady_ = gui->sdlReady_ && ImGui_ImplOpenGL3_Init("#version 330");
  if (!gui->glReady_) {
    if (error != nullptr) *error = "the debug GUI's SDL or OpenGL back-end did not start";
    return nullptr;  // the destructor shuts down what did start
  }
  return gui;
}

// The back-ends go first, in reverse order of starting, while the context they use still exists.
DebugGui::~DebugGui() {
  if (glReady_) ImGui_ImplOpenGL3_Shutdown();
  if (sdlReady_) ImGui_ImplSDL2_Shutdown();
  if (ImGui::GetCurrentContext() != nullptr) ImGui::DestroyContext();
}

bool DebugGui::ProcessEvent(const SDL_Event& event) {
  // ImGui sees every event passed in. The result only tells the caller whether the GUI wants that
  // mouse or keyboard input for itself; other event types give false.
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_MOUSEMOTION: return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
    default: return false;
  }
}

bool DebugGui::wantsMouse() const { return ImGui::GetIO().WantCaptureMouse; }
bool DebugGui::wantsKeyboard() const { return ImGui::GetIO().WantCaptureKeyboard; }

int DebugGui::AddPanel(Panel panel) {
  // Ids count up from the last one and are not reused after a removal, so an old id cannot remove
  // a newer panel.
  panels_.push_back({++lastId_, std::move(panel)});
  return lastId_;
}

void DebugGui::RemovePanel(int id) {
  std::erase_if(panels_, [id](const Entry& e) { return e.id == id; });
}

void DebugGui::NewFrame() {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void DebugGui::DrawPanels() {
  // Since the loop runs over the copy, a panel removed by an earlier one is still drawn this
  // frame, and one added shows from the next.
  const std::vector<Entry> panels = panels_;  // a panel may remove itself
  for (const Entry& entry : panels) entry.panel();
  DrawGamePanels();
  DrawTexts();
}

void DebugGui::DrawTexts() {
  // The foreground list is drawn over all ImGui windows, so these texts cover the panels.
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  for (const DebugText::Item& item : DebugText::items()) {
    ImFont* font = ImGui::GetFont();
    const ImVec2 size = font->CalcTextSizeA(item.fontSize, FLT_MAX, 0.0f, item.text.c_str());
    float x = item.rect.x;
    float y = item.rect.y;
    if (item.alignRight) x = item.rect.xMax() - size.x;
    // For y = 100, a height of 40 and text 20 high, the text starts at 110.
    if (item.centreVertically) y = item.rect.y + (item.rect.height - size.y) * 0.5f;
    const ImU32 colour = ImGui::ColorConvertFloat4ToU32(ImVec4(item.color.r, item.color.g, item.color.b, item.color.a));
    draw->AddText(font, item.fontSize, ImVec2(x, y), colour, item.text.c_str());
  }
}

void DebugGui::Render() {
  ImGui::Render();
  // Asks for the size each frame, so the viewport follows a resized window.
  const Vector2Int size = window_.drawableSize();
  glViewport(0, 0, size.x, size.y);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugGui::Frame() {
  NewFrame();
  DrawPanels();
  Render();
}

}  // namespace Engine
