/*
 * Times a throw by `timeToSkill` and leaves the rest to the lob's callbacks. Step shows the bomb
 * after 0.25 s, throws it after 0.5 s and releases the hero after 1.25 s; the lob takes 0.6 s, so
 * Explode comes at about 1.1 s and the reset it schedules at about 2.1 s. The hero is thus free
 * again while the blast still plays.
 */
#include "network/skills/NetPillbugFlashBomb.h"

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/PillbugFlashBomb.h"
#include "skills/PillbugLob.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetPillbugFlashBomb::NetPillbugFlashBomb() { cooldownAt = CooldownAt::Reset; }

void NetPillbugFlashBomb::OnStartMe() {
  disposePosition = {0, -5000, 0};
  HearAimSourceNear();
  if (Engine::Transform* hand = HeroPart(PillbugFlashBomb::kHandPath)) holdingBomb = hand->GetComponent<Engine::RenderComponent>();
  flashBomb = transform()->Find("FlashBomb_pivot");
  if (Engine::Transform* blast = transform()->Find("TargetsPosition/explosion_pivot/FlashBomb_explosion")) {
    explosion = blast->GetComponent<Engine::Animation>();
  }
  if (flashBomb) flashBomb->gameObject()->SetActive(false);
}

void NetPillbugFlashBomb::OnActivate() {
  didPass1 = didPass2 = didFinish = false;
  timeToSkill = 0;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  CrossFade("flashbomb", 1.8f);
}

void NetPillbugFlashBomb::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  // The order of these tests matters when one long frame passes both thresholds: SkillPass1 stores
  // the landing point that SkillPass2 throws at.
  if (!didPass1 && timeToSkill > timeToPass1) SkillPass1();
  if (!didPass2 && timeToSkill > timeToPass2) SkillPass2();
  if (!didFinish && timeToSkill > timeToFinish) Finished();
}

void NetPillbugFlashBomb::SkillPass1() {
  didPass1 = true;
  if (holdingBomb) holdingBomb->SetEnabled(true);
  // Stored once, so a later change of the aimed point doesn't bend the throw.
  if (skillPosition) targetPosition = skillPosition->tmpLocation;
}

// The lob's ground point runs from the hand to the landing point; the height is the arc's.
void NetPillbugFlashBomb::SkillPass2() {
  didPass2 = true;
  PlaySound(0, AimSource());
  if (holdingBomb) holdingBomb->SetEnabled(false);
  if (!flashBomb) return;
  if (heroTransform) flashBomb->SetRotation(heroTransform->rotation());
  flashBomb->gameObject()->SetActive(true);
  // The throw starts at the hand, or at the bomb's own position if the hand part wasn't found.
  const Engine::Vector3 from = holdingBomb ? holdingBomb->transform()->position() : flashBomb->position();
  PillbugLob::Start(flashBomb->gameObject(), flashBomb->gameObject(), from, targetPosition, height,
                    OwnedByThisUse(Engine::TweenPlan::Over(time).Updating("UpdatePosition").Completing("Explode")));
}

// Keeps the bomb's current y, since the arc raises this same object. With the bomb at height 1.2,
// a ground point of (3, 0, 4) puts it at (3, 1.2, 4).
void NetPillbugFlashBomb::UpdatePosition(Engine::Vector3 newPosition) {
  if (flashBomb) flashBomb->SetPosition({newPosition.x, flashBomb->position().y, newPosition.z});
}

// Arriving on an idle script it still explodes, and the explosion stays on until a later reset.
void NetPillbugFlashBomb::Explode() {
  PlaySound(1, AimSource());
  if (flashBomb) flashBomb->gameObject()->SetActive(false);
  if (explosion) {
    explosion->Play();
    explosion->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  }
  if (skill) skill->ApplyEffectCurrent();
  // Gives the blast 1 s before OnReset stops it and moves the skill object away.
  Later("ResetScript", 1);
}

void NetPillbugFlashBomb::Finished() {
  didFinish = true;
  ReleaseHero();
}

// Also hides the bomb in the hand, which matters when the reset comes between SkillPass1 and
// SkillPass2.
void NetPillbugFlashBomb::OnReset() {
  if (explosion) {
    explosion->Stop();
    explosion->gameObject()->BroadcastMessage(DEACTIVATE, kOptional);
  }
  transform()->SetPosition(disposePosition);
  if (holdingBomb) holdingBomb->SetEnabled(false);
}
