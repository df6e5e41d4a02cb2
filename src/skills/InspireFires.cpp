/*
 * Switches a list of flames on one by one, with the position kept by the caller in fireIndex, and
 * switches them off together.
 */
#include "skills/InspireFires.h"

#include "platform/rendering/RenderComponent.h"
#include "units/BuffComponents.h"

bool InspireFires::LightNext(const InspireComponent* fires, int& fireIndex) {
  if (!fires || fires->fireList.empty()) return false;
  const auto& flames = fires->fireList;
  // A null flame lights nothing but still takes its turn, so the rhythm of the chain holds. Three
  // fires return true, true, false.
  if (fireIndex < static_cast<int>(flames.size()) && flames[fireIndex]) flames[fireIndex]->SetEnabled(true);
  ++fireIndex;
  if (fireIndex < static_cast<int>(flames.size())) return true;
  fireIndex = 0;
  return false;
}

void InspireFires::PutOut(const InspireComponent* fires) {
  if (!fires) return;
  for (const auto& flame : fires->fireList) {
    if (flame) flame->SetEnabled(false);
  }
}
