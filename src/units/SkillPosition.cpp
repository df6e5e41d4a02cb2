/*
 * Resolves where a skill is aimed and then moves the skill object to match. While canUseSkill is
 * set, Update sends each frame to the aiming method of the position type, which waits for an aim,
 * confirms the cast, starts a walk into range or fails the skill. A walk raises isOutOfRange,
 * which FixedUpdate watches until the hero is near enough and which a new touch clears. The aim is
 * kept in tmpLocation, from which SetPositions later places the area; Follow and Travel then move
 * it frame by frame. Awake has to run first, since it finds the skill and the side layers used
 * throughout.
 */
#include "units/SkillPosition.h"

#include <optional>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "units/AttributesController.h"
#include "units/SkillTargets.h"
#include "units/TargetSearch.h"
#include "units/UnitServices.h"

namespace {
constexpr float kTouchPickRadius = 0.315f;
// The aim stick lands less precisely than a finger: its pick looks wider and takes a hero first.
constexpr float kJoystickPickRadius = 0.75f;

bool IsGround(Skill::typePosition t) { return t == Skill::typePosition::Local || t == Skill::typePosition::WaveLocal; }
bool IsDirection(Skill::typePosition t) {
  return t == Skill::typePosition::Rotation || t == Skill::typePosition::WaveRotation;
}
bool IsOpponent(Skill::typePosition t) {
  return t == Skill::typePosition::Opponent || t == Skill::typePosition::WaveOpponent;
}
// False only for HeroLocal and HeroStay, which go through SetHeroPosition instead.
bool IsAimed(Skill::typePosition t) { return IsGround(t) || IsDirection(t) || IsOpponent(t); }

Engine::BehaviourGraph* GraphOf(Engine::GameObject* object) {
  auto* unit = object ? object->GetComponent<AttributesController>() : nullptr;
  return unit ? unit->behavior() : nullptr;
}

// A null object, one without AttributesController or one without a graph counts as not valid, so
// callers may pass a candidate unchecked.
bool GraphValid(Engine::GameObject* object) {
  Engine::BehaviourGraph* graph = GraphOf(object);
  return graph && graph->GetBool(SkillPosition::IS_VALID);
}

// The control's pick by priority: heroes first, then minions, then structures; the lowest hit
// points within a kind, the first found among equals.
Engine::GameObject* LowestHealthHeroFirst(const std::vector<AttributesController*>& candidates) {
  auto rank = [](const AttributesController& unit) {
    return unit.isHero() ? 0 : unit.characterType == CharacterType::Minion ? 1 : 2;
  };
  AttributesController* best = nullptr;
  for (AttributesController* unit : candidates) {
    // Rank decides before hit points: a hero with 900 beats a minion with 50. The strict
    // comparisons keep the earlier candidate on a full tie.
    if (!best || rank(*unit) < rank(*best) || (rank(*unit) == rank(*best) && unit->hpCurrent < best->hpCurrent)) {
      best = unit;
    }
  }
  return best ? best->gameObject() : nullptr;
}
}  // namespace

// Without a skill on the parent, Update and FixedUpdate return at once unless the field was filled
// some other way.
void SkillPosition::Awake() {
  myParent = transform()->parent();
  if (myParent) skill = myParent->GetComponent<Skill>();
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  redSideLayer = Engine::LayerMask::NameToLayer("RedSide");
  obstaculoLayer = Engine::LayerMask::NameToLayer("Obstaculo");
  guiLayer = Engine::LayerMask::NameToLayer("GUI");
}

// The skill object is what moves; this object stands in for it when it has no parent.
Engine::Transform* SkillPosition::mover() const { return myParent ? myParent.get() : transform(); }

Engine::BehaviourGraph* SkillPosition::heroGraph() const {
  return skill && skill->heroAttributes ? skill->heroAttributes->behavior() : nullptr;
}

// A missing skill counts as computer controlled, so player input is read only for a skill known to
// be the player's.
bool SkillPosition::heroIsComputer() const { return !skill || !skill->isPlayer; }

// Anything but a hero on the red layer, a missing hero included, is given the red side as its
// opponent.
int SkillPosition::oppositeSide() const {
  return hero && hero->layer() == redSideLayer ? blueSideLayer : redSideLayer;
}

void SkillPosition::TurnHeroTo(Engine::Vector3 point) {
  if (!hero) return;
  Engine::Transform* h = hero->transform();
  // A point on the hero's own position gives no direction to look in, so the hero keeps its
  // present facing.
  if (Engine::Vector3::Distance(h->position(), point) > 1e-4f) h->LookAt(point);
}

