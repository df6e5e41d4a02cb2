/*
 * Pulls units to one point with tweens while a timer chain applies the effects to the same list of
 * units. SkillPass1 fixes the point, lists and pulls the enemies already there, then sets
 * bStartedEffect, which opens SetTarget and UnsetTarget to later arrivals and leavers. ApplyEffect
 * queues itself again until its count is reached, then queues ResetScript.
 */
#include "items/ItemBlackHole.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr float kPass = 0.25f;
// With the defaults, 5 runs 0.5 s apart, ApplyEffect falls 0.25, 0.75, 1.25, 1.75 and 2.25 s after
// use and the reset at 2.4 s; 2.95 s is reported.
constexpr float kResetDelay = 0.15f;
constexpr float kCooldownMargin = 0.45f;
constexpr float kVisualScale = 5.2f;
constexpr float kFlat = 270.0f;
}  // namespace

void ItemBlackHole::Reflect(Engine::Reflector& r) {
  ItemScript::Reflect(r);
  r.Field("easeType", easeType);
  r.Field("timesToApplyEffect", timesToApplyEffect);
  r.Field("intervalBetweenEffects", intervalBetweenEffects);
  r.Field("blackHole", blackHole);
}

void ItemBlackHole::OnAwake() {
  if (skill) hero = skill->hero;
  SidesFromEffects(affectEnemies, affectAllies);
  ImpulseDuration = intervalBetweenEffects * static_cast<float>(timesToApplyEffect);
  Engine::Transform* area = skillPosition ? skillPosition->transform() : nullptr;
  if (!blackHole || !area) return;
  Engine::GameObject* visual =
      Engine::Object::Instantiate(blackHole.get(), disposePosition, Engine::Quaternion::Euler({kFlat, 0, 0}));
  // From here on the field holds the placed instance, no longer the template.
  blackHole = visual;
  // Scaled before parenting, which keeps the world transform: an area scale of 10.4 gives 2, and
  // the area's scale does not multiply it again. The world position is kept too, hence the move to
  // the local origin afterwards.
  visual->transform()->SetLocalScale(area->localScale() / kVisualScale);
  visual->transform()->SetParent(area, true);
  visual->transform()->SetLocalPosition(Engine::Vector3::zero());
}

void ItemBlackHole::SetUserHero(Engine::GameObject* userHero) {
  hero = userHero;
  SideLayers(userHero, allyLayer, enemyLayer);
}

void ItemBlackHole::Update() {
  // Counts from the first pass, not from the use, so it matches the running time of the first
  // pulls.
  if (isUsed && bStartedEffect) timeActive += Engine::Time::deltaTime();
}

void ItemBlackHole::ActivateSkill(int indexSkill) {
  if (isUsed) return;
  timeActive = 0;
  skillIndex = indexSkill;
  isUsed = true;
  bStartedEffect = false;
  timesEffected = 0;
  affectedTargets.clear();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  Invoke(SKILL_PASS_1, kPass);
  ReleaseHero();
  Report(skillIndex, indexSkill, ImpulseDuration + kCooldownMargin);
}

void ItemBlackHole::Pull(Engine::GameObject* unit, float seconds) const {
  Engine::ValueTween::MoveTo(unit, destinationPos, Engine::TweenPlan::Over(seconds).Eased(easeType).Named(PULL_TWEEN));
}

void ItemBlackHole::SkillPass1() {
  if (!isUsed) return;
  Engine::Transform* area = skillPosition ? skillPosition->transform() : transform();
  destinationPos = area->position();
  if (skill && !skill->sounds.empty() && !skill->sounds[0].empty() && AudioManager::instance) {
    AudioManager::instance->Play(area->GetComponent<Engine::AudioSource>(), AudioManager::LoadClip(skill->sounds[0]), false);
  }
  if (skillTargets) {
    const auto enemies = skillTargets->GetEnemyTargets(allyLayer);
    for (const auto& unit : enemies) {
      if (!unit) continue;
      affectedTargets.push_back(unit);
      if (skill) skill->ApplyEffectCurrentAgent(unit.get());
      if (auto* body = unit->GetComponent<Engine::Rigidbody>()) body->isKinematic = false;
      Pull(unit.get(), ImpulseDuration);
    }
  }
  // Set only after the gathering: units reported earlier are ignored by SetTarget, as the loop
  // above finds those present itself.
  bStartedEffect = true;
  ApplyEffect();
}

void ItemBlackHole::ApplyEffect() {
  // A copy, so that a unit leaving the list while effects are applied does not upset the loop.
  const auto units = affectedTargets;
  for (const auto& unit : units) {
    if (unit && skill) skill->ApplyEffectCurrentAgent(unit.get());
  }
  ++timesEffected;
  // Counted before the test: even with timesToApplyEffect 0 the effects run once before the reset.
  if (timesEffected < timesToApplyEffect) Invoke(APPLY_EFFECT, intervalBetweenEffects);
  else Invoke(RESET_SCRIPT, kResetDelay);
}

void ItemBlackHole::SetTarget(Engine::Transform* targ) {
  if (!isUsed || !bStartedEffect || timeActive >= ImpulseDuration || !targ) return;
  const int layer = targ->gameObject()->layer();
  if (!((affectEnemies && layer == enemyLayer) || (affectAllies && layer == allyLayer))) return;
  affectedTargets.emplace_back(targ->gameObject());
  // Only the time left: a unit entering at 1.0 s of 2.5 s is pulled over 1.5 s.
  Pull(targ->gameObject(), ImpulseDuration - timeActive);
}

void ItemBlackHole::UnsetTarget(Engine::Transform* targ) {
  if (!isUsed || !bStartedEffect || !targ) return;
  const auto listed = std::find_if(affectedTargets.begin(), affectedTargets.end(),
                                   [&](const auto& unit) { return unit.get() == targ->gameObject(); });
  if (listed != affectedTargets.end()) affectedTargets.erase(listed);
  Engine::ValueTween::Stop(targ->gameObject(), PULL_TWEEN);
}

void ItemBlackHole::ResetScript() {
  if (!isUsed) return;
  timesEffected = 0;
  bStartedEffect = false;
  affectedTargets.clear();
  if (skillPosition) skillPosition->updatePosition = false;
  Park(disposePosition);
  // An early reset may leave an ApplyEffect queued, which would otherwise run into the next use.
  CancelInvoke();
  ReleaseHero();
  isUsed = false;
  // isUsed is already false, so a call back into ResetScript from here would return at once.
  if (skill) skill->ResetScriptz();
}
