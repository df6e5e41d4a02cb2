/*
 * Reflects the side through an int, narrowing it back only when reading.
 */
#include "network/MinionProxy.h"

#include "platform/engine/Reflector.h"

void MinionProxy::Reflect(Engine::Reflector& r) {
  int side = minionSide;
  r.Field("minionSide", side);
  if (r.reading()) minionSide = static_cast<uint8_t>(side);
}
