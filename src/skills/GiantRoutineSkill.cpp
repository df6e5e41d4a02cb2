/*
 * Plays several area skills from one routine, with their differences held in a Timeline given to
 * the constructor. OnActivate shows the opening effects and passes on to AOEDamage; SkillPass1
 * records the aim and schedules the hit; SkillPass2 releases the hero and resets. The two flags of
 * the Timeline move the hero's clip and the sound between activation and SkillPass1, so each plays
 * at one of the two points and not at both.
 */
#include "skills/GiantRoutineSkill.h"

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "units/Skill.h"

namespace {
// Invoke and CancelInvoke find the hit by this name, so both must use the same string.
constexpr const char* kHit = "ApplyEffectCurrent";

void PlayFromStart(Engine::Animation* animation, const char* clip) {
  if (!animation) return;
  animation->gameObject()->SetActive(true);
  animation->Rewind(clip);
  animation->Play(clip);
}

void StopAndHide(Engine::Animation* animation) {
  if (!animation) return;
  animation->Stop();
  animation->gameObject()->SetActive(false);
}
}  // namespace

GiantRoutineSkill::GiantRoutineSkill(Timeline timeline) : timeline_(timeline) { kinematicOnStart = true; }

void GiantRoutineSkill::OnActivate() {
  if (timeline_.clipAtActivation) CrossFade(timeline_.heroClip);
  ShowActivationEffect();
  if (timeline_.soundAtActivation) PlaySound(0);
  AOEDamage::OnActivate();
}

void GiantRoutineSkill::SkillPass1() {
  RecordAim();
  if (!timeline_.clipAtActivation) CrossFade(timeline_.heroClip);
  if (timeline_.effectClip) PlayFromStart(skillAnimation.get(), timeline_.effectClip);
  if (skill) skill->Invoke(kHit, timeline_.hitDelay);
  if (!timeline_.soundAtActivation) PlaySound(0);
}

void GiantRoutineSkill::SkillPass2() {
  ReleaseHero();
  ResetScript();
}

void GiantRoutineSkill::OnReset() {
  AOEDamage::OnReset();
  // A use that ends between SkillPass1 and the end of hitDelay would otherwise still deal its hit
  // afterwards.
  if (skill) skill->CancelInvoke(kHit);
  HideEffects();
}

void GiantRoutineSkill::HideEffects() { StopAndHide(skillAnimation.get()); }

// The hit comes 0.21 s after SkillPass1, which itself follows a wait of 0.21 s: 0.42 s in all.
GiantGroundSpikes::GiantGroundSpikes() : GiantRoutineSkill({"skill1", true, "spike_skill1", 0.21f, false}) {
  timeToPass1 = 0.21f;
  timeToPass2 = 1.05f;
}

void GiantGroundSpikes::Reflect(Engine::Reflector& r) {
  AOEDamage::Reflect(r);
  r.Field("skillAnimation", skillAnimation);
}

GiantEruption::GiantEruption() : GiantRoutineSkill({"skill3", true, "skill3_explosao", 0.1f, false}) {
  timeToPass1 = 0.15f;
  timeToPass2 = 1.25f;
}

void GiantEruption::Reflect(Engine::Reflector& r) {
  AOEDamage::Reflect(r);
  r.Field("skillAnimation", skillAnimation);
}

// With no effect clip, SkillPass1 leaves skillAnimation alone; the visuals come from
// ShowActivationEffect. The hit falls at 0.15 + 0.42 = 0.57 s.
GiantFloatingRocks::GiantFloatingRocks() : GiantRoutineSkill({"skill2", false, nullptr, 0.42f, true}) {
  timeToPass1 = 0.15f;
  timeToPass2 = 2.1f;
}

void GiantFloatingRocks::Reflect(Engine::Reflector& r) {
  AOEDamage::Reflect(r);
  r.Field("fx", fx);
  r.Field("rocksAnim01", rocksAnim01);
  r.Field("rocksAnim02", rocksAnim02);
}

void GiantFloatingRocks::ShowActivationEffect() {
  if (fx) fx->SetActive(true);
  PlayFromStart(rocksAnim01.get(), "skill2CW");
  PlayFromStart(rocksAnim02.get(), "skill2CCW");
}

// Replaces the base version, because the effects here are fx and the two rings instead of
// skillAnimation.
void GiantFloatingRocks::HideEffects() {
  if (fx) fx->SetActive(false);
  if (rocksAnim01) rocksAnim01->Stop();
  if (rocksAnim02) rocksAnim02->Stop();
}
