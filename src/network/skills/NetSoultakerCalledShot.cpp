/*
 * Supplies the steps that NetSoultakerShot leaves open, while the base runs the wind-up and the
 * flight. OnHit enters SkillPass2 and puts the effect on the target; AfterHit, called on later
 * frames, goes on to SkillPass3 and then resets.
 */
#include "network/skills/NetSoultakerCalledShot.h"

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "skills/BodyPoints.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

void NetSoultakerCalledShot::OnStartMe() {
  NetSoultakerShot::OnStartMe();
  disposePosition = {0, -5000, 0};
  paralyzeEffect = transform()->Find("GFX_ParalyzeFX");
}

void NetSoultakerCalledShot::OnShotStart() {
  timeSkillPass3 = LevelValue(effectDuration);
  SetClipSpeed("attack3", 1.6f);
  if (heroAnimation) heroAnimation->Play("attack3");
}

Engine::Vector3 NetSoultakerCalledShot::HitPoint() const { return BodyPoints::Center(*target); }

void NetSoultakerCalledShot::OnHit() {
  if (shot) shot->gameObject()->BroadcastMessage(DEACTIVATE, kOptional);
  if (paralyzeEffect) {
    paralyzeEffect->SetParent(target.get());
    // Placed after the change of parent, so the world position at the feet is the last word.
    paralyzeEffect->SetPosition(BodyPoints::Feet(*target));
  }
  currentPass = SkillPass::SkillPass2;
}

void NetSoultakerCalledShot::AfterHit() {
  // The base zeroes the timer at the hit. With a level value of 3, the effect leaves just after 3
  // s and the reset follows 0.2 s later.
  if (currentPass == SkillPass::SkillPass2 && fSkillPassDuration > timeSkillPass3) {
    ParkParalyzeEffect();
    fSkillPassDuration = 0;
    currentPass = SkillPass::SkillPass3;
  } else if (currentPass == SkillPass::SkillPass3 && fSkillPassDuration >= timeToFinish) {
    ResetScript();
  }
}

void NetSoultakerCalledShot::ParkParalyzeEffect() {
  if (!paralyzeEffect) return;
  paralyzeEffect->SetParent(transform());
  paralyzeEffect->SetLocalPosition(disposePosition);
}

void NetSoultakerCalledShot::OnReset() {
  if (shot) shot->gameObject()->BroadcastMessage(DEACTIVATE, kOptional);
  if (hitEffect) hitEffect->gameObject()->BroadcastMessage(DEACTIVATE, kOptional);
  // A reset during SkillPass2 finds the effect still parented to the target, so it is taken back
  // here too.
  ParkParalyzeEffect();
  bActivateSound = false;
  target = nullptr;
}
