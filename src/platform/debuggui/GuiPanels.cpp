/*
 * Keeps one process-wide list of panels in a function-local static. Add appends to it and returns
 * the id Remove needs; DrawAll hands each title and draw function to the caller, who supplies the
 * GuiPass.
 */
#include "platform/debuggui/GuiPanels.h"

#include <algorithm>

namespace Engine {

namespace {

struct Entry {
  int id;
  std::string title;
  GuiPanels::Draw draw;
};

struct State {
  std::vector<Entry> panels;
  int lastId = 0;
};

State& Panels() {
  static State state;
  return state;
}

}  // namespace

int GuiPanels::Add(std::string title, Draw draw) {
  State& state = Panels();
  // Ids count up from 1, and Clear starts them over.
  state.panels.push_back({++state.lastId, std::move(title), std::move(draw)});
  return state.lastId;
}

void GuiPanels::Remove(int id) {
  std::erase_if(Panels().panels, [id](const Entry& entry) { return entry.id == id; });
}

void GuiPanels::DrawAll(const std::function<void(const std::string& title, const Draw& draw)>& each) {
  const std::vector<Entry> panels = Panels().panels;  // a panel may remove itself
  for (const Entry& entry : panels) each(entry.title, entry.draw);
}

size_t GuiPanels::count() { return Panels().panels.size(); }

void GuiPanels::Clear() { Panels() = {}; }

}  // namespace Engine
