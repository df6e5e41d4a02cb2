/*
 * Runs the dome through timed steps counted by Step. OnActivate attaches the hidden dome to the
 * hero, SkillPass1 reveals it just after 0.1 s, SkillPass2 just after 1 s hides the hand effects
 * and has the hero released 1.3 s later, and Final closes the dome when the level's time is up.
 * Meanwhile Step rewrites the effect's health value for the current level to match the hero's rain
 * mode, so OnReset has to put that value back.
 */
#include "network/skills/NetDemonStaticField.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillEffect.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "network/skills/NetDemonParts.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetDemonStaticField::NetDemonStaticField() {
  slotWrite = SlotWrite::None;
  cooldownAt = CooldownAt::Both;
}

void NetDemonStaticField::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("timeToFinish", timeToFinish);
  r.Field("FX", FX);
  r.Field("effect", effect);
  r.Field("rainMult", rainMult);
}

void NetDemonStaticField::OnStartMe() {
  bioShock = HeroPart("Graphics/hit");
  handFX1 = HeroPart(NetDemonParts::LeftHand("skill3_start"));
  handFX2 = HeroPart(NetDemonParts::RightHand("skill3_start"));
}

void NetDemonStaticField::SetHealthValue(float value) {
  if (effect) SetAtLevel(effect->effectHealthValue, level(), value);
}

void NetDemonStaticField::OnActivate() {
  // The base value is read from the effect itself, so the last use must have restored it first.
  // With 40 and a rainMult of 1.5 the rain value is 60; read back unrestored, the 60 would become
  // 90.
  tmpHealth = effect ? AtLevel(effect->effectHealthValue, level()) : 0;
  tmpHealthRain = tmpHealth * rainMult;
  didFinish = false;
  SetWrapMode(false);
  // Undoes the fade to 0 that Final left on the dome's tint.
  UpdateAlpha(0.5f);
  ShowRenderersBelow(FX.get(), false);
  timer = 0;
  Park(kFarPark);
  didPass1 = didPass2 = false;
  timeToSkill = 0;
  if (skillPosition) skillPosition->updatePosition = false;
  ShowRenderer(handFX1.get(), true);
  ShowRenderer(handFX2.get(), true);
  SetWrapMode(true);
  CrossFade("skill2", 0.6f);
  if (heroTransform) AttachAt(FX.get(), heroTransform.get());
}

void NetDemonStaticField::Step() {
  if (!isUsed) return;
  if (heroAttributesController && effect) {
    // Chosen anew on every step, so rain that starts or stops during the use changes the effect at
    // once.
    const float wanted = heroAttributesController->demonRain ? tmpHealthRain : tmpHealth;
    if (AtLevel(effect->effectHealthValue, level()) != wanted) SetHealthValue(wanted);
  }
  timeToSkill += Engine::Time::deltaTime();
  if (!didPass1 && timeToSkill > timeToPass1) SkillPass1();
  if (!didPass2 && timeToSkill > timeToPass2) SkillPass2();
  // OnActivate leaves effectTimer alone: a use that ended at 0.7 gives the next one its first tick
  // after about 0.3 s.
  if (effectTimer >= 1) {
    effectTimer = 0;
    skill->ApplyEffectCurrent();
  }
  if (!didFinish && timer > LevelValue(timeToFinish)) {
    didFinish = true;
    Final();
  }
  effectTimer += Engine::Time::deltaTime();
  timer += Engine::Time::deltaTime();
}

void NetDemonStaticField::PlayDome(float speed) {
  auto* animation = FX ? FX->GetComponent<Engine::Animation>() : nullptr;
  Engine::AnimationState* state = animation ? animation->GetState(kDome) : nullptr;
  if (!state) return;
  state->speed = speed;
  // Starting at the clip's end is what lets a negative speed run: Final's -2 plays it backward in
  // half its length.
  state->SetTime(state->length());
  animation->Play(kDome);
}

void NetDemonStaticField::SkillPass1() {
  Later("Shock", 0.5f);
  ShowRenderersBelow(FX.get(), true);
  if (FX) FX->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  PlayDome(1);
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  didPass1 = true;
  Later("PlaySound", 0.1f);
}

void NetDemonStaticField::Shock() { ShowRenderersBelow(bioShock.get(), true); }

void NetDemonStaticField::PlaySound() {
  // The call comes 0.1 s after SkillPass1, when the use may already be over. The base is named
  // because this class's own PlaySound hides the base's.
  if (isUsed) NetSkillScript::PlaySound(0, AimSource());
}

void NetDemonStaticField::SkillPass2() {
  Later("DisableShock", 1.3f);
  ShowRenderer(handFX1.get(), false);
  ShowRenderer(handFX2.get(), false);
  didPass2 = true;
}

void NetDemonStaticField::DisableShock() {
  ReleaseHero();
  ShowRenderersBelow(bioShock.get(), false);
}

void NetDemonStaticField::UpdateAlpha(float alpha) {
  Tint(FX ? FX->gameObject() : nullptr, alpha, Engine::Material::kTintColor);
}

void NetDemonStaticField::Final() {
  TweenValue(0.5f, 0.0f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlpha"));
  PlayDome(-2);
  // The wait of 1 s lets the 0.5 s fade finish before OnReset hides the dome.
  Later("ResetScript", 1);
}

void NetDemonStaticField::OnIdleReset() {
  if (skillPosition) skillPosition->updatePosition = false;
  Park(kFarPark);
}

void NetDemonStaticField::OnReset() {
  SetHealthValue(tmpHealth);
  // The dome has hung on the hero since OnActivate; back under the skill object it no longer
  // follows the hero.
  AttachAt(FX.get(), transform());
  ShowRenderersBelow(FX.get(), false);
  Park(kFarPark);
  didPass1 = didPass2 = false;
  timeToSkill = 0;
  if (skillPosition) skillPosition->updatePosition = false;
  timer = 0;
}
