/*
 * Shows light parts that belong to the hero's model and grows most of them from nothing to their
 * own size. One clock fires the two passes and a second, timer, measures the level's duration;
 * both start at activation. IdleShape is the common base state, entered at activation and again at
 * reset, so a use does not depend on how the last one ended.
 */
#include "network/skills/NetPaladinBlindingLight.h"

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetPaladinBlindingLight::NetPaladinBlindingLight() { cooldownAt = CooldownAt::Both; }

void NetPaladinBlindingLight::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("timeToFinish", timeToFinish);
}

void NetPaladinBlindingLight::OnStartMe() {
  blindingBall = HeroPart("Graphics/blindingball");
  // The order is fixed: FX[2] gives the node to scale and FX[3] is the sky mesh, which has its own
  // animation and is switched off early.
  const char* paths[] = {"Graphics/blindingball/blinding_fire", "Graphics/blindingball/blinding_plane2",
                         "Graphics/blindingball/blinding_plane1", "Graphics/blinding_meshsky"};
  for (size_t i = 0; i < FX.size(); ++i) {
    Engine::Transform* part = HeroPart(paths[i]);
    FX[i] = part ? part->GetComponent<Engine::RenderComponent>() : nullptr;
  }
  // The parent of plane1 is the ball node, so one scale covers the flame and both planes. The sky
  // mesh hangs outside it and keeps its size.
  FxTransform = FX[2] ? FX[2]->transform()->parent() : nullptr;
  initialScale = {};
  if (FxTransform) finalScale = FxTransform->localScale();
  skyLight = FX[3] ? FX[3]->GetComponent<Engine::Animation>() : nullptr;
}

void NetPaladinBlindingLight::IdleShape() {
  for (const auto& part : FX) {
    if (part) part->SetEnabled(false);
  }
  Park(kFarPark);
  if (FxTransform) FxTransform->SetLocalScale(finalScale);
  didPass1 = didPass2 = false;
  timeToSkill = 0;
  if (skillPosition) skillPosition->updatePosition = false;
  Park(kFarPark);
  timer = 0;
}

// An activation starts from the idle shape; its cooldown call is the base's activation call.
void NetPaladinBlindingLight::OnActivate() {
  IdleShape();
  CrossFade("blinding");
  if (skillPosition) targetPosition = {skillPosition->tmpLocation.x, 0, skillPosition->tmpLocation.z};
}

// The end test sees the timer as it stood after the previous frame.
void NetPaladinBlindingLight::Step() {
  if (!isUsed) return;
  const float dt = Engine::Time::deltaTime();
  timeToSkill += dt;
  if (!didPass1 && timeToSkill > timeToPass1) SkillPass1();
  if (!didPass2 && timeToSkill > timeToPass2) SkillPass2();
  // The rest of the method still runs after a reset and adds dt to timer; the IdleShape call at
  // the next activation brings it back to zero.
  if (timer > LevelValue(timeToFinish)) ResetScript();
  // The ball is a child of the hero's model, so its world rotation is set anew each frame to keep
  // it from turning with the hero.
  if (blindingBall) blindingBall->SetRotation(Engine::Quaternion::identity());
  effectTimer += dt;
  timer += dt;
}

void NetPaladinBlindingLight::SkillPass1() {
  // The idle shape leaves the light at full scale, so it must shrink to zero before the renderers
  // go on, or it could show at full size before the first tween update.
  if (FxTransform) FxTransform->SetLocalScale(initialScale);
  TweenValue(initialScale, finalScale, Engine::TweenPlan::Over(scallingTime).Updating(UPDATE_SCALE));
  for (const auto& part : FX) {
    if (!part) continue;
    part->SetEnabled(true);
    part->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  }
  if (skyLight) skyLight->Play(SKY_LIGHT_ANIM);
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  didPass1 = true;
  Later("PlaySound", 0.1f);
}

// Reached by name 0.1 s after pass 1, when the use may already be over, hence the test. It hides
// the base method of the same name, so the base call is qualified.
void NetPaladinBlindingLight::PlaySound() {
  if (isUsed) NetSkillScript::PlaySound(0, AimSource());
}

void NetPaladinBlindingLight::UpdateScale(Engine::Vector3 newScale) {
  if (FxTransform) FxTransform->SetLocalScale(newScale);
}

// With the defaults the sky mesh is lit from 0.5 s to 1.25 s. The ball and its planes stay on
// until the timer ends the use.
void NetPaladinBlindingLight::SkillPass2() {
  ReleaseHero();
  exitingSkill = true;
  if (FX[3]) FX[3]->SetEnabled(false);
  didPass2 = true;
}

void NetPaladinBlindingLight::OnIdleReset() {
  if (skillPosition) skillPosition->updatePosition = false;
  Park(kFarPark);
}

void NetPaladinBlindingLight::OnReset() {
  exitingSkill = false;
  IdleShape();
}
