/*
 * Ties an aura object to the inherited area: it is hidden at set-up, shown on release and hidden
 * again when the area ends, each time after the base class has done its own step.
 */
#include "skills/R77Empower.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"

void R77Empower::Reflect(Engine::Reflector& r) {
  MindEaterLastingArea::Reflect(r);
  r.Field("effectDuration", effectDuration);
  r.Field("mindEyes", mindEyes);
  r.Field("m_auraEffect", m_auraEffect);
}

void R77Empower::OnStartMe() {
  MindEaterHiveMind::OnStartMe();
  if (m_auraEffect) m_auraEffect->SetActive(false);
}

void R77Empower::OnRelease() {
  MindEaterHiveMind::OnRelease();
  if (m_auraEffect) m_auraEffect->SetActive(true);
}

void R77Empower::OnAreaEnd() {
  MindEaterHiveMind::OnAreaEnd();
  if (m_auraEffect) m_auraEffect->SetActive(false);
}
