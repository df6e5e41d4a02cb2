/*
 * Steers one aiming marker along the player's aim and hangs rings on the units that enter its
 * trigger. StartFeedback prepares it by finding the skill, the side layers, the affected sides and
 * the rings; ActivateFeedback then opens an aim and DeactivateFeedback ends it. In between, Update
 * moves the marker while the trigger events keep the lists of affected units and their rings in
 * step.
 */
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
#include "units/SelectionRings.h"
#include "units/UnitServices.h"

void SkillFeedback::Reflect(Engine::Reflector& r) {
  r.Field("opponentFeedback", opponentFeedback);
  r.Field("localFeedback", localFeedback);
  r.Field("lineFeedback", lineFeedback);
  r.Field("rotationFeedback", rotationFeedback);
}

void SkillFeedback::Awake() {
  Engine::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  // A pure opponent marker is enlarged and its visible part lies one level deeper, at the first
  // child's first child. Other markers use the first child itself. Either may be missing, and
  // GetEffect then returns null.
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
  // Before the skill is known, the parent object stands in for it as the place to look for
  // effects.
  Engine::GameObject* skillObject = m_skill ? m_skill->gameObject() : (up ? up->gameObject() : nullptr);
  if (!skillObject) return;
  for (SkillEffect* effect : skillObject->GetComponentsInChildren<SkillEffect>(true)) {
    effects.emplace_back(effect);
    SelectionRings::EnableSides(effect->targetType, myLayer, blueLayer, redLayer, enableBlue, enableRed);
  }
}

void SkillFeedback::CollectRings() {
  lstRedFeedback.clear();
  lstBlueFeedback.clear();
  if (m_skill) SelectionRings::Collect(*m_skill->transform(), lstBlueFeedback, lstRedFeedback);
}

void SkillFeedback::StartFeedback() {
  if (!m_skill) {
    if (Engine::Transform* up = transform()->parent()) m_skill = up->GetComponent<Skill>();
  }
  // For a hero that is not the player's, setup stops here: the ring lists stay empty and
  // OnTriggerEnter marks nobody.
  if (!m_skill || !m_skill->hero) return;
  auto* owner = m_skill->hero->GetComponent<AttributesController>();
  if (!owner || !owner->isPlayer) return;
  // The layers must be set before ReadEffects, which passes them on to decide which sides get
  // rings.
  myLayer = m_skill->hero->layer();
  redLayer = Engine::LayerMask::NameToLayer("RedSide");
  blueLayer = Engine::LayerMask::NameToLayer("BlueSide");
  disabled = {0, -10000, 0};
  ReadEffects();
  CollectRings();
}

void SkillFeedback::UpdateFeedback(int newLayer) {
  myLayer = newLayer;
  // Both flags start again from false, so that no side is carried over from the old layer.
  enableRed = enableBlue = false;
  ReadEffects();
}

void SkillFeedback::ActivateFeedback() {
  enableFeedback = true;
  originalPosition = transform()->position();
  // Forgets the previous aim, so the marker stays where it is until this aim yields its first
  // point.
  aimed_.reset();
  Wake();
}

void SkillFeedback::Update() {
  if (!enableFeedback) return Idle();  // a marker not shown waits for ActivateFeedback
  if (!m_skill) return;
  const PlayerControlServices& control = UnitServices::playerControl();
  // An opponent marker follows the aim only under the aim stick: a finger picks the unit itself.
  const bool stickOpponent = opponentFeedback && !m_skill->isItem && control.joystickInput();
  if (!lineFeedback && !localFeedback && !rotationFeedback && !stickOpponent) return;
  if (const auto aim = control.aimingPoint(m_skill->skillRange, m_skill->isItem)) aimed_ = *aim;
  if (aimed_) FollowAim(*aimed_, stickOpponent);
}

void SkillFeedback::FollowAim(Engine::Vector3 aim, bool stickOpponent) {
  Engine::Transform* marker = transform();
  if (lineFeedback) {
    StretchLineTo(aim, m_skill->skillRange);
  } else if (localFeedback || stickOpponent) {
    if (m_skill->hero) {
      const Engine::Vector3 hero = m_skill->hero->transform()->position();
      // The target is taken at the marker's own height, so the marker turns without tilting. The
      // distance check skips a target at the marker's own position, which would give no direction
      // to look in.
      const Engine::Vector3 facing{hero.x, marker->position().y, hero.z};
      if (Engine::Vector3::Distance(marker->position(), facing) > 1e-4f) marker->LookAt(facing);
    }
    marker->SetPosition(aim);
  } else {
    const Engine::Vector3 level{aim.x, marker->position().y, aim.z};
    if (Engine::Vector3::Distance(marker->position(), level) > 1e-4f) marker->LookAt(level);
  }
}

void SkillFeedback::DeactivateFeedback() {
  enableFeedback = false;
  // Every ring is parked, whatever unit it marks, so the list of affected units passed along can
  // be empty.
  ParkRings(lstBlueFeedback, {}, true);
  lstBlueAffected.clear();
  ParkRings(lstRedFeedback, {}, true);
  lstRedAffected.clear();
}

// The point is brought to the marker's height first, so only the horizontal distance counts. With
// a range of 6, a point 10 away turns the line towards it but gives a length of 6, while a point 4
// away gives 4.
void SkillFeedback::StretchLineTo(Engine::Vector3 point, float range) {
  point.y = transform()->position().y;
  distance = Engine::Vector3::Distance(transform()->position(), point);
  if (distance > 1e-4f) transform()->LookAt(point);
  distance = std::min(distance, range);
  transform()->SetLocalScale({1, 1, distance});
}

void SkillFeedback::ParkRings(std::vector<Engine::Ref<Engine::Transform>>& rings,
                              const std::vector<Engine::Ref<Engine::GameObject>>& affected, bool all) {
  SelectionRings::Park(rings, *transform(), disabled, all, [&](const Engine::Transform& unit) {
    // Tells Park whether a unit is still affected, by comparing object identity.
    return std::any_of(affected.begin(), affected.end(), [&](const auto& marked) { return marked.get() == unit.gameObject(); });
  });
}

void SkillFeedback::OnTriggerEnter(Engine::Collider* other) {
  if (!enableFeedback) return;
  Engine::GameObject* unit = other->gameObject();
  otherLayer = unit->layer();
  // A unit is recorded only when its side is enabled and has rings to hang, so the affected list
  // never holds a unit of another layer.
  if (otherLayer == redLayer && enableRed && !lstRedFeedback.empty()) {
    lstRedAffected.emplace_back(unit);
    SelectionRings::Hang(lstRedFeedback, indexRed, unit->transform());
  } else if (otherLayer == blueLayer && enableBlue && !lstBlueFeedback.empty()) {
    lstBlueAffected.emplace_back(unit);
    SelectionRings::Hang(lstBlueFeedback, indexBlue, unit->transform());
  }
}

void SkillFeedback::OnTriggerExit(Engine::Collider* other) {
  Engine::GameObject* unit = other->gameObject();
  auto drop = [unit](std::vector<Engine::Ref<Engine::GameObject>>& list) {
    // Removes every entry of the unit, so one that was recorded twice is gone after a single exit.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == unit; }), list.end());
  };
  if (enableRed) {
    // The unit must leave the list before the rings are parked, or its own ring would still count
    // as needed. Unlike entering, leaving is handled even while the marker is inactive.
    drop(lstRedAffected);
    ParkRings(lstRedFeedback, lstRedAffected, false);
  }
  if (enableBlue) {
    drop(lstBlueAffected);
    ParkRings(lstBlueFeedback, lstBlueAffected, false);
  }
}
