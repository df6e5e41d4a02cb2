/*
 * Moves the hero to a point in one short hidden flight and keeps a buff on it for a while
 * afterwards. OnActivate schedules SkillPass1, which hides the hero and starts the tween together
 * with a delayed CompleteTeleport; that lands the hero, applies the buff and schedules ShowHero.
 * OnRunning then counts the buff's time and ends the use. With the default times the hero leaves
 * at 1 second, lands at 1.25, is visible at about 1.4 and loses the buff at about 6.25. The flags
 * departed_, heroShown_ and completedTeleport tell OnReset how far the use came.
 */
#include "skills/DarkElfVoidStep.h"

#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

DarkElfVoidStep::DarkElfVoidStep() {
  anySlotStarts = true;
  // The step needs no target lists of its own.
  targetsOnStart = false;
}

void DarkElfVoidStep::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("cooldowns", cooldown);
  r.Field("FX1", FX1);
  r.Field("FX2", FX2);
  r.Field("buffDuration", buffDuration);
  r.Field("timeToActivate", timeToActivate);
  r.Field("movementTime", movementTime);
  r.Field("isTowngate", isTowngate);
}

void DarkElfVoidStep::StartMe() {
  // The framework's parts are taken again at every "StartMe" (a hero switch may change them).
  bStarted = false;
  SkillScript::StartMe();
  if (hero) heroTransform = hero->transform();
}

void DarkElfVoidStep::OnActivate() {
  skillIndex = skill ? skill->indexSkill : -1;
  Invoke("SkillPass1", timeToActivate);
  if (skill && hero) skill->heroAttributes = hero->GetComponent<AttributesController>();
  if (heroAttributes) {
    // Remembers invincibility the hero already had from elsewhere, so that neither the landing nor
    // OnReset takes it away.
    alreadyInvi = heroAttributes->isInvincible;
    heroAttributes->isInvincible = true;
  }
  completedTeleport = false;
  departed_ = false;
  timeWithBuff = 0;
}

bool DarkElfVoidStep::heroOnMorto() const {
  return hero && hero->layer() == Engine::LayerMask::NameToLayer("Morto");
}

// Puts the hero's target object where the hero stands and makes it the chase target, so the hero
// has no distant point left to run to. It reads the hero's current position, so after a move it
// must be called again.
void DarkElfVoidStep::ChaseOwnMarker() {
  if (!heroAttributes || !heroAttributes->target || !heroTransform) return;
  hero->SendMessage("SetChaseTarget", heroAttributes->target.get(), kOptional);
  heroAttributes->target->transform()->SetPosition(heroTransform->position());
}

void DarkElfVoidStep::SkillPass1() {
  if (!isUsed || !heroAttributes || !heroTransform) return;
  // From here the hero is hidden, and a use that ends early has to show it again.
  departed_ = true;
  if (FX1) {
    // Detached from its parent, the effect stays at the place of departure; ParkEffect takes it
    // back at the end.
    FX1->transform()->SetParent(nullptr);
    FX1->transform()->SetPosition(heroAttributes->PivotRip ? heroAttributes->PivotRip->position() : heroTransform->position());
    EffectKit::SwitchEffect(FX1.get(), true);
  }
  if (!heroOnMorto()) SetHeroKinematic(false);
  heroAttributes->ActiveHeroRenderer(false);
  heroShown_ = false;
  Engine::GameObject* spawn = nullptr;
  if (isTowngate) {
    if (Engine::BehaviourGraph* graph = heroAttributes->behavior()) spawn = graph->GetObject("SpawnPoint");
  }
  // A town gate whose behaviour graph has no SpawnPoint falls back to the skill object's own
  // position, like the ordinary step.
  const Engine::Vector3 at = spawn ? spawn->transform()->position() : transform()->position();
  teleportTarget = spawn ? at : Engine::Vector3{at.x, 0.5f, at.z};
  if (FX2) {
    FX2->transform()->SetParent(nullptr);
    FX2->transform()->SetPosition(teleportTarget);
  }
  // The arrival effect keeps its height while the hero flies to height 0: aimed at (12, 3, -4),
  // the effect stands at (12, 0.5, -4) and the hero lands at (12, 0, -4).
  teleportTarget.y = 0;
  TweenValue(heroTransform->position(), teleportTarget, Engine::TweenPlan::Over(movementTime).Updating("UpdatePosition"));
  // Runs as long as the tween. CompleteTeleport writes the exact end point itself, so the landing
  // does not depend on the tween's last step.
  Invoke("CompleteTeleport", movementTime);
  ChaseOwnMarker();
  PlaySound(0, SoundSource::HeroEffect);
}

