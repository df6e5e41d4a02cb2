/*
 * Turns the hero into an invincible form that cannot start skills, for a time that depends on the
 * skill's level. OnRunning steps through the states by time: activation, the new look with its
 * buff, the change back, and the reset. Wear changes the material of the current skin, and
 * standardMaterial, read once in OnStartMe, is what the hero gets back. The flags on the hero's
 * attributes are cleared both in SkillPass2 and in OnReset, so a use that is cut short gives them
 * back too.
 */
#include "skills/GhostEmperorSpiritForm.h"

#include <algorithm>

#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkinAttributes.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

GhostEmperorSpiritForm::GhostEmperorSpiritForm() { parking = disposePosition; }

void GhostEmperorSpiritForm::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("effectDuration", effectDuration);
  r.Field("spriteEffect", spriteEffect);
  r.Field("spiritMaterial", spiritMaterialDescriptions_);
  if (r.reading()) {
    // Clearing first keeps a second read from adding to the earlier list. The order of the
    // descriptions matters, because the skin index picks the entry.
    spiritMaterial.clear();
    for (const auto& description : spiritMaterialDescriptions_) spiritMaterial.push_back(Engine::MaterialLibrary::Get(description));
  }
}

void GhostEmperorSpiritForm::OnStartMe() {
  if (hero) {
    if (Engine::Transform* found = hero->transform()->Find("Graphics/_high/shadow")) {
      shadow = found->GetComponent<Engine::RenderComponent>();
    }
  }
  if (heroAttributes && !heroAttributes->skins().empty()) {
    const auto& skins = heroAttributes->skins();
    // The clamp needs a list with at least one skin, as checked above: with 3 skins an index of 5
    // becomes 2 and -1 becomes 0.
    const int index = std::clamp(heroAttributes->skinIndex(), 0, static_cast<int>(skins.size()) - 1);
    if (skins[index]) standardMaterial = skins[index]->skinMaterial;
  }
  spriteEffect = CopyEffect(spriteEffect.get(), disposePosition, Engine::Quaternion::identity());
  if (spriteEffect) spriteEffectPivot = spriteEffect->transform()->Find("Pivot");
}

void GhostEmperorSpiritForm::OnActivate() {
  state = SkillState::Activation;
  CrossFade("skill3");
  if (spriteEffect && heroGraphics()) {
    spriteEffect->transform()->SetParent(heroGraphics()->transform());
    spriteEffect->transform()->SetLocalPosition({});
  }
  Burst();
  PlaySound(0, SoundSource::HeroEffect);
  if (heroAttributes) {
    // Both flags hold from the activation on, a full second before the look changes.
    heroAttributes->disableSkills = true;
    heroAttributes->isInvincible = true;
  }
  if (hero) hero->SendMessage("DeactivateMovementParticles", kOptional);
}

void GhostEmperorSpiritForm::Burst() {
  if (spriteEffect) EffectKit::SwitchEffect(spriteEffect.get(), true, true);
  // The pivot grows from nothing to scale 2 in 0.3 s, then DismissEffect shrinks it back in
  // another 0.3 s.
  TweenValue({}, {2, 2, 2}, Engine::TweenPlan::Over(0.3f).Updating("UpdateEffectScale").Completing("DismissEffect"));
}

void GhostEmperorSpiritForm::UpdateEffectScale(Engine::Vector3 scale) {
  if (spriteEffectPivot) spriteEffectPivot->SetLocalScale(scale);
}

void GhostEmperorSpiritForm::DismissEffect() {
  if (!isUsed || !spriteEffectPivot) return;
  TweenValue(spriteEffectPivot->localScale(), {}, Engine::TweenPlan::Over(0.3f).Updating("UpdateEffectScale"));
}

void GhostEmperorSpiritForm::OnRunning() {
  // With a level value of 5 the form starts at 1 s, ends at 6 s and resets at 7 s, which leaves
  // the closing burst its 0.6 s.
  const float duration = LevelValue(effectDuration);
  if (state == SkillState::Activation && timeToSkill >= activationTime) SkillPass1();
  else if (state == SkillState::SkillPass1 && timeToSkill >= duration + 1) SkillPass2();
  else if (state == SkillState::SkillPass2 && timeToSkill >= duration + 2) {
    state = SkillState::Finished;
    ResetScript();
  }
}

void GhostEmperorSpiritForm::SkillPass1() {
  ReleaseHero();
  state = SkillState::SkillPass1;
  if (heroAttributes && !spiritMaterial.empty()) {
    // There may be fewer spirit materials than skins; the last one then serves the higher indexes.
    const int index = std::clamp(heroAttributes->skinIndex(), 0, static_cast<int>(spiritMaterial.size()) - 1);
    Wear(spiritMaterial[index]);
  }
  SetShadow(false);
  if (skill) skill->ApplyEffectBuff();
  PlaySound(1, SoundSource::PlacementChild, true);
}

void GhostEmperorSpiritForm::SkillPass2() {
  state = SkillState::SkillPass2;
  Wear(standardMaterial);
  SetShadow(true);
  Burst();
  if (heroAttributes) {
    heroAttributes->disableSkills = false;
    heroAttributes->isInvincible = false;
  }
  if (Engine::AudioSource* source = AudioOf(SoundSource::PlacementChild); source && AudioManager::instance) {
    AudioManager::instance->Stop(source, false, true, 0.5f);
  }
}

void GhostEmperorSpiritForm::Wear(const Engine::MaterialPtr& material) {
  // A null material changes nothing, which covers a standardMaterial that was not found at the
  // start.
  if (!heroAttributes || heroAttributes->skins().empty() || !material) return;
  const auto& skins = heroAttributes->skins();
  const int index = std::clamp(heroAttributes->skinIndex(), 0, static_cast<int>(skins.size()) - 1);
  if (skins[index]) skins[index]->SwitchMaterial(material);
}

void GhostEmperorSpiritForm::SetShadow(bool on) {
  if (shadow) shadow->SetEnabled(on);
}

void GhostEmperorSpiritForm::OnReset() {
  // A burst still growing or shrinking belongs to this use.
  StopTweens();
  if (heroAttributes) {
    // After a full run SkillPass2 has already cleared these flags; a reset that comes earlier
    // relies on this.
    heroAttributes->disableSkills = false;
    if (heroAttributes->soundEffect && AudioManager::instance) AudioManager::instance->Stop(heroAttributes->soundEffect.get(), false);
    heroAttributes->isInvincible = false;
  }
  if (hero) hero->SendMessage("ActivateMovementParticles", kOptional);
  Wear(standardMaterial);
  SetShadow(true);
  if (spriteEffect) {
    // As a child of the hero's model the effect would be carried away from its parking place
    // whenever the hero moves.
    spriteEffect->transform()->SetParent(nullptr);
    spriteEffect->transform()->SetPosition(disposePosition);
  }
  // The stopped tween may have left the pivot at any scale between 0 and 2.
  if (spriteEffectPivot) spriteEffectPivot->SetLocalScale({});
}
