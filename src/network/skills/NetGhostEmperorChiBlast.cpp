/*
 * Plays the blast as a timed sequence. OnActivate hides the dragon head, sets it at the hero's
 * head pivot and fades the energy sphere in and out; at 0.9 s Step releases the hero and starts
 * the tweens that fly and fade the dragon. SkillPass1 then schedules the reset that parks the
 * skill and the dragon. Tweens and delayed calls name their methods in strings, so a renamed
 * method needs its string changed too.
 */
#include "network/skills/NetGhostEmperorChiBlast.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "skills/EffectAlpha.h"
#include "units/AudioManager.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr int kBlast = 0, kBeam = 1, kCharge = 2;
}  // namespace

NetGhostEmperorChiBlast::NetGhostEmperorChiBlast() { cooldownAt = CooldownAt::Activation; }

void NetGhostEmperorChiBlast::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("effectDuration", effectDuration);
  r.Field("dragonHead", dragonHead);
  r.Field("energySphere", energySphere);
}

void NetGhostEmperorChiBlast::OnStartMe() {
  disposePosition = {5000, -5000, 5000};
  dragonEffects = EffectAlpha::MeshRenderers(dragonHead ? dragonHead->gameObject() : nullptr);
  sphereEffects = EffectAlpha::MeshRenderers(energySphere ? energySphere->gameObject() : nullptr);
  const auto* area = aim() ? aim()->GetComponent<Engine::Collider>() : nullptr;
  // The extents are half the size, so a box reaching 4 from its centre along z gives a range of 8.
  // The bounds follow the world axes and are read once, at start. With no collider the range is 0
  // and the dragon stays where it is.
  range = area ? 2 * area->bounds().extents().z : 0;
}

void NetGhostEmperorChiBlast::OnActivate() {
  timeInSkill = 0;
  state = SkillState::Activation;
  FadeDragon(0);
  if (dragonHead) {
    if (heroAttributesController && heroAttributesController->PivotHead) dragonHead->SetPosition(heroAttributesController->PivotHead->position());
    dragonHead->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  }
  if (energySphere) {
    AttachAt(energySphere->transform(), heroGraphics());
    energySphere->Play("skill1_dummy");
  }
  CrossFade("skill1");
  TweenValue(0.0f, 1.0f, Engine::TweenPlan::Over(0.25f).Updating("FadeSphere"));
  // The sphere is full from 0.25 s to 0.5 s and gone at 1 s, shortly after the dragon has left.
  TweenValue(1.0f, 0.0f, Engine::TweenPlan::Over(0.5f).After(0.5f).Updating("FadeSphere"));
  Later("PlayAudio", 0.6f);
  PlaySound(kCharge, HeroSource());
}

void NetGhostEmperorChiBlast::FadeDragon(float alpha) { EffectAlpha::SetAlpha(dragonEffects, alpha, Engine::Material::kTintColor); }

void NetGhostEmperorChiBlast::FadeSphere(float alpha) { EffectAlpha::SetAlpha(sphereEffects, alpha, Engine::Material::kTintColor); }

// This sound plays whether its clip is listed or not, as the blast always did.
void NetGhostEmperorChiBlast::PlayAudio() {
  if (!skill || !AudioManager::instance || kBlast >= static_cast<int>(skill->sounds.size())) return;
  AudioManager::instance->Play(HeroSource(), AudioManager::LoadClip(skill->sounds[kBlast]), false);
}

void NetGhostEmperorChiBlast::Step() {
  if (!isUsed) return;
  timeInSkill += Engine::Time::deltaTime();
  // SkillPass1 at the end of this method moves the state on, which keeps the launch to once per
  // use.
  if (state != SkillState::Activation || timeInSkill < timeToSkillPass1) return;
  ReleaseHero();
  PlaySound(kBeam, AimSource(), true);
  // The flight starts where OnActivate set the head, but its direction is the model's facing at
  // this moment.
  const Engine::Vector3 from = dragonHead ? dragonHead->position() : transform()->position();
  const Engine::Vector3 facing = heroGraphics() ? heroGraphics()->forward() : Engine::Vector3{0, 0, 1};
  destinyPosition = from + facing * range;
  TweenValue(0.0f, 0.5f, Engine::TweenPlan::Over(0.25f).Updating("FadeDragon"));
  // The dragon is half visible from 0.25 s, starts to fade at 0.5 s and is gone at 0.75 s, just as
  // the flight ends.
  TweenValue(0.5f, 0.0f, Engine::TweenPlan::Over(0.25f).After(0.5f).Updating("FadeDragon"));
  TweenValue(from, destinyPosition, Engine::TweenPlan::Over(0.75f).Updating("MoveDragon").Completing("StopParticles"));
  Later("StartParticles", 0.2f);
  SkillPass1();
}

void NetGhostEmperorChiBlast::MoveDragon(Engine::Vector3 to) {
  if (!dragonHead) return;
  // A step onto the head's own position gives no direction to look in, so the turn is skipped
  // there. It has to come before the move, while the target is still ahead.
  if (Engine::Vector3::Distance(dragonHead->position(), to) > 1e-4f) dragonHead->LookAt(to);
  dragonHead->SetPosition(to);
}

void NetGhostEmperorChiBlast::SkillPass1() {
  if (skillPosition) skillPosition->SetPositions();
  state = SkillState::SkillPass1;
  // Counted from the launch: with the default 2.2 s the use ends about 3.1 s after activation. A
  // value below 0.75 s would reset the skill during the flight.
  Later("ResetScript", effectDuration);
}

void NetGhostEmperorChiBlast::SkillPass2() {
  state = SkillState::SkillPass2;
  Later("FinishSkill", 1);
}

void NetGhostEmperorChiBlast::FinishSkill() {
  state = SkillState::Finished;
  ResetScript();
}

void NetGhostEmperorChiBlast::OnReset() {
  timeInSkill = 0;
  Park(disposePosition);
  if (dragonHead) {
    dragonHead->SetPosition(disposePosition);
    dragonHead->gameObject()->BroadcastMessage(DEACTIVATE, kOptional);
  }
  if (AudioManager::instance) AudioManager::instance->Stop(AimSource(), false, true, 0.8f);
}
