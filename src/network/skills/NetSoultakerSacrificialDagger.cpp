/*
 * Adds the ghost and the caster's effect to the flight run by NetSoultakerShot. OnHit attaches
 * both and makes the first ApplyDamage call, which schedules itself until the level's count is
 * reached and then starts a fade that ends in Finished. AfterHit keeps its empty base version, so
 * after the hit this chain of named calls ends the use, not Step.
 */
#include "network/skills/NetSoultakerSacrificialDagger.h"

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AudioManager.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr const char* kGhost = "sacrificial dagger_ghost_start";
}  // namespace

// Replaces the base's wind-up times of 0.1 s and 0.3 s, and lets a moment pass when the timer
// exactly equals it.
NetSoultakerSacrificialDagger::NetSoultakerSacrificialDagger() {
  timeActivated = 0.35f;
  timeSkillPass1 = 0.55f;
  hitSoundLoops = true;
  windUpOnReach = true;
}

void NetSoultakerSacrificialDagger::Reflect(Engine::Reflector& r) {
  NetSoultakerShot::Reflect(r);
  r.Field("enemyEffect", enemyEffect);
  r.Field("casterEffect", casterEffect);
}

void NetSoultakerSacrificialDagger::OnStartMe() {
  disposePosition = {-5000, -5000, -5000};
  // The field now refers to the copy, and the animation is looked up on that copy, so the order of
  // these two lines matters.
  enemyEffect = CopyAt(enemyEffect, disposePosition);
  enemyEffectAnimation = enemyEffect ? enemyEffect->gameObject()->GetComponentInChildren<Engine::Animation>(true) : nullptr;
  casterEffect = CopyAt(casterEffect, disposePosition);
  NetSoultakerShot::OnStartMe();
}

void NetSoultakerSacrificialDagger::OnShotStart() {
  if (heroAnimation) heroAnimation->Play("attack4");
}

void NetSoultakerSacrificialDagger::OnHit() {
  currentPass = SkillPass::SkillPass2;
  if (shot) shot->gameObject()->BroadcastMessage(DEACTIVATE, kOptional);
  TweenValue(0.0f, 0.5f, Engine::TweenPlan::Over(1).Updating("UpdateFXAlpha"));
  if (enemyEffect) {
    AttachAt(enemyEffect.get(), target.get(), true);
    if (enemyEffectAnimation) {
      enemyEffectAnimation->Play(kGhost);
      enemyEffectAnimation->CrossFade(kGhost, 0.5f);
    }
  }
  if (hero) AttachAt(casterEffect.get(), hero->transform());
  // Must be zero before the direct call below, which is already the first tick.
  effectTimes = 0;
  ApplyDamage();
}

// One tick a second for the level's count; the last starts the ghost's fade.
void NetSoultakerSacrificialDagger::ApplyDamage() {
  // A tick scheduled before a reset can still arrive afterwards and must then do nothing.
  if (!isUsed) return;
  ++effectTimes;
  // With a level value of 5 the ticks fall at 0, 1, 2, 3 and 4 s. The fifth fails this test and
  // starts the one-second fade, so the use ends about 5 s after the hit.
  if (effectTimes < LevelValue(effectDuration)) {
    Later("ApplyDamage", 1);
    return;
  }
  if (enemyEffectAnimation) enemyEffectAnimation->Stop();
  TweenValue(0.5f, 0.0f, Engine::TweenPlan::Over(1).Updating("UpdateFXAlpha").Completing("Finished"));
}

void NetSoultakerSacrificialDagger::UpdateFXAlpha(float alpha) {
  TintPart(enemyEffectAnimation.get(), alpha);
}

void NetSoultakerSacrificialDagger::Finished() {
  // Guards against a fade that completes after the use has already been reset.
  if (isUsed) ResetScript();
}

void NetSoultakerSacrificialDagger::OnReset() {
  bActivateSound = false;
  if (shot) shot->gameObject()->BroadcastMessage(DEACTIVATE, kOptional);
  target = nullptr;
  if (AudioManager::instance) AudioManager::instance->Stop(AimSource(), false);
  affecting = false;
  // Takes the ghost off the target, which would otherwise carry it on after the use.
  if (enemyEffect) Unparent(enemyEffect.get(), disposePosition);
  if (enemyEffectAnimation) enemyEffectAnimation->Stop();
  if (casterEffect) Unparent(casterEffect.get(), disposePosition);
}
