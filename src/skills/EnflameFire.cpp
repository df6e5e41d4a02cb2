/*
 * Attaches the fire and the spinning ring to the target, shows both with everything below them,
 * and starts the fire's clip and the ring's growth. Either piece may be missing, but without a
 * target nothing happens.
 */
#include "skills/EnflameFire.h"

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "skills/EffectKit.h"

namespace {
void HangOn(Engine::Transform* target, Engine::Transform* effect, Engine::Vector3 scale, Engine::Vector3 local) {
  effect->SetLocalScale(scale);
  effect->SetParent(target);
  // The local position is set after the parent because it is measured from the target.
  effect->SetLocalPosition(local);
  EffectKit::ShowEffect(effect->gameObject(), true);
}
}  // namespace

namespace EnflameFire {

void Light(Engine::Transform* target, Engine::Transform* fireEffect, Engine::Vector3 fireScale,
           Engine::Transform* spinningFire, Engine::Vector3 ringScale, float growSeconds) {
  if (!target) return;
  if (fireEffect) {
    HangOn(target, fireEffect, fireScale, {});
    if (auto* animation = fireEffect->GetComponent<Engine::Animation>()) animation->Play();
  }
  if (spinningFire) {
    HangOn(target, spinningFire, ringScale, {0, 0.3f, 0});
    // HangOn has just given the ring its full scale, so it is set to zero here before the tween;
    // otherwise the ring would start at full size and show no growth.
    spinningFire->SetLocalScale({});
    Engine::ValueTween::ScaleTo(spinningFire->gameObject(), ringScale, Engine::TweenPlan::Over(growSeconds));
  }
}

}  // namespace EnflameFire
