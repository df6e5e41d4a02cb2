/*
 * Tracks the one current panel: showing another through DisplayAsCurrent first hides the one in
 * front.
 */
#include "selection/AbsWidgetPanel.h"

#include "platform/engine/GameObject.h"

bool AbsWidgetPanel::inScreen() const { return gameObject()->activeSelf(); }

bool AbsWidgetPanel::SetShown(bool visible) {
  if (gameObject()->activeSelf() == visible) return false;
  gameObject()->SetActive(visible);
  return true;
}

void AbsWidgetPanel::DisplayAsCurrent(bool visible) {
  if (visible) {
    // Display(false) may itself clear current, so SetCurrent(this) has to come after it.
    if (AbsWidgetPanel* shown = current(); shown && shown != this) shown->Display(false);
    SetCurrent(this);
  } else if (current() == this) {
    SetCurrent(nullptr);
  }
  SetShown(visible);
}

void AbsWidgetPanel::OnDestroy() {
  if (current() == this) SetCurrent(nullptr);
}
