/*
 * Runs the dig-in, the hiding and the dig-out as one chain that changes clocks on the way. Step
 * measures `timeToSkill` for the dig-in, then BringArmor, StartArmorAnimation and ArmorDown follow
 * one another through Later, and ArmorDown sets the clock back to 0 so that Step can time the
 * return. With a level duration of 4 s, ArmorDown comes at about 5.5 s (1.2 + 0.1 + 0.2 + 4) and
 * Finished at 7.5 s. The same hole calls serve both digs, and OnReset takes back the flags and the
 * visible parts whatever step was reached.
 */
#include "network/skills/NetPillbugBurrow.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AudioManager.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr int kUnderLoop = 1;
}  // namespace

NetPillbugBurrow::NetPillbugBurrow() { cooldownAt = CooldownAt::Activation; }

void NetPillbugBurrow::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("duration", duration);
}

void NetPillbugBurrow::OnStartMe() {
  disposePosition = {0, -5000, 0};
  HearAimSourceNear();
  pileParent = HeroPart("Graphics/burrow_pile_pivot");
  // A part not found stays null here, so the later steps test each reference before using it.
  Engine::Transform* pileRoot = pileParent ? pileParent->Find("burrow_pile") : nullptr;
  pile = pileRoot ? pileRoot->GetComponent<Engine::Animation>() : nullptr;
  Engine::Transform* moving = pileParent ? pileParent->Find("burrow_pile/monte3") : nullptr;
  pileMoving = moving ? moving->GetComponent<Engine::Animation>() : nullptr;
  explosion = HeroPart("Graphics/burrow_explosion");
  FindHole(heroTransform.get());
  if (pileParent) pileParent->gameObject()->SetActive(false);
}

// The pile shows on a device for the use, as in single play, so its clips are seen.
void NetPillbugBurrow::OnActivate() {
  timeToSkill = 0;
  didPass1 = didPass2 = didPass3 = didPass4 = didBurrow = false;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  if (pileParent) pileParent->gameObject()->SetActive(true);
  SetWrapMode(true);
  CrossFade("burrowin", 1.5f);
  if (heroAttributesController) heroAttributesController->disableSkills = heroAttributesController->isInvincible = true;
}

// The thresholds count when reached; the return counts from the end of the armour time.
void NetPillbugBurrow::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (!didPass1 && timeToSkill >= timeToPass1) SkillPass1();
  if (!didPass2 && timeToSkill >= timeToPass2) PlaySound();
  if (!didPass3 && timeToSkill >= timeToPass3) SkillPass2();
  // `didBurrow` is needed because timeToPass4 (0.7) is smaller than timeToPass3 (1.2): without it
  // the hero would come back in the middle of the dig-in.
  if (didBurrow && !didPass4 && timeToSkill >= timeToPass4) BringPillbugBack();
}

// Adds invisibility and the attack ban to the invincibility and skill lock set by OnActivate. All
// four flags then stay up until OnReset.
void NetPillbugBurrow::SkillPass1() {
  didPass1 = true;
  if (explosion) explosion->gameObject()->SendMessage(ACTIVATE, kOptional);
  if (heroAttributesController) heroAttributesController->isInvisible = heroAttributesController->cannotAttack = true;
  OpenHole("burrow_in");
}

void NetPillbugBurrow::PlaySound() {
  didPass2 = true;
  NetSkillScript::PlaySound(0, AimSource());
}

// The model hidden here stays hidden until BringPillbugBack or a reset shows it again.
void NetPillbugBurrow::SkillPass2() {
  didPass3 = true;
  FadeHole();
  if (heroAttributesController) heroAttributesController->ActiveHeroRenderer(false);
  Later("BringArmor", 0.1f);
  if (explosion) explosion->gameObject()->SendMessage(DEACTIVATE, kOptional);
}

// Serves both holes. The second fade starts 0.7 s after ArmorDown and takes 2 s, so it would end
// at 2.7 s, later than Finished at 2 s; OnReset therefore has to put the hole back itself and
// can't wait for AttachHole.
void NetPillbugBurrow::FadeHole() {
  LeaveHoleBehind();
  TweenValue(0.5f, 0.0f, Engine::TweenPlan::Over(2).Updating("UpdateAlpha").Completing("AttachHole"));
}

