/*
 * Drives one timed use of an area item and the visuals that follow the units in it. ActivateSkill
 * queues two timers: SkillPass1 applies the effects and queues itself again, SkillPass2 ends the
 * use through ResetScript, which clears isUsed so that another can start. SetTarget and
 * UnsetTarget run beside this chain and share lstTargets, which decides what units may keep a pool
 * visual. Admits needs the sides from OnAwake and the layers from SetUserHero.
 */
#include "items/ItemAreaScript.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr float kFirstPass = 0.2f;
constexpr float kRenewal = 1.0f;
// Just past the first pass's 0.2 s: with timeToFinish 5 the sixth application, due at 5.2 s, still
// precedes the end at 5.25 s.
constexpr float kEndMargin = 0.25f;
constexpr float kCooldownMargin = 0.35f;
}  // namespace

void ItemAreaScript::Reflect(Engine::Reflector& r) {
  ItemScript::Reflect(r);
  r.Field("FX1", FX1);
  r.Field("FXTargets", FXTargets);
}

void ItemAreaScript::OnAwake() { SidesFromEffects(affectEnemies, affectAllies); }

std::vector<Engine::GameObject*> ItemAreaScript::TintedVisuals() const {
  // Entries are not filtered: an unset FX1 or pool slot comes out as null.
  std::vector<Engine::GameObject*> visuals{FX1.get()};
  for (const auto& entry : FXTargets) visuals.push_back(entry.get());
  return visuals;
}

void ItemAreaScript::SetUserHero(Engine::GameObject* userHero) {
  hero = userHero;
  SideLayers(userHero, allyLayer, enemyLayer);
}

void ItemAreaScript::ActivateSkill(int indexSkill) {
  if (isUsed) return;
  skillIndex = indexSkill;
  isUsed = true;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  Invoke(SKILL_PASS_1, kFirstPass);
  Invoke(SKILL_PASS_2, timeToFinish + kEndMargin);
  ReleaseHero();
  ShowUseVisuals();
  Report(skillIndex, indexSkill, timeToFinish + kCooldownMargin);
  StartAreaTween();
}

void ItemAreaScript::ShowUseVisuals() {
  SetAreaScale(Engine::Vector3::zero());
  PutVisualOnUser();
  ShowVisual(FX1.get(), false, true);
}

void ItemAreaScript::SetTarget(Engine::Transform* targ) {
  if (Admits(targ)) HandOut(targ, listsOnEntry_);
}

void ItemAreaScript::UnsetTarget(Engine::Transform* targ) { Release(targ); }

// Each application is timed from the previous one, so late frames push the later ones back.
void ItemAreaScript::SkillPass1() {
  if (!isUsed) return;
  if (skillPosition) skillPosition->SetPositions();
  if (skill) skill->ApplyEffectCurrent();
  Invoke(SKILL_PASS_1, kRenewal);
}

void ItemAreaScript::SkillPass2() {
  Park();
  ReleaseHero();
  if (skill) skill->ResetScriptz();
  ResetScript();
}

void ItemAreaScript::ResetScript() {
  if (skillPosition) skillPosition->updatePosition = false;
  Rest();
  ResetPool();
  // A renewal left queued could fire inside the next use and start a second chain of applications.
  CancelInvoke();
  isUsed = false;
}

void ItemAreaScript::Rest() {
  Park();
  if (!FX1) return;
  HideVisual(FX1.get());
  FX1->transform()->SetParent(transform(), false);
  // Relative to the parked item, whereas Release places pool visuals in world space.
  FX1->transform()->SetLocalPosition(disposePosition);
}

bool ItemAreaScript::Admits(const Engine::Transform* targ) const {
  if (!targ) return false;
  const int layer = targ->gameObject()->layer();
  return (layer == allyLayer && affectAllies) || (layer == enemyLayer && affectEnemies);
}

void ItemAreaScript::HandOut(Engine::Transform* targ, bool listedFirst) {
  if (listedFirst && std::find(lstTargets.begin(), lstTargets.end(), targ) == lstTargets.end()) lstTargets.emplace_back(targ);
  // With an empty pool, a unit is listed only when `listedFirst` is set.
  if (FXTargets.empty()) return;
  Engine::GameObject* visual = FXTargets[fxIndex].get();
  AttachTo(visual, targ);
  ShowVisual(visual, false, true);
  if (!listedFirst) lstTargets.emplace_back(targ);
  // A pool of three is handed out as 0, 1, 2, 0: the fourth unit takes the visual given to the
  // first.
  fxIndex = (fxIndex + 1) % static_cast<int>(FXTargets.size());
}

void ItemAreaScript::Release(Engine::Transform* targ) {
  const auto listed = std::find(lstTargets.begin(), lstTargets.end(), targ);
  // Removes one entry only: a unit listed twice keeps its visuals until its second release.
  if (listed != lstTargets.end()) lstTargets.erase(listed);
  for (const auto& entry : FXTargets) {
    if (!entry) continue;
    otherParent = entry->transform()->parent();
    const bool onListed = std::find(lstTargets.begin(), lstTargets.end(), otherParent) != lstTargets.end();
    // The whole pool is swept, not just the visuals on `targ`; those already under the item are
    // left alone.
    if (otherParent.get() == transform() || onListed) continue;
    entry->transform()->SetParent(transform(), false);
    HideVisual(entry.get(), true);
    entry->transform()->SetPosition(disposePosition);
  }
}

void ItemAreaScript::ResetPool() {
  for (const auto& entry : FXTargets) {
    HideVisual(entry.get(), true);
    AttachTo(entry.get(), transform());
  }
}

void ItemAreaScript::PutVisualOnUser() {
  if (FX1 && hero) AttachTo(FX1.get(), hero->transform());
}
