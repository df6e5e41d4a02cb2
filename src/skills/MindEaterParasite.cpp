/*
 * Throws a shot at the aimed unit and, once it arrives, hangs an animated parasite on that unit
 * until the effect time has run out. OnStartMe looks up the parts below the hero, OnActivate picks
 * the target, and OnRunning drives the rest: Throw at `timeSkillPass1`, then the flight, then Hit,
 * then the countdown to the reset. `didShot` and `applyDamage` carry the phase between frames:
 * Throw sets the first, Hit swaps it for the second, and OnReset clears both. Parts moved out of
 * the hero's hierarchy during a use have to be re-placed by the next step that needs them.
 */
#include "skills/MindEaterParasite.h"

#include <string_view>

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillEffect.h"
#include "units/SkillPosition.h"

namespace {

Engine::Transform* Below(Engine::GameObject* hero, const char* path) {
  return hero ? hero->transform()->Find(path) : nullptr;
}

// Only the exact text "Activate" switches the effect on; any other message switches it off.
void Send(Engine::Transform* object, const char* message) {
  if (object) EffectKit::SwitchEffect(object->gameObject(), std::string_view(message) == "Activate");
}
}  // namespace

void MindEaterParasite::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("speed", speed);
  r.Field("timeSkillPass1", timeSkillPass1);
  r.Field("minDistance", minDistance);
  r.Field("skillEffect", skillEffect);
}

void MindEaterParasite::OnStartMe() {
  SetPlacementAudio3D();
  attackPivot = Below(hero.get(), "Graphics/AttackPivot");
  shot = Below(hero.get(), "Graphics/gosma");
  splash1 = Below(hero.get(), "Graphics/root/parasite_splash");
  splash2 = Below(hero.get(), "Graphics/splash2");
  parasiteParent = Below(hero.get(), "Graphics/parasita");
  if (shot) shot->SetPosition(parking);
  if (splash2) splash2->SetPosition(parking);
  FindParasite();
}

void MindEaterParasite::FindParasite() {
  if (!parasiteParent) return;
  auto* head = parasiteParent->GetComponentInChildren<Engine::Animation>(true);
  parasiteHead = head ? head->transform() : nullptr;
  if (!parasiteHead) return;
  // Searches the head's direct children from last to first and keeps the first one found with an
  // Animation, so the head's own Animation is not picked.
  for (int i = parasiteHead->childCount() - 1; i >= 0 && !parasite; --i) {
    parasite = parasiteHead->GetChild(i)->GetComponent<Engine::Animation>();
  }
  if (!parasite) return;
  parasiteRenderer = parasite->gameObject()->GetComponentInChildren<Engine::RenderComponent>(true);
  if (parasiteRenderer) parasiteRenderer->transform()->SetPosition(parking);
}

void MindEaterParasite::OnActivate() {
  didShot = applyDamage = didPass1 = false;
  timerDuration = 0;
  // Detached from the hero, the splash stays where Hit puts it instead of moving along with him.
  if (splash2) splash2->SetParent(nullptr);
  target = skillPosition && skillPosition->myOpponent ? skillPosition->myOpponent->transform() : nullptr;
  // Without an aimed unit the use ends here, before any animation or throw has begun.
  if (!target) {
    ResetScript();
    return;
  }
  // If no effect is set, `effectDuration` keeps the value it had.
  if (skillEffect) effectDuration = LevelValue(skillEffect->stunDuration);
  if (heroAttributes && heroAttributes->target) heroAttributes->target->transform()->SetPosition(target->position());
  hero->transform()->LookAt(target->position());
  CrossFade("parasite");
}

void MindEaterParasite::OnRunning() {
  if (!target) return;
  if (Once(didPass1, timeToSkill >= timeSkillPass1)) Throw();
  // Tested after the throw, so the shot already takes its first step in the frame in which it is
  // thrown.
  if (didShot && shot) {
    const HomingShot flight{speed, minDistance};
    if (flight.Step(*shot, target->position())) Hit();
  }
  if (applyDamage) {
    timerDuration += Engine::Time::deltaTime();
    // The count starts with the hit, not with the throw: an `effectDuration` of 2 ends the use
    // once 3 s have added up.
    if (timerDuration >= effectDuration + 1.0f) ResetScript();
  }
}

void MindEaterParasite::Throw() {
  hero->transform()->LookAt(target->position());
  Send(splash1.get(), "Activate");
  if (shot) {
    // Freed from the hero first, so that his later moves and turns don't drag the shot along.
    shot->SetParent(nullptr);
    shot->SetPosition(attackPivot ? attackPivot->position() : hero->transform()->position());
    shot->gameObject()->SetActive(true);
    Send(shot.get(), "Activate");
    didShot = true;
  }
  if (skill) skill->exitSkillState = skill->dontResetOnNextExit = true;
  PlaySound(0, SoundSource::PlacementChild);
}

Engine::AudioSource* MindEaterParasite::targetAudio() const {
  const auto* unit = target ? target->GetComponent<AttributesController>() : nullptr;
  return unit ? unit->soundEffect.get() : nullptr;
}

void MindEaterParasite::Hit() {
  // Cleared at once so that OnRunning stops stepping the shot and the hit can't repeat in the next
  // frame.
  didShot = false;
  PlaySound(1, SoundSource::PlacementChild);
  // Entry 2 is optional and plays on the target's own source, the one OnReset fades out under the
  // same conditions.
  if (skill && skill->sounds.size() > 2 && !skill->sounds[2].empty() && AudioManager::instance) {
    AudioManager::instance->Play(targetAudio(), AudioManager::LoadClip(skill->sounds[2]), true);
  }
  shot->gameObject()->SetActive(false);
  const auto* unit = target->GetComponent<AttributesController>();
  // A unit without a head pivot carries the parasite at its own transform.
  Engine::Transform* head = unit && unit->PivotHead ? unit->PivotHead.get() : target.get();
  if (parasiteHead) {
    // The parent is changed before the local position is set, because `parasiteOffset` is measured
    // in the new parent's space.
    parasiteHead->SetParent(head);
    parasiteHead->SetRotation(head->rotation());
    parasiteHead->SetLocalPosition(parasiteOffset);
  }
  if (parasiteRenderer) parasiteRenderer->SetEnabled(true);
  if (parasite) parasite->Play("reaver");
  if (splash2) {
    splash2->SetPosition(head->position());
    Send(splash2.get(), "Activate");
  }
  // Starts the countdown in OnRunning, which runs on from this same frame.
  applyDamage = true;
  if (skill) skill->ApplyEffectCurrent();
}

void MindEaterParasite::OnReset() {
  if (target && skill && skill->sounds.size() > 2 && !skill->sounds[2].empty() && AudioManager::instance) {
    AudioManager::instance->FadeOutSource(targetAudio());
  }
  timerDuration = 0;
  didShot = applyDamage = false;
  Send(shot.get(), "Deactivate");
  // The head returns to its parent before that parent is parked, so that parking takes it off the
  // target as well.
  if (parasiteHead && parasiteParent) parasiteHead->SetParent(parasiteParent.get());
  if (parasiteParent) parasiteParent->SetPosition(parking);
  if (parasiteRenderer) parasiteRenderer->SetEnabled(false);
  if (parasite) parasite->Stop();
  if (splash2) splash2->SetPosition(parking);
  ReleaseHero();
}
