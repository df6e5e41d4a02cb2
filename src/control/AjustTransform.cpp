/*
 * Moves an object once to a fixed local position if the screen height falls in a selected class.
 */
#include "control/AjustTransform.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIRoot.h"

// The upper bounds are exclusive: 600 consults WVGA, DOUBLE_HVGA and XGA, while 1200 and up
// consults XXGA alone.
bool AjustTransformTarget::AppliesAt(int h) const {
  if (h < 550) return HVGA || WVGA || DOUBLE_HVGA || XGA;
  if (h < 700) return WVGA || DOUBLE_HVGA || XGA;
  if (h < 900) return DOUBLE_HVGA || XGA;
  if (h < 1200) return XGA;
  return XXGA;
}

void AjustTransform::Reflect(Engine::Reflector& r) {
  r.Field("m_target", m_target);
  r.Field("m_resTarget", m_resTarget);
}

void AjustTransform::Start() { StartCoroutine(ApplyAfterFirstFrame()); }

Engine::Routine AjustTransform::ApplyAfterFirstFrame() {
  co_await Engine::EndOfFrame{};
  // The limit is on the squared distance, so it means about 0.00001 units.
  const bool there = (transform()->localPosition() - m_target).sqrMagnitude() < 1e-10f;
  if (!there && m_resTarget.AppliesAt(Engine::UIRoot::screenSize().y)) transform()->SetLocalPosition(m_target);
  // Reached whether or not the object was moved.
  Destroy(this);
}
