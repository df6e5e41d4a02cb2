/*
 * Turns the hero into an egg for a time and brings it back with a burst. The frame step fires the
 * early passes by threshold; the pass that lays the egg starts a second timer, and when that runs
 * out the hero reappears and a delayed call ends the use two seconds later. The hero cannot be
 * hurt from activation until it leaves the egg. Model scale, position and material are remembered
 * at set-up, and the later passes and the reset restore them.
 */
#include "network/skills/NetPhoenixRebirth.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/SkinLook.h"
#include "units/AudioManager.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetPhoenixRebirth::NetPhoenixRebirth() { cooldownAt = CooldownAt::Activation; }

void NetPhoenixRebirth::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("buffDuration", buffDuration);
  r.Field("effectMaterial", effectMaterialDescriptions_);
  if (r.reading()) effectMaterial = SkinLook::Materials(effectMaterialDescriptions_);
}

void NetPhoenixRebirth::OnStartMe() {
  disposePosition = {0, -5000, 0};
  FindParts(heroTransform.get(), transform());
  if (effect) effect->gameObject()->SendMessage(DEACTIVATE, kOptional);
  if (Engine::Transform* model = heroGraphics()) {
    // Taken once at set-up, as these are the values RestoreModel writes back after the clips and
    // passes have changed the model.
    originalScale = model->localScale();
    originalPosition = model->localPosition();
  }
  if (heroAttributesController) {
    standardMaterial = SkinLook::StandardMaterial(heroAttributesController->skins(), heroAttributesController->skinIndex);
  }
  if (rebirthFireBall) HideEffect(rebirthFireBall->gameObject());
  if (rebirthEgg) HideEffect(rebirthEgg.get());
  effectFrequency = effectFrequencyTimer = 1;
  ShowEgg(false);
}

void NetPhoenixRebirth::OnActivate() {
  timeToSkill = 0;
  didPass1 = didPass3 = didPass4 = false;
  effectFrequencyTimer = effectFrequency;
  didIt = true;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  CrossFade("rebirth");
  if (skillPosition) skillPosition->SetPositions();
  isEgg = false;
  // SkillPass5 ends this on the normal path and OnReset ends it when the use is cut short, so both
  // have to clear the flag.
  if (heroAttributesController) heroAttributesController->isInvincible = true;
}

// The passes' thresholds are strict; the egg's limit counts when reached, from the frame of pass 4.
void NetPhoenixRebirth::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (!didPass1 && timeToSkill > timeToPass1) SkillPass1();
  if (!didPass3 && timeToSkill > timeToPass3) SkillPass3();
  if (!didPass4 && timeToSkill > timeToPass4) SkillPass4();
  // isEgg is set by pass 4, so the egg's time does not depend on how long the passes before it
  // took.
  if (!didIt || !isEgg) return;
  timerCounter += Engine::Time::deltaTime();
  // With a buffDuration of 3, a counter at 2.99 waits for another frame and one at exactly 3 goes
  // on.
  if (timerCounter < buffDuration) return;
  timerCounter = 0;
  SkillPass5();
  // Stops the egg timer, so pass 5 runs once although the use lasts another two seconds. A reset
  // in that time also skips the egg branch, as the hero is already visible.
  isEgg = false;
}

void NetPhoenixRebirth::SkillPass1() {
  didPass1 = true;
  PlaySound(0, AimSource());
  if (effect) ShowEffect(effect->gameObject(), true);
}

void NetPhoenixRebirth::SkillPass3() {
  didPass3 = true;
  PlaySound(2, AimSource());
  if (yellowPhoenix) ShowEffect(yellowPhoenix->gameObject(), true);
  // The material is picked by the hero's current skin and stays on until Finished or a reset puts
  // the standard one back.
  if (heroAttributesController) Wear(SkinLook::ForSkin(effectMaterial, heroAttributesController->skinIndex));
  CrossFade("idle");
  if (heroAnimation) heroAnimation->Blend("rebirth_to_egg");
}

