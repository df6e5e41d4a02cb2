/*
 * Runs the storm from the drum to the last fade. Activation sets the storm flags, parks the
 * skill's area and schedules the drum and the hero's release; the per-frame step then starts the
 * rain, ticks the skill's effects, throws flashes at random gaps and ends the storm after the
 * level's time. Delayed steps and tween updates are named by strings, so those strings must match
 * the method names. The reset cancels whatever is still scheduled and clears the storm flags,
 * which the Demon's other skills read.
 */
#include "skills/DemonReapTheWhirlwind.h"

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "skills/DemonBody.h"
#include "units/AttributesController.h"
#include "units/GameRandom.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

DemonReapTheWhirlwind::DemonReapTheWhirlwind() {
  // The storm's area is placed and filled when the storm begins.
  placeOnStart = false;
  targetsOnStart = false;
}

void DemonReapTheWhirlwind::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("FX", FX);
  r.Field("ceu", ceu);
  r.Field("timeToFinish", timeToFinish);
}

void DemonReapTheWhirlwind::StartMe() {
  DemonBody::SetRenderers(ceu.get(), false);
  SkillScript::StartMe();
}

void DemonReapTheWhirlwind::OnStartMe() {
  bioShock = DemonBody::Child(heroGraphics(), "hit");
  handFX1 = DemonBody::PalmLeaf(heroGraphics(), DemonBody::Hand::Left, "tambor");
  // The drum prop stays hidden until EnableTambor shows it, 0.3 s into a use.
  DemonBody::SetRenderers(handFX1.get(), false);
}

void DemonReapTheWhirlwind::OnActivate() {
  DemonBody::SetRenderers(ceu.get(), false);
  raioTimer = 0;
  didFinish = false;
  // The storm flags go on at activation, before the rain is visible, so another skill that reads
  // them already takes its storm values during the drum.
  SetStorm(true);
  // Alpha starts at 0 to match the start of the fade-in at the first pass; otherwise the rain
  // would appear at its old alpha for a moment.
  Tint(FX.get(), 0);
  timer = 0;
  // The area waits at the parking spot until the first pass places it with SetPositions.
  transform()->SetPosition(parking);
  HangOverlayOnCamera();
  didPass1 = didPass2 = false;
  drumSoundPlayed = false;
  timeToRaio = GameRandom::Range(3.0f, 5.0f);
  if (handFX1) {
    handFX1->transform()->SetLocalPosition({-0.07274775f, -0.02895631f, -0.07764547f});
    handFX1->transform()->SetLocalEulerAngles({37.79366f, 11.65938f, 276.3279f});
  }
  if (heroAnimation) heroAnimation->wrapMode = Engine::WrapMode::ClampForever;
  CrossFade("skill4");
  Invoke("EnableTambor", 0.3f);
  Invoke("PlaySound", 0);
  Invoke("DisableShock", 2.3f);
}

void DemonReapTheWhirlwind::HangOverlayOnCamera() {
  Engine::Camera* camera = Engine::Camera::main();
  // The parent of `ceu` is moved, not `ceu` itself, so the flash keeps its own offset inside the
  // overlay.
  Engine::Transform* overlay = ceu ? ceu->transform()->parent() : nullptr;
  if (!camera || !overlay) return;
  overlay->SetParent(camera->transform(), false);
  overlay->SetLocalPosition({0, 0, 1});
  overlay->SetLocalEulerAngles({0, 0, -30});
}

