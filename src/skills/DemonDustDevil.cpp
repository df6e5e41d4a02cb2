/*
 * Pulls the aimed unit to a point at the hero while stunning it and applying the skill's effects.
 * OnActivate picks the victim and starts the cast; OnRunning then works with two clocks,
 * fSkillPassDuration for the time in the current pass and fCastingDuration for the whole cast.
 * SkillPass2 begins the drag as a tween that reports to UpdatePosition. The two sounds share one
 * PlaySound, called by name, which tells them apart by activateSoundPlayed. OnReset stops the drag
 * and clears the clocks and flags for the next use.
 */
#include "skills/DemonDustDevil.h"

#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/DemonBody.h"
#include "skills/FixedStun.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

void DemonDustDevil::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("enemyEffectPivot", enemyEffectPivot);
  r.Field("range", range);
  r.Field("rangRain", rangRain);
}

void DemonDustDevil::OnStartMe() {
  SetPlacementAudio3D();
  if (hero) {
    // A failed lookup leaves skillTarget as it was; while it is null, SkillPass2 stuns without
    // dragging.
    if (Engine::Transform* found = hero->transform()->Find("skillTarget")) skillTarget = found;
  }
  handFX1 = DemonBody::PalmLeaf(heroGraphics(), DemonBody::Hand::Left, "skill3_start");
  handFX2 = DemonBody::PalmLeaf(heroGraphics(), DemonBody::Hand::Right, "skill3_start");
  maraca1 = DemonBody::PalmLeaf(heroGraphics(), DemonBody::Hand::Left, "skill2_item001");
  maraca2 = DemonBody::PalmLeaf(heroGraphics(), DemonBody::Hand::Right, "skill2_item");
}

void DemonDustDevil::Update() {
  FollowStorm();
  SkillScript::Update();
}

// Switches the skill's range between range and rangRain with the hero's storm, also while the
// skill waits. The comparison keeps ChangeRange from being called every frame.
void DemonDustDevil::FollowStorm() {
  if (!heroAttributes || !skill) return;
  const float wanted = heroAttributes->demonRain ? rangRain : range;
  if (skill->skillRange == wanted) return;
  skill->skillRange = wanted;
  skill->ChangeRange();
}

void DemonDustDevil::ShowHands(bool on) {
  for (Engine::GameObject* part : {handFX1.get(), handFX2.get(), maraca1.get(), maraca2.get()}) {
    DemonBody::SetRenderers(part, on);
  }
}

void DemonDustDevil::OnActivate() {
  activateSoundPlayed = false;
  myOpponent = skillPosition ? skillPosition->myOpponent.get() : nullptr;
  targetAttributes = myOpponent ? myOpponent->GetComponent<AttributesController>() : nullptr;
  // Without an aimed unit there is nobody to drag: the use ends at once, with its cooldown.
  if (!targetAttributes) {
    myOpponent = nullptr;
    ReleaseHero();
    ResetScript();
    return;
  }
  target = myOpponent->transform();
  ShowHands(true);
  CrossFade("skill3", 1.1f);
  // The first call plays the cast sound; the one from SkillPass2 plays the victim's.
  Invoke("PlaySound", 0);
  if (enemyEffectPivot) enemyEffectPivot->transform()->SetLocalPosition({});
  fSkillPassDuration = fCastingDuration = 0;
  currentPass = SkillPass::Activated;
}