void NetPillbugBurrow::UpdateAlpha(float newAlpha) {
  newColor = {0.5f, 0.5f, 0.5f, newAlpha};
  TintHole(newAlpha, Engine::Material::kTintColor);
}

void NetPillbugBurrow::AttachHole() {
  PutHoleBack(Engine::Material::kTintColor);
  if (holeRenderer) holeRenderer->SetEnabled(false);
}

void NetPillbugBurrow::BringArmor() {
  isUnder = true;
  if (pile) pile->Play("armorOut");
  Later("StartArmorAnimation", 0.2f);
  if (heroAttributesController) NetSkillScript::PlaySound(kUnderLoop, heroAttributesController->soundEffect.get(), true);
}

// ReleaseHero comes at the start of the hiding time, not at its end, while the protection flags
// stay up until the reset.
void NetPillbugBurrow::StartArmorAnimation() {
  if (skill) skill->ApplyEffectBuff();
  Later("ArmorDown", LevelValue(duration));
  ReleaseHero();
}

void NetPillbugBurrow::StopHeroSound() {
  Engine::AudioSource* source = heroAttributesController ? heroAttributesController->soundEffect.get() : nullptr;
  if (source && AudioManager::instance) AudioManager::instance->Stop(source, true);
}

void NetPillbugBurrow::ArmorDown() {
  // The loop plays on the hero's own sound source, which BringPillbugBack uses too, so it is
  // stopped only if this script has a loop clip.
  if (SoundPresent(kUnderLoop)) StopHeroSound();
  isUnder = false;
  didBurrow = true;
  if (hero) hero->SendMessage("ClearChaseTarget", kOptional);
  if (pile) pile->Play("armorIn");
  Later("OpenHoleOut", 0.3f);
  // From here Step counts towards timeToPass4: the second hole opens at 0.3 s, the hero returns at
  // 0.7 s and Finished runs at 2 s. The first three passes don't repeat, since their flags are
  // still set.
  timeToSkill = 0;
  Later("Finished", 2);
}

void NetPillbugBurrow::OpenHoleOut() {
  if (explosion) explosion->gameObject()->SendMessage(ACTIVATE, kOptional);
  OpenHole("burrow_out");
}

void NetPillbugBurrow::BringPillbugBack() {
  didPass4 = true;
  if (heroAttributesController) {
    NetSkillScript::PlaySound(2, heroAttributesController->soundEffect.get());
    heroAttributesController->ActiveHeroRenderer(true);
  }
  SetWrapMode(true);
  SetClipSpeed("burrowout", 1.7f);
  if (heroAnimation) heroAnimation->Play("burrowout");
  FadeHole();
}

void NetPillbugBurrow::Finished() {
  // Only a hero marked `isPlayer` gets the graph event, the cleared chase target and the idle
  // clip; the others go straight to the reset.
  if (heroAttributesController && heroAttributesController->isPlayer) {
    if (Engine::BehaviourGraph* graph = skill && skill->heroAttributes ? skill->heroAttributes->graph() : nullptr) {
      graph->SendEvent("OnNavigationRequestFailed");
    }
    if (hero) hero->SendMessage("ClearChaseTarget", kOptional);
    SetWrapMode(true);
    CrossFade("idle");
  }
  ResetScript();
}

// A reset mid-burrow also shows the hero again: the return step of this use will not run.
void NetPillbugBurrow::OnReset() {
  didPass1 = didPass2 = false;
  timeToSkill = 0;
  PutHoleBack(Engine::Material::kTintColor);
  if (heroAttributesController) {
    heroAttributesController->ActiveHeroRenderer(true);
    heroAttributesController->cannotAttack = heroAttributesController->isInvincible = false;
    heroAttributesController->isInvisible = heroAttributesController->disableSkills = false;
  }
  if (pileParent) pileParent->gameObject()->SetActive(false);
  if (explosion) explosion->gameObject()->SendMessage(DEACTIVATE, kOptional);
  transform()->SetPosition(disposePosition);
}
