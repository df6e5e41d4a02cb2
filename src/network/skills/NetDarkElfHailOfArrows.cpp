/*
 * Runs the volley as a timeline: OnStartMe makes the effect copies and keeps them at
 * disposePosition, OnActivate sets the clock to 0, and Step moves from pass to pass as timeOnSkill
 * reaches each limit. Beside it run delayed calls made by name, ArrowUp for the launches and
 * ShowArrowImpact for the impacts, and tweens that drive the two alpha methods. OnReset takes the
 * copies back for the next use.
 */
#include "network/skills/NetDarkElfHailOfArrows.h"

#include <string>
#include <utility>

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/TrailRenderer.h"
#include "skills/EffectAlpha.h"
#include "skills/HailGroundMarks.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetDarkElfHailOfArrows::NetDarkElfHailOfArrows() {
  disposePosition = {-5000, -5000, -5000};
  cooldownAt = CooldownAt::Reset;
}

void NetDarkElfHailOfArrows::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("arrowLaunch", arrowLaunch);
  r.Field("pentagramAssets", pentagramAssets);
  r.Field("enemyEffectPrefab", enemyEffectPrefab);
}

void NetDarkElfHailOfArrows::OnStartMe() {
  // From here on the field holds the copy, not the object that was assigned to it; the parts must
  // be searched after this, or they would belong to the original.
  pentagramAssets = CopyAt(pentagramAssets, disposePosition);
  AttachAt(pentagramAssets.get(), aim());
  FindPentagramParts();
  enemyEffects.clear();
  std::vector<Engine::Ref<Engine::GameObject>> marks;
  for (int i = 0; i < 6; ++i) {
    // A failed copy is left out, so there may be fewer than six marks. The list and the pool refer
    // to the same copies: the pool hands them out and OnReset collects them through the list.
    if (Engine::Transform* copy = CopyAt(enemyEffectPrefab, disposePosition)) {
      enemyEffects.emplace_back(copy);
      marks.emplace_back(copy->gameObject());
    }
  }
  enemyMarks_ = MarkerPool(marks, nullptr, "");
  fallingTimes = {0.25f, 0.57f, 0.89f, 1.53f, 1.21f};
  arrowLaunch = CopyAt(arrowLaunch, disposePosition);
  if (arrowLaunch) {
    arrowLaunchAnim = arrowLaunch->gameObject()->GetComponentInChildren<Engine::Animation>(true);
    arrowLaunchTrail = arrowLaunch->gameObject()->GetComponentInChildren<Engine::TrailRenderer>(true);
  }
}

void NetDarkElfHailOfArrows::FindPentagramParts() {
  HailGroundMarks marks = HailGroundMarks::Find(pentagramAssets.get(), 5);
  pentagram = marks.pentagram;
  circle = marks.circle;
  arrowTargets = std::move(marks.arrowTargets);
  arrowsFalling = std::move(marks.arrowsFalling);
  for (const auto& arrow : arrowsFalling) {
    if (arrow) arrow->gameObject()->SendMessage(DEACTIVATE, kOptional);
  }
}

void NetDarkElfHailOfArrows::OnActivate() {
  state = SkillState::Activation;
  if (arrowLaunch && heroGraphics()) {
    arrowLaunch->SetPosition(heroGraphics()->position());
    arrowLaunch->SetParent(heroGraphics());
    arrowLaunch->SetRotation(heroGraphics()->rotation());
  }
  timeOnSkill = 0;
  // Both start invisible, which matches the 0 the fades of the later passes begin with.
  UpdateTargetsAlpha(0);
  UpdatePentagramAlpha(0);
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  CrossFade("skill2");
  // The first launch; ArrowUp then schedules itself every 0.2 seconds, so five arrows leave at
  // about 0.45, 0.65, 0.85, 1.05 and 1.25 seconds.
  Later("ArrowUp", 0.45f);
}

void NetDarkElfHailOfArrows::ArrowUp() {
  if (arrowLaunchTrail) {
    arrowLaunchTrail->SetEnabled(false);
    arrowLaunchTrail->SetEnabled(true);
  }
  if (arrowLaunchAnim) arrowLaunchAnim->Play("big_arrow");
  ++launchedArrows;
  PlaySound(0, HeroSource());
  // The count returns to 0 with the last launch, so the next volley starts from a full set.
  if (launchedArrows < totalArrows) Later("ArrowUp", 0.2f);
  else launchedArrows = 0;
}

// The tests are separate and in order, and each pass sets the state the next one asks for. A long
// frame can therefore run several: a clock that jumps from 0.4 to 1.2 runs SkillPass1 and then
// SkillPass1b. After SkillPass3 no test matches until OnActivate sets the state back.
void NetDarkElfHailOfArrows::Step() {
  if (!isUsed) return;
  timeOnSkill += Engine::Time::deltaTime();
  if (state == SkillState::Activation && timeOnSkill >= timeToPass1) SkillPass1();
  if (state == SkillState::SkillPass1 && timeOnSkill >= timeToPass1b) SkillPass1b();
  if (state == SkillState::SkillPass1b && timeOnSkill >= timeToPass2) SkillPass2();
  if (state == SkillState::SkillPass2 && timeOnSkill >= timeToPass3) SkillPass3();
}

