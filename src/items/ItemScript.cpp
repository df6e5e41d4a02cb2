/*
 * Gives item effects their shared steps: collecting references and tinting visuals at creation,
 * growing the area visual, showing and hiding visuals, and reporting a use to ItemManager. Awake
 * fills the references and then calls the hooks a script may override, OnAwake before
 * TintedVisuals. Team and hero arrive through SetUserTeam and SetUserHero, and the team must be
 * set before Report, because ItemManager ignores calls for a team other than the player's. Most
 * helpers return quietly when their object is missing, so a script can call them without its own
 * null checks.
 */
#include "items/ItemScript.h"

#include "control/InputController.h"
#include "items/ItemManager.h"
#include "platform/animation/ValueTween.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/EffectKit.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillEffect.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

void ItemScript::Reflect(Engine::Reflector& r) {
  r.Field("FXColor", FXColor);
  r.Field("areaFX", areaFX);
  ReflectTimeToFinish(r);
  r.Field("areaFXScalingTime", areaFXScalingTime);
}

// Kept apart from Reflect so that a script can read this one field in another form and still
// inherit the rest.
void ItemScript::ReflectTimeToFinish(Engine::Reflector& r) { r.Field("timeToFinish", timeToFinish); }

void ItemScript::Awake() {
  skillTargets = gameObject()->GetComponentInChildren<SkillTargets>(true);
  skillPosition = gameObject()->GetComponentInChildren<SkillPosition>(true);
  // The position object's scale becomes the full size the area visual grows to; without that
  // object skillArea keeps its default of one.
  if (skillPosition) skillArea = skillPosition->transform()->localScale();
  skill = GetComponent<Skill>();
  myTransform = transform();
  // Runs once the references above are set, so a script can use them, and before TintedVisuals, so
  // visuals it prepares here are tinted too.
  OnAwake();
  std::vector<Engine::GameObject*> visuals = TintedVisuals();
  if (areaFX) visuals.push_back(areaFX->gameObject());
  for (Engine::GameObject* visual : visuals) {
    auto* renderer = visual ? visual->GetComponentInChildren<Engine::RenderComponent>(true) : nullptr;
    if (Engine::Material* material = renderer ? renderer->material() : nullptr) {
      material->SetColor(Engine::Material::kTintColor, FXColor);
    }
  }
}

void ItemScript::SetUserHero(Engine::GameObject* userHero) { hero = userHero; }

// Takes the sizes of the growth begun in StartAreaTween, which refers to it by the UPDATE_VALUE
// string; the two names must stay alike.
void ItemScript::UpdateValue(Engine::Vector3 newValue) { SetAreaScale(newValue); }

// The order matters: the confirmation marks the slot as used and books the stock, then the
// cooldown gives that use its length. Nothing is reported when there is no ItemManager.
void ItemScript::Report(int confirmSlot, int cooldownSlot, float cooldown) const {
  ItemManager* slots = ItemManager::instance();
  if (!slots) return;
  slots->ConfirmItemActivation(team, confirmSlot);
  slots->SetCooldown(team, cooldownSlot, cooldown);
}

void ItemScript::Park(Engine::Vector3 at) { transform()->SetPosition(at); }

// Grows over areaFXScalingTime, 0.3 unless the data sets another: a skillArea of (4, 1, 4) is
// reached from (0, 0, 0) in that time.
void ItemScript::StartAreaTween() {
  if (!areaFX) return;
  Engine::ValueTween::ValueTo(gameObject(), Engine::Vector3::zero(), skillArea,
                              Engine::TweenPlan::Over(areaFXScalingTime).Updating(UPDATE_VALUE));
}

void ItemScript::SetAreaScale(Engine::Vector3 scale) {
  if (areaFX) areaFX->SetLocalScale(scale);
}

// Only raises a flag on the Skill; the hero is not touched here.
void ItemScript::ReleaseHero() {
  if (skill) skill->exitSkillState = true;
}

void ItemScript::ShowVisual(Engine::GameObject* visual, bool feedback, bool broadcast) {
  if (!visual) return;
  for (auto* renderer : visual->GetComponentsInChildren<Engine::RenderComponent>(true)) renderer->SetEnabled(true);
  if (feedback) visual->SendMessage(PLAY, std::string(FEEDBACK_ANIMATION), kOptional);
  EffectKit::SwitchEffect(visual, true, broadcast);
}

// The object itself stays active and just its renderers go off, so ShowVisual can bring it back by
// enabling them.
void ItemScript::HideVisual(Engine::GameObject* visual, bool broadcast) {
  if (!visual) return;
  HideRenderers(visual);
  if (broadcast) visual->BroadcastMessage(DEACTIVATE, {}, kOptional);
  else visual->SendMessage(DEACTIVATE, {}, kOptional);
}

void ItemScript::HideRenderers(Engine::GameObject* visual) {
  if (!visual) return;
  for (auto* renderer : visual->GetComponentsInChildren<Engine::RenderComponent>(true)) renderer->SetEnabled(false);
}

void ItemScript::Broadcast(Engine::GameObject* target, const char* message) {
  if (target) target->BroadcastMessage(message, {}, kOptional);
}

// Sets the local position alone; rotation and scale are not reset.
void ItemScript::AttachTo(Engine::GameObject* visual, Engine::Transform* parent) {
  if (!visual) return;
  visual->transform()->SetParent(parent, false);
  visual->transform()->SetLocalPosition(Engine::Vector3::zero());
}

// An index outside the list and a place without a unit both give null, so callers need one test.
Engine::GameObject* ItemScript::PlayerHeroAt(int index) {
  InputController* input = InputController::instance();
  if (!input || index < 0 || index >= static_cast<int>(input->myHeroes.size())) return nullptr;
  AttributesController* unit = input->myHeroes[index].get();
  return unit ? unit->gameObject() : nullptr;
}

void ItemScript::LogPassive(Engine::GameObject* target) const {
  if (!target || !skill) return;
  Engine::Debug::Log("Passive item " + skill->sName + " on for " + target->name(), "ItemManager");
}

// Raises flags and does not clear them, so the caller sets the starting values. Effects for both
// teams leave both true.
void ItemScript::SidesFromEffects(bool& affectEnemies, bool& affectAllies) const {
  if (!skill) return;
  for (const auto& effect : skill->effects) {
    if (!effect) continue;
    if (effect->targetType == SkillEffect::typeTarget::EnemyTeam) affectEnemies = true;
    if (effect->targetType == SkillEffect::typeTarget::AllyTeam) affectAllies = true;
  }
}

// With no user both values stay as the caller set them, so they need sensible starting values.
void ItemScript::SideLayers(Engine::GameObject* user, int& allyLayer, int& enemyLayer) {
  if (!user) return;
  allyLayer = user->layer();
  if (allyLayer == Engine::LayerMask::NameToLayer("BlueSide")) enemyLayer = Engine::LayerMask::NameToLayer("RedSide");
}
