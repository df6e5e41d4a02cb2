/*
 * Fills the labels of the local ad screen and passes its close control on to
 * LocalMediationService. Title, countdown and button are each tested before use, so a screen may
 * lack any of them.
 */
#include "services/AdPlaceholder.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UILabel.h"
#include "services/LocalMediationService.h"

void AdPlaceholder::Reflect(Engine::Reflector& r) {
  r.Field("title", title);
  r.Field("countdown", countdown);
  r.Field("closeButton", closeButton);
}

void AdPlaceholder::Show(const std::string& kind, const std::string& placement, bool closable) {
  if (title) title->SetText(kind + " " + placement);
  if (closeButton) closeButton->SetActive(closable);
}

void AdPlaceholder::SetSecondsLeft(float seconds) {
  // Rounds up and stops at zero: 4.2 shows 5, 0.3 shows 1, -0.5 shows 0.
  if (countdown) countdown->SetText(std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0f)))));
}

void AdPlaceholder::Close() { LocalMediationService::closeInterstitial(); }
