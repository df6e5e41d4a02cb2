#include "economy/NGChest.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"

void NGChest::Reflect(Engine::Reflector& r) { r.Field("m_glow", m_glow); }

void NGChest::SetOpenable(bool openable) {
  openable_ = openable;
  if (m_glow) m_glow->SetActive(openable);
}