// The skill object and its index are written before the event goes out, so that whatever the event
// starts in the graph finds this cast's values and not the previous ones. Without a graph nothing
// is sent.
void SkillPosition::Confirm() {
  if (Engine::BehaviourGraph* graph = heroGraph()) {
    graph->SetObject(CURRENT_SKILL, mover()->gameObject());
    graph->SetInt(Skill::INDEX_SKILL, skill ? skill->indexSkill : -1);
    graph->SendEvent(FINISH_ANTICIPATION);
  }
}

void SkillPosition::WalkIntoRange() {
  Engine::BehaviourGraph* graph = heroGraph();
  if (graph) {
    graph->SetObject(CURRENT_SKILL, mover()->gameObject());
    graph->SetInt(Skill::INDEX_SKILL, skill ? skill->indexSkill : -1);
    // FixedUpdate measures the hero's distance to this object, so it must be fetched for the walk
    // to end. With no target the range check there is skipped.
    target = graph->GetObject(Skill::TARGET);
  }
  isOutOfRange = true;
  if (graph) graph->SendEvent("OutOfSkillRange");
  if (skill) skill->didFinishAnticipation = true;
}

// Records whom to follow but does not start following: Update calls Follow only once isParent is
// set, which SetPositions does for the opponent types. The stored isValid variable later tells
// Follow when to let go.
void SkillPosition::FollowOpponent(Engine::GameObject* opponentObject) {
  tmpLocation = opponentObject->transform()->position();
  parent = opponentObject;
  if (Engine::BehaviourGraph* graph = GraphOf(opponentObject)) isValid = graph->BoolVariable(IS_VALID);
  TurnHeroTo(tmpLocation);
}

// The cast for types with nothing to aim; other types fall through untouched. HeroStay also raises
// updatePosition, which makes Update put the skill object back on the hero every frame.
void SkillPosition::SetHeroPosition() {
  const bool forSkill = !(skill && skill->isItem);
  if (positionType == Skill::typePosition::HeroStay) {
    updatePosition = true;
    canUseSkill = false;
    if (Engine::BehaviourGraph* graph = heroGraph()) isValid = graph->BoolVariable(IS_VALID);
    Confirm();
  } else if (positionType == Skill::typePosition::HeroLocal) {
    if (forSkill) canUseSkill = false;
    Confirm();
  }
}

void SkillPosition::SetPositions() {
  Engine::Transform* area = mover();
  // With no hero the area's own position is used, so HeroLocal and the travelling types start
  // where the area already stands.
  const Engine::Vector3 heroAt = hero ? hero->transform()->position() : area->position();
  auto lookAtAim = [&] {
    if (Engine::Vector3::Distance(area->position(), tmpLocation) > 1e-4f) area->LookAt(tmpLocation);
  };
  switch (positionType) {
    case Skill::typePosition::Rotation:
      if (!hero) return;
      area->SetPosition(heroAt);
      lookAtAim();
      break;
    case Skill::typePosition::Opponent:
      area->SetPosition(tmpLocation);
      isParent = true;
      break;
    case Skill::typePosition::HeroLocal:
      area->SetPosition(heroAt);
      break;
    case Skill::typePosition::HeroStay:
      if (!hero) return;
      area->SetPosition(heroAt);
      isParent = true;
      break;
    case Skill::typePosition::Local:
      area->SetPosition(tmpLocation);
      break;
    // Starts at the hero, not at the opponent; isParent then lets Follow steer it towards the
    // opponent.
    case Skill::typePosition::WaveOpponent:
      area->SetPosition(heroAt);
      isParent = true;
      break;
    case Skill::typePosition::WaveRotation:
    case Skill::typePosition::WaveLocal:
      area->SetPosition(heroAt);
      lookAtAim();
      // TravelWave compares this timer with the wave's duration, so time left from an earlier
      // flight would cut this one short.
      waveTimer = 0;
      break;
  }
}

// Relies on Update having checked the skill. Types other than WaveOpponent jump straight to the
// followed object, while a WaveOpponent closes in step by step and stops on arrival.
void SkillPosition::Follow() {
  Engine::Transform* area = mover();
  if (!parent) {
    isWaveMoving = false;
    return;
  }
  const Engine::Vector3 goal = parent->transform()->position();
  if (positionType != Skill::typePosition::WaveOpponent) {
    area->SetPosition(goal);
  } else if (isWaveMoving) {
    // Within waveMinDistance the wave snaps onto its goal, which keeps a long step from carrying
    // it back and forth across the opponent.
    if (Engine::Vector3::Distance(area->position(), goal) <= skill->waveMinDistance) {
      area->SetPosition(goal);
      isWaveMoving = false;
    } else {
      area->LookAt(goal);
      // The step is speed times frame time: a speed of 10 over a 0.02 second frame moves the area
      // 0.2 units.
      area->SetPosition(area->position() + area->forward() * (skill->waveSpeed * Engine::Time::smoothDeltaTime()));
    }
  }
  // isParent stays set, so the next frame enters Follow again, finds no parent and stops the wave
  // there.
  if (isValid.defined() && !isValid.get()) parent = nullptr;
}