void NetPhoenixRebirth::SkillPass4() {
  didPass4 = true;
  // Played as a loop that does not end by itself: SkillPass5 and OnReset stop it through
  // StopEggSound.
  PlaySound(3, AimSource(), true);
  if (heroAttributesController) heroAttributesController->ActiveHeroRenderer(false);
  if (effect) HideEffect(effect->gameObject());
  // The model goes back to its own scale and position while its renderer is off, so the jump is
  // not seen.
  RestoreModel();
  if (yellowPhoenix) HideEffect(yellowPhoenix->gameObject());
  // Cleared before isEgg lets the frame step count, so the egg gets its full time.
  timerCounter = 0;
  LayEgg();
  isEgg = true;
  if (skillPosition) skillPosition->SetPositions();
}

void NetPhoenixRebirth::SkillPass5() {
  // Comes before the next sound because it stops the aim's source whatever that is playing; the
  // other way round it would cut off the burst.
  StopEggSound();
  PlaySound(4, AimSource());
  Burst();
  if (heroAnimation) heroAnimation->Play("idle");
  // Done before the renderer comes back on, so the hero appears at its proper size and place.
  RestoreModel();
  if (heroAttributesController) {
    Wear(SkinLook::ForSkin(effectMaterial, heroAttributesController->skinIndex));
    heroAttributesController->ActiveHeroRenderer(true);
    heroAttributesController->isInvincible = false;
  }
  if (rebirthEgg) rebirthEgg->SetActive(false);
  ShakeMainCamera(0.5f, 0.3f, 0.05f);
  // The hero is visible and can be hurt again from here, but it is not released until this call
  // leads to Finished.
  Later("SkillPass6", 2);
}

// Arriving after a reset it still plays its sounds and ends through the idle reset.
void NetPhoenixRebirth::SkillPass6() {
  PlaySound(5, AimSource());
  Finished();
}

void NetPhoenixRebirth::Finished() {
  Wear(standardMaterial);
  PlaySound(6, AimSource());
  ReleaseHero();
  ResetScript();
}

void NetPhoenixRebirth::DisableHit() {
  if (hitPivot) hitPivot->SetActive(false);
}

void NetPhoenixRebirth::RestoreModel() {
  Engine::Transform* model = heroGraphics();
  if (!model) return;
  model->SetLocalScale(originalScale);
  model->SetLocalPosition(originalPosition);
}

void NetPhoenixRebirth::StopEggSound() {
  Engine::AudioSource* source = AimSource();
  if (source && AudioManager::instance) AudioManager::instance->Stop(source, true);
}

void NetPhoenixRebirth::Wear(const Engine::MaterialPtr& material) {
  if (heroAttributesController) SkinLook::Wear(heroAttributesController->skins(), heroAttributesController->skinIndex, material);
}

// Without a running use the object is just moved out of the way; the hero's look and flags are not
// touched.
void NetPhoenixRebirth::OnIdleReset() {
  if (skillPosition) skillPosition->updatePosition = false;
  transform()->SetPosition(kFarPark);
}

void NetPhoenixRebirth::OnReset() {
  StopEggSound();
  if (skillPosition) skillPosition->updatePosition = false;
  if (heroAttributesController) heroAttributesController->isInvincible = false;
  // The use may be cut off halfway through a clip that has changed the model, so scale and
  // position are put back here as well.
  RestoreModel();
  Wear(standardMaterial);
  transform()->SetPosition(disposePosition);
  // Ended inside the egg: the hero comes back into sight and the egg goes, as in single play.
  if (isEgg) {
    if (heroAttributesController) heroAttributesController->ActiveHeroRenderer(true);
    ShowEgg(false);
  }
  timerCounter = 0;
  // Cleared after the check above, which needs isEgg to know whether the hero is still hidden.
  didIt = isEgg = false;
  if (effect) HideEffect(effect->gameObject());
  if (rebirthEgg) HideEffect(rebirthEgg.get());
}
