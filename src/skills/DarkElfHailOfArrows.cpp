/*
 * Runs the skill on the time in use, with delayed calls and tweens beside it. OnStartMe copies the
 * effects and parks them; OnActivate hangs the launch arrow on the hero's model and starts the
 * ArrowUp chain. OnRunning then steps the state: SkillPass1 lights the target marks and drops the
 * arrows, the next step deals the first hit, SkillPass2 deals the second with the pentagram and
 * frees the hero, and the last resets. OnReset drops whatever is still pending and parks the
 * effects for the next use.
 */
#include "skills/DarkElfHailOfArrows.h"

#include <string>
#include <utility>

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/TrailRenderer.h"
#include "skills/EffectAlpha.h"
#include "units/Skill.h"
#include "skills/HailGroundMarks.h"
#include "units/SkillTargets.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

DarkElfHailOfArrows::DarkElfHailOfArrows() {
  parking = disposePosition;
  anySlotStarts = true;
}

void DarkElfHailOfArrows::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("arrowLaunch", arrowLaunch);
  r.Field("pentagramAssets", pentagramAssets);
  r.Field("enemyEffectTemplate", enemyEffectTemplate);
}

void DarkElfHailOfArrows::OnStartMe() {
  // The field held the template and from here on holds this skill's own copy, so later moves and
  // fades do not touch the template.
  pentagramAssets = CopyEffect(pentagramAssets.get(), disposePosition, Engine::Quaternion::identity());
  if (pentagramAssets && placementChild()) {
    pentagramAssets->transform()->SetParent(placementChild()->transform());
    pentagramAssets->transform()->SetLocalPosition({});
  }
  // Searches the copy made above, so it cannot come earlier.
  FindGroundMarks();
  enemyEffects.clear();
  for (int i = 0; i < 6; ++i) {
    if (Engine::GameObject* copy = CopyEffect(enemyEffectTemplate.get(), disposePosition, Engine::Quaternion::identity())) {
      enemyEffects.emplace_back(copy);
    }
  }
  // Built from the filled list, so it has to follow the loop.
  enemyMarks_ = MarkerPool(enemyEffects, nullptr, "");
  arrowLaunch = CopyEffect(arrowLaunch.get(), disposePosition, Engine::Quaternion::identity());
  if (arrowLaunch) {
    arrowLaunchAnim = arrowLaunch->GetComponentInChildren<Engine::Animation>(true);
    arrowLaunchTrail = arrowLaunch->GetComponentInChildren<Engine::TrailRenderer>(true);
  }
}

void DarkElfHailOfArrows::FindGroundMarks() {
  HailGroundMarks marks = HailGroundMarks::Find(pentagramAssets ? pentagramAssets->transform() : nullptr, totalArrows);
  pentagram = marks.pentagram;
  circle = marks.circle;
  arrowTargets = std::move(marks.arrowTargets);
  arrowsFalling = std::move(marks.arrowsFalling);
  for (const auto& arrow : arrowsFalling) {
    if (arrow) arrow->gameObject()->BroadcastMessage("Deactivate", kOptional);
  }
}

void DarkElfHailOfArrows::OnActivate() {
  state = SkillState::Activation;
  outOfSkill = false;
  // Each use lights its impacts from the first falling arrow again.
  currentImpact = 0;
  launchedArrows = 0;
  if (arrowLaunch && heroGraphics()) {
    Engine::Transform* model = heroGraphics()->transform();
    arrowLaunch->transform()->SetPosition(model->position());
    arrowLaunch->transform()->SetParent(model);
    arrowLaunch->transform()->SetRotation(model->rotation());
  }
  // Zero alpha also switches the renderers off, clearing whatever the last use left.
  UpdateTargetsAlpha(0);
  UpdatePentagramAlpha(0);
  CrossFade("skill2");
  Invoke("ArrowUp", 0.45f);
}

void DarkElfHailOfArrows::ArrowUp() {
  if (!isUsed) return;
  if (arrowLaunchTrail) {
    arrowLaunchTrail->SetEnabled(false);
    arrowLaunchTrail->SetEnabled(true);
  }
  if (arrowLaunchAnim) arrowLaunchAnim->Play("big_arrow");
  ++launchedArrows;
  PlaySound(0, SoundSource::HeroEffect);
  // With five arrows the launches are due at 0.45, 0.65, 0.85, 1.05 and 1.25 s into the use.
  if (launchedArrows < totalArrows) Invoke("ArrowUp", 0.2f);
  else launchedArrows = 0;
}

// The else-if chain takes one step per call, so after a long frame the overdue steps still run, in
// order, on the following frames.
void DarkElfHailOfArrows::OnRunning() {
  if (state == SkillState::Activation && timeToSkill >= timeToPass1) SkillPass1();
  else if (state == SkillState::SkillPass1 && timeToSkill >= timeToPass1b) {
    state = SkillState::SkillPass1b;
    if (skill) skill->ApplyEffectCurrent();
  } else if (state == SkillState::SkillPass1b && timeToSkill >= timeToPass2) {
    SkillPass2();
  } else if (state == SkillState::SkillPass2 && timeToSkill >= timeToPass3) {
    state = SkillState::SkillPass3;
    ResetScript();
  }
}