void NetDarkElfHailOfArrows::SkillPass1() {
  state = SkillState::SkillPass1;
  TweenValue(0.0f, 0.5f, Engine::TweenPlan::Over(targetsAlphaTiming).Updating("UpdateTargetsAlpha"));
  for (const auto& mark : arrowTargets) {
    if (!mark) continue;
    mark->SetEnabled(true);
    Engine::GameObject* symbol = mark->gameObject();
    symbol->SendMessage(ACTIVATE, kOptional);
    symbol->SendMessage("Play", std::string("out_symbol"), kOptional);
    symbol->SendMessage("Play", std::string("in_symbol"), kOptional);
  }
  currentArrow = 1;
  currentImpact = 0;
  for (const auto& arrow : arrowsFalling) {
    // The number is part of the clip name, from "1 - arrow_skill2" up. An unset arrow still uses
    // up its number, so the others keep their own clip and delay.
    if (arrow) arrow->Play(std::to_string(currentArrow) + " - arrow_skill2");
    PrepareArrowImpact();
    ++currentArrow;
  }
}

void NetDarkElfHailOfArrows::PrepareArrowImpact() {
  // Arrow numbers start at 1 and the array at 0: number 4 waits fallingTimes[3], 1.53 seconds.
  // With the pass starting at 0.5, that is about 2.03, just before the second pass at 2.05.
  if (currentArrow >= 1 && currentArrow <= static_cast<int>(fallingTimes.size())) {
    Later("ShowArrowImpact", fallingTimes[currentArrow - 1]);
  }
}

void NetDarkElfHailOfArrows::ShowArrowImpact() {
  PlaySound(1, HeroSource());
  // An impact without an arrow still plays its sound and moves the count on.
  if (currentImpact < static_cast<int>(arrowsFalling.size()) && arrowsFalling[currentImpact]) {
    arrowsFalling[currentImpact]->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  }
  ++currentImpact;
}

void NetDarkElfHailOfArrows::SkillPass2() {
  state = SkillState::SkillPass2;
  if (pentagram) pentagram->gameObject()->SendMessage(ACTIVATE, kOptional);
  PlaySound(2, AimSource());
  TweenValue(0.0f, 0.5f, Engine::TweenPlan::Over(pentagramAlphaTiming).Updating("UpdatePentagramAlpha"));
  if (skillTargets && hero) {
    for (const auto& enemy : skillTargets->GetEnemyTargets(hero->layer())) {
      // An enemy for whom the pool returns no mark is passed over.
      if (Engine::GameObject* mark = enemy ? enemyMarks_.Hang(enemy->transform()) : nullptr) {
        mark->SendMessage(ACTIVATE, kOptional);
      }
    }
  }
  ReleaseHero();
  outOfSkill = true;
  // Both fades wait 1.5 seconds and take 0.3, so they run from about 3.55 to 3.85, well before the
  // reset at 5. The wait also keeps them clear of the fade-in started above.
  TweenValue(0.5f, 0.0f, Engine::TweenPlan::Over(pentagramAlphaTiming).After(1.5f).Updating("UpdatePentagramAlpha"));
  TweenValue(0.5f, 0.0f,
             Engine::TweenPlan::Over(targetsAlphaTiming).After(1.5f).Updating("UpdateTargetsAlpha").Completing(
                 "UpdateTargetsAlpha", 0.0f));
}

void NetDarkElfHailOfArrows::SkillPass3() {
  state = SkillState::SkillPass3;
  ResetScript();
}

void NetDarkElfHailOfArrows::UpdateTargetsAlpha(float alpha) {
  EffectAlpha::SetAlpha(arrowTargets, alpha, Engine::Material::kTintColor);
  EffectAlpha::SetAlpha({circle}, alpha, Engine::Material::kTintColor);
}

void NetDarkElfHailOfArrows::UpdatePentagramAlpha(float alpha) {
  EffectAlpha::SetAlpha({pentagram}, alpha, Engine::Material::kTintColor);
}

// Launches and impacts already scheduled are left to run.
void NetDarkElfHailOfArrows::OnReset() {
  Park(disposePosition);
  if (pentagram) pentagram->gameObject()->SendMessage(DEACTIVATE, kOptional);
  Unparent(arrowLaunch.get(), disposePosition);
  // The marks were hung on enemies, so they must be detached here or they would stay with them.
  for (const auto& mark : enemyEffects) Unparent(mark.get(), disposePosition);
  for (const auto& symbol : arrowTargets) {
    if (!symbol) continue;
    symbol->SetEnabled(false);
    symbol->gameObject()->SendMessage("Stop", kOptional);
  }
  if (!outOfSkill) ReleaseHero();
}
