/*
 * Throws a nest from the hero's hand to the aimed point and hangs hornets on the enemies found
 * there until a timer runs out. OnRunning takes the use through its wind-up to SkillPass1, which
 * starts the tweens; they call UpdatePosition and, at the end, SkillPass2 by name. SkillPass2
 * applies the effects and sets applyDamage, from which moment durationTimer counts up to
 * effectDuration. The hornets are copied once at start and shared by later uses, so OnReset has to
 * take them off the units again.
 */
#include "skills/SoultakerHornetNest.h"

#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

SoultakerHornetNest::SoultakerHornetNest() {
  parking = {0, -5000, 0};
  // A start for another slot's index still starts; the nest never parks its skill object.
  anySlotStarts = true;
  parkOnReset = false;
}

void SoultakerHornetNest::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("hornetNestPivot", hornetNestPivot);
  r.Field("hornetNest", hornetNest);
  r.Field("explosionFX", explosionFX);
  r.Field("hornets", hornets);
  r.Field("maximumHornets", maximumHornets);
  r.Field("effectDuration", effectDuration);
}

void SoultakerHornetNest::OnStartMe() {
  disposePosition = {0, -5000, 0};
  SetPlacementAudio3D();
  if (hero) {
    heroTransform = hero->transform();
    attackPivot = heroTransform->Find("Graphics/AttackPivot");
  }
  MakeHornets();
}

// Replaces the loaded list with copies of its first entry: with maximumHornets at 8, one copy plus
// seven from the loop. A value of 0 or 1 still leaves one hornet, and an empty list or null first
// entry is left as it is.
void SoultakerHornetNest::MakeHornets() {
  if (hornets.empty() || !hornets.front()) return;
  Engine::GameObject* first = CopyEffect(hornets.front().get(), disposePosition, Engine::Quaternion::identity());
  EffectKit::SwitchEffect(first, true, true);
  hornets = {first};
  for (int i = 1; i < maximumHornets; ++i) {
    hornets.emplace_back(CopyEffect(first, disposePosition, Engine::Quaternion::identity()));
  }
}

void SoultakerHornetNest::OnActivate() {
  skillIndex = skill ? skill->indexSkill : -1;
  fSkillPassDuration = 0;
  currentPass = SkillPass::Activated;
  // An aim point on the hero itself gives no direction to turn to, so the hero then keeps its
  // facing.
  if (heroTransform && skillPosition &&
      Engine::Vector3::Distance(heroTransform->position(), skillPosition->tmpLocation) > 1e-4f) {
    heroTransform->LookAt(skillPosition->tmpLocation);
  }
  CrossFade("hornet nest");
}

void SoultakerHornetNest::OnRunning() {
  fSkillPassDuration += Engine::Time::deltaTime();
  if (currentPass == SkillPass::Activated) {
    // The flag lets the sound start once per use, and OnReset clears it.
    if (!bActivateSound && fSkillPassDuration >= timeActivated) {
      bActivateSound = true;
      PlaySound(0, SoundSource::PlacementChild);
    }
    if (fSkillPassDuration >= timeSkillPass1) SkillPass1();
  }
  // The flag gates the timer alone; the damage itself is handed to the skill once, in SkillPass2.
  if (!applyDamage) return;
  durationTimer += Engine::Time::deltaTime();
  if (durationTimer < effectDuration) return;
  // The fade comes before the reset because OnReset clears affectedTargets, from which
  // BuzzingSources builds its list.
  for (Engine::AudioSource* source : BuzzingSources()) {
    if (AudioManager::instance) AudioManager::instance->FadeOutSource(source);
  }
  applyDamage = false;
  ResetScript();
}

void SoultakerHornetNest::SkillPass1() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass1;
  // The hop below is relative, so an offset left by a throw cut short would be added to the next
  // one.
  if (hornetNest) hornetNest->transform()->SetLocalPosition({});
  if (skillPosition) target = skillPosition->tmpLocation;
  // With 0.6 s of movement the nest rises for 0.3 s and starts down at 0.27 s, so the fall ends at
  // 0.57 s, just before the pivot arrives.
  const float half = movementTime / 2;
  if (hornetNest) {
    Engine::GameObject* nest = hornetNest.get();
    Engine::ValueTween::MoveBy(nest, {0, hornetHeight, 0}, Engine::TweenPlan::Over(half).Eased(Engine::TweenEase::EaseOutCubic));
    Engine::ValueTween::MoveBy(nest, {0, -hornetHeight, 0},
                               Engine::TweenPlan::Over(half).After(half - 0.03f).Eased(Engine::TweenEase::EaseInCubic));
  }
  const Engine::Vector3 from = attackPivot ? attackPivot->position() : transform()->position();
  // The two methods are given as strings, so renaming either one means changing it here as well.
  TweenValue(from, target, Engine::TweenPlan::Over(movementTime).Updating("UpdatePosition").Completing("SkillPass2"));
}

