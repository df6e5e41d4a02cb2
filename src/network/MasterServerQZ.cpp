/*
 * Maintains a single persistent instance: the first to wake claims the slot, later ones destroy
 * themselves, and only the holder empties it when destroyed.
 */
#include "network/MasterServerQZ.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"

MasterServerQZ& MasterServerQZ::instance() {
  if (!m_instance) throw std::runtime_error(kNoInstance);
  return *m_instance;
}

void MasterServerQZ::Awake() {
  if (m_instance && m_instance.get() != this) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  m_instance = this;
  Engine::Object::DontDestroyOnLoad(gameObject());
}

void MasterServerQZ::OnDestroy() {
  if (m_instance.get() == this) m_instance = nullptr;
}
