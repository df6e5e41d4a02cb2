/*
 * Runs a skill that holds one aimed enemy through three phases. OnActivate grabs the enemy and
 * starts the first spikes, then OnRunning moves from Activated to SkillPass2 to Final by comparing
 * fSkillPassDuration with the wait of the current phase. SkillPass2 stuns, starts the drag and
 * applies the first effect; Final swaps the spikes and schedules the second. The clock restarts at
 * zero with each of these two phases, so the waits add up: the defaults 0.5, 1.4 and 0.5 end the
 * use after about 2.4 s. OnReset puts effects, flags and pivots back for the next use.
 */
#include "skills/GiantEnrageLand.h"

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/FixedStun.h"
#include "skills/OpponentPull.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

void GiantEnrageLand::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("skillAnimation", skillAnimation);
  r.Field("skillAnimation2", skillAnimation2);
  r.Field("enemyEffectPivot", enemyEffectPivot);
  r.Field("timeSkillPass2", timeSkillPass2);
  r.Field("timeFinal", timeFinal);
  r.Field("timeToFinish", timeToFinish);
}

// The parent is what gets moved: Final sets it in world space onto the enemy, and OnReset returns
// it to its local origin. Null without a second animation.
Engine::Transform* GiantEnrageLand::anchor2() const {
  return skillAnimation2 ? skillAnimation2->transform()->parent() : nullptr;
}

void GiantEnrageLand::OnStartMe() {
  SetPlacementAudio3D();
  if (skillAnimation) skillAnimation->gameObject()->SetActive(false);
  if (skillAnimation2) skillAnimation2->gameObject()->SetActive(false);
  if (hero) {
    // A hero without a "skillTarget" child leaves the field as it was.
    if (Engine::Transform* found = hero->transform()->Find("skillTarget")) skillTarget = found;
  }
}

void GiantEnrageLand::OnActivate() {
  CrossFade("skill4");
  if (skillPosition) targetPosition = skillPosition->tmpLocation;
  myOpponent = skillPosition ? OpponentPull::Grab(*skillPosition, enemyEffectPivot.get(), "PivotFeet") : nullptr;
  // Without an aimed enemy there is nothing to grab: the use ends at once, with its cooldown.
  if (!myOpponent) {
    ReleaseHero();
    ResetScript();
    return;
  }
  if (skillAnimation) {
    skillAnimation->gameObject()->SetActive(true);
    skillAnimation->Rewind("spikes_skill4");
    skillAnimation->Play("spikes_skill4");
  }
  fSkillPassDuration = 0;
  currentPass = SkillPass::Activated;
}

void GiantEnrageLand::OnRunning() {
  OpponentPull::Face(hero.get(), myOpponent.get());
  // The else-if chain lets at most one phase begin per frame, so even a very long frame cannot
  // skip the stun or a hit.
  if (currentPass == SkillPass::Activated && fSkillPassDuration >= timeSkillPass2) SkillPass2();
  else if (currentPass == SkillPass::SkillPass2 && fSkillPassDuration >= timeFinal) Final();
  else if (currentPass == SkillPass::Final && fSkillPassDuration >= timeToFinish && !bFinished) ToFinish();
  // Counted after the checks, so a phase that has just zeroed the clock already includes this
  // frame's time.
  if (isUsed) fSkillPassDuration += Engine::Time::deltaTime();
}

void GiantEnrageLand::SkillPass2() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
  PlayAudio(0);
  StunEffect(myOpponent.get());
  OpponentPull::Start(gameObject(), myOpponent.get(), skillTarget.get(), 1.5f);
  if (skill) skill->ApplyEffectCurrent();
}

void GiantEnrageLand::UpdatePosition(Engine::Vector3 v) {
  if (isUsed) OpponentPull::Place(myOpponent.get(), v);
}

void GiantEnrageLand::Final() {
  if (skillAnimation) {
    skillAnimation->Stop();
    skillAnimation->gameObject()->SetActive(false);
  }
  PlayAudio(1);
  fSkillPassDuration = 0;
  currentPass = SkillPass::Final;
  CrossFade("skill2");
  if (skill) skill->Invoke("ApplyEffectCurrent", 0.1f);
  if (skillAnimation2) {
    skillAnimation2->Stop();
    skillAnimation2->gameObject()->SetActive(true);
    // Placed before the clip plays, so the second spikes rise where the drag has brought the
    // enemy, not where it was grabbed.
    if (Engine::Transform* anchor = anchor2(); anchor && myOpponent) anchor->SetPosition(myOpponent->transform()->position());
    skillAnimation2->Play("spikes_skill4_2");
  }
}

void GiantEnrageLand::ToFinish() {
  // Closes the last branch of OnRunning until OnReset clears the flag, so the release and reset
  // run once per use.
  bFinished = true;
  ReleaseHero();
  ResetScript();
}

void GiantEnrageLand::StunEffect(Engine::GameObject* unit) { FixedStun::Apply(unit, kStunTime); }

void GiantEnrageLand::PlayAudio(int index) { PlaySound(index, SoundSource::PlacementChild); }

void GiantEnrageLand::OnReset() {
  StopTweens();
  if (skillAnimation) skillAnimation->gameObject()->SetActive(false);
  if (skillAnimation2) skillAnimation2->gameObject()->SetActive(false);
  fSkillPassDuration = 0;
  bStartedTrails = bFinishedTrails = bFinished = false;
  // The pivot was handed to Grab for the enemy; it has to be back under the skill before the next
  // use.
  if (enemyEffectPivot) ReattachToSkill(enemyEffectPivot->transform());
  if (Engine::Transform* anchor = anchor2()) anchor->SetLocalPosition({});
}
