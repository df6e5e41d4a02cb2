#include "network/NetSmoothRigidbody.h"

#include "platform/engine/Reflector.h"

void NetSmoothRigidbody::Reflect(Engine::Reflector& r) {
  r.Field("maxDistance", maxDistance);
  r.Field("interPolationBackTimeMs", interPolationBackTimeMs);
  r.Field("maxExtrapolationTimeMs", maxExtrapolationTimeMs);
  r.Field("maxSpeed", maxSpeed);
  r.Field("arrivalDistance", arrivalDistance);
}
