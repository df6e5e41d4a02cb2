/*
 * Throws a homing shot at the opponent the aim has picked and burns that target for a while. The
 * frame step drives the throw, the hero's release, the flight and the burn, while delayed calls
 * and a tween's completion message finish the trail and the use. The flags didShot and doingDamage
 * mark the flight and the burn: the hit clears the first and sets the second. Parts not in use
 * wait at disposePosition, far below the ground, and a reset brings them back there from any
 * stage.
 */
#include "network/skills/NetPhoenixEnflame.h"

#include "flow/TimeManager.h"
#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/EnflameFire.h"
#include "skills/HomingShot.h"
#include "units/AudioManager.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
// The start in SkillPass2 and the check in StopBurnLoop must name the same sound, or the loop
// would not be recognised and would play on.
constexpr int kBurnLoop = 1;
}  // namespace

NetPhoenixEnflame::NetPhoenixEnflame() { cooldownAt = CooldownAt::Activation; }

void NetPhoenixEnflame::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("shot", shot);
  r.Field("trail", trail);
  r.Field("speed", speed);
  r.Field("minDistance", minDistance);
  r.Field("fireEffect", fireEffect);
  r.Field("overtimeDuration", overtimeDuration);
  r.Field("spinningFire", spinningFire);
  r.Field("enflameHit", enflameHit);
}

void NetPhoenixEnflame::OnStartMe() {
  disposePosition = {0, -5000, 0};
  didShot = false;
  if (trail) trail->gameObject()->SetActive(false);
  if (spinningFire) spinningFireOriginalScale = spinningFire->localScale();
  if (fireEffect) fireEffectOriginalScale = fireEffect->localScale();
  if (shot) shot->SetPosition(disposePosition);
}

void NetPhoenixEnflame::OnActivate() {
  didPass1 = didFinish = false;
  timeToSkill = timerOvertimeDuration = 0;
  target = nullptr;
  // The target is fixed here for the whole use; a later change of the aim's opponent does not
  // redirect the shot.
  if (skillPosition && skillPosition->myOpponent) target = skillPosition->myOpponent->transform();
  if (!target) {
    ResetScript();
    return;
  }
  // Missing attributes do not stop the skill, since SkillPass2 and StopBurnLoop both test the
  // pointer before they touch the burn sound.
  targetAttributes = target->GetComponent<NetAttributesController>();
  if (!targetAttributes) {
    Engine::Debug::LogWarning("Enflame: the target " + target->name() + " has no NetAttributesController; no burn sound",
                              name());
  }
  HeroLookAt(target->position());
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  if (heroAnimation) heroAnimation->Play("enflame");
  if (fireEffect) fireEffect->SetPosition(disposePosition);
  if (spinningFire) spinningFire->SetPosition(disposePosition);
}

void NetPhoenixEnflame::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (!didPass1 && timeToSkill > timeToPass1) SkillPass1();
  // The hero is released at 0.8 s, 0.2 s after the throw, so the shot and the burn usually outlast
  // the hero's part in the skill.
  if (!didFinish && timeToSkill > timeToFinish) Finished();
  // The flight comes before the burn check, so on the frame of the hit the burn timer already
  // counts that frame's time.
  FlyShot();
  if (!doingDamage) return;
  if (spinningFire) spinningFire->SetLocalRotation(Engine::Quaternion::identity());
  timerOvertimeDuration += Engine::Time::deltaTime();
  if (timerOvertimeDuration >= overtimeDuration) FinishSkill();
}

// The shot flies by the smoothed frame time, as the single-player one does, and waits out a pause.
void NetPhoenixEnflame::FlyShot() {
  if (!didShot || !shot || !target || TimeManager::paused()) return;
  // speed is a step per frame at 60 frames a second, so the default 0.2 becomes 0.2 * 60 = 12
  // units a second.
  const HomingShot flight{speed * 60, minDistance, false};
  if (!flight.Step(*shot, target->position())) return;
  if (enflameHit) enflameHit->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  SkillPass2();
}

