/*
 * Follows one unit's hit points through its damage event and shows them on a bar. UpdateTarget
 * picks the unit, sets the bar at once and subscribes; each hit then moves only the target value,
 * and LateUpdate eases the bar toward it. At most one subscription is held, and hiding or
 * destroying the bar gives it up.
 */
#include "control/NGTargetInfo.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "units/AttributesController.h"

void NGTargetInfo::Reflect(Engine::Reflector& r) {
  r.Field("m_bar", m_bar);
  r.Field("m_label", m_label);
}

void NGTargetInfo::Start() { Show(false); }

void NGTargetInfo::OnDestroy() {
  StopListening();
  Singleton::OnDestroy();
}

bool NGTargetInfo::isVisible() const { return gameObject()->activeSelf(); }

void NGTargetInfo::Show(bool value) {
  if (isVisible() == value) return;
  gameObject()->SetActive(value);
  SetEnabled(value);
  if (!value && m_target) {
    StopListening();
    m_target = nullptr;
  }
}

void NGTargetInfo::UpdateTarget(AttributesController* unit) {
  Show(unit != nullptr);
  if (!isVisible()) return;
  // Must run before m_target changes, because StopListening removes the listener through the old
  // target. The same unit given again keeps its subscription.
  if (m_target.get() != unit) StopListening();
  m_target = unit;
  if (m_label) m_label->SetText(unit->GetLocalizedName());
  m_targetValue = HitPointShare(*unit);
  if (m_bar) m_bar->SetValue(m_targetValue);
  if (listener_ == 0) {
    Engine::Ref<NGTargetInfo> self = this;
    listener_ = unit->onReceiveDamage.Add([self](int damage) {
      if (self) self->OnReceivedDamage(damage);
    });
  }
}

void NGTargetInfo::OnReceivedDamage(int) {
  if (m_target) m_targetValue = HitPointShare(*m_target);
}

void NGTargetInfo::StopListening() {
  if (listener_ != 0 && m_target) m_target->onReceiveDamage.Remove(listener_);
  listener_ = 0;
}

float NGTargetInfo::HitPointShare(const AttributesController& unit) {
  const int maximum = unit.hpMax + unit.hpMaxBuff;
  // Buffed maximum included: 300 of 500 + 100 gives 0.5. A maximum of zero or less gives an empty
  // bar instead of a division by zero.
  return maximum > 0 ? static_cast<float>(unit.hpCurrent) / static_cast<float>(maximum) : 0.0f;
}

void NGTargetInfo::LateUpdate() {
  if (!m_target || !m_bar) return;
  const float value = m_bar->value();
  // A 0.02 s frame closes 0.2 of the gap, so a bar at 1.0 with target 0.5 moves to 0.9. The clamp
  // keeps a long frame from overshooting.
  m_bar->SetValue(value + (m_targetValue - value) * std::clamp(Engine::Time::deltaTime() * kEasing, 0.0f, 1.0f));
}

void NGTargetInfo::UpdateTargetPanel(AttributesController* unit) {
  if (hasInstance()) instance()->UpdateTarget(unit);
}
