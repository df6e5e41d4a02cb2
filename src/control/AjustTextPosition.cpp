/*
 * Sets a text's local y once, from the screen height and the language.
 */
#include "control/AjustTextPosition.h"

#include "config/Constants.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIRoot.h"

float AjustTextPosition::WantedY() {
  return Constants::LANGUAGE == Constants::LANGUAGES::JAPANESE ? 1.0f : 0.75f;
}

void AjustTextPosition::Update() {
  const int height = Engine::UIRoot::screenSize().y;
  if (height > 799) {
    Engine::Vector3 local = transform()->localPosition();
    const float y = WantedY();
    // Both wanted values are exact as floats, so a y already set to one compares equal.
    if (local.y != y) {
      local.y = y;
      transform()->SetLocalPosition(local);
    }
  }
  SetEnabled(false);
}
