/*
 * Keeps an area alive after the hero is free again, and marks the accepted units inside it.
 * OnRunning releases the hero first, hides the brain when its animation time is over, and resets
 * once the area's duration has passed. SetTarget takes the next mark from the subclass's pool and
 * UnsetTarget returns it. The subclass supplies pool, scale and index by reference, so all changes
 * land in its fields.
 */
#include "skills/MindEaterLastingArea.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "skills/MindEaterBrain.h"
#include "units/AttributesController.h"
#include "units/SkillPosition.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;

// Where a unit wears its mark: its top pivot, the unit itself when it has none; null for an
// object that is no unit (the range volumes of units enter the area too).
Engine::Transform* PivotTopOf(Engine::Transform* unit) {
  const auto* attributes = unit ? unit->GetComponent<AttributesController>() : nullptr;
  if (!attributes) return nullptr;
  return attributes->PivotTop ? attributes->PivotTop.get() : unit;
}
}  // namespace

void MindEaterLastingArea::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeToPass1", timeToPass1);
}

void MindEaterLastingArea::OnStartMe() {
  SetPlacementAudio3D();
  if (MindEaterBrain* display = brain()) display->Find(hero ? hero->transform() : nullptr);
  auto& pool = markers();
  // Remembered before any mark hangs on a unit, since PutBack restores this scale to the whole
  // pool.
  if (!pool.empty() && pool.front()) markerScale() = pool.front()->localScale();
}

void MindEaterLastingArea::OnActivate() {
  didPass1 = didPass2 = didPass3 = false;
  if (hero && skillPosition) hero->transform()->LookAt(skillPosition->tmpLocation);
  if (MindEaterBrain* display = brain()) display->Take();
  OnAreaStart();
}

void MindEaterLastingArea::OnRunning() {
  if (Once(didPass1, timeToSkill >= timeToPass1)) {
    OnRelease();
    // Only the hero is let go here; the use itself runs on until ResetScript.
    ReleaseHero();
  }
  MindEaterBrain* display = brain();
  if (display && Once(didPass2, timeToSkill >= display->animDuration)) display->Release();
  if (Once(didPass3, timeToSkill >= AreaDuration() + 0.5f)) ResetScript();
}

void MindEaterLastingArea::SetTarget(Engine::Transform* unit) {
  if (!unit || !Accepts(*unit->gameObject())) return;
  auto& pool = markers();
  int& index = markerIndex();
  // With 12 marks, index 12 wraps to 0 and the thirteenth unit takes the first mark, even if
  // another unit still wears it.
  if (index >= static_cast<int>(pool.size())) index = 0;
  Engine::Transform* pivot = PivotTopOf(unit);
  // The second size check catches an empty pool, where even index 0 is out of range. A failed
  // attempt leaves the index where it is.
  if (!pivot || index >= static_cast<int>(pool.size()) || !pool[index]) return;
  Engine::Transform* marker = pool[index].get();
  marker->SetParent(pivot);
  marker->SetLocalPosition({});
  EffectKit::SwitchEffect(marker->gameObject(), true);
  ++index;
}

void MindEaterLastingArea::UnsetTarget(Engine::Transform* unit) {
  if (!unit || !Accepts(*unit->gameObject())) return;
  Engine::Transform* pivot = PivotTopOf(unit);
  if (!pivot) return;
  for (const auto& marker : markers()) {
    // The parent tells whose mark it is, so a mark that has moved on to another unit stays there.
    if (marker && marker->parent() == pivot) PutBack(marker.get());
  }
}

void MindEaterLastingArea::OnReset() {
  if (skillPosition) skillPosition->updatePosition = false;
  // Units still inside get no UnsetTarget from here, so every mark is fetched back, worn or not.
  for (const auto& marker : markers()) {
    if (marker) PutBack(marker.get());
  }
  OnAreaEnd();
  if (MindEaterBrain* display = brain()) display->Release();
}

void MindEaterLastingArea::PutBack(Engine::Transform* marker) {
  marker->SetParent(transform());
  marker->gameObject()->SendMessage("Deactivate", kOptional);
  // Set after the change of parent, because a local scale counts relative to the parent and may
  // have been altered while the mark hung on a unit.
  marker->SetLocalScale(markerScale());
}
