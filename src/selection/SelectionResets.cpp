/*
 * Adds three named entries to the reset list, which drop the current panel, the altar models and
 * the installed hooks.
 */
#include "selection/SelectionResets.h"

#include "selection/AbsWidgetPanel.h"
#include "selection/HeroModelBuilder.h"
#include "selection/SelectionHooks.h"

void RegisterSelectionResets(Engine::ProcessResets& resets) {
  resets.Register("Selection.CurrentPanel", [] { AbsWidgetPanel::SetCurrent(nullptr); });
  resets.Register("Selection.AltarModels", [] { HeroModelBuilder::Clear(); });
  resets.Register("Selection.Hooks", &SelectionHooks::Clear);
}
