/*
 * Makes an ally from a placed enemy by switching its side and layers.
 */
#include "TimedCastFixture.h"

#include "units/AttributesController.h"

AttributesController* TimedCastFixture::PlaceAlly(Engine::Vector3 at) {
  AttributesController* ally = PlaceEnemy(at);
  ally->minionSide = 2;
  ally->SetLayers("BlueSide");
  return ally;
}
