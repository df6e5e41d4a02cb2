/*
 * Applies the skill's effect for a time set by level, changes the hero's skin meanwhile and hangs
 * effects on allies. OnRunning steps through SkillPass1, SkillPass2 and Debuff, while SetTarget
 * and UnsetTarget add and drop allies during the use, sharing lstHeroes and the two effect lists.
 * When the time is up, Debuff brings health back within its maximum, and DeactiveBirds resets the
 * script half a second later.
 */
#include "skills/PhoenixFlameOfHope.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "skills/FlameOfHopeBirds.h"
#include "skills/PhoenixSkinMaterial.h"
#include "units/AttributesController.h"
#include "units/HealthManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

void PhoenixFlameOfHope::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("buffDuration", buffDuration);
  r.Field("explosion", explosion);
  r.Field("FXTargets", FXTargets);
  r.Field("FX2Targets", FX2Targets);
  PhoenixSkinMaterial::Reflect(r, "effectTexture", effectTextureDescriptions_, effectTexture);
}

void PhoenixFlameOfHope::OnStartMe() {
  disposePosition = {0, -5000, 0};
  parking = disposePosition;
  for (const auto& fx : FX2Targets) {
    if (fx) HideEffect(fx->gameObject());
  }
  // Read before SkillPass2 changes the skin; Debuff and OnReset put this one back.
  standardTexture = PhoenixSkinMaterial::Standard(heroAttributes.get());
  effect = hero ? hero->transform()->Find("Graphics/Rebirth/selfExplosion") : nullptr;
  if (effect) HideEffect(effect->gameObject());
}

void PhoenixFlameOfHope::OnActivate() {
  skillIndex = skill->indexSkill;
  didPass1 = didPass2 = didDebuff = false;
  CrossFade("flameOfHope");
  if (explosion) explosion->Play();
}

void PhoenixFlameOfHope::OnRunning() {
  if (Once(didPass1, timeToSkill > timeToPass1)) SkillPass1();
  if (Once(didPass2, timeToSkill > timeToPass2)) SkillPass2();
  // The buff's time counts from the second pass: with timeToPass2 at 1 and a level value of 10,
  // Debuff runs once timeToSkill exceeds 11.
  if (Once(didDebuff, timeToSkill > timeToPass2 + LevelValue(buffDuration))) Debuff();
}

void PhoenixFlameOfHope::SkillPass1() {
  PlaySound(0, SoundSource::TargetsChild);
  if (effect) ShowEffect(effect->gameObject(), true);
}

void PhoenixFlameOfHope::SkillPass2() {
  PhoenixSkinMaterial::Wear(heroAttributes.get(), PhoenixSkinMaterial::ForWornSkin(heroAttributes.get(), effectTexture));
  skill->ApplyEffectCurrent();
  // The hero is free from here, but there is no reset yet, as the buff still has to run out.
  ReleaseHero();
}

bool PhoenixFlameOfHope::Listed(const Engine::Transform* unit) const {
  return std::any_of(lstHeroes.begin(), lstHeroes.end(), [unit](const auto& listed) { return listed.get() == unit; });
}

void PhoenixFlameOfHope::SetTarget(Engine::Transform* unit) {
  if (!isUsed || !unit || !hero || unit == hero->transform()) return;
  // Sharing the hero's layer is what makes a unit an ally here. One already listed is refused, so
  // a repeated call doesn't hang more effects on it.
  if (unit->gameObject()->layer() != hero->layer() || Listed(unit)) return;
  lstHeroes.emplace_back(unit);
  auto* attributes = unit->GetComponent<AttributesController>();
  // UnsetTarget picks the pivot by the same rule; the two must agree, or it would look for the
  // effects on the wrong node.
  Engine::Transform* pivot = attributes && attributes->PivotTop ? attributes->PivotTop.get() : unit;
  fxIndex = FlameOfHopeBirds::Hang(FXTargets, FX2Targets, fxIndex, pivot);
}

void PhoenixFlameOfHope::ReturnPairs(const Engine::Transform* from) {
  FlameOfHopeBirds::SendHome(FXTargets, FX2Targets, transform(), from);
}

void PhoenixFlameOfHope::UnsetTarget(Engine::Transform* unit) {
  if (!unit) return;
  auto* attributes = unit->GetComponent<AttributesController>();
  ReturnPairs(attributes && attributes->PivotTop ? attributes->PivotTop.get() : unit);
  Cap(attributes);
  std::erase_if(lstHeroes, [unit](const auto& listed) { return listed.get() == unit; });
}

void PhoenixFlameOfHope::Cap(AttributesController* unit) {
  // Health at or under the maximum is left alone; 1200 with a maximum of 1000 becomes 1000, and
  // the health manager is then given both values.
  if (!unit || unit->hpCurrent <= unit->hpMax) return;
  unit->hpCurrent = unit->hpMax;
  if (unit->healthManager) {
    unit->healthManager->StartHealth(static_cast<float>(unit->hpMax));
    unit->healthManager->SetHp(static_cast<float>(unit->hpCurrent));
  }
}

void PhoenixFlameOfHope::Debuff() {
  FlameOfHopeBirds::FadeFlames(FX2Targets, transform());
  for (const auto& unit : lstHeroes) {
    if (unit) Cap(unit->GetComponent<AttributesController>());
  }
  lstHeroes.clear();
  // Leaves the flames half a second to fade before the reset sends the effects home.
  Invoke("DeactiveBirds", 0.5f);
  // SetTarget refuses the hero, so the loop above doesn't reach it and its health is capped here.
  if (heroAttributes) heroAttributes->hpCurrent = std::min(heroAttributes->hpCurrent, heroAttributes->hpMax);
  PhoenixSkinMaterial::Wear(heroAttributes.get(), standardTexture);
}

void PhoenixFlameOfHope::DeactiveBirds() {
  if (isUsed) ResetScript();
}

void PhoenixFlameOfHope::OnIdleReset() {
  if (skillPosition) skillPosition->updatePosition = false;
  transform()->SetPosition(parking);
}

void PhoenixFlameOfHope::OnReset() {
  // A call left pending could end the next use early.
  CancelInvoke("DeactiveBirds");
  ReturnPairs(nullptr);
  lstHeroes.clear();
  if (skillPosition) skillPosition->updatePosition = false;
  // Needed when the reset comes before Debuff has restored the skin.
  PhoenixSkinMaterial::Wear(heroAttributes.get(), standardTexture);
  if (effect) HideEffect(effect->gameObject());
  didPass1 = didPass2 = didDebuff = false;
}
