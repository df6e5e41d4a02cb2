/*
 * Runs the dome from the opening gesture to its fade. Activation saves the level's damage value
 * and hangs the dome on the hero; the first pass shows it and places the area, and the per-frame
 * step then applies the skill's effects about once a second. The damage is changed by writing into
 * the effect's own per-level list, so activation, running and reset form a set: save, overwrite,
 * restore. The reset also cancels the delayed calls and takes the dome back from the hero.
 */
#include "skills/DemonStaticField.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/DemonBody.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillEffect.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

DemonStaticField::DemonStaticField() {
  // The dome's area is placed and filled at its first pass.
  placeOnStart = false;
  targetsOnStart = false;
}

void DemonStaticField::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("FX", FX);
  r.Field("timeToFinish", timeToFinish);
  r.Field("effect", effect);
  r.Field("rainMult", rainMult);
}

void DemonStaticField::OnStartMe() {
  bioShock = DemonBody::Child(heroGraphics(), "hit");
  handFX1 = DemonBody::PalmLeaf(heroGraphics(), DemonBody::Hand::Left, "skill3_start");
  handFX2 = DemonBody::PalmLeaf(heroGraphics(), DemonBody::Hand::Right, "skill3_start");
}

// Returns a pointer into the effect's own list, so callers change the value the effect holds. The
// level is clamped: with four entries, level 6 gives entry 3 and a negative level gives entry 0.
// Null means there is no effect, no skill or an empty list, and callers must test for it.
float* DemonStaticField::LevelHealth() const {
  if (!effect || effect->effectHealthValue.empty() || !skill) return nullptr;
  const int last = static_cast<int>(effect->effectHealthValue.size()) - 1;
  return &effect->effectHealthValue[std::clamp(skill->indexLevel, 0, last)];
}

void DemonStaticField::ShowHands(bool on) {
  DemonBody::SetRenderers(handFX1.get(), on);
  DemonBody::SetRenderers(handFX2.get(), on);
}

void DemonStaticField::OnActivate() {
  if (float* health = LevelHealth()) {
    // The plain value is saved before the first frame overwrites it. With a stored 30 and
    // `rainMult` 2, the dome uses 30 normally and 60 in the storm.
    tmpHealth = *health;
    tmpHealthRain = tmpHealth * rainMult;
  }
  didFinish = false;
  // The last fade leaves the material at alpha 0, so each use must bring it back to 0.5 before the
  // dome is shown.
  Tint(FX.get(), 0.5f);
  DemonBody::SetRenderers(FX.get(), false);
  timer = 0;
  transform()->SetPosition(parking);
  didPass1 = didPass2 = false;
  activateSoundPlayed = false;
  ShowHands(true);
  if (heroAnimation) heroAnimation->wrapMode = Engine::WrapMode::ClampForever;
  CrossFade("skill2", 0.6f);
  Invoke("PlaySound", 0);
  if (FX && hero) {
    // The dome rides on the hero while the skill's own transform stays parked, so the visual
    // follows the hero apart from the area. OnReset undoes this.
    FX->transform()->SetParent(hero->transform());
    FX->transform()->SetLocalPosition({});
  }
}

void DemonStaticField::OnRunning() {
  // Chosen again each frame and before the tick below, so a storm that starts or ends while the
  // dome is up changes the very next tick.
  if (float* health = LevelHealth()) *health = heroAttributes && heroAttributes->demonRain ? tmpHealthRain : tmpHealth;
  if (Once(didPass1, timeToSkill > timeToPass1)) SkillPass1();
  if (Once(didPass2, timeToSkill > timeToPass2)) {
    // With the default times, counted on `timeToSkill`, the shock shows at about 0.1 + 0.5 = 0.6 s
    // and goes off, releasing the hero, at about 1 + 1.3 = 2.3 s.
    Invoke("DisableShock", 1.3f);
    ShowHands(false);
  }
  if (effectTimer >= 1) {
    effectTimer = 0;
    if (skill) skill->ApplyEffectCurrent();
  }
  if (Once(didFinish, timer > LevelValue(timeToFinish))) {
    // The fade takes 0.5 s and the reset comes after 1 s, so the dome is already invisible when
    // its renderers go off.
    Engine::ValueTween::ValueTo(gameObject(), 0.5f, 0.0f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlpha"));
    Invoke("ResetScript", 1);
  }
  effectTimer += Engine::Time::deltaTime();
  timer += Engine::Time::deltaTime();
}

void DemonStaticField::SkillPass1() {
  Invoke("EnableShock", 0.5f);
  if (FX) {
    DemonBody::SetRenderers(FX.get(), true);
    // Without the hierarchy argument, "Activate" goes to the dome object alone and not to the
    // objects below it.
    EffectKit::SwitchEffect(FX.get(), true);
    if (auto* animation = FX->GetComponent<Engine::Animation>()) {
      if (Engine::AnimationState* state = animation->GetState("dome_start")) state->speed = 1;
      animation->Play("dome_start");
    }
  }
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  Invoke("PlaySound", 1.8f);
}

void DemonStaticField::EnableShock() { DemonBody::SetRenderers(bioShock.get(), true); }

void DemonStaticField::DisableShock() {
  ReleaseHero();
  DemonBody::SetRenderers(bioShock.get(), false);
}

void DemonStaticField::PlaySound() {
  if (!isUsed) return;
  // The flag picks the sound entry and is also passed as the last argument: the opening call uses
  // entry 0 with false, the later one entry 1 with true.
  SkillScript::PlaySound(activateSoundPlayed ? 1 : 0, SoundSource::HeroEffect, activateSoundPlayed);
  activateSoundPlayed = true;
}

void DemonStaticField::UpdateAlpha(float alpha) { Tint(FX.get(), alpha); }

void DemonStaticField::ResetScript() {
  if (!isUsed) {
    if (skillPosition) skillPosition->updatePosition = false;
    transform()->SetPosition(parking);
  }
  SkillScript::ResetScript();
}

void DemonStaticField::OnReset() {
  // The shock, the release and the end still scheduled belong to this use: a late release would
  // end whatever skill the hero casts next.
  CancelInvoke();
  StopTweens();
  // Without this the storm value could stay in the list, and the next activation would save it as
  // the plain value and multiply it again.
  if (float* health = LevelHealth()) *health = tmpHealth;
  if (FX) {
    // The dome goes back under the skill, since OnActivate made it a child of the hero.
    ReattachToSkill(FX->transform());
    DemonBody::SetRenderers(FX.get(), false);
  }
  DemonBody::SetRenderers(bioShock.get(), false);
  ShowHands(false);
  if (skill && heroAttributes && skill->sounds.size() > 1) {
    DemonBody::StopWhenPlaying(heroAttributes->soundEffect.get(), skill->sounds[1]);
  }
  didPass1 = didPass2 = false;
  timer = 0;
  if (skillPosition) skillPosition->updatePosition = false;
}
