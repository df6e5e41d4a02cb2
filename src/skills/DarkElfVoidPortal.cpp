/*
 * Sinks one aimed unit out of the battle, holds it there for a few seconds and lets it rise again.
 * OnRunning steps the use by state and timeToSkill: SkillPass1 saves what it is about to change on
 * the unit, applies the skill's effects and starts the sinking; SkillPass2 then calls itself until
 * the hold is over and starts the rise. Tweens and delayed calls name their methods as strings, so
 * a renamed method needs its strings changed too. OnReset undoes what is still changed, also when
 * the use is cut short.
 */
#include "skills/DarkElfVoidPortal.h"

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

DarkElfVoidPortal::DarkElfVoidPortal() {
  parking = disposePosition;
  anySlotStarts = true;
}

void DarkElfVoidPortal::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("voidHand", voidHand);
  r.Field("totalHits", totalHits);
  r.Field("hitInterval", hitInterval);
}

void DarkElfVoidPortal::OnStartMe() {
  moveAmount = {0, -3, 0};
  // With the defaults this is 0.5 + 1 + 1 * 5 + 1 = 7.5. The last 1 leaves room for the 0.7 second
  // rise before OnRunning ends the use.
  timeToPass3 = timeToPass1 + timeToPass2 + hitInterval * static_cast<float>(totalHits) + 1;
  // The copy replaces the original in the same field, so everything below works on this script's
  // own hand.
  voidHand = CopyEffect(voidHand.get(), disposePosition, Engine::Quaternion::identity());
  if (!voidHand) return;
  if (Engine::Transform* hand = voidHand->transform()->Find("evil_hand")) handAnimation = hand->GetComponent<Engine::Animation>();
  if (Engine::Transform* smoke = voidHand->transform()->Find("FX/fx_evilhand")) voidAnimation = smoke->GetComponent<Engine::Animation>();
  if (placementChild()) voidHand->transform()->SetParent(placementChild()->transform());
  voidHand->transform()->SetLocalPosition({});
}

void DarkElfVoidPortal::OnActivate() {
  state = SkillState::Activation;
  outOfSkill = false;
  if (heroAnimation) heroAnimation->Play("ultimate");
  currentHit = 0;
}

void DarkElfVoidPortal::OnRunning() {
  if (state == SkillState::Activation && timeToSkill >= timeToPass1) {
    SkillPass1();
  } else if (state == SkillState::SkillPass1 && timeToSkill >= timeToPass2) {
    // The hero is free from here on while the hold goes on without it; outOfSkill tells OnReset
    // not to release it a second time.
    ReleaseHero();
    if (skill) skill->dontResetOnNextExit = true;
    outOfSkill = true;
    SkillPass2();
  } else if (state == SkillState::SkillPass2 && timeToSkill >= timeToPass3) {
    state = SkillState::SkillPass3;
    ResetScript();
  }
}

void DarkElfVoidPortal::SkillPass1() {
  state = SkillState::SkillPass1;
  target = skillPosition ? skillPosition->myOpponent.get() : nullptr;
  auto* unit = target ? target->GetComponent<AttributesController>() : nullptr;
  // The unit aimed at is gone: nothing to banish, the use ends with its cooldown.
  if (!unit) {
    target = nullptr;
    ReleaseHero();
    ResetScript();
    return;
  }
  targetGraphics = target->transform()->Find("Graphics");
  Engine::Transform* stun = targetGraphics ? targetGraphics->Find("stun") : nullptr;
  stunGraphics = stun ? stun->gameObject() : nullptr;
  targetRenderer.clear();
  if (targetGraphics) {
    for (auto* renderer : targetGraphics->gameObject()->GetComponentsInChildren<Engine::RenderComponent>(true)) {
      // Renderers the unit had switched off stay out of the list, so ShowBody cannot switch on
      // something that was hidden before.
      if (renderer->enabled()) targetRenderer.emplace_back(renderer);
    }
  }
  if (voidHand) EffectKit::SwitchEffect(voidHand.get(), true, true);
  // Taken before the first tween moves the body; both tweens and OnReset rely on it as the place
  // to return to.
  if (targetGraphics) originalPosition = targetGraphics->localPosition();
  if (voidAnimation) voidAnimation->Play("smoke_anims");
  if (handAnimation) handAnimation->Play("Take 001");
  PlaySound(0, SoundSource::PlacementChild);
  if (skill) {
    skill->ApplyEffectCurrentAgent(target.get());
    skill->ApplyHealthOverTimeAgent(target.get());
  }
  // Comes after the skill's effects, so those are applied while the unit still has its own flags.
  Banish(*unit);
  // From a local position of (0, 0, 0) the body sinks to (0, -3, 0). It starts after 0.45 seconds
  // and takes 0.7, so the renderers go off about 1.15 seconds after this step.
  TweenValue(originalPosition, originalPosition + moveAmount,
             Engine::TweenPlan::Over(0.7f).After(0.45f).Updating("UpdatePosition").Completing("DisableRenderer"));
}

