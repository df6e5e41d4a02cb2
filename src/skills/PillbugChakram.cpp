/*
 * Throws a chakram that flies from enemy to enemy. SetTarget and UnsetTarget keep a queue of
 * enemies, SkillPass2 launches at the front one, and Update moves the chakram through Fly, Hit and
 * NextTarget until the queue, the allowed hits or the flight time runs out. The timed passes
 * belong to the hero's throw and the flight runs apart from them, so Finished may release the hero
 * while the chakram is still in the air. The flight ends in FinishedSkill, which delays the reset,
 * or on timeout in an immediate reset.
 */
#include "skills/PillbugChakram.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/UnitServices.h"

namespace {
// A unit on this layer counts as dead whatever its hit points say.
bool OnDeadLayer(const Engine::GameObject* unit) { return unit->layer() == Engine::LayerMask::NameToLayer("Morto"); }
}  // namespace

void PillbugChakram::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("speed", speed);
  r.Field("numberOfTargets", numberOfTargets);
}

void PillbugChakram::OnStartMe() {
  SetUpPillbug();
  if (hero) heroAnimation = hero->GetComponentInChildren<Engine::Animation>(true);
  FindRing(hero ? hero->transform() : nullptr, transform());
  if (trail) HideEffect(trail->gameObject());
  if (chakramRenderer) chakramRenderer->SetEnabled(false);
  if (chakram) chakram->SetPosition(disposePosition);
  targets.clear();
  hitIndex = 0;
}

void PillbugChakram::OnActivate() {
  ActivatePillbug();
  didPass1 = didPass2 = didFinished = false;
  chakramTimerTimeout = 0;
  chakramMoving = false;
  if (heroAnimation) heroAnimation->Play("chakram");
  for (const auto& hit : chakramHit) {
    // The hit effects leave the skill's hierarchy for the flight, so they do not move along with
    // it; ReturnHitEffects attaches them again.
    if (hit) hit->SetParent(nullptr);
  }
}

bool PillbugChakram::Listed(const Engine::Transform* unit) const {
  return std::any_of(targets.begin(), targets.end(), [unit](const auto& listed) { return listed.get() == unit; });
}

// Only units are listed: the area also meets range volumes (the thrower's own among them) and
// other skills' areas, which would each use up a hit.
void PillbugChakram::SetTarget(Engine::Transform* unit) {
  // Units on the hero's own layer are passed over as allies.
  if (!unit || !hero || unit->gameObject()->layer() == hero->layer() || OnDeadLayer(unit->gameObject())) return;
  if (!unit->GetComponent<AttributesController>()) return;
  if (!Listed(unit)) targets.emplace_back(unit);
}

// An enemy already being flown at has left the queue, so walking out of the area does not save it
// from the hit.
void PillbugChakram::UnsetTarget(Engine::Transform* unit) {
  if (!unit || !hero || unit->gameObject()->layer() == hero->layer()) return;
  const auto listed = std::find_if(targets.begin(), targets.end(), [unit](const auto& t) { return t.get() == unit; });
  if (listed != targets.end()) targets.erase(listed);
}

void PillbugChakram::OnRunning() {
  if (Once(didPass1, timeToSkill > timeToPass1)) SkillPass1();
  if (Once(didPass2, timeToSkill > timeToPass2)) SkillPass2();
  if (Once(didFinished, timeToSkill > timeToFinish)) Finished();
}

void PillbugChakram::SkillPass1() {
  if (holdingChakram) holdingChakram->SetEnabled(true);
}

void PillbugChakram::SkillPass2() {
  PlaySound(0, SoundSource::HeroEffect);
  PlaySound(1, SoundSource::PlacementChild, true);
  if (holdingChakram) holdingChakram->SetEnabled(false);
  if (!chakram || !hero) return;
  chakram->SetParent(nullptr);
  chakram->SetPosition(hero->transform()->position());
  // The aimed enemy is added even if the area has listed nobody, so the throw still has a target.
  if (Engine::GameObject* aimed = skillPosition ? skillPosition->myOpponent.get() : nullptr) {
    targets.emplace_back(aimed->transform());
  }
  // Nobody aimed at and nobody listed: the skill ends without a flight.
  if (targets.empty()) {
    FinishedSkill();
    return;
  }
  currTarget = targets.front();
  targets.erase(targets.begin());
  if (currTarget) chakram->LookAt(currTarget->position());
  chakramMoving = true;
  if (chakramRenderer) chakramRenderer->SetEnabled(true);
  if (trail) ShowEffect(trail->gameObject(), true);
}

