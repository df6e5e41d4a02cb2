/*
 * Runs a drain that is counted in one-second steps after a thrown dagger hits. SoultakerShot flies
 * the dagger and calls OnHit, which attaches the two effects, hands buffs and health changes to
 * the skill and starts the count. ApplyDamage deals nothing itself: it calls itself again until
 * the level's time is reached, then starts the fade whose end calls Finished. Meanwhile AfterHit
 * sets the enemy effect's alpha each frame while pulse is set.
 */
#include "skills/SoultakerSacrificialDagger.h"

#include <cmath>

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/MeshRenderer.h"
#include "units/AudioManager.h"
#include "units/Skill.h"

namespace {
// A shot with nothing that handles Deactivate is accepted.
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

SoultakerSacrificialDagger::SoultakerSacrificialDagger() {
  timeActivated = 0.35f;
  timeSkillPass1 = 0.55f;
  hitSoundLoops = true;
  // A frame at exactly 0.55 s throws at once instead of waiting for the next one.
  windUpOnReach = true;
}

void SoultakerSacrificialDagger::Reflect(Engine::Reflector& r) {
  SoultakerShot::Reflect(r);
  r.Field("enemyEffect", enemyEffect);
  r.Field("casterEffect", casterEffect);
}

void SoultakerSacrificialDagger::OnStartMe() {
  SoultakerShot::OnStartMe();
  disposePosition = {-5000, -5000, -5000};
  // The fields hold the copies from here on, so the moving and re-parenting below never touches
  // the loaded originals.
  enemyEffect = CopyEffect(enemyEffect.get(), disposePosition, Engine::Quaternion::identity());
  casterEffect = CopyEffect(casterEffect.get(), disposePosition, Engine::Quaternion::identity());
  if (enemyEffect) enemyEffectRenderer = enemyEffect->GetComponentInChildren<Engine::MeshRenderer>(true);
}

void SoultakerSacrificialDagger::OnShotStart() {
  if (heroAnimation) heroAnimation->Play("attack4");
}

void SoultakerSacrificialDagger::AfterHit() {
  // The count starts at the hit.
  if (currentPass == SkillPass::SkillPass1) effectTimes = 0;
  if (!pulse) return;
  fxAlpha = PulseAlpha(Engine::Time::time());
  UpdateFXAlpha(fxAlpha);
}

// At 1.2 s r is 0.6, which gives 0.2 + (0.4 - 0.2) = 0.4, on the way down from the peak at 0.8 s.
float SoultakerSacrificialDagger::PulseAlpha(float gameTime) {
  const float r = std::fmod(gameTime * 0.5f, 0.8f);
  return 0.2f + (0.4f - std::fabs(r - 0.4f));
}

void SoultakerSacrificialDagger::OnHit() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
  if (shot) shot->BroadcastMessage("Deactivate", kOptional);
  UpdateFXAlpha(0);
  // pulse stays false until this tween completes, so AfterHit does not overwrite the alpha during
  // the fade-in.
  Engine::ValueTween::ValueTo(gameObject(), 0.0f, 0.5f,
                              Engine::TweenPlan::Over(1).Updating("UpdateFXAlpha").Completing("Pulse"));
  if (enemyEffect) {
    enemyEffect->transform()->SetParent(target.get());
    enemyEffect->transform()->SetLocalPosition({});
    enemyEffect->transform()->SetLocalRotation(Engine::Quaternion::identity());
  }
  if (casterEffect && heroTransform) {
    casterEffect->transform()->SetParent(heroTransform.get());
    casterEffect->transform()->SetLocalPosition({});
  }
  // Each effect reaches whichever of the two its side selects: taken from the target, given to the hero.
  if (skill && hero) {
    skill->ApplyEffectBuffAgent(target->gameObject());
    skill->ApplyEffectBuffAgent(hero.get());
    skill->ApplyHealthOverTimeAgent(target->gameObject());
    skill->ApplyHealthOverTimeAgent(hero.get());
  }
  ApplyDamage();
}

// For a level time of 3 the hit counts 1, the calls one and two seconds later count 2 and 3, and
// the last starts the one-second fade, so all ends 3 s after the hit.
void SoultakerSacrificialDagger::ApplyDamage() {
  if (!isUsed) return;
  effectTimes += 1;
  if (effectTimes < LevelValue(effectDuration)) {
    Invoke("ApplyDamage", 1);
    return;
  }
  // Cleared first, or AfterHit would fight the fade-out for the alpha. The fade starts from the
  // last pulsed value to avoid a jump.
  pulse = false;
  Engine::ValueTween::ValueTo(gameObject(), fxAlpha, 0.0f,
                              Engine::TweenPlan::Over(1).Updating("UpdateFXAlpha").Completing("Finished"));
}

void SoultakerSacrificialDagger::Pulse() { pulse = true; }

void SoultakerSacrificialDagger::UpdateFXAlpha(float a) {
  if (!enemyEffectRenderer) return;
  if (Engine::Material* material = enemyEffectRenderer->material()) material->SetColor({0.5f, 0.5f, 0.5f, a});
}

void SoultakerSacrificialDagger::Finished() {
  if (isUsed) ResetScript();
}

void SoultakerSacrificialDagger::OnReset() {
  bActivateSound = false;
  if (shot) shot->BroadcastMessage("Deactivate", kOptional);
  pulse = false;
  target = nullptr;
  didShot = false;
  if (AudioManager::instance) AudioManager::instance->Stop(AudioOf(SoundSource::PlacementChild), false);
  for (auto* effect : {enemyEffect.get(), casterEffect.get()}) {
    if (!effect) continue;
    // Taken off the enemy and the hero before parking, since a child would keep moving with its
    // parent.
    effect->transform()->SetParent(nullptr);
    effect->transform()->SetPosition(disposePosition);
  }
}
