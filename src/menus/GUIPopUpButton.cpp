/*
 * Hands its panel to the panel manager when selected; a dismissal goes to the manager first and
 * then switches the panel object off, each reference being checked before use.
 */
#include "menus/GUIPopUpButton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIPanelManager.h"

void GUIPopUpButton::Reflect(Engine::Reflector& r) {
  r.Field("PanelManager", PanelManager);
  r.Field("PopUpPanel", PopUpPanel);
  r.Field("popUpName", popUpName);
}

void GUIPopUpButton::OnSelect() {
  if (!popUpName || popUpName->Text().empty() || !PanelManager || !PopUpPanel) return;
  PanelManager->BringIn(PopUpPanel.get());
}

void GUIPopUpButton::OnDismiss() {
  if (PanelManager) PanelManager->Dismiss();
  if (PopUpPanel) PopUpPanel->SetActive(false);
}