void SkillPosition::Travel() {
  isWaveMoving = Skill::TravelWave(positionType, *mover(), skill->waveSpeed, skill->waveDuration, waveTimer, isParent);
}

// Follow comes before Travel because it can clear isWaveMoving, and a wave that has just arrived
// must not be advanced again in the same frame.
void SkillPosition::Update() {
  if (!skill) return;
  if (updatePosition && hero) mover()->SetPosition(hero->transform()->position());
  if (isParent) Follow();
  if (isWaveMoving) Travel();
  if (canUseSkill) {
    // A finger on the HUD neither aims nor gives a new order: this frame ends here, so a press on
    // a HUD button leaves an item walking into range armed. The aim stick is itself on the HUD.
    if (TouchOnHud()) return;
    if (IsOpponent(positionType)) SetOpponentTarget();
    else if (IsDirection(positionType)) SetRotationTarget();
    else if (IsGround(positionType)) SetLocationTarget();
  }
  if (isOutOfRange && UnitServices::playerControl().touchStarted()) CancelWalkIntoRange();
}

// A new touch while the hero walks into range drops the cast: the touch gives the hero its next
// order instead (a move or an attack), and the skill or item never goes off on arrival.
void SkillPosition::CancelWalkIntoRange() {
  Engine::Debug::Log("Walk into range cancelled by a new touch: " + mover()->gameObject()->name());
  skill->FailSKill();
  isOutOfRange = false;
}

void SkillPosition::FixedUpdate() {
  if (!isOutOfRange || !skill) return;
  // An opponent can move during the walk, so the aim and the target object are brought to its
  // current position before the distance is measured.
  if (IsOpponent(positionType) && myOpponent) {
    tmpLocation = myOpponent->transform()->position();
    if (target) target->transform()->SetPosition(tmpLocation);
  }
  if (target && hero) {
    tmpDist = Engine::Vector3::Distance(hero->transform()->position(), target->transform()->position());
    // The stick's aim never leaves the skill's range; a touch's aim (every item's) walks into it.
    const bool touchAim = !UnitServices::playerControl().joystickInput() || skill->isItem;
    // The limit is inclusive: with a range of 5, a distance of exactly 5 counts as arrived.
    // Clearing isOutOfRange below keeps the event from being sent again on the next step.
    if (touchAim && tmpDist <= skill->skillRange) {
      if (Engine::BehaviourGraph* graph = heroGraph()) graph->SendEvent("OnSkillRange");
      isOutOfRange = false;
      skill->HideFeedback();
    }
  }
}

void SkillPosition::SetLocationTarget() {
  const bool forSkill = !skill->isItem;
  // A computer hero has no touch to wait for: it uses the point already in tmpLocation, flattened
  // to height 0, and confirms without a range or obstacle check.
  if (heroIsComputer()) {
    if (forSkill) canUseSkill = false;
    tmpLocation.y = 0;
    TurnHeroTo(tmpLocation);
    Confirm();
    skill->didFinishAnticipation = true;
    return;
  }
  std::optional<Engine::Vector3> hit = PlayerAim(false);
  // No aim yet leaves canUseSkill as it is, so Update asks again next frame; a quick tap without a
  // target has already cleared it in PlayerAim.
  if (!hit) return;
  const int32_t obstacles = Engine::LayerMask::FromLayer(obstaculoLayer);
  // A point with an obstacle collider within kObstacleRadius fails the cast outright, before the
  // hero turns or walks. The layer test skips this when the obstacle layer has no index.
  if (obstaculoLayer >= 0 && !Engine::Physics::OverlapSphere(*hit, kObstacleRadius, obstacles).empty()) {
    if (forSkill) canUseSkill = false;
    skill->FailSKill();
    return;
  }
  tmpLocation = *hit;
  TurnHeroTo(tmpLocation);
  const bool joystick = UnitServices::playerControl().joystickInput();
  // A skill aimed by stick passes without measuring. Otherwise, with a range of 5, a point 5 away
  // casts now and one 6 away makes the hero walk.
  const bool inRange = (forSkill && joystick) ||
                       (hero && Engine::Vector3::Distance(hero->transform()->position(), *hit) <= skill->skillRange);
  if (inRange) {
    canUseSkill = false;
    Confirm();
    skill->didFinishAnticipation = true;
    skill->HideFeedback();
  } else {
    // An item keeps canUseSkill through the walk, so it can still be aimed again; a skill gives it
    // up here.
    if (forSkill) canUseSkill = false;
    WalkIntoRange();
  }
}

