/*
 * Runs one use of a teleport as a chain of delayed calls. ActivateSkill freezes the hero and makes
 * it invincible, SkillPass1 hides it and starts a position tween, the tween feeds UpdatePosition
 * and ends in CompleteTeleport, and ResetScript makes the item usable again. The steps share
 * heroAtt, teleportTarget and a few flags that record what the use changed on the hero. The
 * departed_ flag splits the use in two: until it is set a reset has to undo those changes,
 * afterwards the arrival does.
 */
#include "items/ItemTeleport.h"

#include "ai/Interaction_Chase.h"
#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Rigidbody.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

namespace {
constexpr float kCooldownMargin = 0.1f;
}  // namespace

void ItemTeleport::Reflect(Engine::Reflector& r) {
  ItemScript::Reflect(r);
  r.Field("FX1", FX1);
  r.Field("FX2", FX2);
  r.Field("animatedFX", animatedFX);
  r.Field("timeToActivate", timeToActivate);
  r.Field("movementTime", movementTime);
  r.Field("isTowngate", isTowngate);
}

void ItemTeleport::OnAwake() {
  if (skill) hero = skill->hero;
}

std::vector<Engine::GameObject*> ItemTeleport::TintedVisuals() const {
  // An unassigned visual leaves a null entry, so the list has three places in every case.
  return {FX1.get(), FX2.get(), animatedFX ? animatedFX->gameObject() : nullptr};
}

void ItemTeleport::SetUserHero(Engine::GameObject* userHero) {
  hero = userHero;
  heroTransform = userHero ? userHero->transform() : nullptr;
}

void ItemTeleport::SetKinematic(bool kinematic) const {
  Engine::Rigidbody* body = heroAtt ? heroAtt->rigidbody() : nullptr;
  if (body) body->isKinematic = kinematic;
}

bool ItemTeleport::userDead() const {
  return hero && hero->layer() == Engine::LayerMask::NameToLayer("Morto");
}

void ItemTeleport::ActivateSkill(int indexSkill) {
  if (isUsed) return;
  isUsed = true;
  skillIndex = indexSkill;
  if (skillPosition) skillPosition->SetPositions();
  if (animatedFX) animatedFX->Play();
  Invoke(SKILL_PASS_1, timeToActivate);
  // Both times count from the press. With a charge of 1, a glide of 0.25 and a finish time of 2,
  // the reset comes at 3.25 while 3.35 is reported, so the reported time outlasts the reset by the
  // margin.
  Report(skillIndex, skillIndex, movementTime + timeToActivate + FinishTime() + kCooldownMargin);
  Invoke(RESET_SCRIPT, FinishTime() + timeToActivate + movementTime);
  heroAtt = hero ? hero->GetComponent<AttributesController>() : nullptr;
  departed_ = false;
  Engine::Rigidbody* body = heroAtt ? heroAtt->rigidbody() : nullptr;
  // Read before the next line freezes the body, because ResetScript puts this value back if the
  // hero never leaves.
  wasKinematic_ = body && body->isKinematic;
  SetKinematic(true);
  alreadyInvi = false;
  gaveInvincibility_ = false;
  if (!heroAtt) return;
  // Invincibility the hero already had is not this use's to remove, so alreadyInvi makes the
  // arrival leave it alone.
  if (heroAtt->isInvincible) {
    alreadyInvi = true;
  } else {
    heroAtt->isInvincible = true;
    gaveInvincibility_ = true;
  }
}

void ItemTeleport::SkillPass1() {
  if (!heroAtt || !hero) return;
  // From here on ResetScript no longer restores the hero; CompleteTeleport does.
  departed_ = true;
  if (FX1) {
    // Detached from the item so that the effect stays at the departure point; ReturnVisual
    // attaches it again.
    FX1->transform()->SetParent(nullptr, true);
    FX1->transform()->SetPosition(hero->transform()->position());
    ShowVisual(FX1.get(), false, true);
  }
  if (!userDead()) SetKinematic(false);
  heroAtt->ActiveHeroRenderer(false);
  if (isTowngate) {
    Engine::BehaviourGraph* graph = heroAtt->behavior();
    Engine::GameObject* spawn = graph ? graph->GetObject("SpawnPoint") : nullptr;
    // Without a spawn point the target is the hero's own position, so it vanishes and reappears on
    // the spot.
    teleportTarget = spawn ? spawn->transform()->position() : hero->transform()->position();
  } else {
    const Engine::Vector3 aimed = transform()->position();
    teleportTarget = {aimed.x, 0, aimed.z};
  }
  Engine::ValueTween::ValueTo(gameObject(), hero->transform()->position(), teleportTarget,
                              Engine::TweenPlan::Over(movementTime).Updating(UPDATE_POSITION).Completing(COMPLETE_TELEPORT));
  if (FX2) FX2->transform()->SetPosition(teleportTarget);
  // The marker goes to the departure point, so the chase has no distant target while the tween
  // moves the hero. CompleteTeleport repeats this at the arrival point.
  StopAtMarker();
  ReleaseHero();
}

void ItemTeleport::StopAtMarker() const {
  if (!heroAtt || !hero) return;
  if (auto* chase = hero->GetComponent<Interaction_Chase>()) chase->SetChaseTarget(heroAtt->target.get());
  if (heroAtt->target) heroAtt->target->transform()->SetPosition(hero->transform()->position());
}

void ItemTeleport::UpdatePosition(Engine::Vector3 newPosition) {
  if (hero) hero->transform()->SetPosition(newPosition);
}

void ItemTeleport::CompleteTeleport() {
  if (!heroAtt || !hero) return;
  if (!alreadyInvi) heroAtt->isInvincible = false;
  alreadyInvi = false;
  gaveInvincibility_ = false;
  ShowVisual(FX2.get(), false, true);
  if (AudioManager::instance) {
    if (isTowngate && !heroAtt->respawAudio.empty()) {
      AudioManager::instance->Play(heroAtt->soundEffect.get(), AudioManager::LoadClip(heroAtt->respawAudio), false);
    } else if (!isTowngate && skill && !skill->sounds.empty() && !skill->sounds[0].empty()) {
      AudioManager::instance->Play(GetComponent<Engine::AudioSource>(), AudioManager::LoadClip(skill->sounds[0]), false);
    }
  }
  if (!userDead()) SetKinematic(false);
  heroAtt->ActiveHeroRenderer(true);
  // Lands exactly on the target, whatever position the last tween step left.
  hero->transform()->SetPosition(teleportTarget);
  StopAtMarker();
}

void ItemTeleport::ReturnVisual(Engine::GameObject* visual) {
  if (!visual) return;
  HideVisual(visual, true);
  visual->transform()->SetParent(transform(), false);
  visual->transform()->SetLocalPosition(disposePosition);
}

void ItemTeleport::ResetScript() {
  // A reset before the hero left (it died charging) gives back what the use took: the
  // invincibility it added and the body's physics; a glide under way finishes on its own.
  if (isUsed && !departed_ && heroAtt) {
    if (gaveInvincibility_) heroAtt->isInvincible = false;
    gaveInvincibility_ = false;
    SetKinematic(wasKinematic_);
  }
  isUsed = false;
  Park();
  ReleaseHero();
  ReturnVisual(FX1.get());
  ReturnVisual(FX2.get());
  // Drops a SkillPass1 still pending when the reset comes during the charge; otherwise the hero
  // would leave after the item was already free.
  CancelInvoke();
  if (skill) skill->ResetScriptz();
}
