/*
 * Takes the hero through a dive, a time under ground and a return. OnRunning starts the first
 * steps by timeToSkill; from SkillPass2 on, a chain of delayed calls runs BringArmor,
 * StartArmorAnimation and, after the level's duration, ArmorDown. ArmorDown restarts timeToSkill
 * for the way out, and Finished ends the skill 2 s later. While isUnder is set, FollowChase
 * matches the pile's look and sound to the chase. The hero's restricting flags are set in
 * OnActivate and SkillPass1 and cleared in OnReset, so each end of the skill has to go through the
 * reset.
 */
#include "skills/PillbugBurrow.h"

#include "ai/Interaction_Chase.h"
#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

void PillbugBurrow::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("duration", duration);
}

void PillbugBurrow::OnStartMe() {
  SetUpPillbug();
  Engine::Transform* heroRoot = hero ? hero->transform() : nullptr;
  if (hero) {
    heroRigidy = hero->GetComponent<Engine::Rigidbody>();
    heroChase = hero->GetComponent<Interaction_Chase>();
  }
  pileParent = heroRoot ? heroRoot->Find("Graphics/burrow_pile_pivot") : nullptr;
  pile = ComponentAt<Engine::Animation>(pileParent.get(), "burrow_pile");
  pileMoving = ComponentAt<Engine::Animation>(pileParent.get(), "burrow_pile/monte3");
  avalanche = ComponentAt<Engine::RenderComponent>(heroRoot, "Graphics/burrow_pile_pivot/burrow_pile/avalanche");
  stones = ComponentAt<Engine::RenderComponent>(heroRoot, "Graphics/burrow_pile_pivot/burrow_pile/pedras");
  explosion = heroRoot ? heroRoot->Find("Graphics/burrow_explosion") : nullptr;
  FindHole(heroRoot);
  if (pileParent) pileParent->gameObject()->SetActive(false);
}

void PillbugBurrow::OnActivate() {
  ActivatePillbug();
  didPass1 = didSound = didPass2 = didComeBack = didBurrow = false;
  if (pileParent) pileParent->gameObject()->SetActive(true);
  CrossFade("burrowin", 1.5f);
  if (heroAttributes) heroAttributes->disableSkills = heroAttributes->isInvincible = true;
}

// The clock is used twice: the first three steps belong to the dive, the fourth to the way out
// after ArmorDown has set it back to 0. The didBurrow check is needed because timeToPass4 (0.7) is
// smaller than timeToPass2 and timeToPass3; without it the hero would come back at 0.7 s, in the
// middle of the dive.
void PillbugBurrow::OnRunning() {
  if (Once(didPass1, timeToSkill >= timeToPass1)) SkillPass1();
  if (Once(didSound, timeToSkill >= timeToPass2)) PlaySound();
  if (Once(didPass2, timeToSkill >= timeToPass3)) SkillPass2();
  if (didBurrow && Once(didComeBack, timeToSkill >= timeToPass4)) BringPillbugBack();
  if (isUnder) FollowChase();
}

void PillbugBurrow::SkillPass1() {
  if (explosion) ShowEffect(explosion->gameObject());
  if (heroAttributes) heroAttributes->isInvisible = heroAttributes->cannotAttack = true;
  OpenHole("burrow_in");
}

// This overload hides the inherited PlaySound inside the class, so calls with arguments need the
// SkillScript:: prefix.
void PillbugBurrow::PlaySound() { SkillScript::PlaySound(0, SoundSource::PlacementChild); }

void PillbugBurrow::SkillPass2() {
  FadeHole();
  if (heroAttributes) heroAttributes->ActiveHeroRenderer(false);
  Invoke("BringArmor", 0.1f);
  if (explosion) HideEffect(explosion->gameObject());
}

// The hole stays in the world where it opened and fades out over 2 s.
void PillbugBurrow::FadeHole() {
  LeaveHoleBehind();
  // The tween reaches UpdateAlpha and AttachHole by name. The hole starts half transparent, at
  // 0.5, and AttachHole puts it back once the fade is complete.
  Engine::ValueTween::ValueTo(gameObject(), 0.5f, 0.0f, Engine::TweenPlan::Over(2).Updating("UpdateAlpha").Completing("AttachHole"));
}

void PillbugBurrow::UpdateAlpha(float alpha) {
  TintHole(alpha, Engine::Material::kColor);
}

// Reached both when a fade completes and from OnReset, so it has to work whether or not a fade was
// under way.
void PillbugBurrow::AttachHole() {
  PutHoleBack(Engine::Material::kColor);
  if (holeRenderer) holeRenderer->SetEnabled(false);
}

void PillbugBurrow::BringArmor() {
  if (!isUsed) return;
  // From here OnRunning calls FollowChase each time; ArmorDown or a reset ends that.
  isUnder = true;
  if (pile) pile->Play("armorOut");
  Invoke("StartArmorAnimation", 0.2f);
  SkillScript::PlaySound(1, SoundSource::HeroEffect, true);
}

