/*
 * Tweens the colour of a sprite or label and the fill amount of a sprite. Both Begin methods take
 * the current value as the start and, for a duration of zero or less, apply the end at once and
 * switch the tweener off. Reads and writes go through Cache, which searches for the component a
 * single time and remembers a miss as well. With no target, value() answers white or 1 and
 * SetValue changes no widget.
 */
#include "core/TweenWidgetU.h"

#include "core/DebugU.h"
#include "platform/base/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace Vantiry {

TweenColorUGUI* TweenColorUGUI::Begin(Engine::GameObject* object, float duration, Engine::Color color) {
  TweenColorUGUI* tweener = AbsTweener::Begin<TweenColorUGUI>(object, duration);
  if (tweener == nullptr) return nullptr;
  tweener->from = tweener->value();
  tweener->to = color;
  if (duration <= 0) {
    tweener->Sample(1.0f, true);
    tweener->SetEnabled(false);
  }
  return tweener;
}

void TweenColorUGUI::Reflect(Engine::Reflector& reflector) {
  AbsTweener::Reflect(reflector);
  reflector.Field("from", from);
  reflector.Field("to", to);
}

bool TweenColorUGUI::Cache() {
  if (!m_chached) {
    // Set before the search, so a failed lookup is not repeated and the warning appears at most
    // once per tweener. A widget added afterwards is not picked up.
    m_chached = true;
    Engine::UIWidget* target = gameObject()->GetComponent<Engine::UISprite>();
    if (target == nullptr) target = gameObject()->GetComponent<Engine::UILabel>();
    m_target = target;
    if (!m_target && DebugU::enabled()) DebugU::LogWarning("Tween Color target is missing;", this);
  }
  // Tested on each call, not just the first, so a tweener without a target is switched off again
  // even if something enabled it in between.
  if (m_target) return true;
  SetEnabled(false);
  return false;
}

Engine::Color TweenColorUGUI::value() { return Cache() ? m_target->color() : Engine::Color::white(); }

void TweenColorUGUI::SetValue(Engine::Color color) {
  if (Cache()) m_target->SetColor(color);
}

void TweenColorUGUI::OnUpdate(float factor, bool isFinished) {
  const float f = Engine::Mathf::Clamp01(factor);
  // Alpha is blended like the other channels: 0.2 to 0.6 at half way gives 0.4.
  SetValue(Engine::Color(from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f,
                         from.b + (to.b - from.b) * f, from.a + (to.a - from.a) * f));
}

TweenFillUGUI* TweenFillUGUI::Begin(Engine::GameObject* object, float duration, float fillAmount) {
  TweenFillUGUI* tweener = AbsTweener::Begin<TweenFillUGUI>(object, duration);
  if (tweener == nullptr) return nullptr;
  tweener->from = tweener->value();
  tweener->to = fillAmount;
  if (duration <= 0) {
    tweener->Sample(1.0f, true);
    tweener->SetEnabled(false);
  }
  return tweener;
}

void TweenFillUGUI::Reflect(Engine::Reflector& reflector) {
  AbsTweener::Reflect(reflector);
  reflector.Field("from", from);
  reflector.Field("to", to);
}

// Unlike the colour tweener, a missing sprite neither logs nor disables this one.
void TweenFillUGUI::Cache() {
  if (m_chached) return;
  m_chached = true;
  m_image = gameObject()->GetComponent<Engine::UISprite>();
}

float TweenFillUGUI::value() {
  Cache();
  return m_image ? m_image->fillAmount() : 1.0f;
}

void TweenFillUGUI::SetValue(float fillAmount) {
  Cache();
  if (m_image) m_image->SetFillAmount(fillAmount);
}

void TweenFillUGUI::OnUpdate(float factor, bool isFinished) {
  // Clamping keeps the amount between the two ends: 1 to 0 at 0.25 gives 0.75.
  SetValue(from + (to - from) * Engine::Mathf::Clamp01(factor));
}

}  // namespace Vantiry
