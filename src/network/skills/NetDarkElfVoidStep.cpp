/*
 * Runs the teleport as a chain of delayed calls: OnActivate schedules SkillPass1, which hides the
 * hero, starts the slide and schedules CompleteTeleport, which lands it and schedules ShowHero.
 * Step waits for the landing and then counts buffDuration up to the reset. Flags record what has
 * been done to the hero, so OnReset undoes what is still open. With the defaults the hero vanishes
 * at 1 s, lands at 1.25 s, shows at 1.4 s, and the use ends at about 6.25 s.
 */
#include "network/skills/NetDarkElfVoidStep.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/Network.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetDarkElfVoidStep::NetDarkElfVoidStep() {
  disposePosition = {0, -6000, 0};
  cooldownField = "cooldowns";
  indexTested = false;
  cooldownAt = CooldownAt::Activation;
}

void NetDarkElfVoidStep::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("FX1", FX1);
  r.Field("FX2", FX2);
  r.Field("buffDuration", buffDuration);
  r.Field("timeToActivate", timeToActivate);
  r.Field("movementTime", movementTime);
  r.Field("isTowngate", isTowngate);
}

void NetDarkElfVoidStep::OnActivate() {
  if (skillPosition) skillPosition->SetPositions();
  Later(SKILL_PASS_1, timeToActivate);
  if (skill && hero) skill->heroAttributes = hero->GetComponent<NetAttributesController>();
  if (heroAttributesController) {
    // Remembers invincibility that came from elsewhere, so that the landing does not take it away.
    if (heroAttributesController->isInvincible) alreadyInvi = true;
    else heroAttributesController->isInvincible = true;
  }
  completedTeleport = false;
  timeWithBuff = 0;
}

// Skips a hero on the "Morto" layer. A missing Rigidbody is added first, so there is a body to
// make non-kinematic.
void NetDarkElfVoidStep::FreeHeroBody() {
  if (!Network::isServer() || !hero || hero->layer() == Engine::LayerMask::NameToLayer("Morto")) return;
  auto* body = hero->GetComponent<Engine::Rigidbody>();
  if (!body) body = hero->AddComponent<Engine::Rigidbody>();
  body->isKinematic = false;
}

// A town gate without a graph or a "SpawnPoint" falls back to the aimed point. That point's height
// is replaced: (12, 3, -4) becomes (12, 0.5, -4), while a spawn point keeps its own.
Engine::Vector3 NetDarkElfVoidStep::Destination() const {
  const Engine::BehaviourGraph* graph = heroAttributesController ? heroAttributesController->graph() : nullptr;
  if (isTowngate && graph) {
    if (const Engine::GameObject* spawn = graph->GetObject("SpawnPoint")) return spawn->transform()->position();
  }
  const Engine::Vector3 at = transform()->position();
  return {at.x, 0.5f, at.z};
}

void NetDarkElfVoidStep::SkillPass1() {
  if (FX1) {
    const Engine::Transform* rip = heroAttributesController ? heroAttributesController->PivotRip.get() : nullptr;
    // Detached so that the departure effect stays where the hero vanished; OnReset attaches it
    // again.
    FX1->SetParent(nullptr);
    FX1->SetPosition(rip ? rip->position() : heroTransform ? heroTransform->position() : Engine::Vector3{});
    FX1->gameObject()->SendMessage(ACTIVATE, kOptional);
  }
  FreeHeroBody();
  if (heroAttributesController) heroAttributesController->ActiveHeroRenderer(false);
  heroHidden_ = true;
  teleportTarget = Destination();
  // Placed before y is zeroed: the arrival effect keeps the height from Destination, while the
  // hero slides to height 0.
  if (FX2) FX2->SetPosition(teleportTarget);
  teleportTarget.y = 0;
  if (heroTransform) {
    TweenValue(heroTransform->position(), teleportTarget, Engine::TweenPlan::Over(movementTime).Updating(UPDATE_POSITION));
  }
  // The landing has its own timer and does not hang on the tween, so it also comes when
  // heroTransform is null and no tween was started.
  Later(COMPLETE_TELEPORT, movementTime);
}

void NetDarkElfVoidStep::UpdatePosition(Engine::Vector3 v) {
  if (heroTransform) heroTransform->SetPosition(v);
}

void NetDarkElfVoidStep::CompleteTeleport() {
  if (heroAttributesController && !alreadyInvi) heroAttributesController->isInvincible = false;
  alreadyInvi = false;
  if (FX2) FX2->gameObject()->SendMessage(ACTIVATE, kOptional);
  PlaySound(0, AimSource());
  FreeHeroBody();
  Later("ShowHero", 0.15f);
  // Puts the hero on the exact end point, whatever value the tween delivered last.
  UpdatePosition(teleportTarget);
  outOfSKill = true;
  ReleaseHero();
  completedTeleport = true;
}

void NetDarkElfVoidStep::ShowHero() {
  if (heroAttributesController) heroAttributesController->ActiveHeroRenderer(true);
  heroHidden_ = false;
}

void NetDarkElfVoidStep::Step() {
  if (!isUsed || !completedTeleport) return;
  timeWithBuff += Engine::Time::deltaTime();
  if (timeWithBuff >= buffDuration) ResetScript();
}

void NetDarkElfVoidStep::OnReset() {
  // A use ended before its landing gives the hero back as it found it: no invincibility of its
  // own, and the model shown.
  if (!completedTeleport && heroAttributesController && !alreadyInvi) heroAttributesController->isInvincible = false;
  // After a landing CompleteTeleport has already settled both flags, so invincibility gained since
  // then is left alone.
  if (!completedTeleport) alreadyInvi = false;
  // Covers a reset between SkillPass1 and ShowHero, including the 0.15 s after the landing, since
  // CancelLater below drops the pending ShowHero.
  if (heroHidden_) ShowHero();
  completedTeleport = false;
  Park(kFarPark);
  if (!outOfSKill) ReleaseHero();
  for (const auto& effect : {FX1, FX2}) {
    if (!effect) continue;
    effect->gameObject()->SendMessage(DEACTIVATE, kOptional);
    effect->SetParent(transform());
    effect->SetLocalPosition(disposePosition);
  }
  outOfSKill = false;
  // Without this, a use ended in its first second would still run SkillPass1 and move the hero
  // after the reset.
  CancelLater();
}
