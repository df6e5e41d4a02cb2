/*
 * Reapplies the angles in LateUpdate, once ordinary updates have turned any parent, through a
 * transform reference taken in Awake.
 */
#include "ai/keepRotation.h"

#include "platform/base/Quaternion.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

void keepRotation::Reflect(Engine::Reflector& r) { r.Field("rotation", rotation); }

void keepRotation::Awake() { node_ = transform(); }

void keepRotation::LateUpdate() {
  if (Engine::Transform* node = node_.get()) node->SetRotation(Engine::Quaternion::Euler(rotation));
}
