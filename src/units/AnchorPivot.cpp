/*
 * Exposes the anchor kind to the reflector as pivotPosition.
 */
#include "units/AnchorPivot.h"

#include "platform/engine/Reflector.h"

void AnchorPivot::Reflect(Engine::Reflector& r) { r.Field("pivotPosition", pivotPosition); }
