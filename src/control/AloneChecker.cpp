/*
 * Judges whether the hero is outnumbered from two lists of nearby units that FixedUpdate empties
 * at each interval. Trigger contacts fill the lists and can report not alone, while a damage event
 * can report alone. Both compare the same two counts, so they reflect the units met since the last
 * reset.
 */
#include "control/AloneChecker.h"

#include <algorithm>

#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "units/AttributesController.h"

void AloneChecker::Reflect(Engine::Reflector& r) { r.Field("m_checkInterval", m_checkInterval); }

void AloneChecker::Awake() {
  m_blueLayer = Engine::LayerMask::NameToLayer("BlueSide");
  m_redLayer = Engine::LayerMask::NameToLayer("RedSide");
  m_attributes = GetComponentInParent<AttributesController>();
  if (!m_attributes) return;
  // The listener tests self before use because the event belongs to another component and may
  // outlive this one.
  Engine::Ref<AloneChecker> self = this;
  listener_ = m_attributes->onReceiveDamage.Add([self](int damage) {
    if (self) self->OnReceiveDamage(damage);
  });
}

void AloneChecker::OnDestroy() {
  if (m_attributes && listener_ != 0) m_attributes->onReceiveDamage.Remove(listener_);
}

// A unit can touch the trigger many times in a window but is listed once. The count stops at 255,
// where a bare cast would turn 256 into 0.
uint8_t AloneChecker::Count(std::vector<Engine::Ref<Engine::GameObject>>& units, Engine::GameObject* unit) {
  if (std::find(units.begin(), units.end(), unit) == units.end()) units.emplace_back(unit);
  return static_cast<uint8_t>(std::min<size_t>(units.size(), 255));
}

void AloneChecker::OnTriggerStay(Engine::Collider* other) {
  auto* unit = other->GetComponent<AttributesController>();
  if (!unit || unit->isInvisible || !unit->graphIsValid()) return;
  const int layer = unit->gameObject()->layer();
  if (layer == m_blueLayer) m_alliesCount = Count(m_allies, unit->gameObject());
  if (layer == m_redLayer) m_enemiesCount = Count(m_enemies, unit->gameObject());
  // The bytes are promoted to int, so zero enemies gives -1 and does not wrap.
  if (m_alliesCount >= m_enemiesCount - 1) Report(false);
}

void AloneChecker::OnReceiveDamage(int) {
  // Three enemies and one ally differ by 2 and are reported; three and two are not.
  if (m_enemiesCount - m_alliesCount >= 2) Report(true);
}

void AloneChecker::FixedUpdate() {
  m_delay += Engine::Time::fixedDeltaTime();
  if (m_delay < m_checkInterval) return;
  // Subtracting carries the overshoot into the next window: with an interval of 1, a delay of 1.02
  // leaves 0.02.
  m_delay -= m_checkInterval;
  m_allies.clear();
  m_enemies.clear();
  m_alliesCount = m_enemiesCount = 0;
}

void AloneChecker::Report(bool alone) {
  if (report_.hintsExist()) report_.alone(alone);
}
