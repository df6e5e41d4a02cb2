/*
 * Finds the label in Awake and writes the key's text to it on enabling, remembering the key so
 * that it is not applied twice.
 */
#include "localization/QZLocalize.h"

#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"

void QZLocalize::Reflect(Engine::Reflector& reflector) { reflector.Field("m_key", m_key); }

void QZLocalize::Awake() {
  m_label = GetComponent<Engine::UILabel>();
  if (!m_label) Engine::Debug::LogWarning("no label on this object to localize", gameObject()->name());
}

void QZLocalize::OnEnable() { ApplyKey(); }

void QZLocalize::ApplyKey() {
  if (m_key.empty()) return;
  if (!m_lastKey.empty() && m_lastKey == m_key) return;
  const Text text = Strings::Get(m_key);
  if (m_label) m_label->SetText(text.str());
  // Recorded even when there is no label, so the same key is not looked up again.
  m_lastKey = m_key;
}
