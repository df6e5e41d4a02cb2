/*
 * Carries the hero to an aimed ground point in a chain of passes. Activation makes the hero
 * invincible and starts the leap; the position tween then calls UpdatePosition as it runs and
 * SkillPass2 when it completes. Only after that landing does Step begin to count, first releasing
 * the hero and ending its invincibility, then calling SkillPass3 to park and reset. The model's
 * arc and the hero's path are started separately but share lobTime, so they have to be changed
 * together.
 */
#include "network/skills/NetOrcLeap.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/rendering/TrailRenderer.h"
#include "skills/PillbugLob.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr float kLandingHeight = 0.6f;
}  // namespace

NetOrcLeap::NetOrcLeap() { cooldownAt = CooldownAt::Reset; }

void NetOrcLeap::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("FX", FX);
  r.Field("timeToFinish", timeToFinish);
  r.Field("lobHeight", lobHeight);
  r.Field("lobTime", lobTime);
}

void NetOrcLeap::OnStartMe() {
  trails.clear();
  if (hero) {
    for (auto* trail : hero->GetComponentsInChildren<Engine::TrailRenderer>(true)) trails.emplace_back(trail);
  }
  Engine::BehaviourGraph* graph = heroAttributesController ? heroAttributesController->graph() : nullptr;
  Engine::GameObject* marker = IsPlayerHero() && graph ? graph->GetObject(TARGET) : nullptr;
  // Any hero but the player's, or a graph without the named object, gets a new object to hold the
  // landing point.
  target = marker ? marker->transform() : Engine::GameObject::Create(name() + " landing point")->transform();
  if (FX) {
    const Engine::Vector3 at = transform()->position();
    // FX is replaced by its own copy, so moving the parts on landing leaves the source effect as
    // it was.
    FX = CopyEffect(FX.get(), {at.x, kLandingHeight, at.z}, transform()->rotation());
    if (FX && aim()) {
      FX->transform()->SetParent(aim());
      FX->transform()->SetLocalPosition({0, 0.2f, 0});
    }
  }
}

void NetOrcLeap::SetTrails(bool on) {
  for (const auto& trail : trails) {
    if (trail) trail->SetEnabled(on);
  }
}

void NetOrcLeap::OnActivate() {
  PlaySound(0, AimSource());
  if (heroAttributesController) heroAttributesController->isInvincible = true;
  // With isFinished false, Step does not count while the hero is in the air.
  did = isFinished = didEffect = false;
  timeToSkill = 0;
  SetWrapMode(true);
  CrossFade(SKILL_2_A);
  SkillPass1();
}

void NetOrcLeap::SkillPass1() {
  PlaySound(1, HeroSource());
  SetHeroKinematic(false);
  const Engine::Vector3 aimed = skillPosition ? skillPosition->tmpLocation : Engine::Vector3{};
  // The aimed height is dropped: an aim at (4, 2, 7) lands at (4, 0, 7).
  targetPosition = {aimed.x, 0, aimed.z};
  if (target) target->SetPosition(targetPosition);
  HeroLookAt(targetPosition);
  SetTrails(true);
  Engine::Transform* model = HeroPart("Graphics");
  const Engine::Vector3 from = heroTransform ? heroTransform->position() : transform()->position();
  PillbugLob::Arc(model ? model->gameObject() : nullptr, lobHeight, lobTime, 0);
  // Both callbacks are found by name, so UpdatePosition and SkillPass2 must keep matching these
  // strings.
  TweenValue(from, targetPosition, Engine::TweenPlan::Over(lobTime).Updating(UPDATE_POSITION).Completing(SKILL_PASS_2));
  ShakeMainCamera(0.5f, 0.3f, lobTime);
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
}

void NetOrcLeap::ShakePosition() { ShakeMainCamera(0.5f, 0.3f, lobTime); }

void NetOrcLeap::UpdatePosition(Engine::Vector3 position) {
  if (heroTransform) heroTransform->SetPosition(position);
  HeroLookAt(targetPosition);
}

void NetOrcLeap::SkillPass2() {
  PlaySound(2, AimSource());
  SetWrapMode(true);
  CrossFade(SKILL_2_C);
  didEffect = isFinished = true;
  if (!FX || !target) return;
  const Engine::Vector3 landing = target->position();
  // Every transform in the effect is moved, not just the root, so all parts burst from one point:
  // a landing at (4, 0, 7) puts each at (4, 0.6, 7).
  for (auto* part : FX->GetComponentsInChildren<Engine::Transform>(true)) part->SetPosition({landing.x, kLandingHeight, landing.z});
  ShowRenderer(FX->transform(), true);
  FX->SendMessage(ACTIVATE, kOptional);
}

void NetOrcLeap::Step() {
  if (!isUsed || !isFinished) return;
  timeToSkill += Engine::Time::deltaTime();
  // With timeToFinish at 1, the hero is free on the first frame past 1 s and the reset comes past
  // 1.5 s. The did latch keeps this block to one run in the frames between.
  if (!did && timeToSkill > timeToFinish) {
    did = true;
    ReleaseHero();
    if (heroAttributesController) heroAttributesController->isInvincible = false;
    SetTrails(false);
  }
  if (timeToSkill > timeToFinish + 0.5f) SkillPass3();
}

void NetOrcLeap::SkillPass3() {
  PlaySound(3, AimSource());
  Park(kFarPark);
  timeToSkill = 0;
  ResetScript();
}

// The path stops with a reset; the model's arc and the camera's shake run to their end.
void NetOrcLeap::OnReset() {
  // Step lifts the invincibility only after a landing, so a reset in mid-leap has to lift it here.
  if (heroAttributesController) heroAttributesController->isInvincible = false;
  StopTweens();
  did = isFinished = didEffect = false;
  timeToSkill = 0;
  SetTrails(false);
}