void DemonDustDevil::OnRunning() {
  if (myOpponent) {
    const Engine::Vector3 at = myOpponent->transform()->position();
    // The hero faces the victim until its animation is over. At practically the same spot there is
    // no direction to look in, so the turn is skipped.
    if (!didFinishAnimation && hero && Engine::Vector3::Distance(hero->transform()->position(), at) > 1e-4f) {
      hero->transform()->LookAt(at);
    }
    if (enemyEffectPivot) enemyEffectPivot->transform()->SetPosition(at);
  }
  if (currentPass == SkillPass::Activated && fSkillPassDuration >= timeSkillPass2) SkillPass2();
  else if (currentPass == SkillPass::SkillPass2 && fSkillPassDuration >= timeFinal) Final();
  // The second application of the skill's effects; SkillPass2 made the first. The flag keeps it to
  // one per use.
  if (Once(bFinishedTrails, fCastingDuration >= timeFinishTrail) && skill) skill->ApplyEffectCurrent();
  if (Once(bFinished, fCastingDuration >= timeToFinish)) {
    ResetScript();
    // Leaves before the clocks, which OnReset has just set to zero, are advanced again.
    return;
  }
  if (Once(didFinishAnimation, fCastingDuration >= timeToFinishAnimation)) {
    ReleaseHero();
    ShowHands(false);
  }
  // Advanced after the checks, so the first frame of a use compares against 0.
  fSkillPassDuration += Engine::Time::deltaTime();
  fCastingDuration += Engine::Time::deltaTime();
}

void DemonDustDevil::SkillPass2() {
  // The wait for Final is measured from here, while fCastingDuration runs on.
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
  Invoke("PlaySound", 0);
  StunEffect(myOpponent.get());
  if (myOpponent && skillTarget) {
    // Both ends are read once, so over its one second the drag heads for where skillTarget is now,
    // even if the hero turns or moves meanwhile.
    TweenValue(myOpponent->transform()->position(), skillTarget->position(),
               Engine::TweenPlan::Over(1.0f).Updating("UpdatePosition"));
  }
  if (skill) skill->ApplyEffectCurrent();
}

void DemonDustDevil::Final() {
  if (heroAttributes && heroAttributes->attackSound1 && AudioManager::instance) {
    AudioManager::instance->Play(heroAttributes->attackSound1.get());
  }
  currentPass = SkillPass::Final;
}

// Invincibility is checked at each step of the tween: a victim that becomes invincible halfway
// stops there. If it loses that before the tween ends, it jumps to the point the tween has
// reached.
void DemonDustDevil::UpdatePosition(Engine::Vector3 v) {
  if (!isUsed || !myOpponent || !targetAttributes || targetAttributes->isInvincible) return;
  myOpponent->transform()->SetPosition(v);
}

void DemonDustDevil::StunEffect(Engine::GameObject* unit) { FixedStun::Apply(unit, kStunTime); }

Engine::AudioSource* DemonDustDevil::victimSource() const {
  return targetAttributes ? targetAttributes->soundEffect.get() : nullptr;
}

// Hides the base class's method of the same name, hence the qualified call below. The second sound
// goes to the victim's own source and needs at least two entries in the skill's list.
void DemonDustDevil::PlaySound() {
  if (!isUsed) return;
  if (!activateSoundPlayed) {
    activateSoundPlayed = true;
    SkillScript::PlaySound(0, SoundSource::HeroEffect);
    return;
  }
  if (!skill || skill->sounds.size() < 2 || skill->sounds[1].empty() || !victimSource() || !AudioManager::instance) return;
  AudioManager::instance->Play(victimSource(), AudioManager::LoadClip(skill->sounds[1]), true);
}

void DemonDustDevil::OnReset() {
  CancelInvoke();
  // The drag of an ended use moves the victim no more.
  StopTweens();
  ShowHands(false);
  fSkillPassDuration = fCastingDuration = 0;
  // OnActivate does not clear these, so a flag left set here would skip its step in the next use.
  bStartedTrails = bFinishedTrails = bFinished = didFinishAnimation = false;
  if (enemyEffectPivot) ReattachToSkill(enemyEffectPivot->transform());
  // The victim's source may be playing something else by now; StopWhenPlaying fades it just when
  // it still has this skill's clip.
  if (skill && skill->sounds.size() > 1) DemonBody::StopWhenPlaying(victimSource(), skill->sounds[1]);
}
