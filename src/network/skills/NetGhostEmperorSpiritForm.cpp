/*
 * Carries the hero through a change into a spirit and back, driven by the state that Step
 * advances. OnActivate plays the change and makes the hero invincible and unable to use skills,
 * SkillPass1 puts on the spirit material at 1 s, SkillPass2 takes it off after the level's time,
 * and FinishSkill resets one second later. The hero's look, shadow and flags live outside this
 * object, so OnReset must undo them when a use ends early.
 */
#include "network/skills/NetGhostEmperorSpiritForm.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/SkinLook.h"
#include "units/AudioManager.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr int kChange = 0, kSpirit = 1;
}  // namespace

NetGhostEmperorSpiritForm::NetGhostEmperorSpiritForm() { cooldownAt = CooldownAt::Activation; }

void NetGhostEmperorSpiritForm::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("effectDuration", effectDuration);
  r.Field("spiritMaterial", spiritMaterialDescriptions_);
  // The field holds only descriptions; the usable materials are built from them after each read.
  if (r.reading()) spiritMaterial = SkinLook::Materials(spiritMaterialDescriptions_);
  r.Field("spriteEffect", spriteEffect);
}

void NetGhostEmperorSpiritForm::OnStartMe() {
  disposePosition = {5000, -5000, 5000};
  if (heroAttributesController) {
    shadow = heroAttributesController->shadow;
    // Remembered once at start, before this skill has put on the spirit material; SkillPass2 and
    // OnReset give this look back.
    standardMaterial = SkinLook::StandardMaterial(heroAttributesController->skins(), heroAttributesController->skinIndex);
  }
  if (spriteEffect) {
    spriteEffect->SetPosition(disposePosition);
    spriteEffectPivot = spriteEffect->Find("Pivot");
  }
}

void NetGhostEmperorSpiritForm::Wear(const Engine::MaterialPtr& material) {
  if (heroAttributesController) SkinLook::Wear(heroAttributesController->skins(), heroAttributesController->skinIndex, material);
}

void NetGhostEmperorSpiritForm::GrowAndDismiss() {
  // The effect grows to 2 in 0.3 s, then DismissEffect shrinks it over another 0.3 s, so it is
  // gone after 0.6 s.
  TweenValue(Engine::Vector3{}, Engine::Vector3{2, 2, 2},
             Engine::TweenPlan::Over(0.3f).Updating("UpdateEffectScale").Completing("DismissEffect"));
}

void NetGhostEmperorSpiritForm::OnActivate() {
  timeInSkill = 0;
  if (skillPosition) skillPosition->SetPositions();
  state = SkillState::Activation;
  CrossFade("skill3");
  if (spriteEffect) {
    AttachAt(spriteEffect.get(), heroGraphics());
    spriteEffect->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  }
  GrowAndDismiss();
  PlaySound(kChange, HeroSource());
  if (heroAttributesController) {
    // Both flags are set a second before the spirit appears, so a reset during Activation has to
    // clear them as well.
    heroAttributesController->disableSkills = true;
    heroAttributesController->isInvincible = true;
  }
  if (hero) hero->SendMessage("DeactivateMovementParticles", kOptional);
}

void NetGhostEmperorSpiritForm::UpdateEffectScale(Engine::Vector3 scale) {
  if (spriteEffectPivot) spriteEffectPivot->SetLocalScale(scale);
}

void NetGhostEmperorSpiritForm::DismissEffect() {
  // Starts from the scale the pivot has now, so the shrinking joins on without a jump.
  const Engine::Vector3 from = spriteEffectPivot ? spriteEffectPivot->localScale() : Engine::Vector3{};
  TweenValue(from, Engine::Vector3{}, Engine::TweenPlan::Over(0.3f).Updating("UpdateEffectScale"));
}

void NetGhostEmperorSpiritForm::Step() {
  if (!isUsed) return;
  timeInSkill += Engine::Time::deltaTime();
  // The later limits count from activation too, with 1 s for the change added: a level value of 4
  // means a spirit from 1 s to 5 s and the finish at 6 s.
  const float duration = LevelValue(effectDuration);
  if (state == SkillState::Activation && timeInSkill >= activationTime) {
    ReleaseHero();
    SkillPass1();
  } else if (state == SkillState::SkillPass1 && timeInSkill >= duration + 1) {
    SkillPass2();
    if (AudioManager::instance) AudioManager::instance->Stop(AimSource(), false, true, 0.5f);
  } else if (state == SkillState::SkillPass2 && timeInSkill >= duration + 2) {
    FinishSkill();
  }
}

void NetGhostEmperorSpiritForm::SkillPass1() {
  state = SkillState::SkillPass1;
  if (heroAttributesController) Wear(SkinLook::ForSkin(spiritMaterial, heroAttributesController->skinIndex));
  if (shadow) shadow->SetEnabled(false);
  PlaySound(kSpirit, AimSource(), true);
}

void NetGhostEmperorSpiritForm::SkillPass2() {
  state = SkillState::SkillPass2;
  Wear(standardMaterial);
  if (shadow) shadow->SetEnabled(true);
  GrowAndDismiss();
  if (spriteEffect) spriteEffect->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  if (heroAttributesController) {
    heroAttributesController->disableSkills = false;
    heroAttributesController->isInvincible = false;
  }
}

void NetGhostEmperorSpiritForm::FinishSkill() {
  state = SkillState::Finished;
  Engine::Debug::Log("FINISHED", name());
  ResetScript();
}

// A use ended while the hero is a spirit gives it back its own look.
void NetGhostEmperorSpiritForm::OnReset() {
  // SkillPass1 is the one state in which the spirit material is on: Activation has not put it on
  // yet and SkillPass2 has already taken it off.
  if (state == SkillState::SkillPass1) {
    Wear(standardMaterial);
    if (shadow) shadow->SetEnabled(true);
  }
  if (heroAttributesController) heroAttributesController->disableSkills = false;
  if (AudioManager::instance) AudioManager::instance->Stop(HeroSource(), false);
  if (hero) hero->SendMessage("ActivateMovementParticles", kOptional);
  Engine::Debug::Log("RESETED", name());
  if (heroAttributesController) heroAttributesController->isInvincible = false;
  // The effect has hung on the hero's model since OnActivate and would otherwise stay with it.
  if (spriteEffect) Unparent(spriteEffect.get(), disposePosition);
  timeInSkill = 0;
  Park(disposePosition);
}
