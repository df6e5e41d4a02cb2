/*
 * Drags one grabbed enemy to the hero along a fixed timeline. OnActivate grabs the enemy or ends
 * the use at once; OnRunning then tests two clocks, fSkillPassDuration for the passes and
 * fCastingDuration for the trail and the end. With the default times SkillPass2 comes at 0.75 s,
 * the trail starts at 1.1, Final comes near 1.75, the trail stops at 1.8 and ToFinish resets at
 * 1.9. OnReset returns the effects and the pivot for the next use.
 */
#include "skills/SQSummoning.h"

#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/TrailRenderer.h"
#include "skills/FixedStun.h"
#include "skills/OpponentPull.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

SQSummoning::SQSummoning() = default;

void SQSummoning::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("enemyEffectPivot", enemyEffectPivot);
  r.Field("enemyEffect", enemyEffect);
}

void SQSummoning::OnStartMe() {
  SetPlacementAudio3D();
  if (!hero) return;
  trails = hero->GetComponentInChildren<Engine::TrailRenderer>(true);
  if (Engine::Transform* found = hero->transform()->Find("Graphics/summoning")) explosion = found->gameObject();
  if (Engine::Transform* found = hero->transform()->Find("skillTarget")) skillTarget = found;
}

void SQSummoning::OnActivate() {
  skillIndex = skill ? skill->indexSkill : -1;
  CrossFade("summoning", 1.1f);
  fSkillPassDuration = fCastingDuration = 0;
  currentPass = SkillPass::Activated;
  bStartedTrails = bFinishedTrails = bFinished = false;
  if (skillPosition) targetPosition = skillPosition->tmpLocation;
  // Grab is given the effect pivot as well; OnReset puts that pivot back under the skill object.
  myOpponent = skillPosition ? OpponentPull::Grab(*skillPosition, enemyEffectPivot.get(), "PivotRip") : nullptr;
  // Without an aimed enemy there is no one to pull: the use ends at once, with its cooldown.
  if (!myOpponent) {
    ReleaseHero();
    // ActivateSkill sets isUsed before it calls OnActivate, so this takes the full reset path and
    // not the idle one.
    ResetScript();
    return;
  }
}

void SQSummoning::OnRunning() {
  OpponentPull::Face(hero.get(), myOpponent.get());
  if (currentPass == SkillPass::Activated && fSkillPassDuration >= timeSkillPass2) SkillPass2();
  else if (currentPass == SkillPass::SkillPass2 && fSkillPassDuration >= timeFinal) Final();
  // Start is tested before finish and finish before the end. One long frame from 1.0 s to 2.0 s
  // therefore runs them in order, leaves the trail off and still lands the second strike.
  if (!bStartedTrails && fCastingDuration >= timeStartTrail) StartTrail();
  if (!bFinishedTrails && fCastingDuration >= timeFinishTrail) FinishTrail();
  if (!bFinished && fCastingDuration >= timeToFinish) {
    ToFinish();
    // Leaving here keeps both clocks at the zero OnReset gave them.
    return;
  }
  // The clocks grow after the tests, so a step runs in the frame after its time is reached.
  const float dt = Engine::Time::deltaTime();
  fSkillPassDuration += dt;
  fCastingDuration += dt;
}

void SQSummoning::SkillPass2() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
  PlaySound(0, SoundSource::PlacementChild);
  if (explosion) EffectKit::SwitchEffect(explosion.get(), true, true);
  if (enemyEffect) EffectKit::SwitchEffect(enemyEffect.get(), true);
  // The stun outlasts the use: begun at about 0.75 s, its 2.6 s run to 3.35 s, while the use ends
  // near 1.9 s.
  StunEffect(myOpponent.get());
  Engine::ValueTween::ValueTo(gameObject(), 0.0f, 0.5f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlpha"));
  OpponentPull::Start(gameObject(), myOpponent.get(), skillTarget.get(), 1);
  // First of the two strikes; FinishTrail deals the second.
  if (skill) skill->ApplyEffectCurrent();
}

void SQSummoning::UpdatePosition(Engine::Vector3 v) {
  // A position that arrives after the reset must not move an enemy who has been let go.
  if (isUsed) OpponentPull::Place(myOpponent.get(), v);
}

void SQSummoning::StunEffect(Engine::GameObject* unit) { FixedStun::Apply(unit, kStunTime); }

void SQSummoning::Final() {
  if (heroAttributes && heroAttributes->attackSound1 && AudioManager::instance) {
    AudioManager::instance->Play(heroAttributes->attackSound1.get());
  }
  fSkillPassDuration = 0;
  currentPass = SkillPass::Final;
  // Begun near 1.75 s, this fade needs until about 2.25 s, past ToFinish. OnReset stops no tween
  // and UpdateAlpha does not test isUsed, so neither of them cuts it off.
  Engine::ValueTween::ValueTo(gameObject(), 0.5f, 0.0f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlpha"));
  if (enemyEffect) enemyEffect->SendMessage("Deactivate", kOptional);
}

void SQSummoning::StartTrail() {
  bStartedTrails = true;
  if (trails) trails->SetEnabled(true);
}

void SQSummoning::FinishTrail() {
  bFinishedTrails = true;
  if (trails) trails->SetEnabled(false);
  // The second strike is tied to the trail's end, so changing timeFinishTrail moves the hit too.
  if (skill) skill->ApplyEffectCurrent();
}

void SQSummoning::ToFinish() {
  bFinished = true;
  ReleaseHero();
  ResetScript();
}

// Called by name from the tweens in SkillPass2 and Final, with values between 0 and 0.5.
void SQSummoning::UpdateAlpha(float a) {
  Tint(explosion.get(), a);
  if (!enemyEffect) return;
  if (auto* renderer = enemyEffect->GetComponent<Engine::RenderComponent>()) {
    if (Engine::Material* material = renderer->material()) material->SetColor({0.5f, 0.5f, 0.5f, a});
  }
}

void SQSummoning::OnReset() {
  if (explosion) explosion->BroadcastMessage("Deactivate", kOptional);
  if (enemyEffect) enemyEffect->SendMessage("Deactivate", kOptional);
  fSkillPassDuration = fCastingDuration = 0;
  bStartedTrails = bFinishedTrails = bFinished = false;
  // A reset between StartTrail and FinishTrail would otherwise leave the trail drawing.
  if (trails) trails->SetEnabled(false);
  // Left where the grab put it, the pivot would not be under the skill object for the next use.
  if (enemyEffectPivot) ReattachToSkill(enemyEffectPivot->transform());
}
