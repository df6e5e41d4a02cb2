/*
 * Runs one use of the nest as a chain of timed and tweened steps. OnActivate aims the hero, Step
 * waits out the wind-up and calls SkillPass1, and the lob's tween then drives UpdatePosition and
 * finally SkillPass2. From there Step counts `durationTimer` up to `effectDuration` and resets.
 * Hornets come from a pool built once in OnStartMe, and `affectedTargets` remembers whose sound
 * sources have to be silenced.
 */
#include "network/skills/NetSoultakerHornetNest.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/PillbugLob.h"
#include "units/AudioManager.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;

Engine::AudioSource* SourceOf(const Engine::GameObject* unit) {
  // Gives null for a null unit as well as for a unit without attributes or without a sound source.
  const auto* attributes = unit ? unit->GetComponent<NetAttributesController>() : nullptr;
  return attributes ? attributes->soundEffect.get() : nullptr;
}
}  // namespace

NetSoultakerHornetNest::NetSoultakerHornetNest() {
  indexTested = false;
  cooldownAt = CooldownAt::Activation;
}

void NetSoultakerHornetNest::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("hornetNestPivot", hornetNestPivot);
  r.Field("hornetNest", hornetNest);
  r.Field("explosionFX", explosionFX);
  r.Field("hornets", hornets);
  r.Field("maximumHornets", maximumHornets);
  r.Field("effectDuration", effectDuration);
}

void NetSoultakerHornetNest::OnStartMe() {
  disposePosition = {0, -5000, 0};
  SetAudio3D(AimSource());
  attackPivot = HeroPart("Graphics/AttackPivot");
  // The first entry is the template. It is kept in `original` before the list is cleared, and the
  // list then holds copies only. Without a template the list stays as it was.
  if (hornets.empty() || !hornets[0]) return;
  const Engine::Ref<Engine::Transform> original = hornets[0];
  hornets.clear();
  for (int i = 0; i < maximumHornets; ++i) {
    Engine::Transform* copy = CopyAt(original, disposePosition);
    // A failed copy is skipped, so the pool can be smaller than `maximumHornets`; the loops and
    // checks below go by `hornets.size()`.
    if (!copy) continue;
    copy->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
    hornets.emplace_back(copy);
  }
}

void NetSoultakerHornetNest::OnActivate() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::Activated;
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) HeroLookAt(skillPosition->tmpLocation);
  CrossFade("hornet nest");
  // One below the first index, because SetTargetClient increments before it uses the value.
  countTargets = -1;
}

void NetSoultakerHornetNest::Step() {
  if (!isUsed) return;
  fSkillPassDuration += Engine::Time::deltaTime();
  if (currentPass == SkillPass::Activated) {
    if (Once(bActivateSound, fSkillPassDuration >= timeActivated)) PlaySound();
    if (fSkillPassDuration >= timeSkillPass1) SkillPass1();
  }
  // The stay is timed only after the burst: SkillPass2 sets the flag, so wind-up and flight do not
  // count towards `effectDuration`.
  if (!applyDamage) return;
  durationTimer += Engine::Time::deltaTime();
  if (durationTimer < effectDuration) return;
  for (const auto& unit : affectedTargets) {
    if (Holds(SourceOf(unit.get()), kBuzz) && AudioManager::instance) AudioManager::instance->FadeOutSource(SourceOf(unit.get()));
  }
  applyDamage = false;
  ResetScript();
}

void NetSoultakerHornetNest::PlaySound() { NetSkillScript::PlaySound(0, AimSource()); }

void NetSoultakerHornetNest::SkillPass1() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass1;
  // SkillPass2 parks the nest by world position, which leaves it with a local offset. That offset
  // is cleared before the next flight.
  if (hornetNest) hornetNest->SetLocalPosition({});
  target = skillPosition ? skillPosition->tmpLocation : Engine::Vector3{};
  const Engine::Vector3 from = attackPivot ? attackPivot->position() : transform()->position();
  // The tween calls back by method name. With the default times the lob starts at 0.5 s, lasts 0.6
  // s and so bursts about 1.1 s after activation.
  PillbugLob::Start(gameObject(), hornetNest ? hornetNest->gameObject() : nullptr, from, target, hornetHeight,
                    OwnedByThisUse(Engine::TweenPlan::Over(movementTime).Updating(UPDATE_POSITION).Completing(SKILL_PASS_2)));
}

void NetSoultakerHornetNest::UpdatePosition(Engine::Vector3 position) {
  if (hornetNestPivot) hornetNestPivot->SetPosition(position);
}

void NetSoultakerHornetNest::SkillPass2() {
  // A completion that arrives after a reset must not settle hornets for a use that is over.
  if (!isUsed) return;
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
  ReleaseHero();
  NetSkillScript::PlaySound(1, AimSource());
  if (skillTargets && hero) {
    const auto& enemies = skillTargets->GetEnemyTargets(hero->layer());
    // Stops at the shorter list: 10 enemies and 8 hornets settle 8. A null enemy is skipped by
    // Settle and its hornet stays in the pool.
    for (size_t i = 0; i < enemies.size() && i < hornets.size(); ++i) Settle(enemies[i].get(), static_cast<int>(i));
  }
  applyDamage = true;
  if (explosionFX) explosionFX->gameObject()->SendMessage(ACTIVATE, kOptional);
  if (hornetNestPivot) hornetNestPivot->SetPosition(disposePosition);
  if (hornetNest) hornetNest->SetPosition(disposePosition);
}

void NetSoultakerHornetNest::Settle(Engine::GameObject* unit, int hornet) {
  if (!unit) return;
  // Recorded before the buzz starts, so that Step and OnReset can find the looping sound again.
  affectedTargets.emplace_back(unit);
  NetSkillScript::PlaySound(kBuzz, SourceOf(unit), true);
  // The index is not checked here; both callers keep it below `hornets.size()`.
  if (const auto& bee = hornets[hornet]) {
    AttachAt(bee.get(), unit->transform());
    bee->SetRotation(Engine::Quaternion::identity());
  }
}

void NetSoultakerHornetNest::SetTargetClient(Engine::GameObject* unit) {
  ++countTargets;
  // With 8 hornets the first unit gets index 0 and the eighth index 7; the ninth raises the count
  // to 8 and is turned away. An empty pool turns away the first.
  if (countTargets >= static_cast<int>(hornets.size())) return;
  Settle(unit, countTargets);
}

// The hornets leave with the reset, so that a next use does not time their stay from its start.
void NetSoultakerHornetNest::OnReset() {
  bActivateSound = false;
  durationTimer = 0;
  applyDamage = false;
  // Has to run before the list is cleared, since the list is the only record of which units were
  // given the buzz.
  for (const auto& unit : affectedTargets) {
    if (Holds(SourceOf(unit.get()), kBuzz) && AudioManager::instance) AudioManager::instance->Stop(SourceOf(unit.get()), true);
  }
  affectedTargets.clear();
  for (const auto& bee : hornets) Unparent(bee.get(), disposePosition);
  StopTweens();
  if (hornetNest) Engine::ValueTween::Stop(hornetNest->gameObject());
  if (hornetNestPivot) hornetNestPivot->SetPosition(disposePosition);
}
