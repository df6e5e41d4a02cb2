#include "units/SkillFeedback.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillEffect.h"

void SkillFeedback::Reflect(Engine::Reflector& r) {
  r.Field("opponentFeedback", opponentFeedback);
  r.Field("localFeedback", localFeedback);
  r.Field("lineFeedback", lineFeedback);
  r.Field("rotationFeedback", rotationFeedback);
}

void SkillFeedback::Awake() {
  Engine::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  if (opponentFeedback && !localFeedback && first) {
    transform()->SetLocalScale(Engine::Vector3::one() * 1.5f);
    myChild = first->childCount() > 0 ? first->GetChild(0) : nullptr;
    if (myChild) myChild->SetLocalScale(Engine::Vector3::one() * 25.0f);
  } else {
    myChild = first;
  }
}

Engine::GameObject* SkillFeedback::GetEffect() const { return myChild ? myChild->gameObject() : nullptr; }

void SkillFeedback::ReadEffects() {
  effects.clear();
  Engine::Transform* up = transform()->parent();
  Engine::GameObject* skillObject = m_skill ? m_skill->gameObject() : (up ? up->gameObject() : nullptr);
  if (!skillObject) return;
  for (SkillEffect* effect : skillObject->GetComponentsInChildren<SkillEffect>(true)) {
    effects.emplace_back(effect);
    const bool blueOwner = myLayer == blueLayer;
    const bool redOwner = myLayer == redLayer;
    if (effect->targetType == SkillEffect::typeTarget::AllyTeam) {
      if (blueOwner) enableBlue = true;
      if (redOwner) enableRed = true;
    } else if (effect->targetType == SkillEffect::typeTarget::EnemyTeam) {
      if (blueOwner) enableRed = true;
      if (redOwner) enableBlue = true;
    }
  }
}

void SkillFeedback::CollectRings() {
  lstRedFeedback.clear();
  lstBlueFeedback.clear();
  if (!m_skill) return;
  Engine::Transform* skillObject = m_skill->transform();
  for (int i = 0; i < skillObject->childCount(); ++i) {
    Engine::Transform* child = skillObject->GetChild(i);
    if (child->gameObject()->name() == BLUE_FEEDBACK_NAME) lstBlueFeedback.emplace_back(child);
    if (child->gameObject()->name() == RED_FEEDBACK_NAME) lstRedFeedback.emplace_back(child);
  }
}

void SkillFeedback::StartFeedback() {
  if (!m_skill) {
    if (Engine::Transform* up = transform()->parent()) m_skill = up->GetComponent<Skill>();
  }
  if (!m_skill || !m_skill->hero) return;
  auto* owner = m_skill->hero->GetComponent<AttributesController>();
  if (!owner || !owner->isPlayer) return;
  myLayer = m_skill->hero->layer();
  redLayer = Engine::LayerMask::NameToLayer("RedSide");
  blueLayer = Engine::LayerMask::NameToLayer("BlueSide");
  disabled = {0, -10000, 0};
  ReadEffects();
  CollectRings();
}

void SkillFeedback::UpdateFeedback(int newLayer) {
  myLayer = newLayer;
  enableRed = enableBlue = false;
  ReadEffects();
}

void SkillFeedback::ActivateFeedback() {
  enableFeedback = true;
  originalPosition = transform()->position();
}

void SkillFeedback::DeactivateFeedback() {
  enableFeedback = false;
  ParkRings(lstBlueFeedback, {}, true);
  lstBlueAffected.clear();
  ParkRings(lstRedFeedback, {}, true);
  lstRedAffected.clear();
}

void SkillFeedback::StretchLineTo(Engine::Vector3 point, float range) {
  point.y = transform()->position().y;
  distance = Engine::Vector3::Distance(transform()->position(), point);
  if (distance > 1e-4f) transform()->LookAt(point);
  distance = std::min(distance, range);
  transform()->SetLocalScale({1, 1, distance});
}

void SkillFeedback::Ring(std::vector<Engine::Ref<Engine::Transform>>& rings, int& index, Engine::Transform* unit) {
  if (rings.empty() || !unit) return;
  Engine::Transform* ring = rings[index % rings.size()].get();
  if (ring) {
    ring->SetParent(unit, false);
    ring->SetLocalPosition(Engine::Vector3::zero());
    ring->SetLocalScale(Engine::Vector3::one());
  }
  index = (index + 1) % static_cast<int>(rings.size());
}

void SkillFeedback::ParkRings(std::vector<Engine::Ref<Engine::Transform>>& rings,
                              const std::vector<Engine::Ref<Engine::GameObject>>& affected, bool all) {
  for (const auto& ring : rings) {
    if (!ring) continue;
    Engine::Transform* holder = ring->parent();
    if (holder == transform()) continue;
    const bool stillInside = holder && std::any_of(affected.begin(), affected.end(),
                                                   [&](const auto& unit) { return unit.get() == holder->gameObject(); });
    if (!all && stillInside) continue;
    ring->SetParent(transform(), false);
    ring->SetPosition(disabled);
    ring->SetLocalScale(Engine::Vector3::one());
  }
}

void SkillFeedback::OnTriggerEnter(Engine::Collider* other) {
  if (!enableFeedback) return;
  Engine::GameObject* unit = other->gameObject();
  otherLayer = unit->layer();
  if (otherLayer == redLayer && enableRed && !lstRedFeedback.empty()) {
    lstRedAffected.emplace_back(unit);
    Ring(lstRedFeedback, indexRed, unit->transform());
  } else if (otherLayer == blueLayer && enableBlue && !lstBlueFeedback.empty()) {
    lstBlueAffected.emplace_back(unit);
    Ring(lstBlueFeedback, indexBlue, unit->transform());
  }
}

void SkillFeedback::OnTriggerExit(Engine::Collider* other) {
  Engine::GameObject* unit = other->gameObject();
  auto drop = [unit](std::vector<Engine::Ref<Engine::GameObject>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == unit; }), list.end());
  };
  if (enableRed) {
    drop(lstRedAffected);
    ParkRings(lstRedFeedback, lstRedAffected, false);
  }
  if (enableBlue) {
    drop(lstBlueAffected);
    ParkRings(lstBlueFeedback, lstBlueAffected, false);
  }
}
