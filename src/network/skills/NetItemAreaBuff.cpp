/*
 * Runs an area item from activation to a timed reset. Activation releases the hero, attaches FX1
 * to it and grows the area transform, and SkillPass2 ends the use a quarter second after
 * timeToFinish. In between, SetTarget and UnsetTarget move a fixed pool of marks between units and
 * this object's own transform. OnStartMe has to run first, because it records the full area size,
 * the sides reached and the two layers that the unit filter compares.
 */
#include "network/skills/NetItemAreaBuff.h"

#include <algorithm>

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillController.h"
#include "network/NetSkillEffect.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;

void Broadcast(const Engine::Ref<Engine::Transform>& effect, const char* message) {
  if (effect) effect->gameObject()->BroadcastMessage(message, kOptional);
}

void TintFirstRenderer(const Engine::Ref<Engine::Transform>& effect, Engine::Color color) {
  auto* renderer = effect ? effect->gameObject()->GetComponentInChildren<Engine::RenderComponent>(true) : nullptr;
  if (Engine::Material* material = renderer ? renderer->material() : nullptr) material->SetColor(Engine::Material::kTintColor, color);
}
}  // namespace

NetItemAreaBuff::NetItemAreaBuff() {
  startsOnce = false;
  indexTested = false;
  slotWrite = SlotWrite::None;
}

void NetItemAreaBuff::Reflect(Engine::Reflector& r) {
  r.Field("FXColor", FXColor);
  r.Field("FX1", FX1);
  r.Field("FXTargets", FXTargets);
  r.Field("areaFX", areaFX);
  r.Field("timeToFinish", timeToFinish);
  r.Field("areaFXScalingTime", areaFXScalingTime);
}

void NetItemAreaBuff::OnStartMe() {
  if (aim()) skillArea = aim()->localScale();
  for (auto* effect : gameObject()->GetComponentsInChildren<NetSkillEffect>(true)) {
    // One effect of a kind is enough to set its flag, so an item that carries both kinds marks
    // units of both sides.
    if (effect->targetType == EffectTarget::EnemyTeam) affectEnemies = true;
    if (effect->targetType == EffectTarget::AllyTeam) affectAllies = true;
  }
  disposePosition = {0, -5000, 0};
  TintAll();
  if (!hero) return;
  allyLayer = hero->layer();
  // A red hero's item marks the blue side, as a blue hero's marks the red one.
  const int blue = Engine::LayerMask::NameToLayer("BlueSide");
  // A hero on any layer other than BlueSide, not just a red one, gets BlueSide as its enemy layer.
  enemyLayer = Engine::LayerMask::NameToLayer(allyLayer == blue ? "RedSide" : "BlueSide");
}

void NetItemAreaBuff::TintAll() const {
  TintFirstRenderer(FX1, FXColor);
  for (const auto& mark : FXTargets) TintFirstRenderer(mark, FXColor);
  TintFirstRenderer(areaFX, FXColor);
}

void NetItemAreaBuff::OnActivate() {
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  Later(SKILL_PASS_1, 0.2f);
  // With timeToFinish at 5, the first pass is asked for at 0.2 s and the closing one at 5.25 s.
  Later(SKILL_PASS_2, timeToFinish + 0.25f);
  ReleaseHero();
  if (hero) AttachAt(FX1.get(), hero->transform());
  if (IsPlayerHero() && heroAttributesController->skillController) {
    heroAttributesController->skillController->ConfirmItemActivation(skill->indexSkill);
    CooldownCall(timeToFinish + 0.35f);
  }
  Broadcast(FX1, ACTIVATE);
  // The tween hands each intermediate scale to UpdateValue by name, so that method has to stay
  // reachable under the string in UPDATE_VALUE.
  if (areaFX) TweenValue(Engine::Vector3{}, skillArea, Engine::TweenPlan::Over(areaFXScalingTime).Updating(UPDATE_VALUE));
}

void NetItemAreaBuff::SkillPass1() {
  if (skillPosition) skillPosition->SetPositions();
}

void NetItemAreaBuff::SkillPass2() {
  if (skill) skill->ResetScriptz();
  // Runs even when there is no skill to reset, so the area and the marks come back in either case.
  ResetScript();
}

void NetItemAreaBuff::UpdateValue(Engine::Vector3 scale) {
  if (areaFX) areaFX->SetLocalScale(scale);
}

void NetItemAreaBuff::ResetScript() {
  isUsed = false;
  CancelLater();
  if (skillPosition) skillPosition->updatePosition = false;
  ReleaseHero();
  Park(disposePosition);
  Broadcast(FX1, DEACTIVATE);
  if (FX1) FX1->SetParent(transform());
  UpdateValue({});
  // Every mark is brought home, whether it hangs on a unit or not. fxIndex is not rewound, so the
  // next use goes on with the next mark in turn.
  for (const auto& mark : FXTargets) {
    Broadcast(mark, DEACTIVATE);
    AttachAt(mark.get(), transform());
  }
}

bool NetItemAreaBuff::Marks(const Engine::Transform* unit) const {
  // The layer alone decides: a unit is refused if no effect reaches its side, or if its layer is
  // neither of the two recorded at start.
  const int layer = unit->gameObject()->layer();
  return (affectAllies && layer == allyLayer) || (affectEnemies && layer == enemyLayer);
}

bool NetItemAreaBuff::Listed(const Engine::Transform* unit) const {
  return std::any_of(lstTargets.begin(), lstTargets.end(), [&](const auto& listed) { return listed.get() == unit; });
}

void NetItemAreaBuff::SetTarget(Engine::Transform* unit) {
  // The test for an empty pool also guards the indexing and the modulo below, which would
  // otherwise divide by zero.
  if (!unit || !Marks(unit) || FXTargets.empty()) return;
  const auto& mark = FXTargets[fxIndex];
  AttachAt(mark.get(), unit);
  Broadcast(mark, ACTIVATE);
  lstTargets.emplace_back(unit);
  // With three marks the index runs 0, 1, 2, 0, so a fourth unit is given the mark that the first
  // one had.
  fxIndex = (fxIndex + 1) % static_cast<int>(FXTargets.size());
}

void NetItemAreaBuff::UnsetTarget(Engine::Transform* unit) {
  // The unit leaves the list, duplicates included, before the marks are checked. Otherwise Listed
  // would still count it as a holder and its mark would stay on it.
  std::erase_if(lstTargets, [&](const auto& listed) { return listed.get() == unit; });
  for (const auto& mark : FXTargets) {
    if (!mark) continue;
    otherParent = mark->parent();
    // A mark stays put if it is already home or hangs on a unit that is still listed. Any other
    // mark is collected, even if this unit never held it.
    if (otherParent.get() == transform() || (otherParent && Listed(otherParent.get()))) continue;
    mark->SetParent(transform());
    Broadcast(mark, DEACTIVATE);
    mark->SetPosition(disposePosition);
  }
}