void DemonReapTheWhirlwind::OnRunning() {
  if (Once(didPass1, timeToSkill > timeToPass1)) {
    Raio();
    Invoke("Shock", 0.5f);
    DemonBody::SetRenderers(FX.get(), true);
    // The rain fades in to 0.5 over two seconds, each step arriving through UpdateAlphaChuva. The
    // fade at the end starts from that same 0.5, so the two values must change together.
    Engine::ValueTween::ValueTo(gameObject(), 0.0f, 0.5f, Engine::TweenPlan::Over(2).Updating("UpdateAlphaChuva"));
    if (skillPosition) skillPosition->SetPositions();
    if (skillTargets) skillTargets->SetCanUseSkill(true);
    Invoke("PlaySound", 1);
  }
  // Only records that the second threshold has passed; nothing else happens at this point.
  Once(didPass2, timeToSkill > timeToPass2);
  // The first gap is 3 to 5 s from activation and later ones are 2 to 5 s. The `didFinish` test
  // keeps new flashes from starting while the rain fades out.
  if (raioTimer >= timeToRaio && !didFinish) {
    Raio();
    raioTimer = 0;
    timeToRaio = GameRandom::Range(2.0f, 5.0f);
  }
  if (effectTimer >= 1) {
    effectTimer = 0;
    if (skill) skill->ApplyEffectCurrent();
  }
  // `timer` runs from activation, so the level's time includes the drum. With a level value of 10,
  // the fade begins just after 10 s, lasts 0.5 s, and the reset follows 1 s after the fade began.
  if (Once(didFinish, timer > LevelValue(timeToFinish))) {
    Engine::ValueTween::ValueTo(gameObject(), 0.5f, 0.0f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlphaChuva"));
    Invoke("ResetScript", 1);
  }
  const float dt = Engine::Time::deltaTime();
  effectTimer += dt;
  timer += dt;
  raioTimer += dt;
}

void DemonReapTheWhirlwind::EnableTambor() { DemonBody::SetRenderers(handFX1.get(), true); }

void DemonReapTheWhirlwind::Shock() {
  Raio();
  DemonBody::SetRenderers(bioShock.get(), true);
  DemonBody::SetRenderers(handFX1.get(), false);
}

void DemonReapTheWhirlwind::DisableShock() {
  ReleaseHero();
  DemonBody::SetRenderers(bioShock.get(), false);
}

void DemonReapTheWhirlwind::Raio() {
  DemonBody::SetRenderers(ceu.get(), true);
  Invoke("RaioFim", 0.1f);
}

void DemonReapTheWhirlwind::RaioFim() { DemonBody::SetRenderers(ceu.get(), false); }

void DemonReapTheWhirlwind::PlaySound() {
  // A sound still scheduled when the use ends is dropped here. Within one use the first call plays
  // entry 0 and later calls play entry 1.
  if (!isUsed) return;
  SkillScript::PlaySound(drumSoundPlayed ? 1 : 0, SoundSource::HeroEffect);
  drumSoundPlayed = true;
}

void DemonReapTheWhirlwind::UpdateAlphaChuva(float alpha) { Tint(FX.get(), alpha); }

void DemonReapTheWhirlwind::SetStorm(bool on) {
  if (!heroAttributes) return;
  heroAttributes->isRanged = on;
  heroAttributes->demonRain = on;
}

void DemonReapTheWhirlwind::ResetScript() {
  // The area is parked only once the skill is no longer in use; the base reset runs in either
  // case.
  if (!isUsed) {
    if (skillPosition) skillPosition->updatePosition = false;
    transform()->SetPosition(parking);
  }
  SkillScript::ResetScript();
}

void DemonReapTheWhirlwind::OnReset() {
  // What this use still has scheduled (drum, shock, release, flashes, the end) belongs to it
  // alone: a late release would end another skill's cast.
  CancelInvoke();
  // A fade still running would go on changing the rain's alpha after the reset.
  StopTweens();
  SetStorm(false);
  DemonBody::SetRenderers(FX.get(), false);
  DemonBody::SetRenderers(ceu.get(), false);
  DemonBody::SetRenderers(bioShock.get(), false);
  DemonBody::SetRenderers(handFX1.get(), false);
  // Entry 1 is the sound PlaySound starts on its second call; the size test covers lists that hold
  // no such entry.
  if (skill && heroAttributes && skill->sounds.size() > 1) {
    DemonBody::StopWhenPlaying(heroAttributes->soundEffect.get(), skill->sounds[1]);
  }
  didPass1 = didPass2 = false;
  timer = 0;
  if (skillPosition) skillPosition->updatePosition = false;
}