void PillbugChakram::Finished() {
  SetHeroKinematic(false);
  ReleaseHero();
}

void PillbugChakram::Update() {
  SkillScript::Update();
  // The flight has its own pause check, as it is stepped here and not in OnRunning.
  if (chakramMoving && !UnitServices::matchPause().paused()) Fly();
}

void PillbugChakram::Fly() {
  // The time adds up over the whole flight and is not restarted by a hit: with the default of 3, a
  // chakram that has spent 2 s on two enemies has 1 s left for the third.
  chakramTimerTimeout += Engine::Time::deltaTime();
  if (chakramTimerTimeout >= crakramTimeout) {
    chakramMoving = false;
    ResetScript();
    return;
  }
  // The target may disappear during the flight; the chakram then turns to the next one.
  if (!currTarget || !chakram) {
    NextTarget();
    return;
  }
  if (FlyTowards(currTarget->position(), speed)) Hit();
}

void PillbugChakram::Hit() {
  Engine::GameObject* enemy = currTarget->gameObject();
  if (auto* attributes = enemy->GetComponent<AttributesController>()) PlaySoundOn(2, attributes->soundEffect.get());
  skill->ApplyEffectCurrentAgent(enemy);
  if (Engine::Transform* hit = PlaceHit(hitIndex)) ShowEffect(hit->gameObject());
  NextTarget();
}

// Counts the target just dealt with, then picks the next living one. With numberOfTargets at 3 the
// counter reads 1 and 2 after the first two hits and the flight goes on; after the third it reads
// 3 and the flight ends.
void PillbugChakram::NextTarget() {
  while (true) {
    ++targetsCounter;
    // Wraps round, so more hits than there are effects use the first ones again.
    hitIndex = (hitIndex + 1) % static_cast<int>(chakramHit.size());
    if (targets.empty() || targetsCounter >= numberOfTargets) {
      chakramMoving = false;
      FinishedSkill();
      return;
    }
    currTarget = targets.front();
    targets.erase(targets.begin());
    auto* unit = currTarget ? currTarget->GetComponent<AttributesController>() : nullptr;
    // If the entry has vanished, currTarget is null and the next Fly calls this method again, so a
    // vanished enemy does use up a hit, unlike a dead one.
    if (!unit) return;
    if (unit->hpCurrent >= 1 && !OnDeadLayer(unit->gameObject())) {
      if (skillPosition) skillPosition->parent = unit->gameObject();
      return;
    }
    --targetsCounter;  // a dead enemy uses up no hit
  }
}

void PillbugChakram::ReturnHitEffects() {
  for (const auto& hit : chakramHit) {
    if (hit) ReattachToSkill(hit.get());
  }
  hitIndex = 0;
  targetsCounter = 0;
}

void PillbugChakram::StopFlightSound() {
  // The flight sound is sound 1; without it there is nothing to stop on the placement's source.
  if (skill->sounds.size() < 2 || skill->sounds[1].empty() || !AudioManager::instance) return;
  if (Engine::AudioSource* audio = AudioOf(SoundSource::PlacementChild)) AudioManager::instance->Stop(audio, true);
}

void PillbugChakram::FinishedSkill() {
  ReturnHitEffects();
  // Called by name. With the default times the earliest launch is at about 1 s, so this reset
  // comes no sooner than 1.7 s, after Finished at 1.5 s.
  Invoke("ResetScript", 0.7f);
  if (chakramRenderer) chakramRenderer->SetEnabled(false);
  targets.clear();
  StopFlightSound();
}

void PillbugChakram::OnReset() {
  // A reset by another way must drop the delayed one, or it could cut short the next use.
  CancelInvoke("ResetScript");
  ReturnHitEffects();
  targets.clear();
  currTarget = nullptr;
  chakramMoving = false;
  chakramTimerTimeout = 0;
  if (chakramRenderer) chakramRenderer->SetEnabled(false);
  if (trail) HideEffect(trail->gameObject());
  if (holdingChakram) holdingChakram->SetEnabled(false);
  if (chakram) ReattachToSkill(chakram.get());
  StopFlightSound();
  didPass1 = didPass2 = didFinished = false;
}
