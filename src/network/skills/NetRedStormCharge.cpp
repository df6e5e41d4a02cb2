/*
 * Plays a dash that starts in SkillPass1Server or in SetChargePosition, both of which use
 * StartRush for the glow, the streaks and the facing. SetChargePosition also moves the hero's
 * model by a tween that ends in Charged, which brings the hero to the model and restarts
 * timeToSkill. Step times the explosion and the end from that landing, with kLimit as the way out
 * when no landing comes. The use closes through Finished, which lets the hero go before it resets.
 */
#include "network/skills/NetRedStormCharge.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetRedStormCharge::NetRedStormCharge() { cooldownAt = CooldownAt::Reset; }

void NetRedStormCharge::OnStartMe() {
  disposePosition = {0, -5000, 0};
  SetAudio3D(OwnSource());
  blade_.Find(heroTransform.get());
  heroColider = hero ? hero->GetComponent<Engine::Collider>() : nullptr;
  Engine::Transform* blast = HeroPart("Graphics/charge/explosion");
  explosion = blast ? blast->gameObject() : nullptr;
  chargeEffect = {HeroPart("Graphics/charge/fx_horizontal"), HeroPart("Graphics/charge/fx_vertical")};
  isChasing = false;
  target = {};
  SetClipSpeed("chargeHit", 2);
}

void NetRedStormCharge::OnActivate() {
  timeToSkill = 0;
  didPass2 = didPass3 = didCharge = false;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  SetWrapMode(true);
  CrossFade("charge");
  if (heroAttributesController) heroAttributesController->isInvincible = true;
  PlaySound(0, AimSource());
}

void NetRedStormCharge::SetColliderOn(bool on) {
  if (heroColider) heroColider->SetEnabled(on);
}

void NetRedStormCharge::StartRush(Engine::Vector3 towards) {
  blade_.Glow(true);
  TweenValue(0.0f, 0.5f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlpha"));
  SendToStreaks(ACTIVATE);
  HeroLookAt(towards);
}

void NetRedStormCharge::SkillPass1Server() {
  // A zero target means that no end point is stored for this use, so a repeated call changes
  // nothing once one is; OnReset zeroes it for the next use.
  if (target != Engine::Vector3{}) return;
  if (skillPosition) skillPosition->StartWave();
  SetColliderOn(false);
  target = skillPosition ? skillPosition->tmpLocation : Engine::Vector3{};
  StartRush(target);
  isChasing = true;
}

void NetRedStormCharge::SetChargePosition(Engine::Vector3 hit) {
  SetColliderOn(false);
  if (Engine::Transform* model = HeroPart("Graphics")) {
    Engine::ValueTween::MoveTo(model->gameObject(), hit, OwnedByThisUse(Engine::TweenPlan::Over(0.35f).Completing("Charged")));
  }
  StartRush(hit);
}

// The model has arrived: the hero catches up with it and the later passes count from here. It
// moves the hero even after a reset, as the landing of a rush already under way (but not into a
// later use).
void NetRedStormCharge::Charged() {
  if (Engine::Transform* model = HeroPart("Graphics"); model && heroTransform) {
    // The landing is read before the hero moves because the model hangs under the hero: with the
    // hero at x = 0 and the model at x = 10, moving the hero to 10 carries the model to 20, and
    // zeroing its local position brings it back to 10.
    const Engine::Vector3 landing = model->position();
    heroTransform->SetPosition(landing);
    model->SetLocalPosition({});
  }
  isChasing = false;
  SetWrapMode(true);
  CrossFade("chargeHit");
  SendToStreaks(DEACTIVATE);
  // A landing 0.65 s after activation puts the explosion at 1.05 s and the end at 1.85 s; kLimit
  // is measured from the landing too.
  timeToSkill = 0;
  didCharge = true;
  // Both rush starts switch the collider off, and this is the one place in the class that switches
  // it on again.
  SetColliderOn(true);
}

void NetRedStormCharge::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (didCharge && Once(didPass2, timeToSkill >= timeToPass2)) {
    PlaySound(1, AimSource());
    if (explosion) explosion->SendMessage(ACTIVATE, kOptional);
    blade_.Glow(false);
  }
  if (didCharge && Once(didPass3, timeToSkill >= timeToPass3)) {
    Finished();
    // Without the return, a very long frame could also meet the kLimit test below and finish the
    // use twice.
    return;
  }
  if (timeToSkill > kLimit) Finished();
}

void NetRedStormCharge::Finished() {
  ReleaseHero();
  ResetScript();
}

void NetRedStormCharge::UpdateAlpha(float alpha) {
  for (const auto& streak : chargeEffect) {
    TintPart(streak.get(), alpha);
  }
}

void NetRedStormCharge::SendToStreaks(const char* message) {
  for (const auto& streak : chargeEffect) {
    if (streak) streak->gameObject()->SendMessage(message, kOptional);
  }
}

void NetRedStormCharge::OnReset() {
  didPass2 = didPass3 = didCharge = false;
  blade_.Glow(false);
  if (heroAttributesController) heroAttributesController->isInvincible = false;
  Park(disposePosition);
  target = {};
  if (explosion) explosion->SendMessage(DEACTIVATE, kOptional);
}
