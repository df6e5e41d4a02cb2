/*
 * Ties a slider to the in-match speed. Start shows the current speed and subscribes to the slider,
 * and from then on each change goes to TimeManager and the label.
 */
#include "flow/DebugSpeedControlPanel.h"

#include <algorithm>
#include <cstdio>

#include "core/DebugU.h"
#include "flow/TimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"

void DebugSpeedControlPanel::Reflect(Engine::Reflector& r) {
  r.Field("m_slider", m_slider);
  r.Field("m_label", m_label);
}

void DebugSpeedControlPanel::Start() {
  if (!Vantiry::DebugU::enabled()) {
    Engine::Object::Destroy(gameObject());
    // Destroying the object does not end this method, so the return keeps the rest from running.
    return;
  }
  const float speed = Engine::Time::timeScale();
  if (m_label) m_label->SetText(SpeedText(speed));
  if (!m_slider) return;
  // The value is set before the handler is added, so showing the current speed does not store it
  // again. Normal speed puts the slider at 0.1.
  m_slider->SetValue(speed / kMaxSpeed);
  Engine::EventDelegate::Add(m_slider->onChange, [this] { OnSliderChange(); });
}

void DebugSpeedControlPanel::OnSliderChange() {
  if (!m_slider) return;
  const float speed = m_slider->value() * kMaxSpeed;
  // The lower bound keeps the slider's zero end from stopping time: 0 becomes 0.1, while 0.25
  // gives 2.5.
  TimeManager::SetIngameTimeScale(std::max(speed, kMinSpeed));
  if (m_label) m_label->SetText(SpeedText(speed));
}

std::string DebugSpeedControlPanel::SpeedText(float speed) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fx", speed);
  return text;
}
