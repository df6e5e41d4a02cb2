/*
 * Moves the hero along with the skill object and then plays a timed strike. Launch starts the wave
 * and gives the aimed unit effect 0; OnRunning copies the skill object's pose to the hero until
 * the wave stops; Arrive restarts the clock, and Blow gives the aimed unit effect 1. Units passed
 * to SetTarget get effect 1 as well. OnReset lifts the invincibility and restores the collider and
 * blade itself, without relying on Arrive or Blow having run.
 */
#include "skills/RedStormCharge.h"

#include <string>
#include <string_view>

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/RedStormCaladbolg.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillEffect.h"
#include "units/SkillPosition.h"

namespace {

// Turns a message into a switch: "Activate" means on, and any other text means off.
void Send(Engine::GameObject* object, const char* message) {
  EffectKit::SwitchEffect(object, std::string_view(message) == "Activate");
}
}  // namespace

void RedStormCharge::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeToPass2", timeToPass2);
  r.Field("timeToPass3", timeToPass3);
}

void RedStormCharge::OnStartMe() {
  SetPlacementAudio3D();
  skillEffectManager = gameObject()->GetComponentInChildren<SkillEffectManager>(true);
  target = {};
  if (!hero) return;
  Engine::Transform* root = hero->transform();
  chargeEffect.clear();
  for (const char* path : {"Graphics/charge/fx_horizontal", "Graphics/charge/fx_vertical"}) {
    Engine::Transform* part = root->Find(path);
    // A missing part still takes its slot, as null.
    chargeEffect.emplace_back(part ? part->gameObject() : nullptr);
  }
  if (Engine::Transform* blast = root->Find("Graphics/charge/explosion")) explosion = blast->gameObject();
  blade.Find(root);
  heroColider = hero->GetComponent<Engine::Collider>();
  if (heroAnimation) {
    if (Engine::AnimationState* hit = heroAnimation->GetState("chargeHit")) hit->speed = 2;
  }
}

void RedStormCharge::OnActivate() {
  isChasing = didCharge = didPass2 = didPass3 = false;
  CrossFade("charge");
  if (heroAttributes) heroAttributes->isInvincible = true;
  PlaySound(0, SoundSource::PlacementChild);
  Launch();
}

void RedStormCharge::Launch() {
  if (skillPosition) {
    skillPosition->StartWave();
    target = skillPosition->tmpLocation;
  }
  isChasing = true;
  if (heroColider) heroColider->SetEnabled(false);
  blade.Glow(true);
  Engine::ValueTween::ValueTo(gameObject(), 0.0f, 0.5f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlpha"));
  for (const auto& part : chargeEffect) Send(part.get(), "Activate");
  // When the hero already stands on the target there is no direction to look in, so its facing is
  // kept.
  if (hero && Engine::Vector3::Distance(hero->transform()->position(), target) > 1e-4f) hero->transform()->LookAt(target);
  ApplyToAimed(0);
}

void RedStormCharge::OnRunning() {
  if (isChasing) {
    if (skillPosition && skillPosition->isWaveMoving) {
      hero->transform()->SetPosition(transform()->position());
      hero->transform()->SetRotation(transform()->rotation());
    } else {
      // A missing skillPosition counts as arrival too, so the chase cannot go on without a wave to
      // follow.
      Arrive();
    }
  }
  // During the flight timeToSkill may already be past both step times; didCharge holds them back
  // until Arrive has restarted the clock.
  if (!didCharge) return;
  if (Once(didPass2, timeToSkill >= timeToPass2)) Blow();
  if (Once(didPass3, timeToSkill >= timeToPass3)) {
    ReleaseHero();
    ResetScript();
  }
}

void RedStormCharge::Arrive() {
  isChasing = false;
  CrossFade("chargeHit", 2);
  for (const auto& part : chargeEffect) Send(part.get(), "Deactivate");
  // The strike is timed from the arrival. After a 2 s flight, the 0.4 s and 1.2 s steps would
  // otherwise both be due at once.
  timeToSkill = 0;
  didCharge = true;
  if (heroColider) heroColider->SetEnabled(true);
}

void RedStormCharge::Blow() {
  PlaySound(1, SoundSource::PlacementChild);
  Send(explosion.get(), "Activate");
  ApplyToAimed(1);
  blade.Glow(false);
}

void RedStormCharge::UpdateAlpha(float alpha) {
  for (const auto& part : chargeEffect) Tint(part.get(), alpha);
}

void RedStormCharge::SetTarget(Engine::Transform* unit) {
  if (unit) Apply(1, unit->gameObject());
}

void RedStormCharge::ApplyToAimed(size_t effect) {
  if (skillPosition && skillPosition->myOpponent) Apply(effect, skillPosition->myOpponent.get());
}

// Does nothing when the manager, the entry or its effect is missing, so a skill set up with a
// single effect simply has no strike effect.
void RedStormCharge::Apply(size_t effect, Engine::GameObject* unit) {
  if (!skillEffectManager || effect >= skillEffectManager->skillEffects.size()) return;
  if (SkillEffect* chosen = skillEffectManager->skillEffects[effect].get()) {
    chosen->ApplyEffectCurrentAgent(unit, heroAttributes.get());
  }
}

void RedStormCharge::OnReset() {
  blade.Glow(false);
  isChasing = false;
  if (skillPosition) skillPosition->StopWave();
  if (heroAttributes) heroAttributes->isInvincible = false;
  if (heroColider) heroColider->SetEnabled(true);
  target = {};
  Send(explosion.get(), "Deactivate");
}
