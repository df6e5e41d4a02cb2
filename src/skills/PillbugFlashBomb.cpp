/*
 * Runs one bomb throw as steps timed on timeToSkill: the bomb appears in the hand and the aim
 * point is fixed, then a separate bomb is lobbed, then the hero is released. The lob calls back
 * UpdatePosition along its way and Explode at its end, and Explode schedules the reset.
 */
#include "skills/PillbugFlashBomb.h"

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/PillbugLob.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

void PillbugFlashBomb::Reflect(Engine::Reflector& r) { SkillScript::Reflect(r); }

// The hand path and the clip are used for this one hero; with another sName, or without
// attributes, holdingBomb is not looked up and no clip is played, but the throw runs the same.
bool PillbugFlashBomb::isPillBug() const { return heroAttributes && heroAttributes->sName == kPillBug; }

void PillbugFlashBomb::OnStartMe() {
  SetUpPillbug();
  if (isPillBug() && hero) {
    if (Engine::Transform* hand = hero->transform()->Find(kHandPath)) holdingBomb = hand->GetComponent<Engine::RenderComponent>();
  }
  flashBomb = transform()->Find("FlashBomb_pivot");
  if (Engine::Transform* blast = transform()->Find("TargetsPosition/explosion_pivot/FlashBomb_explosion")) {
    explosion = blast->GetComponent<Engine::Animation>();
  }
  ShowBomb(false);
}

void PillbugFlashBomb::ShowBomb(bool shown) {
  if (!flashBomb) return;
  for (auto* renderer : flashBomb->gameObject()->GetComponentsInChildren<Engine::RenderComponent>(true)) {
    renderer->SetEnabled(shown);
  }
}

void PillbugFlashBomb::OnActivate() {
  ActivatePillbug();
  didPass1 = didPass2 = didFinished = false;
  if (isPillBug()) CrossFade("flashbomb", 1.8f);
}

void PillbugFlashBomb::OnRunning() {
  // With the default times the aim is fixed after 0.25 s, the lob starts after 0.5 s and ends 0.6
  // s later, at about 1.1 s, and the hero is let go after 1.25 s.
  if (Once(didPass1, timeToSkill > timeToPass1)) SkillPass1();
  if (Once(didPass2, timeToSkill > timeToPass2)) SkillPass2();
  if (Once(didFinished, timeToSkill > timeToFinish)) Finished();
}

void PillbugFlashBomb::SkillPass1() {
  if (holdingBomb) holdingBomb->SetEnabled(true);
  if (skillPosition) targetPosition = skillPosition->tmpLocation;
}

void PillbugFlashBomb::SkillPass2() {
  PlaySound(0, SoundSource::PlacementChild);
  if (holdingBomb) holdingBomb->SetEnabled(false);
  if (!flashBomb || !hero) return;
  flashBomb->SetRotation(hero->transform()->rotation());
  const Engine::Vector3 from = hero->transform()->position();
  // Keeps the bomb's own height, because the lob's rise and fall are relative moves on top of it.
  flashBomb->SetPosition({from.x, flashBomb->position().y, from.z});
  ShowBomb(true);
  PillbugLob::Start(gameObject(), flashBomb->gameObject(), from, targetPosition, height, time, "UpdatePosition", "Explode");
}

void PillbugFlashBomb::UpdatePosition(Engine::Vector3 v) {
  // Only x and z come from the ground tween; writing v.y here would override the arc's height.
  if (flashBomb) flashBomb->SetPosition({v.x, flashBomb->position().y, v.z});
}

void PillbugFlashBomb::Finished() {
  SetHeroKinematic(false);
  ReleaseHero();
}

void PillbugFlashBomb::Explode() {
  if (!isUsed) return;
  PlaySound(1, SoundSource::PlacementChild);
  ShowBomb(false);
  if (explosion) {
    explosion->Play();
    ShowEffect(explosion->gameObject(), true);
  }
  skill->ApplyEffectCurrent();
  Invoke("ResetScript", 1);
}

void PillbugFlashBomb::OnReset() {
  CancelInvoke("ResetScript");
  StopTweens();
  // The rise and fall run on the bomb's own object, not on the skill's, so they are stopped there
  // too.
  if (flashBomb) Engine::ValueTween::Stop(flashBomb->gameObject());
  if (explosion) {
    explosion->Stop();
    HideEffect(explosion->gameObject());
  }
  if (holdingBomb) holdingBomb->SetEnabled(false);
  ShowBomb(false);
  didPass1 = didPass2 = didFinished = false;
}
