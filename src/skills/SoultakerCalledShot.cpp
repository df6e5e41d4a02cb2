/*
 * Runs the hit side of a shot that holds an effect on its target for a while. OnShotStart stores
 * the effect's duration, OnHit moves the effect onto the target and starts the second pass, and
 * AfterHit times the passes until ResetScript. The passes share fSkillPassDuration, which is set
 * to 0 at each change so that the next limit counts from there.
 */
#include "skills/SoultakerCalledShot.h"

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Transform.h"
#include "skills/BodyPoints.h"
#include "units/Skill.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

void SoultakerCalledShot::OnStartMe() {
  SoultakerShot::OnStartMe();
  myTransform = transform();
  if (Engine::Transform* found = transform()->Find("GFX_ParalyzeFX")) paralyzeEffect = found->gameObject();
}

void SoultakerCalledShot::OnShotStart() {
  // The duration is read once at the start of the shot, and AfterHit uses this stored value.
  timeSkillPass3 = CurrentEffectDuration();
  if (!heroAnimation) return;
  if (Engine::AnimationState* state = heroAnimation->GetState("attack3")) state->speed = 1.6f;
  heroAnimation->Play("attack3");
}

// The target is dereferenced without a test, so it must be set when this is called.
Engine::Vector3 SoultakerCalledShot::HitPoint() const { return BodyPoints::Center(*target); }

void SoultakerCalledShot::OnHit() {
  if (shot) shot->BroadcastMessage("Deactivate", kOptional);
  if (paralyzeEffect) {
    // Parenting makes the effect follow the target; the position is set afterwards to place it at
    // the target's feet.
    paralyzeEffect->transform()->SetParent(target.get());
    paralyzeEffect->transform()->SetPosition(BodyPoints::Feet(*target));
  }
  if (skill) {
    skill->ApplyEffectBuffAgent(target->gameObject());
    skill->ApplyEffectCurrent();
  }
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
}

// With timeSkillPass3 at 2 and timeToFinish at 1, the effect is parked once the count passes 2,
// and the reset follows when the new count reaches 1.
void SoultakerCalledShot::AfterHit() {
  if (currentPass == SkillPass::SkillPass2 && fSkillPassDuration > timeSkillPass3) {
    ParkParalyzeEffect();
    fSkillPassDuration = 0;
    currentPass = SkillPass::SkillPass3;
  } else if (currentPass == SkillPass::SkillPass3 && fSkillPassDuration >= timeToFinish) {
    ResetScript();
  }
}

// Takes the effect back under this object, so that it no longer moves with the target and is there
// for the next shot.
void SoultakerCalledShot::ParkParalyzeEffect() {
  if (!paralyzeEffect) return;
  paralyzeEffect->transform()->SetParent(transform());
  paralyzeEffect->transform()->SetLocalPosition(disposePosition);
}

void SoultakerCalledShot::OnReset() {
  // A shot cut short stays where it is until its next release.
  if (shot) shot->BroadcastMessage("Deactivate", kOptional);
  if (hitEffect) hitEffect->BroadcastMessage("Deactivate", kOptional);
  // A reset may come while the effect is still on the target, so it is parked here too; doing it
  // again after AfterHit changes nothing.
  ParkParalyzeEffect();
  bActivateSound = false;
  didShot = false;
  target = nullptr;
}
