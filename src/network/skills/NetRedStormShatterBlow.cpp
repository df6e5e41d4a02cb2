/*
 * Times a ground blow in Step and leaves its aftermath to a chain of delayed calls: SkillPass1
 * strikes and applies the effects, CrackFloor shows the crack and the rocks, and the end of their
 * fade calls RemoveRocks, which resets the script. The hero is let go long before that. The cost
 * is written into selfEffect at activation and may be lowered at the blow.
 */
#include "network/skills/NetRedStormShatterBlow.h"

#include <string>

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillEffect.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/RedStormRules.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;

Engine::GameObject* ObjectAt(Engine::Transform* part) { return part ? part->gameObject() : nullptr; }
}  // namespace

NetRedStormShatterBlow::NetRedStormShatterBlow() { cooldownAt = CooldownAt::Reset; }

void NetRedStormShatterBlow::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("selfEffect", selfEffect);
}

void NetRedStormShatterBlow::OnStartMe() {
  SetAudio3D(AimSource());
  blade_.Find(heroTransform.get());
  heroGraphicsRoot = HeroPart("Graphics");
  ultimateObject = HeroPart("Graphics/ultimate");
  explosion = ObjectAt(HeroPart("Graphics/ultimate/explosion"));
  dust = ObjectAt(HeroPart("Graphics/ultimate/explosion/dust"));
  Engine::Transform* floor = HeroPart("Graphics/ultimate/rachaduras");
  crack = floor ? floor->GetComponent<Engine::RenderComponent>() : nullptr;
  crackAnimation = floor ? floor->GetComponent<Engine::Animation>() : nullptr;
  for (size_t i = 0; i < rocks.size(); ++i) {
    // The parts are numbered from 1, so slot 0 holds peca1 and slot 3 holds peca4; a rock's
    // renderer and animation share one index.
    Engine::Transform* rock = HeroPart("Graphics/ultimate/pedras/peca" + std::to_string(i + 1));
    rocks[i] = rock ? rock->GetComponent<Engine::RenderComponent>() : nullptr;
    rocksAnimation[i] = rock ? rock->GetComponent<Engine::Animation>() : nullptr;
  }
}

void NetRedStormShatterBlow::SetSelfValue(float value) {
  if (selfEffect) SetAtLevel(selfEffect->effectHealthValue, level(), value);
}

void NetRedStormShatterBlow::OnActivate() {
  timeToSkill = 0;
  didPass1 = didPass2 = didSound = false;
  // The full cost is worked out anew for each use, because the last SkillPass1 may have left a
  // lowered value at this level. A maximum of 1000 gives 150.
  selfeffetValue = heroAttributesController ? RedStormRules::ShatterCost(heroAttributesController->hpMax) : 0;
  SetSelfValue(selfeffetValue);
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  CrossFade("ultimate");
  blade_.Glow(true);
}

void NetRedStormShatterBlow::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (Once(didSound, timeToSkill >= timeToSound)) PlaySound();
  if (Once(didPass1, timeToSkill >= timeToPass1)) SkillPass1();
  if (Once(didPass2, timeToSkill >= timeToPass2)) ReleaseHero();
}

void NetRedStormShatterBlow::PlaySound() { NetSkillScript::PlaySound(0, AimSource()); }

void NetRedStormShatterBlow::SkillPass1() {
  blade_.Glow(false);
  if (explosion) explosion->BroadcastMessage(ACTIVATE, kOptional);
  if (dust) dust->BroadcastMessage(ACTIVATE, kOptional);
  // The effects leave the hero here so that they stay where the blow fell once the hero can walk
  // again at 1.27 s; OnReset attaches them to the model's root again.
  if (ultimateObject && heroTransform) Unparent(ultimateObject.get(), heroTransform->position());
  if (heroAttributesController) {
    // Hit points can change between activation and the blow, so the cost is checked against the
    // current ones: with 120 left, a cost of 150 would take the last point and is lowered. This
    // precedes the Apply calls so that the lowered value is in place when they run.
    const float kept = RedStormRules::ShatterCostKept(selfeffetValue, heroAttributesController->hpCurrent);
    if (kept != selfeffetValue) SetSelfValue(kept);
  }
  skill->ApplyEffectBuff();
  skill->ApplyEffectCurrent();
  Later("CrackFloor", 0.1f);
}

void NetRedStormShatterBlow::CrackFloor() {
  // The call comes 0.1 s after the blow, and a reset in between must not bring the rocks back.
  if (!isUsed) return;
  ShakeMainCamera(0.5f, 0.3f, 0.05f);
  if (crack) crack->SetEnabled(true);
  if (crackAnimation) crackAnimation->Play();
  for (size_t i = 0; i < rocks.size(); ++i) {
    if (rocks[i]) rocks[i]->SetEnabled(true);
    if (rocksAnimation[i]) rocksAnimation[i]->Play();
  }
  // CrackFloor runs about 1.19 s after activation, so the rocks stay solid until 2.39 s and have
  // faded at 3.89 s. The reset, and with it the cooldown, waits for that moment.
  TweenValue(1.0f, 0.0f, Engine::TweenPlan::Over(1.5f).After(1.2f).Updating("UpdateAlpha").Completing("RemoveRocks"));
}

void NetRedStormShatterBlow::UpdateAlpha(float alpha) {
  for (const auto& rock : rocks) {
    if (rock) Tint(rock->gameObject(), alpha);
  }
}

void NetRedStormShatterBlow::RemoveRocks() {
  if (isUsed) ResetScript();
}

void NetRedStormShatterBlow::Finished() { ReleaseHero(); }

// The crack stays lit, as its own clip leaves it.
void NetRedStormShatterBlow::OnReset() {
  for (const auto& rock : rocks) {
    if (!rock) continue;
    // The fade leaves the rocks at alpha 0; without this they would be enabled but unseen in the
    // next use.
    Tint(rock->gameObject(), 1);
    rock->SetEnabled(false);
  }
  if (explosion) explosion->BroadcastMessage(DEACTIVATE, kOptional);
  if (dust) dust->BroadcastMessage(DEACTIVATE, kOptional);
  if (ultimateObject && heroGraphicsRoot) AttachAt(ultimateObject.get(), heroGraphicsRoot.get(), true);
  didPass1 = didPass2 = didSound = false;
  blade_.Glow(false);
}
