/*
 * Runs the rebirth as timed steps: OnActivate makes the hero invincible, OnRunning fires
 * SkillPass1, SkillPass3 and SkillPass4 as timeToSkill passes their thresholds, and SkillPass4
 * swaps the hero for an egg. OnRunning then counts the egg's own timer and calls SkillPass5 for
 * the hatch, which schedules SkillPass6, and that leads through Finished to the reset. The hero's
 * model pose and standard material are saved in OnStartMe and put back both in the normal run and
 * in OnReset, so an early end leaves the hero as it was.
 */
#include "skills/PhoenixRebirth.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/PhoenixSkinMaterial.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

void PhoenixRebirth::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("buffDuration", buffDuration);
  PhoenixSkinMaterial::Reflect(r, "effectMaterial", effectMaterialDescriptions_, effectMaterial);
}

void PhoenixRebirth::OnStartMe() {
  disposePosition = {0, -5000, 0};
  parking = disposePosition;
  // The pose is taken before a run has moved or scaled the model; RestoreModel writes these values
  // back after the rebirth clips and on reset.
  if (Engine::GameObject* model = heroGraphics()) {
    originalScale = model->transform()->localScale();
    originalPosition = model->transform()->localPosition();
  }
  standardMaterial = PhoenixSkinMaterial::Standard(heroAttributes.get());
  FindParts(hero ? hero->transform() : nullptr, transform());
  for (Engine::Transform* part : {effect.get(), rebirthFireBall.get()}) {
    if (part) HideEffect(part->gameObject());
  }
  if (rebirthEgg) HideEffect(rebirthEgg.get());
  ShowEgg(false);
}

void PhoenixRebirth::OnActivate() {
  skillIndex = skill->indexSkill;
  didIt = true;
  isEgg = false;
  didPass1 = didPass3 = didPass4 = false;
  CrossFade("rebirth");
  if (heroAttributes) heroAttributes->isInvincible = true;
}

// Once lets each pass run a single time per activation, by latching its flag. The egg is checked
// before the passes, so the frame in which SkillPass4 lays it adds nothing to timerCounter;
// counting starts on the next frame.
void PhoenixRebirth::OnRunning() {
  if (didIt && isEgg) {
    timerCounter += Engine::Time::deltaTime();
    if (timerCounter >= buffDuration) {
      timerCounter = 0;
      SkillPass5();
      isEgg = false;
    }
  }
  if (Once(didPass1, timeToSkill > timeToPass1)) SkillPass1();
  if (Once(didPass3, timeToSkill > timeToPass3)) SkillPass3();
  if (Once(didPass4, timeToSkill > timeToPass4)) SkillPass4();
}

void PhoenixRebirth::SkillPass1() {
  PlaySound(0, SoundSource::TargetsChild);
  if (effect) ShowEffect(effect->gameObject(), true);
}

void PhoenixRebirth::SkillPass3() {
  PlaySound(2, SoundSource::TargetsChild);
  if (yellowPhoenix) ShowEffect(yellowPhoenix->gameObject(), true);
  // Without a per-skin material ForWornSkin gives null, and Wear then leaves the hero's present
  // material on.
  PhoenixSkinMaterial::Wear(heroAttributes.get(), PhoenixSkinMaterial::ForWornSkin(heroAttributes.get(), effectMaterial));
  CrossFade("idle");
  if (heroAnimation) heroAnimation->Blend("rebirth_to_egg");
}

void PhoenixRebirth::SkillPass4() {
  PlaySound(3, SoundSource::TargetsChild, true);
  if (heroAttributes) heroAttributes->ActiveHeroRenderer(false);
  for (Engine::Transform* part : {effect.get(), yellowPhoenix.get()}) {
    if (part) HideEffect(part->gameObject());
  }
  RestoreModel();
  // The egg's time starts from zero here, so buffDuration counts from the laying and not from the
  // activation.
  timerCounter = 0;
  LayEgg();
  isEgg = true;
  if (skillPosition) skillPosition->SetPositions();
}

void PhoenixRebirth::SkillPass5() {
  StopTargetsSource();
  PlaySound(4, SoundSource::TargetsChild);
  Burst();
  if (heroAnimation) heroAnimation->Play("idle");
  // The hatch effect is applied while the hero is still invincible and out of sight; both states
  // end just below.
  skill->ApplyEffectCurrent();
  RestoreModel();
  if (heroAttributes) {
    heroAttributes->ActiveHeroRenderer(true);
    heroAttributes->isInvincible = false;
  }
  if (rebirthEgg) rebirthEgg->SetActive(false);
  ShakeMainCamera(0.5f, 0.3f, 0.05f);
  // The step is called by name, so renaming SkillPass6 means changing this string and the one in
  // OnReset.
  Invoke("SkillPass6", 2);
}

void PhoenixRebirth::SkillPass6() {
  // A delayed call can arrive after the skill has ended; it must not finish a skill that is no
  // longer in use.
  if (!isUsed) return;
  PlaySound(5, SoundSource::TargetsChild);
  Finished();
}

void PhoenixRebirth::Finished() {
  PhoenixSkinMaterial::Wear(heroAttributes.get(), standardMaterial);
  SetHeroKinematic(false);
  PlaySound(6, SoundSource::TargetsChild);
  ReleaseHero();
  ResetScript();
}

void PhoenixRebirth::DisableHit() {
  if (hitPivot) hitPivot->SetActive(false);
}

void PhoenixRebirth::RestoreModel() {
  Engine::GameObject* model = heroGraphics();
  if (!model) return;
  model->transform()->SetLocalScale(originalScale);
  model->transform()->SetLocalPosition(originalPosition);
}

void PhoenixRebirth::StopTargetsSource() {
  Engine::AudioSource* audio = AudioOf(SoundSource::TargetsChild);
  if (audio && AudioManager::instance) AudioManager::instance->Stop(audio, true);
}

void PhoenixRebirth::OnIdleReset() {
  if (skillPosition) skillPosition->updatePosition = false;
  transform()->SetPosition(kParking);
}

void PhoenixRebirth::OnReset() {
  // A SkillPass6 left pending from a use that ended just after the hatch could otherwise arrive up
  // to 2 s later, during a new use, where the isUsed check would let it through.
  CancelInvoke("SkillPass6");
  StopTargetsSource();
  if (skillPosition) skillPosition->updatePosition = false;
  if (heroAttributes) heroAttributes->isInvincible = false;
  SetHeroKinematic(false);
  RestoreModel();
  PhoenixSkinMaterial::Wear(heroAttributes.get(), standardMaterial);
  // Ended inside the egg: the hero comes back into sight and the egg goes.
  if (isEgg && heroAttributes) heroAttributes->ActiveHeroRenderer(true);
  // Both isEgg checks must come before the flag is cleared below. After a normal hatch the flag is
  // already false, as SkillPass5 has shown the hero and removed the egg itself.
  if (isEgg) ShowEgg(false);
  timerCounter = 0;
  didIt = isEgg = false;
  didPass1 = didPass3 = didPass4 = false;
  if (effect) HideEffect(effect->gameObject());
  if (rebirthEgg) HideEffect(rebirthEgg.get());
}
