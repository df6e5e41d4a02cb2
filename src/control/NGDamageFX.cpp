/*
 * Runs a floating number from its preparation to its end. SetText stores the world point and fills
 * the label and arrow; OnEnable then draws a new drift and starts the tween, and LateUpdate keeps
 * the number over its point. When the tween finishes the object is deactivated, not destroyed, so
 * it can be enabled again.
 */
#include "control/NGDamageFX.h"

#include "control/HudOverlay.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPlayTween.h"
#include "platform/ui/UISprite.h"
#include "units/GameRandom.h"

void NGDamageFX::Reflect(Engine::Reflector& r) {
  r.Field("m_tween", m_tween);
  r.Field("m_label", m_label);
  r.Field("m_sprite", m_sprite);
  r.Field("m_horTween", m_horTween);
  r.Field("m_yOffset", m_yOffset);
}

void NGDamageFX::OnEnable() {
  if (!activated_) FirstActivation();
  if (m_horTween) Drift();
  if (m_tween) m_tween->Play(true);
}

void NGDamageFX::FirstActivation() {
  // Guards the listener below: without the flag each reuse would add another one.
  activated_ = true;
  if (m_tween) {
    Engine::Ref<Engine::GameObject> self = gameObject();
    Engine::EventDelegate::Add(m_tween->onFinished, [self] {
      if (self) self->SetActive(false);
    });
  }
  m_holder = transform();
  m_worldCam = Engine::Camera::main();
}

void NGDamageFX::Drift() {
  float distance = GameRandom::Range(21.0f, 31.5f);
  // The second draw only picks the side: 25 with a draw of -40 drifts to -25. The drift is never
  // shorter than 21.
  if (GameRandom::Range(-100.0f, 100.0f) < 0) distance = -distance;
  m_horTween->to = {distance, 0, 0};
}

void NGDamageFX::LateUpdate() {
  if (!m_worldCam) m_worldCam = Engine::Camera::main();
  if (!m_holder || !m_worldCam) return;
  HudOverlay::Place(*m_holder, *m_worldCam, m_worldPos + Engine::Vector3::up() * m_yOffset, m_placement);
}

void NGDamageFX::SetText(Engine::Vector3 worldPos, const std::string& text, float multiplier, bool heal) {
  m_worldPos = worldPos;
  SetText(heal ? kHealPrefix + text : text);
  if (!m_sprite) return;
  // Exactly 1 shows no arrow; 1.5 gives the green one turned 90 degrees, 0.5 the red one turned
  // -90.
  m_sprite->gameObject()->SetActive(multiplier != 1);
  if (multiplier == 1) return;
  const bool up = multiplier > 1;
  m_sprite->SetColor(up ? kUpArrow : kDownArrow);
  m_sprite->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, up ? 90.0f : -90.0f));
}

std::string NGDamageFX::text() const { return m_label ? m_label->text() : std::string(); }

void NGDamageFX::SetText(const std::string& text) {
  if (m_label) m_label->SetText(text);
}