void PillbugBurrow::StartArmorAnimation() {
  if (!isUsed) return;
  skill->ApplyEffectBuff();
  // The time under ground starts here, about 1.5 s after the activation: 1.2 for SkillPass2, then
  // 0.1 and 0.2 of delay. With a level value of 5, ArmorDown comes at about 6.5 s.
  Invoke("ArmorDown", LevelValue(duration));
  ReleaseHero();
}

// Under ground the pile shows its avalanche while the hero is on the move, and stills with it.
void PillbugBurrow::FollowChase() {
  const bool chasing = heroChase && heroChase->m_chaseObject;
  const bool moving = pileMoving && pileMoving->isPlaying();
  // Acts only when chasing and the pile's animation disagree, so while both stay the same the
  // effects and the sound are not started again.
  if (chasing && !moving) {
    if (avalanche) ShowEffect(avalanche->gameObject());
    if (stones) ShowEffect(stones->gameObject());
    if (pileMoving) pileMoving->CrossFade("pile_moving");
    SkillScript::PlaySound(1, SoundSource::HeroEffect, true);
  } else if (!chasing && moving) {
    if (avalanche) {
      HideEffect(avalanche->gameObject());
      avalanche->SetEnabled(true);
    }
    if (stones) HideEffect(stones->gameObject());
    // No null check is needed: moving can be true only when pileMoving exists.
    pileMoving->Stop();
    StopHeroSound(false);
  }
}

void PillbugBurrow::StopHeroSound(bool clearClip) {
  Engine::AudioSource* audio = AudioOf(SoundSource::HeroEffect);
  if (audio && AudioManager::instance) AudioManager::instance->Stop(audio, clearClip);
}

void PillbugBurrow::ArmorDown() {
  if (!isUsed) return;
  // The size is tested before the index, as a skill may carry fewer than two sounds.
  if (skill->sounds.size() > 1 && !skill->sounds[1].empty()) StopHeroSound(true);
  isUnder = false;
  didBurrow = true;
  SetHeroKinematic(true);
  if (hero) hero->SendMessage("ClearChaseTarget", kOptional);
  if (pile) pile->Play("armorIn");
  Invoke("OpenHoleOut", 0.3f);
  // Restarts the clock for BringPillbugBack, due at 0.7 s. The dive's steps do not run again,
  // because their latches are still set.
  timeToSkill = 0;
  // The fade begun at 0.7 s would last until 2.7 s, so the end at 2 s cuts it short and OnReset
  // has to put the hole back itself.
  Invoke("Finished", 2);
}

void PillbugBurrow::OpenHoleOut() {
  if (!isUsed) return;
  if (explosion) ShowEffect(explosion->gameObject());
  OpenHole("burrow_out");
}

void PillbugBurrow::BringPillbugBack() {
  SkillScript::PlaySound(2, SoundSource::PlacementChild);
  if (heroAttributes) heroAttributes->ActiveHeroRenderer(true);
  CrossFade("burrowout", 1.7f);
  FadeHole();
}

void PillbugBurrow::Finished() {
  if (!isUsed) return;
  SetHeroKinematic(false);
  Engine::BehaviourGraph* graph = heroAttributes ? heroAttributes->behavior() : nullptr;
  if (graph) graph->SendEvent("OnNavigationRequestFailed");
  if (hero) hero->SendMessage("ClearChaseTarget", kOptional);
  // A player's hero goes to its idle clip directly, while the others are sent to idle through
  // their behaviour graph, if they have one.
  if (heroAttributes && heroAttributes->isPlayer) CrossFade("idle");
  else if (graph) graph->SendEvent("AIIdle");
  ResetScript();
}

void PillbugBurrow::OnReset() {
  // An early end brings the hero back: seen, the pile's loop silent, its pending steps cancelled.
  for (const char* step : {"BringArmor", "StartArmorAnimation", "ArmorDown", "OpenHoleOut", "Finished"}) CancelInvoke(step);
  StopTweens();
  // Tested before isUnder is cleared below; after ArmorDown the flag is already false.
  if (isUnder) StopHeroSound(true);
  if (pileMoving) pileMoving->Stop();
  if (heroAttributes) heroAttributes->ActiveHeroRenderer(true);
  isUnder = false;
  didPass1 = didSound = didPass2 = didComeBack = didBurrow = false;
  AttachHole();  // its fade is stopped above, so it ends hidden as the fade would have left it
  if (pileParent) pileParent->gameObject()->SetActive(false);
  if (heroAttributes) {
    heroAttributes->cannotAttack = heroAttributes->isInvincible = false;
    heroAttributes->isInvisible = heroAttributes->disableSkills = false;
  }
  if (explosion) HideEffect(explosion->gameObject());
}
