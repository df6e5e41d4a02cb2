/*
 * Drives the chest picture through two independent states: ready to open, switched by SetOpenable,
 * and opening, started by Play. Play runs the Opening coroutine, which pauses and then starts the
 * tweens; OnTweenEnd hands control back to the caller. Reset stops the coroutine and drops the
 * callback, and Awake uses it to set the starting state.
 */
#include "economy/NGChest.h"

#include <cstdio>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITweener.h"

namespace {

constexpr float kOpeningPauseSeconds = 1.0f;

std::string SpriteName(uint8_t id, const char* part) {
  char name[32];
  // Id 7 with part "top" gives "chest_07_top".
  std::snprintf(name, sizeof name, "chest_%02d_%s", id, part);
  return name;
}

}  // namespace

void NGChest::Reflect(Engine::Reflector& r) {
  r.Field("m_openFX", m_openFX);
  r.Field("m_tweens", m_tweens);
  r.Field("m_openableTween", m_openableTween);
  r.Field("m_topSprite", m_topSprite);
  r.Field("m_baseSprite", m_baseSprite);
  r.Field("m_fxSprite", m_fxSprite);
  r.Field("m_readtFx", m_readtFx);
}

void NGChest::Awake() { Reset(); }

// The glow is switched through the parent of its sprite, so whatever else sits under that parent
// goes on and off with it. Null without a sprite or a parent.
Engine::GameObject* NGChest::glowGroup() const {
  if (!m_fxSprite) return nullptr;
  Engine::Transform* parent = m_fxSprite->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

int NGChest::depth() const { return m_baseSprite ? m_baseSprite->depth() : 0; }

// At 10 the body is at 10, the glow at 11 and the lid at 12. depth() reads the body back, so
// SetDepth(depth()) changes nothing for a chest laid out this way.
void NGChest::SetDepth(int value) {
  if (m_baseSprite) m_baseSprite->SetDepth(value);
  if (m_fxSprite) m_fxSprite->SetDepth(value + 1);
  if (m_topSprite) m_topSprite->SetDepth(value + 2);
}

Engine::Color NGChest::color() const { return m_baseSprite ? m_baseSprite->color() : Engine::Color::white(); }

void NGChest::SetColor(Engine::Color value) {
  // The body stands for all three sprites here: when it already has the colour, the other two are
  // not looked at.
  if (m_baseSprite && m_baseSprite->color() == value) return;
  for (Engine::UISprite* sprite : {m_baseSprite.get(), m_fxSprite.get(), m_topSprite.get()})
    if (sprite) sprite->SetColor(value);
}

void NGChest::SetChestSprite(uint8_t id) {
  if (m_baseSprite && m_baseSprite->spriteName() == SpriteName(id, "base")) return;
  if (m_baseSprite) m_baseSprite->SetSpriteName(SpriteName(id, "base"));
  if (m_topSprite) m_topSprite->SetSpriteName(SpriteName(id, "top"));
  if (m_fxSprite) m_fxSprite->SetSpriteName(SpriteName(id, "glow"));
}

void NGChest::SetOpenable(bool value) {
  // m_openable starts empty and so differs from both true and false; the first call is therefore
  // applied even when it asks for false.
  if (m_openable == value) return;
  if (m_readtFx) m_readtFx->SetActive(value);
  m_openable = value;
  if (Engine::GameObject* glow = glowGroup(); glow && glow->activeSelf() != value) glow->SetActive(value);
  if (!m_openableTween) return;
  if (value) {
    m_openableTween->PlayForward();
  } else {
    m_openableTween->ResetToBeginning();
    m_openableTween->SetEnabled(false);
  }
}

void NGChest::Play(std::function<void()> onComplete) {
  m_onTweenEnd = std::move(onComplete);
  // A second Play replaces the callback and restarts the pause, so the earlier callback is not
  // called.
  StopAllCoroutines();
  StartCoroutine(Opening());
}

Engine::Routine NGChest::Opening() {
  opening_ = true;
  co_await Engine::WaitForSecondsRealtime{kOpeningPauseSeconds};
  for (auto& tween : m_tweens) {
    if (!tween) continue;
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  if (Engine::GameObject* glow = glowGroup()) glow->SetActive(true);
  if (m_openFX) m_openFX->SetActive(true);
  // Cleared once the tweens have been started, not when they end; opening() covers just the pause
  // and this start.
  opening_ = false;
  // Without an opening tween nothing would ever end the animation; the widget ends it itself.
  if (m_tweens.empty()) OnTweenEnd();
}

void NGChest::OnTweenEnd() {
  // The member is emptied before the call, so a repeated tween end does nothing and the callback
  // may start a new Play.
  auto onComplete = std::move(m_onTweenEnd);
  m_onTweenEnd = nullptr;
  if (onComplete) onComplete();
}

void NGChest::Reset() {
  StopAllCoroutines();
  opening_ = false;
  for (auto& tween : m_tweens) {
    if (!tween) continue;
    tween->PlayForward();
    tween->ResetToBeginning();
    tween->SetEnabled(false);
  }
  if (m_openFX) m_openFX->SetActive(false);
  SetOpenable(false);
  // The interrupted opening's callback is dropped without being called.
  m_onTweenEnd = nullptr;
}
