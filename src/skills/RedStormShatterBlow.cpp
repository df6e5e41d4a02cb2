/*
 * Plays a ground strike whose health cost is worked out at activation and corrected at the impact.
 * OnRunning times the sound, Blow and the hero's release; Blow applies the effects and schedules
 * CrackFloor, whose rock fade ends in RemoveRocks and so in the reset. The cost travels through
 * selfEffect's value for the current level. Blow also takes the effect objects off the hero, and
 * OnReset hangs them back on its graphics.
 */
#include "skills/RedStormShatterBlow.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/RedStormCaladbolg.h"
#include "skills/RedStormRules.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillEffect.h"

namespace {

void Broadcast(Engine::GameObject* object, const char* message) {
  EffectKit::SwitchEffect(object, std::string_view(message) == "Activate", true);
}
}  // namespace

void RedStormShatterBlow::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeToSound", timeToSound);
  r.Field("timeToPass1", timeToPass1);
  r.Field("timeToPass2", timeToPass2);
  r.Field("selfEffect", selfEffect);
}

void RedStormShatterBlow::OnStartMe() {
  SetPlacementAudio3D();
  if (!hero) return;
  Engine::Transform* root = hero->transform();
  ultimateObject = root->Find("Graphics/ultimate");
  heroGraphics = root->Find("Graphics");
  if (Engine::Transform* blast = root->Find("Graphics/ultimate/explosion")) explosion = blast->gameObject();
  if (Engine::Transform* cloud = root->Find("Graphics/ultimate/explosion/dust")) dust = cloud->gameObject();
  if (Engine::Transform* floor = root->Find("Graphics/ultimate/rachaduras")) {
    crack = floor->GetComponent<Engine::RenderComponent>();
    crackAnimation = floor->GetComponent<Engine::Animation>();
  }
  rocks.clear();
  rocksAnimation.clear();
  for (int i = 1; i <= 4; ++i) {
    Engine::Transform* rock = root->Find("Graphics/ultimate/pedras/peca" + std::to_string(i));
    rocks.emplace_back(rock ? rock->GetComponent<Engine::RenderComponent>() : nullptr);
    rocksAnimation.emplace_back(rock ? rock->GetComponent<Engine::Animation>() : nullptr);
  }
  blade.Find(root);
}

void RedStormShatterBlow::OnActivate() {
  didSound = didPass1 = didPass2 = false;
  // For a maximum of 200 this is -30. It is written at every activation, which also replaces a
  // reduced cost left by an earlier use.
  selfeffetValue = heroAttributes ? RedStormRules::ShatterCost(heroAttributes->hpMax) : 0;
  SetSelfDamage(selfeffetValue);
  CrossFade("ultimate");
  blade.Glow(true);
}

void RedStormShatterBlow::SetSelfDamage(float value) {
  if (selfEffect && skill) SetAtLevel(selfEffect->effectHealthValue, skill->indexLevel, value);
}

void RedStormShatterBlow::OnRunning() {
  if (Once(didSound, timeToSkill >= timeToSound)) PlaySound(0, SoundSource::TargetsChild);
  if (Once(didPass1, timeToSkill >= timeToPass1)) Blow();
  if (Once(didPass2, timeToSkill >= timeToPass2)) ReleaseHero();
}

void RedStormShatterBlow::Blow() {
  blade.Glow(false);
  Broadcast(explosion.get(), "Activate");
  Broadcast(dust.get(), "Activate");
  if (ultimateObject && hero) {
    // Off the hero, the explosion, crack and rocks stay where the blow landed while the hero moves
    // on.
    ultimateObject->SetParent(nullptr);
    ultimateObject->SetPosition(hero->transform()->position());
  }
  // The blow never takes the hero below one point.
  if (heroAttributes) {
    // With a cost of -30, a hero at 100 keeps it, while one at 20 would fall to -10, so the cost
    // becomes 1 - 20 = -19.
    const float kept = RedStormRules::ShatterCostKept(selfeffetValue, heroAttributes->hpCurrent);
    if (kept != selfeffetValue) SetSelfDamage(kept);
  }
  // The corrected cost has to be in selfEffect before these calls.
  if (skill) {
    skill->ApplyEffectBuff();
    skill->ApplyEffectCurrent();
  }
  Invoke("CrackFloor", 0.1f);
}

void RedStormShatterBlow::CrackFloor() {
  // The call arrives 0.1 s after the blow, when the use may already be over.
  if (!isUsed) return;
  ShakeMainCamera(0.5f, 0.3f, 0.05f);
  if (crack) crack->SetEnabled(true);
  if (crackAnimation) crackAnimation->Play();
  for (const auto& rock : rocks) {
    if (rock) rock->SetEnabled(true);
  }
  for (const auto& animation : rocksAnimation) {
    if (animation) animation->Play();
  }
  // The rocks stay opaque for 1.2 s and fade over 1.5 s, so the reset comes 2.7 s after the crack,
  // about 3.9 s into the skill with the default impact time.
  Engine::ValueTween::ValueTo(gameObject(), 1.0f, 0.0f,
                              Engine::TweenPlan::Over(1.5f).After(1.2f).Updating("UpdateAlpha").Completing("RemoveRocks"));
}

void RedStormShatterBlow::RemoveRocks() {
  if (isUsed) ResetScript();
}

void RedStormShatterBlow::UpdateAlpha(float alpha) {
  for (const auto& rock : rocks) {
    if (rock) Tint(rock->gameObject(), alpha);
  }
}

void RedStormShatterBlow::OnReset() {
  CancelInvoke("CrackFloor");
  StopTweens();
  for (const auto& rock : rocks) {
    if (!rock) continue;
    // The fade leaves the rocks at alpha 0, and CrackFloor only enables them; without this they
    // would rise unseen in the next use.
    Tint(rock->gameObject(), 1);
    rock->SetEnabled(false);
  }
  Broadcast(explosion.get(), "Deactivate");
  Broadcast(dust.get(), "Deactivate");
  if (ultimateObject && heroGraphics) {
    // The parent comes first, because the zero position and rotation are meant relative to the
    // hero's graphics.
    ultimateObject->SetParent(heroGraphics.get());
    ultimateObject->SetLocalPosition({});
    ultimateObject->SetLocalRotation(Engine::Quaternion::identity());
  }
  blade.Glow(false);
}