void SkillPosition::SetRotationTarget() {
  const bool forSkill = !skill->isItem;
  if (heroIsComputer()) {
    if (forSkill) canUseSkill = false;
    tmpLocation.y = 0;
    skill->didFinishAnticipation = true;
    TurnHeroTo(tmpLocation);
    if (skill->skillTargets) skill->skillTargets->SetCanUseSkill(true);
    Confirm();
    return;
  }
  std::optional<Engine::Vector3> hit = PlayerAim(true);
  if (!hit) return;
  // Only the horizontal place matters for a direction, so the height is dropped here, while the
  // range test below still uses the full hit point.
  tmpLocation = {hit->x, 0, hit->z};
  TurnHeroTo(tmpLocation);
  const bool joystick = UnitServices::playerControl().joystickInput();
  const bool tooFar = hero && Engine::Vector3::Distance(hero->transform()->position(), *hit) > skill->skillRange;
  // Distance matters only when the wave's range is limited; otherwise a far touch merely gives the
  // direction and the cast goes ahead at once.
  if (skill->limitedWaveRange && (!joystick || !forSkill) && tooFar) {
    if (forSkill) canUseSkill = false;
    Engine::BehaviourGraph* graph = heroGraph();
    if (graph) {
      // WalkIntoRange takes this same graph object as its target, so it must stand at the aim
      // first, or FixedUpdate would measure the distance to an old place.
      if (Engine::GameObject* marker = graph->GetObject(Skill::TARGET)) marker->transform()->SetPosition(tmpLocation);
    }
    WalkIntoRange();
    return;
  }
  if (skill->limitedWaveRange || forSkill) canUseSkill = false;
  skill->didFinishAnticipation = true;
  if (skill->skillTargets) skill->skillTargets->SetCanUseSkill(true);
  Confirm();
  skill->HideFeedback();
}

void SkillPosition::SetOpponentTarget() {
  const bool forSkill = !skill->isItem;
  if (heroIsComputer()) {
    Engine::BehaviourGraph* graph = heroGraph();
    myOpponent = graph ? graph->GetObject("Opponent") : nullptr;
    // The graph's opponent must be on one of the two side layers; on any other layer the skill
    // fails, even if its graph still says valid.
    if (myOpponent && myOpponent->layer() != redSideLayer && myOpponent->layer() != blueSideLayer) {
      skill->FailSKill();
      return;
    }
    if (myOpponent && GraphValid(myOpponent.get())) {
      if (forSkill) canUseSkill = false;
      FollowOpponent(myOpponent.get());
      Confirm();
    } else {
      skill->FailSKill();
    }
    return;
  }
  std::optional<Engine::Vector3> hit = UnitServices::playerControl().playerAimPoint(skill->isItem);
  if (!hit) return;
  tmpLayer = oppositeSide();
  // The automatic target is tried only for a quick tap; if it finds nobody, the pick around the
  // aim point gets its turn.
  myOpponent = QuickTapped() ? GetAutoTarget(tmpLayer) : nullptr;
  distance = TargetSearch::kNoCandidate;
  // The aim stick casts skills only: items aim by touch in both schemes.
  const bool stick = forSkill && UnitServices::playerControl().joystickInput();
  if (!myOpponent) PickOpponentAround(*hit, stick);
  if (myOpponent) {
    auto* unit = myOpponent->GetComponent<AttributesController>();
    // Checked after picking because GetAutoTarget can return the current attack target whatever
    // its layer, and neither way of picking looks at invisibility or invincibility.
    if (myOpponent->layer() == Engine::LayerMask::NameToLayer("Morto") || (unit && (unit->isInvisible || unit->isInvincible))) {
      myOpponent = nullptr;
    }
  }
  if (forSkill) canUseSkill = false;
  if (!myOpponent) {
    skill->FailSKill();
    isOutOfRange = false;
    return;
  }
  skill->opponent = myOpponent;
  // The stick's aim never leaves the skill's range, so only a touch's aim walks the hero into it.
  const float away = hero ? Engine::Vector3::Distance(myOpponent->transform()->position(), hero->transform()->position()) : 0;
  if (!stick && away > skill->skillRange) {
    skill->didFinishAnticipation = true;
    // Goes before the walk so that tmpLocation, the followed object and the hero's facing are
    // already those of this opponent when the graph is told.
    FollowOpponent(myOpponent.get());
    WalkIntoRange();
    return;
  }
  canUseSkill = false;
  // For an item the touched point must be in range as well as the opponent: with a range of 5, an
  // opponent 4.9 away touched at a point 5.1 away fails.
  if (!forSkill && hero && Engine::Vector3::Distance(hero->transform()->position(), *hit) > skill->skillRange) {
    skill->FailSKill();
    return;
  }
  Confirm();
  skill->didFinishAnticipation = true;
  FollowOpponent(myOpponent.get());
  skill->HideFeedback();
}

