/*
 * Sends a storm from the hero to a point fixed at activation, lets it stand for the level's time
 * and shrinks it away. Step drives the passes on two clocks: timeToSkill runs through the whole
 * use, while fSkillPassDuration restarts with each pass. The storm's movement and size are left to
 * tweens started in SkillPass3 and SkillPass4, and SkillPass5 resets once the shrinking pass has
 * had its time. SetTarget and UnsetTarget keep track of whether the hero stands in the storm.
 */
#include "network/skills/NetSQStorm.h"

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AudioManager.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr int kStormSound = 1;
constexpr float kStormStarts = 1.5f, kHeroReleased = 2.5f;
}  // namespace

NetSQStorm::NetSQStorm() { cooldownAt = CooldownAt::Activation; }

void NetSQStorm::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("timeToFinish", timeToFinish);
  r.Field("stormEffect", stormEffect);
}

void NetSQStorm::OnStartMe() {
  SetAudio3D(AimSource());
  Engine::Transform* sand = HeroPart("Graphics/root/spine1/spine2/chest/neck/head/head0/plane_sands");
  explosion = sand ? sand->gameObject() : nullptr;
}

void NetSQStorm::OnActivate() {
  // The point is copied before SkillPass2 calls SetPositions, and the hero's facing and the
  // storm's path both use this copy. Its height is set to 0.
  targetPosition = skillPosition ? skillPosition->tmpLocation : Engine::Vector3{};
  targetPosition.y = 0;
  CrossFade("bots", 1);
  didEffect = didEffect2 = didEffect3 = false;
  // At zero scale the storm cannot be seen until SkillPass3 lets it grow.
  if (stormEffect) stormEffect->SetLocalScale({});
  fSkillPassDuration = 0;
  currentPass = SkillPass::Activated;
}

void NetSQStorm::Step() {
  if (!isUsed) return;
  const float dt = Engine::Time::deltaTime();
  fSkillPassDuration += dt;
  // This needs currentPass to be Activated still, so timeSkillPass2 has to be under the 1.5 s at
  // which SkillPass3 changes it; otherwise the first sound and the targeting calls are skipped.
  if (currentPass == SkillPass::Activated && fSkillPassDuration >= timeSkillPass2) SkillPass2();
  if (currentPass == SkillPass::SkillPass4 && fSkillPassDuration >= timeSkillPass5) {
    SkillPass5();
    return;
  }
  if (!didEffect2) HeroLookAt(targetPosition);
  if (heroInStorm && Every(timeToHealth, 1)) timeToHealth = 0;
  timeToSkill += dt;
  if (!didEffect && timeToSkill > kStormStarts) SkillPass3();
  if (!didEffect2 && timeToSkill > kHeroReleased) {
    didEffect2 = true;
    ReleaseHero();
  }
  // A level's finish time belongs after kStormStarts, because a later SkillPass3 would move
  // currentPass off SkillPass4, the value the SkillPass5 check waits for.
  if (!didEffect3 && timeToSkill > LevelValue(timeToFinish)) ToFinish();
}

void NetSQStorm::SkillPass2() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
  PlaySound(0, HeroSource());
  if (explosion) explosion->BroadcastMessage(ACTIVATE, kOptional);
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
}

void NetSQStorm::SkillPass3() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass3;
  PlaySound(kStormSound, AimSource(), true);
  if (stormEffect) stormEffect->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  const Engine::Vector3 from = heroTransform ? heroTransform->position() : transform()->position();
  // The storm leaves at 1.5 s and arrives at about 3 s, so it is still moving when the hero is
  // released at 2.5 s. It reaches full size later, at about 3.6 s.
  TweenValue(from, targetPosition, Engine::TweenPlan::Over(1.5f).Eased(Engine::TweenEase::EaseOutCirc).Updating("UpdatePosition"));
  if (stormEffect) {
    Engine::ValueTween::ScaleTo(stormEffect->gameObject(), Engine::Vector3::one(),
                                Engine::TweenPlan::Over(2).After(0.1f).Eased(Engine::TweenEase::Spring));
  }
  didEffect = true;
}

void NetSQStorm::UpdatePosition(Engine::Vector3 position) {
  // An update that arrives after the reset must not move the storm again.
  if (isUsed && stormEffect) stormEffect->SetPosition(position);
}

void NetSQStorm::FadeOutStorm() {
  if (AudioManager::instance) AudioManager::instance->FadeOutSource(AimSource());
}

void NetSQStorm::ToFinish() {
  FadeOutStorm();
  SkillPass4();
}

void NetSQStorm::SkillPass4() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass4;
  FadeOutStorm();
  didEffect3 = true;
  if (stormEffect) {
    Engine::ValueTween::ScaleTo(stormEffect->gameObject(), {}, Engine::TweenPlan::Over(0.5f).Eased(Engine::TweenEase::EaseInBack));
  }
}

void NetSQStorm::SkillPass5() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass5;
  timeToSkill = 0;
  ResetScript();
}

void NetSQStorm::SetTarget(Engine::Transform* agent) {
  // Units other than the hero are ignored, so their coming and going leaves heroInStorm as it is.
  if (agent && agent == heroTransform.get()) heroInStorm = true;
}

void NetSQStorm::UnsetTarget(Engine::Transform* agent) {
  if (agent && agent == heroTransform.get()) heroInStorm = false;
}

void NetSQStorm::OnReset() {
  if (SoundPresent(kStormSound) && AudioManager::instance) AudioManager::instance->Stop(AimSource(), true);
  StopTweens();
  Park(kFarPark);
  if (auto* renderer = explosion ? explosion->GetComponent<Engine::RenderComponent>() : nullptr) renderer->SetEnabled(false);
  // OnActivate does not zero this clock, so the next use depends on it being cleared here; a
  // leftover value would start the storm too early.
  timeToSkill = 0;
  if (explosion) explosion->BroadcastMessage(DEACTIVATE, kOptional);
  didEffect = didEffect2 = didEffect3 = false;
  heroInStorm = false;
  timeToHealth = 0;
}