void DarkElfVoidStep::UpdatePosition(Engine::Vector3 point) {
  if (isUsed && heroTransform) heroTransform->SetPosition(point);
}

void DarkElfVoidStep::CompleteTeleport() {
  if (!isUsed || !heroAttributes || !heroTransform) return;
  if (!alreadyInvi) heroAttributes->isInvincible = false;
  alreadyInvi = false;
  if (FX2) EffectKit::SwitchEffect(FX2.get(), true);
  if (isTowngate) {
    if (heroAttributes->soundEffect && AudioManager::instance && !heroAttributes->respawAudio.empty()) {
      AudioManager::instance->Play(heroAttributes->soundEffect.get(), AudioManager::LoadClip(heroAttributes->respawAudio), false);
    }
  } else if (skill && !skill->sounds.empty() && !skill->sounds[0].empty() && AudioManager::instance) {
    if (auto* own = GetComponent<Engine::AudioSource>()) AudioManager::instance->Play(own, AudioManager::LoadClip(skill->sounds[0]), false);
  }
  if (!heroOnMorto()) SetHeroKinematic(false);
  Invoke("ShowHero", 0.15f);
  heroTransform->SetPosition(teleportTarget);
  // Must follow SetPosition, or the target object would be left where the flight last had the
  // hero.
  ChaseOwnMarker();
  outOfSKill = true;
  ReleaseHero();
  if (skill) skill->dontResetOnNextExit = true;
  completedTeleport = true;
  if (skill) skill->ApplyEffectBuffAgent(hero.get());
}

void DarkElfVoidStep::ShowHero() {
  if (heroAttributes) heroAttributes->ActiveHeroRenderer(true);
  heroShown_ = true;
}

void DarkElfVoidStep::OnRunning() {
  // The buff's time starts at the landing, so the wind-up and the flight do not shorten it.
  if (!completedTeleport) return;
  timeWithBuff += Engine::Time::deltaTime();
  if (timeWithBuff >= buffDuration) ResetScript();
}

void DarkElfVoidStep::ParkEffect(Engine::GameObject* effect) {
  if (!effect) return;
  effect->SendMessage("Deactivate", kOptional);
  effect->transform()->SetParent(transform());
  effect->transform()->SetLocalPosition(disposePosition);
}

void DarkElfVoidStep::OnReset() {
  // After a landing the flag has been dealt with already; this covers a use that ends before it.
  if (!completedTeleport && heroAttributes && !alreadyInvi) heroAttributes->isInvincible = false;
  alreadyInvi = false;
  // A reset may come in the 0.15 seconds between landing and ShowHero. CancelInvoke below drops
  // that pending call, so the hero is shown here.
  if (departed_ && !heroShown_) ShowHero();
  // The flight ends with the use: every call it scheduled, and the hero's move.
  CancelInvoke();
  StopTweens();
  completedTeleport = departed_ = false;
  // CompleteTeleport has released the hero when outOfSKill is set; clearing the flag afterwards
  // readies it for the next use.
  if (!outOfSKill) ReleaseHero();
  outOfSKill = false;
  ParkEffect(FX1.get());
  ParkEffect(FX2.get());
  if (skill && hero) skill->RemoveBuff(hero.get());
}
