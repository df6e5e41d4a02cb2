/*
 * Turns the pending mark into one call of ConfirmSelection, however many clicks came before the
 * update.
 */
#include "localization/LanguageListConfirm.h"

#include "platform/engine/Reflector.h"

void LanguageListConfirm::Reflect(Engine::Reflector& reflector) { reflector.Field("scene", scene); }

void LanguageListConfirm::Update() {
  if (!pending_) return;
  pending_ = false;
  LanguageSwitch::ConfirmSelection(scene);
}
