#include "selection/SelectionResets.h"

#include "selection/AbsWidgetPanel.h"

void RegisterSelectionResets(Engine::ProcessResets& resets) {
  resets.Register("Selection.CurrentPanel", [] { AbsWidgetPanel::SetCurrent(nullptr); });
}
