/*
 * Counts a label up to a target: SetValues arms the count, and FixedUpdate adds a step and
 * rewrites the text until the target is reached.
 */
#include "menus/GradualTextUpdate.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/SpriteText.h"

void GradualTextUpdate::Reflect(Engine::Reflector& r) { r.Field("updateScale", updateScale); }

void GradualTextUpdate::Start() { st = gameObject()->GetComponent<Engine::SpriteText>(); }

void GradualTextUpdate::SetValues(float oldValue, float newValue) {
  showingValue = static_cast<int32_t>(oldValue);
  finalValue = static_cast<int32_t>(newValue);
  bUpdateValues = true;
}

void GradualTextUpdate::FixedUpdate() {
  if (!bUpdateValues || showingValue >= finalValue) return;
  showingValue += updateScale;
  // The last step is cut to the target: from 10 to 15 by 3 shows 13, then 15.
  if (showingValue >= finalValue) {
    showingValue = finalValue;
    bUpdateValues = false;
  }
  if (st) st->SetText(std::to_string(showingValue));
}