void SoultakerHornetNest::UpdatePosition(Engine::Vector3 v) {
  if (hornetNestPivot) hornetNestPivot->transform()->SetPosition(v);
}

void SoultakerHornetNest::SkillPass2() {
  // The tween may complete after the use has ended; landing then would apply the effects without a
  // use.
  if (!isUsed) return;
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
  ReleaseHero();
  PlaySound(1, SoundSource::PlacementChild);
  if (skillTargets && hero) {
    // The list is read again at each step: a hit unit may leave it.
    for (size_t i = 0; i < skillTargets->GetEnemyTargets(hero->layer()).size() && i < hornets.size(); ++i) {
      Engine::GameObject* enemy = skillTargets->GetEnemyTargets(hero->layer())[i].get();
      // A null enemy is stored too; HangHornet and BuzzingSources both skip it.
      affectedTargets.emplace_back(enemy);
      if (auto* unit = enemy ? enemy->GetComponent<AttributesController>() : nullptr; unit && unit->soundEffect) {
        Engine::AudioSource* buzz = unit->soundEffect.get();
        if (skill && skill->sounds.size() > 2 && !skill->sounds[2].empty() && AudioManager::instance) {
          AudioManager::instance->Play(buzz, AudioManager::LoadClip(skill->sounds[2]), true);
        }
      }
      HangHornet(enemy, hornets[i].get());
    }
  }
  applyDamage = true;
  if (skill) {
    skill->ApplyHealthOverTime();
    skill->ApplyEffectBuff();
  }
  if (explosionFX) EffectKit::SwitchEffect(explosionFX.get(), true);
  if (hornetNestPivot) hornetNestPivot->transform()->SetPosition(disposePosition);
  if (hornetNest) hornetNest->transform()->SetPosition(disposePosition);
}

void SoultakerHornetNest::HangHornet(Engine::GameObject* enemy, Engine::GameObject* hornet) {
  if (!enemy || !hornet) return;
  // The parent is set first because the zero position is measured from it.
  hornet->transform()->SetParent(enemy->transform());
  hornet->transform()->SetLocalPosition({});
  hornet->transform()->SetRotation(Engine::Quaternion::identity());
}

// A unit's source can be given another sound while the hornet hangs on it. Comparing clip names
// leaves such a source out, so fading or stopping the buzz does not cut the other sound.
std::vector<Engine::AudioSource*> SoultakerHornetNest::BuzzingSources() const {
  std::vector<Engine::AudioSource*> sources;
  if (!skill || skill->sounds.size() <= 2 || skill->sounds[2].empty()) return sources;
  const auto buzzing = AudioManager::LoadClip(skill->sounds[2]);
  for (const auto& target : affectedTargets) {
    auto* unit = target ? target->GetComponent<AttributesController>() : nullptr;
    Engine::AudioSource* source = unit ? unit->soundEffect.get() : nullptr;
    if (source && buzzing && source->clip() && source->clip()->name() == buzzing->name()) sources.push_back(source);
  }
  return sources;
}

void SoultakerHornetNest::OnReset() {
  bActivateSound = false;
  durationTimer = 0;
  for (Engine::AudioSource* source : BuzzingSources()) {
    if (AudioManager::instance) AudioManager::instance->Stop(source, true);
  }
  affectedTargets.clear();
  for (const auto& hornet : hornets) {
    if (!hornet) continue;
    // Detached before parking, or the hornet would go on following the unit and share its fate.
    hornet->transform()->SetParent(nullptr);
    hornet->transform()->SetPosition(disposePosition);
  }
  // A throw cut short never lands.
  StopTweens();
  // The hop was started on the nest object, not on this one, so it is stopped there.
  if (hornetNest) Engine::ValueTween::Stop(hornetNest.get());
  if (hornetNestPivot) hornetNestPivot->transform()->SetPosition(disposePosition);
  applyDamage = false;
}