void NetPhoenixEnflame::SkillPass1() {
  didPass1 = true;
  PlaySound(0, AimSource());
  if (shot && heroTransform) {
    const Engine::Vector3 from = heroTransform->position();
    // Detached from its parent, the shot flies in world space and is not dragged along by anything
    // that moves above it.
    shot->SetParent(nullptr);
    shot->SetPosition({from.x, 0.3f, from.z});
    // Two points that coincide give no direction to look in, so the shot then keeps the rotation
    // it has.
    if (target && Engine::Vector3::Distance(shot->position(), target->position()) > 1e-4f) shot->LookAt(target->position());
    // The flight starts two steps ahead of the hero, 2 * 0.2 = 0.4 units along the new facing,
    // which is why the turn comes first.
    shot->SetPosition(shot->position() + shot->forward() * (2 * speed));
  }
  didShot = true;
  if (trail) trail->gameObject()->SetActive(true);
}

void NetPhoenixEnflame::SkillPass2() {
  if (targetAttributes) PlaySound(kBurnLoop, targetAttributes->soundEffect.get(), true);
  doingDamage = true;
  didShot = false;
  // The trail takes the point of impact before ParkShot moves the shot away; afterwards that
  // position would be the parking place. DismissTrail hides it half a second later.
  if (trail && shot) trail->SetPosition(shot->position());
  ParkShot();
  EnflameFire::Light(target.get(), fireEffect.get(), fireEffectOriginalScale, spinningFire.get(),
                     spinningFireOriginalScale, tweenScaleTimer);
  Later("DismissTrail", 0.5f);
}

void NetPhoenixEnflame::ParkShot() {
  if (!shot) return;
  shot->SetPosition(disposePosition);
  shot->SetParent(myTransform.get());
  shot->SetLocalScale({1, 1, 1});
}

void NetPhoenixEnflame::StopBurnLoop() {
  Engine::AudioSource* source = targetAttributes ? targetAttributes->soundEffect.get() : nullptr;
  if (source && Holds(source, kBurnLoop) && AudioManager::instance) AudioManager::instance->Stop(source, true);
}

// Reached from the frame step once the burn has lasted overtimeDuration. Clearing doingDamage
// keeps the next frames from coming here again while the effects shrink, so with the defaults the
// use ends about 5 + 0.5 = 5.5 s after the hit.
void NetPhoenixEnflame::FinishSkill() {
  StopBurnLoop();
  timerOvertimeDuration = 0;
  doingDamage = false;
  if (fireEffect) Engine::ValueTween::ScaleTo(fireEffect->gameObject(), {}, Engine::TweenPlan::Over(tweenScaleTimer));
  if (spinningFire) {
    // Both effects shrink over the same time, but this tween alone carries the completion message,
    // so the reset is asked for once.
    Engine::ValueTween::ScaleTo(spinningFire->gameObject(), {},
                                OwnedByThisUse(Engine::TweenPlan::Over(tweenScaleTimer).Completing("DismissEffect")));
  }
}

void NetPhoenixEnflame::DismissEffect() {
  if (isUsed) ResetScript();
}

void NetPhoenixEnflame::DismissTrail() {
  if (!isUsed || !trail) return;
  trail->gameObject()->SetActive(false);
  // Back to its parent's origin, since SkillPass2 left it at the point of impact.
  trail->SetLocalPosition({});
}

void NetPhoenixEnflame::Finished() {
  didFinish = true;
  ReleaseHero();
}

// Takes the effect off the target before parking it, so that it neither follows the target further
// nor depends on the target's object.
void NetPhoenixEnflame::ParkEffect(Engine::Transform* effect) {
  if (!effect) return;
  effect->SetParent(myTransform.get());
  effect->SetPosition(disposePosition);
  effect->gameObject()->BroadcastMessage(DEACTIVATE, kOptional);
}

// A reset while the shot flies or the target burns also parks the shot and ends the burn, so the
// next use starts from its own throw.
void NetPhoenixEnflame::OnReset() {
  StopBurnLoop();
  ParkEffect(fireEffect.get());
  ParkEffect(spinningFire.get());
  ParkShot();
  didShot = false;
  doingDamage = false;
}
