#include "economy/NGFreeChest.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UIButton.h"

void NGFreeChest::Reflect(Engine::Reflector& r) { r.Field("m_button", m_button); }

Engine::UIButton* NGFreeChest::button() const {
  return m_button ? m_button.get() : gameObject()->GetComponent<Engine::UIButton>();
}
