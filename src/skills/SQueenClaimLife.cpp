/*
 * Collects enemies in a short window, then hits them together and heals the hero by their number.
 * SkillPass2 opens the area at 0.33 s, SetTarget fills affectedTargets and hangs a mark on each
 * enemy it accepts, and SkillPass3 spends the list once timeToSkill passes timeToEffect. The marks
 * stay on until Fade dims them and SkillPass5 resets the script. OnReset takes the marks back from
 * the units, since the next use needs the same objects.
 */
#include "skills/SQueenClaimLife.h"

#include <algorithm>

#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;

// Gives null when the hero is missing or has no child at that path.
Engine::GameObject* HeroPart(const Engine::Ref<Engine::GameObject>& hero, const char* path) {
  Engine::Transform* found = hero ? hero->transform()->Find(path) : nullptr;
  return found ? found->gameObject() : nullptr;
}
}  // namespace

SQueenClaimLife::SQueenClaimLife() {
  // The area opens at the second pass.
  placeOnStart = false;
  // Opening early would let SetTarget collect units before SkillPass2 has placed the area.
  targetsOnStart = false;
}

void SQueenClaimLife::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeToFinish", timeToFinish);
  r.Field("timeToEffect", timeToEffect);
  r.Field("FXTargets", FXTargets);
}

void SQueenClaimLife::OnStartMe() {
  SetPlacementAudio3D();
  explosion = HeroPart(hero, "Graphics/claimlife_ball");
  explosion2 = HeroPart(hero, "Graphics/claimlife_in");
  didEffect = didEffect2 = didPass5 = false;
}

void SQueenClaimLife::OnActivate() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::Activated;
  skillIndex = skill ? skill->indexSkill : -1;
  didEffect = didEffect2 = didPass5 = false;
  CrossFade("claimlife", 1);
}

void SQueenClaimLife::OnRunning() {
  fSkillPassDuration += Engine::Time::deltaTime();
  if (currentPass == SkillPass::Activated && fSkillPassDuration >= timeSkillPass2) SkillPass2();
  // With the default times the area is open from about 0.33 s to 0.5 s, and enemies must be
  // reported within that window to be hit.
  if (Once(didEffect, timeToSkill > timeToEffect)) SkillPass3();
  if (Once(didEffect2, timeToSkill > timeToFinish)) Fade();
  // The extra second is the length of the tween in Fade: by default it starts at 1.5 s and the
  // reset follows at 2.5 s. Change the two together.
  if (!didPass5 && timeToSkill > timeToFinish + 1) SkillPass5();
}

void SQueenClaimLife::SkillPass2() {
  // Without a hero the pass stays Activated and the area never opens.
  if (!hero) return;
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
  PlaySound(0, SoundSource::HeroEffect);
  Engine::ValueTween::ValueTo(gameObject(), 0.0f, 0.5f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlpha"));
  ShowEffect(explosion.get());
  ShowEffect(explosion2.get());
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
}

void SQueenClaimLife::SetTarget(Engine::Transform* unit) {
  // Reports outside a use are dropped, so they cannot fill the list for the next one.
  if (!isUsed || !unit) return;
  const int layer = unit->gameObject()->layer();
  // Only units are caught: the range volumes round a hero are reported too, on layers of their own.
  const bool isUnit = unit->GetComponent<AttributesController>() != nullptr;
  // Units on the hero's own layer or on "Morto" are passed over. An empty FXTargets also means no
  // enemy is caught; the test protects the index and the modulo below.
  if (!FXTargets.empty() && hero && isUnit && layer != hero->layer() && layer != Engine::LayerMask::NameToLayer("Morto")) {
    Engine::GameObject* enemy = unit->gameObject();
    // An enemy reported twice is listed once, so it takes one hit and adds one heal.
    const bool known = std::any_of(affectedTargets.begin(), affectedTargets.end(),
                                   [enemy](const auto& ref) { return ref.get() == enemy; });
    if (!known) affectedTargets.emplace_back(enemy);
    if (Engine::GameObject* mark = FXTargets[fxIndex].get()) {
      // As a child of the unit the mark follows it and stays behind when the skill object is
      // parked.
      mark->transform()->SetParent(unit);
      mark->transform()->SetLocalPosition({});
      EffectKit::SwitchEffect(mark, true, true);
    }
    // Marks are handed out in a ring: with 3 marks, the fourth goes back to index 0 and moves the
    // first mark to the new enemy.
    fxIndex = (fxIndex + 1) % static_cast<int>(FXTargets.size());
  }
  // The area catches whoever stands in it as it opens, and no later arrivals.
  transform()->SetPosition(parking);
}

void SQueenClaimLife::SkillPass3() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass3;
  CrossFade("idle");
  // She is free from here on; what remains is the fading of the effects.
  ReleaseHero();
  if (skill && hero) {
    // Working on a copy keeps the loop and the heal count fixed even if affectedTargets changes
    // during the calls.
    const auto caught = affectedTargets;
    for (const auto& enemy : caught) skill->ApplyEffectCurrentAgent(enemy.get());
    // The heal: once, and once more for each enemy hit.
    for (size_t i = 0; i <= caught.size(); ++i) skill->ApplyEffectCurrentAgent(hero.get());
  }
  affectedTargets.clear();
  // Needed for a use in which nobody was reported, since SetTarget has then not moved the area
  // away.
  transform()->SetPosition(parking);
}

void SQueenClaimLife::Fade() {
  // Starts from 0.5, the value at which the tween in SkillPass2 ended.
  Engine::ValueTween::ValueTo(gameObject(), 0.5f, 0.0f, Engine::TweenPlan::Over(1).Updating("UpdateAlpha"));
}

void SQueenClaimLife::UpdateAlpha(float a) {
  // Runs over the whole list, so marks not handed out in this use are tinted too.
  for (const auto& mark : FXTargets) {
    if (!mark) continue;
    if (auto* renderer = mark->GetComponentInChildren<Engine::RenderComponent>(true)) {
      if (Engine::Material* material = renderer->material()) material->SetColor({0.5f, 0.5f, 0.5f, a});
    }
  }
  Tint(explosion.get(), a);
  Tint(explosion2.get(), a);
}

void SQueenClaimLife::SkillPass5() {
  didPass5 = true;
  timeToSkill = 0;
  ResetScript();
}

void SQueenClaimLife::OnReset() {
  affectedTargets.clear();
  HideEffect(explosion.get());
  HideEffect(explosion2.get());
  for (const auto& mark : FXTargets) {
    if (!mark) continue;
    mark->BroadcastMessage("Deactivate", kOptional);
    // A mark left under an enemy would follow that unit and share its fate, so it comes home
    // before the next use.
    ReattachToSkill(mark->transform());
  }
  didEffect = didEffect2 = didPass5 = false;
  // The next use hands out marks from the first one again.
  fxIndex = 0;
  fSkillPassDuration = 0;
}
