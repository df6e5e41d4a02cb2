/*
 * Builds the world-space box from the object-space center and size, and adds the size to the
 * fields the base collider reflects.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

namespace Engine {

BoxShape BoxCollider::box() const {
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  // Absolute values keep the lengths from going negative under a mirroring scale: size 2 with
  // scale -3 gives 6.
  const Vector3 worldSize(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), std::fabs(size.z * scale.z));
  return {t->TransformPoint(center), worldSize, t->rotation()};
}

void BoxCollider::Reflect(Reflector& reflector) {
  Collider::Reflect(reflector);
  reflector.Field("size", size);
}

}  // namespace Engine
