/*
 * Shows a graphics object for the length of one clip and hides it again through a delayed Finish.
 * Awake detaches the object and reads the clip length, which Activate later uses as the delay.
 */
#include "skills/GenericMeleeAttackEffect.h"

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

void GenericMeleeAttackEffect::Reflect(Engine::Reflector& r) {
  r.Field("m_animation", m_animation);
  r.Field("m_animationName", m_animationName);
  r.Field("m_graphics", m_graphics);
}

void GenericMeleeAttackEffect::Awake() {
  // It moves on its own, from opponent to opponent.
  transform()->SetParent(nullptr, true);
  if (m_animation) {
    if (const Engine::AnimationClip* clip = m_animation->GetClip(m_animationName)) m_animationLength = clip->length;
  }
  Finish();
}

void GenericMeleeAttackEffect::Activate() {
  if (m_animation && m_animation->isPlaying()) Finish();
  // A Finish still pending from an earlier hit would hide this one before its clip has ended.
  CancelInvoke("Finish");
  if (m_graphics) m_graphics->SetActive(true);
  if (m_animation) {
    m_animation->Rewind(m_animationName);
    m_animation->Play(m_animationName);
  }
  Invoke("Finish", m_animationLength);
}

void GenericMeleeAttackEffect::Finish() {
  if (m_animation) m_animation->Stop();
  if (m_graphics) m_graphics->SetActive(false);
}
