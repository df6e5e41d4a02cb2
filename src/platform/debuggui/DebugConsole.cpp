/*
 * Collects log lines through a listener and shows them in an ImGui window. The listener appends to
 * a bounded queue, and Draw() reads that queue each time it is called.
 */
#include "platform/debuggui/DebugConsole.h"

#include <imgui.h>

namespace Engine {

DebugConsole::DebugConsole(size_t capacity) : capacity_(capacity) {
  // The lambda holds this, so the destructor must remove the listener before the object goes.
  listener_ = Debug::AddListener([this](LogLevel level, std::string_view line) {
    lines_.push_back({level, std::string(line)});
    while (lines_.size() > capacity_) lines_.pop_front();
    scrollToEnd_ = true;
  });
}

DebugConsole::~DebugConsole() { Debug::RemoveListener(listener_); }

void DebugConsole::Draw(bool* open) {
  ImGui::SetNextWindowSize(ImVec2(620, 300), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowPos(ImVec2(16, 16), ImGuiCond_FirstUseEver);
  if (!ImGui::Begin("Console", open)) {
    // ImGui wants End() even when Begin() returns false for a collapsed window.
    ImGui::End();
    return;
  }
  if (ImGui::Button("Clear")) Clear();
  ImGui::SameLine();
  ImGui::TextDisabled("%zu lines", lines_.size());
  ImGui::Separator();
  ImGui::BeginChild("lines", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
  for (const Line& line : lines_) {
    const ImVec4 colour = line.level == LogLevel::Error     ? ImVec4(1.0f, 0.45f, 0.4f, 1)
                          : line.level == LogLevel::Warning ? ImVec4(1.0f, 0.85f, 0.35f, 1)
                                                            : ImVec4(0.85f, 0.88f, 0.92f, 1);
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    ImGui::TextUnformatted(line.text.c_str(), line.text.c_str() + line.text.size());
    ImGui::PopStyleColor();
  }
  // Scrolls only after new lines have arrived, which leaves the user free to read back in between.
  if (scrollToEnd_) ImGui::SetScrollHereY(1.0f);
  scrollToEnd_ = false;
  ImGui::EndChild();
  ImGui::End();
}

}  // namespace Engine
