/*
 * Restarts the badge effect on Play and reports back through a timed Invoke of OnComplete, unless
 * Reset cancels it first.
 */
#include "economy/NGBadge.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIWidget.h"

void NGBadge::Reflect(Engine::Reflector& r) { r.Field("m_transforms", m_transforms); }

void NGBadge::Awake() {
  m_widget = gameObject()->GetComponent<Engine::UIWidget>();
  if (m_transforms.size() > 1 && m_transforms[1]) m_fxGO = m_transforms[1]->gameObject();
}

void NGBadge::Start() {
  if (!m_widget) return;
  const auto width = static_cast<float>(m_widget->width());
  const auto height = static_cast<float>(m_widget->height());
  for (auto& transform : m_transforms)
    if (transform) transform->SetLocalScale({width, height, height});
}

void NGBadge::Play(std::function<void()> onComplete) {
  if (m_fxGO) {
    // Off then on, so that an effect still active from an earlier Play is enabled afresh.
    m_fxGO->SetActive(false);
    m_fxGO->SetActive(true);
  }
  m_onComplete = std::move(onComplete);
  Invoke("OnComplete", kEffectSeconds);
}

void NGBadge::OnComplete() {
  // Moved out before the call, so a callback that calls Play again does not have its new callback
  // wiped.
  auto onComplete = std::move(m_onComplete);
  m_onComplete = nullptr;
  if (onComplete) onComplete();
}

void NGBadge::Reset() {
  if (m_fxGO) m_fxGO->SetActive(false);
  // Without this a pending OnComplete could end a later Play too early.
  CancelInvoke();
  m_onComplete = nullptr;
}