// The enemy nearest a touch's point, or the weakest round the stick's point, a hero first; a quick
// tap without an automatic target picks round the stick at rest, the hero's own place.
void SkillPosition::PickOpponentAround(Engine::Vector3 hit, bool stick) {
  const auto near = Engine::Physics::OverlapSphere(hit, stick ? kJoystickPickRadius : kTouchPickRadius);
  // Reads tmpLayer, which the caller must have set to the opposing side beforehand.
  auto counts = [this](const Engine::Collider& collider) {
    Engine::GameObject* candidate = collider.gameObject();
    return candidate->layer() == tmpLayer && GraphValid(candidate);
  };
  if (stick) {
    std::vector<AttributesController*> candidates;
    for (Engine::Collider* collider : near) {
      if (!collider || !counts(*collider)) continue;
      if (auto* unit = collider->gameObject()->GetComponent<AttributesController>()) candidates.push_back(unit);
    }
    myOpponent = LowestHealthHeroFirst(candidates);
    return;
  }
  const Engine::Collider* picked = TargetSearch::Nearest(
      near, hit, counts, [this](const Engine::Collider&, float nearer) { distance = tmpDist = nearer; });
  // Finding nobody leaves myOpponent null, which the caller turns into a failed skill.
  if (picked) myOpponent = picked->gameObject();
}

// Computer heroes, types with nothing to aim and skills cast by stick are never held back by a
// touch on the HUD.
bool SkillPosition::TouchOnHud() const {
  if (heroIsComputer() || !IsAimed(positionType)) return false;
  if (!skill->isItem && UnitServices::playerControl().joystickInput()) return false;
  return UnitServices::playerControl().touchOnHud();
}

bool SkillPosition::QuickTapped() const { return !skill->isItem && UnitServices::playerControl().quickTapped(); }

// The player's aim at a point or a direction, once it is given. A quick tap aims at the ground
// under the automatic target, and fails the skill when there is none.
std::optional<Engine::Vector3> SkillPosition::PlayerAim(bool logTarget) {
  std::optional<Engine::Vector3> aim = UnitServices::playerControl().playerAimPoint(skill->isItem);
  if (!aim || !QuickTapped()) return aim;
  Engine::GameObject* autoTarget = GetAutoTarget(oppositeSide());
  if (logTarget) Engine::Debug::Log("auto target " + (autoTarget ? autoTarget->name() : std::string("null")));
  if (!autoTarget) {
    // Cleared so that Update does not try the same aim again; the empty result makes the calling
    // method return without confirming.
    canUseSkill = false;
    skill->FailSKill();
    return std::nullopt;
  }
  // The search starts one unit above the target's position, so a target standing at height 0 is
  // probed from height 1 and not from the ground itself.
  return UnitServices::playerControl().skillGroundBelow(autoTarget->transform()->position() + Engine::Vector3{0, 1, 0});
}

// A valid current attack target wins at once, without a check of its layer or distance. Only then
// are units on the given layer within skillRange of the hero compared.
Engine::GameObject* SkillPosition::GetAutoTarget(int layer) {
  Engine::GameObject* attack = UnitServices::playerControl().attackTarget();
  if (attack && GraphValid(attack)) return attack;
  if (!hero || !skill) return nullptr;
  std::vector<AttributesController*> candidates;
  for (Engine::Collider* collider : Engine::Physics::OverlapSphere(hero->transform()->position(), skill->skillRange)) {
    Engine::GameObject* candidate = collider->gameObject();
    auto* unit = candidate->GetComponent<AttributesController>();
    if (candidate->layer() == layer && unit && GraphValid(candidate)) candidates.push_back(unit);
  }
  return LowestHealthHeroFirst(candidates);
}

// Clearing isParent also ends a WaveOpponent flight, since Travel passes it on as the sign that
// somebody is followed. The walk flag, updatePosition and the last aim are left as they are.
void SkillPosition::ResetScript() {
  target = nullptr;
  canUseSkill = false;
  parent = nullptr;
  isParent = false;
}
