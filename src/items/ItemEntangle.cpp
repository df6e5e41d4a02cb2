/*
 * Runs one use of an area root in two timed steps. ActivateSkill reports the cooldown and queues
 * SkillPass1, which roots the targets gathered by then and queues ResetScript after
 * effectDuration. Between those two steps startedEffect is true and SetTarget can root units that
 * arrive late. affectedTargets holds the units of the current use, and Root takes its visuals from
 * two parallel lists filled in OnAwake. isUsed guards both ends: an activation during a use does
 * nothing, and neither does a reset without one.
 */
#include "items/ItemEntangle.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr float kOpening = 0.2f;
// Added to effectDuration for the reported cooldown. With the default of 3 s the use ends 0.2 + 3
// = 3.2 s after activation and the cooldown is 3.45 s, so the item is free 0.25 s before its slot.
constexpr float kCooldownMargin = 0.45f;
constexpr float kFlat = 270.0f;
}  // namespace

void ItemEntangle::Reflect(Engine::Reflector& r) {
  ItemScript::Reflect(r);
  r.Field("effectDuration", effectDuration);
  r.Field("graphics", graphics);
  r.Field("affectedGraphics", affectedGraphics);
  r.Field("affectedGraphicsAnim", affectedGraphicsAnim);
}

void ItemEntangle::OnAwake() {
  SidesFromEffects(affectEnemies, affectAllies);
  Engine::Transform* area = skillPosition ? skillPosition->transform() : nullptr;
  if (graphics && area) {
    Engine::GameObject* visual = Engine::Object::Instantiate(graphics.get(), disposePosition, Engine::Quaternion::identity());
    // The field held the template until here; from now on it refers to the placed instance.
    graphics = visual;
    visual->transform()->SetRotation(Engine::Quaternion::Euler({kFlat, 0, 0}));
    visual->transform()->SetParent(area, true);
    // Local coordinates count from the parent, so this has to follow SetParent; it brings the
    // visual from disposePosition to the area's origin.
    visual->transform()->SetLocalPosition(Engine::Vector3::zero());
    if (Engine::Transform* inner = visual->transform()->Find("Area")) {
      inner->SetParent(area, true);
      inner->SetLocalScale(Engine::Vector3::one());
    }
  }
  // Without a template both lists stay empty, and Root then works without a visual.
  if (!affectedGraphics) return;
  for (int i = 0; i < kVisuals; ++i) {
    Engine::GameObject* root = Engine::Object::Instantiate(affectedGraphics.get(), disposePosition, Engine::Quaternion::identity());
    // Each turn adds one entry to both lists, a null animation included, so that currentFX picks
    // matching entries.
    affectedTrans.emplace_back(root);
    affectedAnims.emplace_back(root->GetComponentInChildren<Engine::Animation>(true));
  }
}

void ItemEntangle::SetUserHero(Engine::GameObject* userHero) {
  hero = userHero;
  SideLayers(userHero, allyLayer, enemyLayer);
}

Engine::AudioSource* ItemEntangle::areaAudio() const {
  return skillPosition ? skillPosition->GetComponent<Engine::AudioSource>() : nullptr;
}

void ItemEntangle::ActivateSkill(int) {
  if (isUsed) return;
  isUsed = true;
  startedEffect = false;
  // Listed judges by this list, so clearing it lets units of an earlier use be rooted again.
  affectedTargets.clear();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  // The slot the frame stored on the item, not the graph's argument.
  const int slot = skill ? skill->indexSkill : -1;
  Report(slot, slot, effectDuration + kCooldownMargin);
  Invoke(SKILL_PASS_1, kOpening);
}

void ItemEntangle::SkillPass1() {
  if (skill && !skill->sounds.empty() && !skill->sounds[0].empty() && AudioManager::instance) {
    AudioManager::instance->Play(areaAudio(), AudioManager::LoadClip(skill->sounds[0]), false);
  }
  if (skillPosition) ShowVisual(skillPosition->gameObject(), false, true);
  if (skillTargets && affectEnemies) {
    const auto enemies = skillTargets->GetEnemyTargets(allyLayer);
    for (const auto& unit : enemies) {
      if (unit) Root(unit.get());
    }
  }
  if (skillTargets && affectAllies) {
    const auto allies = skillTargets->GetAllyTargets(allyLayer);
    for (const auto& unit : allies) {
      if (unit) Root(unit.get());
    }
  }
  // Opens the area to SetTarget. A unit that steps in before this is ignored there and is rooted
  // only if the gathering above finds it.
  startedEffect = true;
  ReleaseHero();
  if (skill) skill->dontResetOnNextExit = true;
  Invoke(RESET_SCRIPT, effectDuration);
}

bool ItemEntangle::Listed(const Engine::GameObject* unit) const {
  return std::any_of(affectedTargets.begin(), affectedTargets.end(), [&](const auto& listed) { return listed.get() == unit; });
}

// Expects a non-null unit and does not look for repeats itself; SetTarget asks Listed first. The
// body is made kinematic so that physics forces no longer move it.
void ItemEntangle::Root(Engine::GameObject* unit) {
  affectedTargets.emplace_back(unit);
  if (skill) skill->ApplyEffectCurrentAgent(unit);
  if (auto* body = unit->GetComponent<Engine::Rigidbody>()) body->isKinematic = true;
  if (affectedTrans.empty()) return;
  Engine::GameObject* visual = affectedTrans[currentFX].get();
  if (visual) {
    visual->transform()->SetPosition(unit->transform()->position());
    visual->transform()->SetRotation(Engine::Quaternion::identity());
    for (auto* renderer : visual->GetComponentsInChildren<Engine::RenderComponent>(true)) renderer->SetEnabled(true);
  }
  if (Engine::Animation* anim = affectedAnims[currentFX].get()) anim->Play(affectedGraphicsAnim);
  // Steps round the ring: after index 7 comes 0, so a ninth unit in one use takes over the first
  // one's visual, while the first stays in affectedTargets.
  currentFX = (currentFX + 1) % static_cast<int>(affectedTrans.size());
}

// Accepts a unit by its layer, which must belong to a side the item affects. The Listed test keeps
// a unit that leaves and comes back from being rooted twice.
void ItemEntangle::SetTarget(Engine::Transform* targ) {
  if (!startedEffect || !targ) return;
  const int layer = targ->gameObject()->layer();
  const bool accepted = (affectEnemies && layer == enemyLayer) || (affectAllies && layer == allyLayer);
  if (!accepted || Listed(targ->gameObject())) return;
  Root(targ->gameObject());
}

void ItemEntangle::ResetScript() {
  if (!isUsed) return;
  affectedTargets.clear();
  if (skillPosition) HideVisual(skillPosition->gameObject(), true);
  for (const auto& visual : affectedTrans) {
    if (!visual) continue;
    // The visuals are kept for later uses, waiting here unseen until Root places and enables them
    // again.
    visual->transform()->SetPosition(disposePosition);
    HideRenderers(visual.get());
  }
  if (skillPosition) skillPosition->updatePosition = false;
  Park(disposePosition);
  isUsed = false;
  startedEffect = false;
  ReleaseHero();
  if (skill) skill->ResetScriptz();
}
