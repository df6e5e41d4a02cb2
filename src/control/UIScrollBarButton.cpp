/*
 * Moves a scroll bar while its button is held. Start fixes a signed speed from the bar's direction
 * and size, a press starts a coroutine that applies it, and the release stops it. Without a bar,
 * or with one that is not vertical, the component disables itself and ignores presses.
 */
#include "control/UIScrollBarButton.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/ui/UIProgressBar.h"

void UIScrollBarButton::Reflect(Engine::Reflector& r) {
  r.Field("m_scrollBar", m_scrollBar);
  r.Field("m_direction", m_direction);
  r.Field("m_speed", m_speed);
}

void UIScrollBarButton::Start() {
  if (!m_scrollBar) {
    SetEnabled(false);
    return;
  }
  const bool up = m_direction == ScrollBarDirection::Up;
  float sign = 0;
  switch (m_scrollBar->fillDirection) {
    // The value grows along the fill direction, so "up" adds on a bar filled from the bottom and
    // subtracts on one filled from the top.
    case Engine::UIProgressBar::FillDirection::BottomToTop:
      sign = up ? 1.0f : -1.0f;
      break;
    case Engine::UIProgressBar::FillDirection::TopToBottom:
      sign = up ? -1.0f : 1.0f;
      break;
    default:
      SetEnabled(false);
      return;
  }
  // Scaled by the visible share: size 0.25 at speed 1 moves 0.25 per second.
  m_relativeSizeSpeed = sign * m_speed * m_scrollBar->barSize();
}

void UIScrollBarButton::OnPress(bool pressed) {
  if (!enabled() || !m_scrollBar) return;
  if (pressed) {
    StartCoroutine(Scroll());
  } else {
    // The loop in Scroll has no end of its own.
    StopAllCoroutines();
  }
}

Engine::Routine UIScrollBarButton::Scroll() {
  Move(m_relativeSizeSpeed * Engine::Time::deltaTime() * 8);
  co_await Engine::WaitForSeconds{0.4f};
  while (true) {
    Move(m_relativeSizeSpeed * Engine::Time::deltaTime());
    co_await Engine::WaitForFixedUpdate{};
  }
}

void UIScrollBarButton::Move(float amount) {
  if (m_scrollBar) m_scrollBar->SetValue(m_scrollBar->value() + amount);
}
