/*
 * Drives an alpha tween from hover events. Setup runs once, from Start or from the first hover if
 * that comes earlier, and the enable and disable handlers do nothing until it has run.
 */
#include "control/UIButtonAlpha.h"

#include "platform/engine/Reflector.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/UICamera.h"

void UIButtonAlpha::Reflect(Engine::Reflector& r) {
  r.Field("m_tweenTarget", m_tweenTarget);
  r.Field("m_fromTo", m_fromTo);
  r.Field("m_duration", m_duration);
}

void UIButtonAlpha::Start() { SetUp(); }

void UIButtonAlpha::SetUp() {
  if (m_started) return;
  m_started = true;
  // Without a target set in the scene, the button fades itself.
  if (!m_tweenTarget) m_tweenTarget = gameObject();
  tween_ = m_tweenTarget->GetComponent<Engine::TweenAlpha>();
  if (!tween_) return;
  tween_->from = m_fromTo.x;
  tween_->SetValue(m_fromTo.x);
  tween_->to = m_fromTo.y;
  tween_->duration = m_duration;
  tween_->SetEnabled(false);
}

Engine::TweenAlpha* UIButtonAlpha::tween() const { return tween_.get(); }

void UIButtonAlpha::OnHover(bool isOver) {
  if (!enabled()) return;
  SetUp();
  if (Engine::TweenAlpha* alpha = tween()) alpha->Play(isOver);
}

void UIButtonAlpha::OnEnable() {
  // The pointer may have come or gone while disabled, so the hover state is asked for afresh.
  if (m_started) OnHover(Engine::UICamera::IsHovered(gameObject()));
}

void UIButtonAlpha::OnDisable() {
  if (!m_started) return;
  if (Engine::TweenAlpha* alpha = tween()) {
    // Snaps back to the unhovered alpha.
    alpha->SetValue(m_fromTo.x);
    alpha->SetEnabled(false);
  }
}
