/*
 * Plays a skill on the hero in timed steps while units named from outside get effect objects from
 * a shared pool. Step drives two clocks: fSkillPassDuration decides when SkillPass2 shows the
 * hero's effects, and timeToSkill, counted over the whole use, decides when the hero is released,
 * when the fade starts and when the use ends. SetTargetClient lends the pool's objects out,
 * UpdateAlpha tints them together with the hero's two, and OnReset collects them and clears the
 * clock and flags for the next use.
 */
#include "network/skills/NetSQueenClaimLife.h"

#include <algorithm>

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetSQueenClaimLife::NetSQueenClaimLife() { cooldownAt = CooldownAt::Reset; }

void NetSQueenClaimLife::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("timeToFinish", timeToFinish);
  r.Field("timeToEffect", timeToEffect);
  r.Field("FXTargets", FXTargets);
}

void NetSQueenClaimLife::OnStartMe() {
  SetAudio3D(AimSource());
  Engine::Transform* ball = HeroPart("Graphics/claimlife_ball");
  Engine::Transform* inflow = HeroPart("Graphics/claimlife_in");
  explosion = ball ? ball->gameObject() : nullptr;
  explosion2 = inflow ? inflow->gameObject() : nullptr;
  didEffect = didEffect2 = didPass5 = false;
}

void NetSQueenClaimLife::OnActivate() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::Activated;
  CrossFade("claimlife", 1);
}

void NetSQueenClaimLife::Step() {
  if (!isUsed) return;
  const float dt = Engine::Time::deltaTime();
  timeToSkill += dt;
  fSkillPassDuration += dt;
  // SkillPass2 runs only while the pass is still Activated. A timeToEffect of 0.2 could let
  // SkillPass3 move the pass on before 0.33 s, and the hero's effects would then not show in that
  // use.
  if (currentPass == SkillPass::Activated && fSkillPassDuration >= timeSkillPass2) SkillPass2();
  if (!didEffect && timeToSkill > timeToEffect) SkillPass3();
  if (!didEffect2 && timeToSkill > timeToFinish) {
    didEffect2 = true;
    TweenValue(0.5f, 0.0f, Engine::TweenPlan::Over(1).Updating("UpdateAlpha"));
  }
  // The added second is the length of the fade above, so the two must change together. With
  // timeToFinish at 2, the fade starts just past 2 s and the reset comes just past 3 s.
  if (!didPass5 && timeToSkill > timeToFinish + 1) SkillPass5();
}

void NetSQueenClaimLife::SkillPass2() {
  // Without a hero the pass stays Activated, so Step tries again on the next frame.
  if (!hero) return;
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
  PlaySound(0, HeroSource());
  TweenValue(0.0f, 0.5f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlpha"));
  ShowOnHero(true);
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
}

void NetSQueenClaimLife::ShowOnHero(bool on) {
  for (const auto& part : {explosion, explosion2}) {
    if (!part) continue;
    if (auto* renderer = part->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(on);
    part->SendMessage(on ? ACTIVATE : DEACTIVATE, kOptional);
  }
}

void NetSQueenClaimLife::SkillPass3() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass3;
  didEffect = true;
  CrossFade("idle");
  // The hero is let go here, but isUsed stays true until SkillPass5, so ActivateSkill refuses a
  // new use while the effects are still fading.
  ReleaseHero();
  affectedTargets.clear();
  Park(kFarPark);
}

void NetSQueenClaimLife::SkillPass5() {
  didPass5 = true;
  timeToSkill = 0;
  ResetScript();
}

// A unit named twice keeps one entry but takes a second effect object.
void NetSQueenClaimLife::SetTargetClient(Engine::Transform* target) {
  if (!target || FXTargets.empty()) return;
  if (std::none_of(affectedTargets.begin(), affectedTargets.end(), [&](const auto& unit) { return unit.get() == target; })) {
    affectedTargets.emplace_back(target);
  }
  if (const auto& effect = FXTargets[fxIndex]) {
    AttachAt(effect.get(), target);
    effect->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  }
  // The index moves on even past an empty entry, whose unit then gets no effect. With three
  // objects, successive calls take 0, 1, 2 and then 0 again, which pulls the first object off its
  // earlier unit.
  fxIndex = (fxIndex + 1) % static_cast<int>(FXTargets.size());
  Park(kFarPark);
}

void NetSQueenClaimLife::UpdateAlpha(float alpha) {
  for (const auto& effect : FXTargets) {
    if (!effect) continue;
    if (auto* renderer = effect->gameObject()->GetComponentInChildren<Engine::RenderComponent>(true)) TintPart(renderer, alpha);
  }
  if (explosion) TintPart(explosion->transform(), alpha);
  if (explosion2) TintPart(explosion2->transform(), alpha);
}

void NetSQueenClaimLife::OnReset() {
  affectedTargets.clear();
  ShowOnHero(false);
  for (const auto& effect : FXTargets) {
    if (!effect) continue;
    effect->gameObject()->BroadcastMessage(DEACTIVATE, kOptional);
    // The objects go back under the skill object before it is parked, so that they are moved away
    // with it.
    AttachAt(effect.get(), transform());
  }
  timeToSkill = 0;
  didEffect = didEffect2 = didPass5 = false;
  fxIndex = 0;
  Park(kFarPark);
}
