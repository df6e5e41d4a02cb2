/*
 * Fires a bolt that ends in one of two ways. Step places the aim, launches the bolt in SkillPass1
 * and then times its flight; if no enemy is hit within waveDuration, it resets the skill. If
 * SetTarget accepts an enemy first, the hit is shown and a delayed reset takes over. The field
 * target decides between the two, so it must be null when a flight begins.
 */
#include "network/skills/NetDarkElfPoisonBolt.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/TrailRenderer.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetDarkElfPoisonBolt::NetDarkElfPoisonBolt() {
  disposePosition = {-5000, -5000, -5000};
  cooldownAt = CooldownAt::Activation;
}

void NetDarkElfPoisonBolt::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("poisonBolt", poisonBolt);
  r.Field("hitEffect", hitEffect);
  r.Field("enemyEffect", enemyEffect);
  r.Field("effectDuration", effectDuration);
}

void NetDarkElfPoisonBolt::OnStartMe() {
  // The three fields hold the copies from here on; OnReset moves the two hit effects back to
  // disposePosition instead of destroying them.
  poisonBolt = CopyAt(poisonBolt, disposePosition);
  hitEffect = CopyAt(hitEffect, disposePosition);
  enemyEffect = CopyAt(enemyEffect, disposePosition);
  AttachAt(poisonBolt.get(), aim());
  boltTrail = poisonBolt ? poisonBolt->gameObject()->GetComponentInChildren<Engine::TrailRenderer>(true) : nullptr;
  // The trail stays off until SkillPass1, so placing the bolt draws none.
  if (boltTrail) boltTrail->SetEnabled(false);
  TakeEnemyLayer();
}

// The enemy is the other side's layer; a hero on neither side leaves enemylayer as it was.
// OnActivate calls this again, so a change of the hero's layer since the start is taken up.
void NetDarkElfPoisonBolt::TakeEnemyLayer() {
  if (!hero) return;
  const int blue = Engine::LayerMask::NameToLayer("BlueSide");
  const int red = Engine::LayerMask::NameToLayer("RedSide");
  if (hero->layer() == blue) enemylayer = red;
  else if (hero->layer() == red) enemylayer = blue;
}

void NetDarkElfPoisonBolt::OnActivate() {
  TakeEnemyLayer();
  positioned = false;
  state = SkillState::Activation;
  timeOnSkill = 0;
  target = nullptr;
  waveStarted = false;
  waveTime = 0;
  if (heroAnimation) heroAnimation->Play("attack1");
}

// Placing and launching are branches of one choice, so they never share a frame: even when a long
// frame passes both times, the bolt leaves on the next step at the earliest.
void NetDarkElfPoisonBolt::Step() {
  if (!isUsed) return;
  timeOnSkill += Engine::Time::deltaTime();
  // The aim is placed a little before the bolt leaves.
  if (timeOnSkill >= timeToPass1 - 0.12f && !positioned) PositionSkill();
  else if (timeOnSkill >= timeToPass1 && state == SkillState::Activation && positioned) SkillPass1();
  if (!waveStarted) return;
  waveTime += Engine::Time::deltaTime();
  // This is the end of a miss; after a hit target is set, and the reset scheduled by SetTarget
  // applies.
  if (waveTime >= waveDuration && !target) ResetScript();
}

void NetDarkElfPoisonBolt::PositionSkill() {
  positioned = true;
  if (skillPosition) skillPosition->SetPositions();
}

void NetDarkElfPoisonBolt::SkillPass1() {
  state = SkillState::SkillPass1;
  if (skillPosition) skillPosition->StartWave();
  if (boltTrail) boltTrail->SetEnabled(true);
  // Starts the flight clock in Step. The hero is released now, at launch, and does not wait for
  // the bolt to hit.
  waveStarted = true;
  ReleaseHero();
  outOfSkill = true;
  PlaySound(0, HeroSource());
}

void NetDarkElfPoisonBolt::SetTarget(Engine::Transform* unit) {
  // Only the first enemy counts: once target is set, later contacts are ignored, so one flight
  // schedules one reset here.
  if (!unit || unit->gameObject()->layer() != enemylayer || target) return;
  target = unit;
  ShowHit(unit);
  // The reset waits one second beyond effectDuration; a duration of 3 gives 4 seconds.
  Later("ResetScript", effectDuration + 1);
}

// Only shows the hit: there is no layer test, target is left alone and no reset is scheduled.
void NetDarkElfPoisonBolt::SetTargetClient(Engine::Transform* unit) {
  if (unit) ShowHit(unit);
}

void NetDarkElfPoisonBolt::ShowHit(Engine::Transform* unit) {
  const auto* attributes = unit->GetComponent<NetAttributesController>();
  // Effects hang on the unit's PivotRip where it has one, otherwise on the unit itself.
  pivot = attributes && attributes->PivotRip ? attributes->PivotRip.get() : unit;
  AttachAt(enemyEffect.get(), pivot.get());
  AttachAt(hitEffect.get(), pivot.get());
  if (hitEffect) hitEffect->gameObject()->SendMessage(ACTIVATE, kOptional);
  if (enemyEffect) enemyEffect->gameObject()->SendMessage(ACTIVATE, kOptional);
  if (boltTrail) boltTrail->SetEnabled(false);
  if (skillPosition) skillPosition->StopWave();
  PlaySound(1, AimSource());
  Park(disposePosition);
}

void NetDarkElfPoisonBolt::OnReset() {
  Park(disposePosition);
  target = nullptr;
  waveStarted = false;
  waveTime = 0;
  poisonApplied = 0;
  // Both effects may still hang on the enemy that was hit; detaching them keeps them from moving
  // with it and frees them for the next bolt.
  for (const auto& effect : {enemyEffect, hitEffect}) {
    if (!effect) continue;
    Unparent(effect.get(), disposePosition);
    effect->gameObject()->SendMessage(DEACTIVATE, kOptional);
  }
  if (!outOfSkill) ReleaseHero();
}