void DarkElfVoidPortal::Banish(AttributesController& unit) {
  wasInvisible_ = unit.isInvisible;
  wasInvincible_ = unit.isInvincible;
  unit.isInvisible = unit.isInvincible = true;
  banished_ = true;
}

// Both SkillPass2 and OnReset call this; banished_ lets the saved flags go back once, so a later
// call cannot overwrite what the unit has gained since.
void DarkElfVoidPortal::GiveBack() {
  if (!banished_) return;
  banished_ = false;
  if (auto* unit = target ? target->GetComponent<AttributesController>() : nullptr) {
    unit->isInvisible = wasInvisible_;
    unit->isInvincible = wasInvincible_;
  }
}

void DarkElfVoidPortal::DisableRenderer() {
  if (!isUsed) return;
  for (const auto& renderer : targetRenderer) {
    if (renderer) renderer->SetEnabled(false);
  }
  if (stunGraphics) {
    if (auto* renderer = stunGraphics->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(false);
  }
}

void DarkElfVoidPortal::ShowBody() {
  for (const auto& renderer : targetRenderer) {
    if (renderer) renderer->SetEnabled(true);
  }
}

// Counts the hold. With totalHits 5 and hitInterval 1, calls one to four schedule the next and the
// fifth, four seconds after the first, brings the body up. The state is set before the early
// return, so OnRunning still ends the use at timeToPass3 when the target is gone.
void DarkElfVoidPortal::SkillPass2() {
  state = SkillState::SkillPass2;
  if (!isUsed || !target) return;
  ++currentHit;
  if (currentHit < totalHits) {
    Invoke("SkillPass2", hitInterval);
    return;
  }
  const Engine::Vector3 sunk = originalPosition + moveAmount;
  // Puts the body at the low point before ShowBody makes it visible, so it is first seen where the
  // rise begins.
  UpdatePosition(sunk);
  if (voidAnimation) voidAnimation->Play("smoke_anims");
  PlaySound(1, SoundSource::PlacementChild);
  if (skillPosition) skillPosition->updatePosition = false;
  ShowBody();
  GiveBack();
  TweenValue(sunk, originalPosition, Engine::TweenPlan::Over(0.7f).Updating("UpdatePosition"));
}

void DarkElfVoidPortal::UpdatePosition(Engine::Vector3 point) {
  if (targetGraphics) targetGraphics->SetLocalPosition(point);
}

void DarkElfVoidPortal::OnReset() {
  // Holding steps and the body's moves still pending belong to this use.
  CancelInvoke();
  StopTweens();
  if (handAnimation) handAnimation->Stop();
  if (voidAnimation) voidAnimation->Stop();
  if (targetGraphics) targetGraphics->SetLocalPosition(originalPosition);
  // Needs the renderer list, and GiveBack needs target, so both run before those are cleared.
  ShowBody();
  targetRenderer.clear();
  GiveBack();
  target = nullptr;
  targetGraphics = nullptr;
  stunGraphics = nullptr;
  if (voidHand) voidHand->BroadcastMessage("Deactivate", kOptional);
  if (skillPosition) skillPosition->updatePosition = false;
  if (!outOfSkill) ReleaseHero();
}
