/*
 * Runs a skill that sends a dragon head along a straight path while a sphere effect fades in and
 * out on the hero's model. OnActivate sets the start and end of the flight, OnRunning waits for
 * the hit time, and Hit frees the hero, starts the flight and applies the effects. From there
 * delayed calls lead through SkillPass2 to FinishSkill, which resets the script. Tweens and
 * delayed calls find their methods by name, so a renamed method needs its string changed too.
 */
#include "skills/GhostEmperorChiBlast.h"

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "skills/EffectAlpha.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

GhostEmperorChiBlast::GhostEmperorChiBlast() { parking = disposePosition; }

void GhostEmperorChiBlast::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timesToEffect", timesToEffect);
  r.Field("timeEffectInterval", timeEffectInterval);
  r.Field("dragonHead", dragonHead);
  r.Field("energySphere", energySphere);
}

void GhostEmperorChiBlast::OnStartMe() {
  // The field is overwritten with the result of CopyEffect, so the renderer lists below must be
  // gathered after it.
  dragonHead = CopyEffect(dragonHead.get(), {0, -5000, 0}, Engine::Quaternion::identity());
  energySphere = CopyEffect(energySphere.get(), {0, -5000, 0}, Engine::Quaternion::identity());
  dragonEffects = EffectAlpha::MeshRenderers(dragonHead.get());
  sphereEffects = EffectAlpha::MeshRenderers(energySphere.get());
  // The line's length, measured while the skill object is not turned.
  if (Engine::GameObject* placement = placementChild()) {
    // Extents are half sizes, so an extent of 4 gives a range of 8.
    if (auto* collider = placement->GetComponent<Engine::Collider>()) range = collider->bounds().extents().z * 2;
  }
}

void GhostEmperorChiBlast::OnActivate() {
  state = SkillState::Activation;
  effectedTimes = 0;
  FadeDragon(0);
  if (dragonHead && heroAttributes && heroAttributes->PivotHead) {
    dragonHead->transform()->SetPosition(heroAttributes->PivotHead->position());
    EffectKit::SwitchEffect(dragonHead.get(), true, true);
  }
  Engine::GameObject* model = heroGraphics();
  if (energySphere && model) {
    energySphere->transform()->SetParent(model->transform());
    energySphere->transform()->SetLocalPosition({});
    if (auto* animation = energySphere->GetComponent<Engine::Animation>()) animation->Play("skill1_dummy");
  }
  CrossFade("skill1");
  // The end point is fixed here, from the head position set above, so a hero who turns later does
  // not bend the flight.
  if (dragonHead && model) destinyPosition = dragonHead->transform()->position() + model->transform()->forward() * range;
  Engine::ValueTween::ValueTo(gameObject(), 0.0f, 1.0f, Engine::TweenPlan::Over(0.25f).Updating("FadeSphere"));
  // Both fades count from the activation: the sphere is full from 0.25 s to 0.5 s and gone at 1 s.
  Engine::ValueTween::ValueTo(gameObject(), 1.0f, 0.0f, Engine::TweenPlan::Over(0.5f).After(0.5f).Updating("FadeSphere"));
  Invoke("PlayAudio", 0.6f);
  PlaySound(2, SoundSource::HeroEffect);
}

void GhostEmperorChiBlast::PlayAudio() {
  if (isUsed) PlaySound(0, SoundSource::HeroEffect);
}

void GhostEmperorChiBlast::FadeDragon(float alpha) { EffectAlpha::SetAlpha(dragonEffects, alpha); }

void GhostEmperorChiBlast::FadeSphere(float alpha) { EffectAlpha::SetAlpha(sphereEffects, alpha); }

void GhostEmperorChiBlast::OnRunning() {
  // Hit leaves the Activation state through SkillPass1, so it runs once in a use.
  if (state == SkillState::Activation && timeToSkill >= timeToSkillPass1) Hit();
}

void GhostEmperorChiBlast::Hit() {
  ReleaseHero();
  PlaySound(1, SoundSource::PlacementChild, true);
  Engine::ValueTween::ValueTo(gameObject(), 0.0f, 0.5f, Engine::TweenPlan::Over(0.25f).Updating("FadeDragon"));
  // The head gets half visible at most: it fades in over 0.25 s, holds until 0.5 s and is gone at
  // 0.75 s, just as its flight ends.
  Engine::ValueTween::ValueTo(gameObject(), 0.5f, 0.0f, Engine::TweenPlan::Over(0.25f).After(0.5f).Updating("FadeDragon"));
  if (dragonHead) {
    TweenValue(dragonHead->transform()->position(), destinyPosition, Engine::TweenPlan::Over(0.75f).Updating("MoveDragon"));
  }
  SkillPass1();
}

void GhostEmperorChiBlast::MoveDragon(Engine::Vector3 point) {
  if (!dragonHead) return;
  Engine::Transform* head = dragonHead->transform();
  // A point the head already stands on gives no direction to look in, as at the start of the
  // flight.
  if (Engine::Vector3::Distance(head->position(), point) > 1e-4f) head->LookAt(point);
  head->SetPosition(point);
}

void GhostEmperorChiBlast::SkillPass1() {
  state = SkillState::SkillPass1;
  if (skill) {
    skill->ApplyEffectCurrent();
    skill->ApplyHealthOverTime();
  }
  effectedTimes += 1;
  // The count is 1 here after a fresh activation, so with the default interval SkillPass2 follows
  // 0.5 s after the hit and FinishSkill 1 s later, about 2.2 s into the use.
  Invoke("SkillPass2", timeEffectInterval * static_cast<float>(effectedTimes));
}

void GhostEmperorChiBlast::SkillPass2() {
  if (!isUsed) return;
  state = SkillState::SkillPass2;
  Invoke("FinishSkill", 1);
}

void GhostEmperorChiBlast::FinishSkill() {
  if (!isUsed) return;
  state = SkillState::Finished;
  ResetScript();
}

void GhostEmperorChiBlast::OnReset() {
  // The passes and fades still pending belong to this use: none reaches the idle skill.
  CancelInvoke();
  StopTweens();
  // A stopped tween leaves the sphere at the alpha it had reached, so it is cleared by hand.
  FadeSphere(0);
  if (dragonHead) {
    dragonHead->transform()->SetPosition(disposePosition);
    dragonHead->BroadcastMessage("Deactivate", kOptional);
  }
  if (Engine::AudioSource* source = AudioOf(SoundSource::PlacementChild); source && AudioManager::instance) {
    AudioManager::instance->Stop(source, false, true, 0.8f);
  }
  effectedTimes = 0;
}
