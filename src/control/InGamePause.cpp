/*
 * Registers each widget reference of the pause screen with the reflector under a fixed text name;
 * nothing here reads or drives the widgets, so a renamed member can keep its old text.
 */
#include "control/InGamePause.h"

#include "platform/engine/Reflector.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIToggle.h"

void InGamePause::Reflect(Engine::Reflector& r) {
  r.Field("statsBtn", statsBtn);
  r.Field("characterBtn", characterBtn);
  r.Field("closeBtn", closeBtn);
  r.Field("soundToggle", soundToggle);
  r.Field("musicToggle", musicToggle);
  r.Field("switchBtn", switchBtn);
  r.Field("missionsTitleLabel", missionsTitleLabel);
  r.Field("missionsTextLabel", missionsTextLabel);
  r.Field("statsTitleLabel", statsTitleLabel);
  r.Field("statsTextLabel", statsTextLabel);
}