void DarkElfHailOfArrows::SkillPass1() {
  state = SkillState::SkillPass1;
  Engine::ValueTween::ValueTo(gameObject(), 0.0f, 0.5f, Engine::TweenPlan::Over(targetsAlphaTiming).Updating("UpdateTargetsAlpha"));
  ShowTargets();
  for (int k = 1; k <= totalArrows; ++k) {
    // k counts from 1 for the clip names, so arrow 0 plays "1 - arrow_skill2". A missing arrow
    // still gets its impact call, and with it the sound.
    if (k - 1 < static_cast<int>(arrowsFalling.size()) && arrowsFalling[k - 1]) {
      arrowsFalling[k - 1]->Play(std::to_string(k) + " - arrow_skill2");
    }
    Invoke("ShowArrowImpact", fallingTimes[k - 1]);
  }
}

void DarkElfHailOfArrows::ShowTargets() {
  for (const auto& mark : arrowTargets) {
    if (!mark) continue;
    mark->SetEnabled(true);
    Engine::GameObject* object = mark->gameObject();
    EffectKit::SwitchEffect(object, true);
    object->SendMessage("Play", std::string("out_symbol"), kOptional);
    object->SendMessage("Play", std::string("in_symbol"), kOptional);
  }
}

void DarkElfHailOfArrows::SkillPass2() {
  state = SkillState::SkillPass2;
  if (pentagram) EffectKit::SwitchEffect(pentagram->gameObject(), true);
  PlaySound(2, SoundSource::PlacementChild);
  Engine::ValueTween::ValueTo(gameObject(), 0.0f, 0.5f,
                              Engine::TweenPlan::Over(pentagramAlphaTiming).Updating("UpdatePentagramAlpha"));
  // The second hit; the first came at timeToPass1b.
  if (skill) skill->ApplyEffectCurrent();
  if (skillTargets) {
    for (const auto& enemy : skillTargets->GetEnemyTargets()) {
      if (!enemy) continue;
      if (Engine::GameObject* mark = enemyMarks_.Hang(enemy->transform())) ShowEffect(mark);
    }
  }
  ReleaseHero();
  if (skill) skill->dontResetOnNextExit = true;
  // Tells OnReset that the hero is already released, so the end of the use does not release it
  // again.
  outOfSkill = true;
  // These fades wait 1.5 s, by which time the 0.3 s rises on the same handlers are over. Begun at
  // 2.05 s, they run from 3.55 to 3.85, before the end at 5.
  Engine::ValueTween::ValueTo(gameObject(), 0.5f, 0.0f,
                              Engine::TweenPlan::Over(pentagramAlphaTiming).After(1.5f).Updating("UpdatePentagramAlpha"));
  Engine::ValueTween::ValueTo(
      gameObject(), 0.5f, 0.0f,
      Engine::TweenPlan::Over(targetsAlphaTiming).After(1.5f).Updating("UpdateTargetsAlpha").Completing("HideTargets"));
}

void DarkElfHailOfArrows::ShowArrowImpact() {
  if (!isUsed) return;
  PlaySound(1, SoundSource::HeroEffect);
  if (currentImpact < static_cast<int>(arrowsFalling.size()) && arrowsFalling[currentImpact]) {
    EffectKit::SwitchEffect(arrowsFalling[currentImpact]->gameObject(), true, true);
  }
  // Counts missing arrows too, so later calls keep to their own index.
  ++currentImpact;
}

void DarkElfHailOfArrows::UpdateTargetsAlpha(float alpha) {
  EffectAlpha::SetAlpha(arrowTargets, alpha);
  for (const auto& mark : arrowTargets) {
    // A fully faded mark is switched off rather than drawn at zero alpha.
    if (mark) mark->SetEnabled(alpha > 0);
  }
}

void DarkElfHailOfArrows::UpdatePentagramAlpha(float alpha) {
  if (!pentagram) return;
  EffectAlpha::SetAlpha({pentagram}, alpha);
  pentagram->SetEnabled(alpha > 0);
}

void DarkElfHailOfArrows::HideTargets() { UpdateTargetsAlpha(0); }

void DarkElfHailOfArrows::OnReset() {
  // Launches, impacts and fades still pending belong to this use.
  CancelInvoke();
  StopTweens();
  if (pentagram) pentagram->gameObject()->SendMessage("Deactivate", kOptional);
  if (arrowLaunch) {
    // Detached first, or the parked effect would go on moving with the hero.
    arrowLaunch->transform()->SetParent(nullptr);
    arrowLaunch->transform()->SetPosition(disposePosition);
  }
  for (const auto& effect : enemyEffects) {
    if (!effect) continue;
    effect->transform()->SetParent(nullptr);
    effect->transform()->SetPosition(disposePosition);
  }
  for (const auto& mark : arrowTargets) {
    if (!mark) continue;
    mark->SetEnabled(false);
    mark->gameObject()->SendMessage("Stop", kOptional);
  }
  // Holds only for a use that ends before SkillPass2: one cut short at 1 s has not released the
  // hero yet.
  if (!outOfSkill) ReleaseHero();
}
