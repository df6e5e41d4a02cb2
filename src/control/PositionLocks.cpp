/*
 * Pins local positions, either rewritten in LateUpdate whenever something moved the object, or set
 * a single time at start.
 */
#include "control/PositionLocks.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

void ForcePos::Reflect(Engine::Reflector& r) { r.Field("m_position", m_position); }

void ForcePos::LateUpdate() {
  if (transform()->localPosition() != m_position) transform()->SetLocalPosition(m_position);
}

void FrameCorrection::Start() { transform()->SetLocalPosition({0, 0, -5}); }
