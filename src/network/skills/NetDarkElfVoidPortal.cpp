/*
 * Runs the use as a timed state machine: Step adds up frame time, SkillPass1 takes the opponent as
 * target and sinks its model, SkillPass2 repeats until the hits are counted and then raises the
 * model, and SkillPass3 resets. The passes share target, the renderers collected in SkillPass1 and
 * originalPosition, from which both tweens and the reset work. OnReset has to restore the model
 * before it clears those references.
 */
#include "network/skills/NetDarkElfVoidPortal.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "units/SkillEffect.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;

// Gives null for an unset root, a missing child or a child without an Animation, so callers test
// the pointer before playing.
Engine::Animation* AnimationAt(const Engine::Ref<Engine::Transform>& root, const char* path) {
  Engine::Transform* found = root ? root->Find(path) : nullptr;
  return found ? found->GetComponent<Engine::Animation>() : nullptr;
}
}  // namespace

NetDarkElfVoidPortal::NetDarkElfVoidPortal() {
  disposePosition = {-5000, -5000, -5000};
  slotWrite = SlotWrite::None;
}

void NetDarkElfVoidPortal::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("voidHand", voidHand);
}

void NetDarkElfVoidPortal::OnStartMe() {
  // With the defaults this is 0.5 + 1 + 1 * 5 + 1 = 7.5 s. The fifth SkillPass2 call comes at
  // about 5 s and its rise takes 0.7 s, so the model is back up before the reset.
  timeToPass3 = timeToPass1 + timeToPass2 + hitInterval * totalHits + 1;
  moveAmount = {0, -3, 0};
  skillEffects = gameObject()->GetComponentInChildren<SkillEffectManager>(true);
  handAnimation = AnimationAt(voidHand, "evil_hand");
  voidAnimation = AnimationAt(voidHand, "FX/fx_evilhand");
}

// Looked up from target at each call, so it turns null once OnReset clears target.
NetAttributesController* NetDarkElfVoidPortal::targetUnit() const {
  return target ? target->GetComponent<NetAttributesController>() : nullptr;
}

void NetDarkElfVoidPortal::Step() {
  if (!isUsed) return;
  // The hand follows the opponent from the start of the use, before SkillPass1 has set target.
  if (voidHand && skillPosition && skillPosition->myOpponent) {
    voidHand->SetPosition(skillPosition->myOpponent->transform()->position());
  }
  timeOnSkill += Engine::Time::deltaTime();
  if (state == SkillState::Activation && timeOnSkill >= timeToPass1) SkillPass1();
  // SkillPass2 changes the state, so this branch runs once; the further hits come from Later.
  // outOfSkill tells OnReset that the hero is already released.
  if (state == SkillState::SkillPass1 && timeOnSkill >= timeToPass2) {
    ReleaseHero();
    outOfSkill = true;
    SkillPass2();
  }
  if (state == SkillState::SkillPass2 && timeOnSkill >= timeToPass3) SkillPass3();
}

void NetDarkElfVoidPortal::SkillPass1() {
  state = SkillState::SkillPass1;
  target = skillPosition && skillPosition->myOpponent ? skillPosition->myOpponent->transform() : nullptr;
  targetGraphics = target ? target->Find("Graphics") : nullptr;
  stunGraphics = targetGraphics ? targetGraphics->Find("stun") : nullptr;
  if (targetGraphics) {
    // Inactive children are searched too, but renderers already switched off are left out, so
    // ShowTarget(true) does not reveal parts that were hidden before the skill.
    for (auto* renderer : targetGraphics->gameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
      if (renderer->enabled()) targetRenderer.emplace_back(renderer);
    }
    originalPosition = targetGraphics->localPosition();
  }
  if (voidHand) voidHand->gameObject()->SendMessage(ACTIVATE, kOptional);
  if (voidAnimation) voidAnimation->Play("smoke_anims");
  if (handAnimation) handAnimation->Play("Take 001");
  PlaySound(0, AimSource());
  if (NetAttributesController* unit = targetUnit()) unit->isInvisible = unit->isInvincible = true;
  const Engine::Vector3 from = targetGraphics ? targetGraphics->localPosition() : originalPosition;
  // The sink waits 0.45 s and lasts 0.7 s: with pass 1 at 0.5 s, the renderers go off at about
  // 1.65 s, when the model is 3 units down.
  TweenValue(from, originalPosition + moveAmount,
             Engine::TweenPlan::Over(0.7f).After(0.45f).Updating("UpdatePosition").Completing("DisableRenderer"));
}

void NetDarkElfVoidPortal::UpdatePosition(Engine::Vector3 v) {
  if (targetGraphics) targetGraphics->SetLocalPosition(v);
}

void NetDarkElfVoidPortal::DisableRenderer() {
  for (const auto& renderer : targetRenderer) {
    if (renderer) renderer->SetEnabled(false);
  }
  if (auto* stun = stunGraphics ? stunGraphics->GetComponent<Engine::RenderComponent>() : nullptr) stun->SetEnabled(false);
}

void NetDarkElfVoidPortal::ShowTarget(bool shown) {
  for (const auto& renderer : targetRenderer) {
    if (renderer) renderer->SetEnabled(shown);
  }
  if (NetAttributesController* unit = targetUnit()) unit->isInvisible = unit->isInvincible = !shown;
}

void NetDarkElfVoidPortal::SkillPass2() {
  state = SkillState::SkillPass2;
  if (!target) return;
  // With totalHits at 5, hits 0 to 3 schedule the next call and hit 4 falls through to bring the
  // target back. Without a target nothing is scheduled, and Step's clock alone ends the use.
  const int hit = currentHit++;
  if (hit + 1 < totalHits) {
    Later("SkillPass2", hitInterval);
    return;
  }
  // Set to the sunken spot before the renderers come on, so the model rises out of the ground.
  UpdatePosition(originalPosition + moveAmount);
  if (voidAnimation) voidAnimation->Play("smoke_anims");
  PlaySound(1, AimSource());
  if (skillPosition) skillPosition->updatePosition = false;
  ShowTarget(true);
  TweenValue(originalPosition + moveAmount, originalPosition, Engine::TweenPlan::Over(0.7f).Updating("UpdatePosition"));
}

void NetDarkElfVoidPortal::SkillPass3() {
  state = SkillState::SkillPass3;
  ResetScript();
}

void NetDarkElfVoidPortal::OnReset() {
  if (handAnimation) handAnimation->Stop();
  if (voidAnimation) voidAnimation->Stop();
  Park(disposePosition);
  if (targetGraphics) targetGraphics->SetLocalPosition(originalPosition);
  // Reads target and targetRenderer, so it must come before both are cleared. It also covers a use
  // cut short while the target is hidden.
  ShowTarget(true);
  targetRenderer.clear();
  target = nullptr;
  targetGraphics = nullptr;
  if (voidHand) voidHand->gameObject()->SendMessage(DEACTIVATE, kOptional);
  if (skillPosition) skillPosition->updatePosition = false;
  if (!outOfSkill) ReleaseHero();
}
