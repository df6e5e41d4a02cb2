/*
 * Registers the match HUD's component classes under their names, then hands the same registry to
 * the presentation components, so a caller needs only this one function for both groups.
 */
#include "control/HudComponents.h"

#include "control/AloneChecker.h"
#include "control/CoinFXController.h"
#include "control/InGameTextBox.h"
#include "control/NGDamageFX.h"
#include "control/NGHealthBar.h"
#include "control/NGTargetInfo.h"
#include "control/PresentationComponents.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterHudComponents(Engine::ComponentRegistry& registry) {
  registry.Register<NGHealthBar>("NGHealthBar");
  registry.Register<CoinFXController>("CoinFXController");
  registry.Register<NGDamageFX>("NGDamageFX");
  registry.Register<NGTargetInfo>("NGTargetInfo");
  registry.Register<AloneChecker>("AloneChecker");
  // Hide is the only method exposed by name in this group.
  registry.Register<InGameTextBox>("InGameTextBox").Method("Hide", &InGameTextBox::Hide);
  RegisterPresentationComponents(registry);
}
