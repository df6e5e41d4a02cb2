/*
 * Turns an aim into a placed skill and tells the hero's graph how the aim ended. A received point
 * or opponent is stored in tmpLocation or parent, measured against the skill's range, and answered
 * with a finished or an out-of-range event; SetPositions then places the skill object according to
 * positionType. Update keeps it there afterwards by following the hero or opponent or by moving
 * the wave. canUseSkill marks an aim still open, and isOutOfRange a use that the next touch
 * cancels. Start must run first, since it finds the skill and the layers the other methods compare
 * with.
 */
#include "network/NetSkillPosition.h"

#include "network/NetAttributesController.h"
#include "network/NetFSMWrapper.h"
#include "network/NetInputController.h"
#include "network/NetSkillTargets.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Camera.h"
#include "units/TargetSearch.h"

namespace {

constexpr const char* kLogContext = "NetSkillPosition";
// A spot far away from play, where the skill object waits until SetPositions or a follow step
// moves it.
constexpr Engine::Vector3 kParking{-5000, -5000, -5000};
using Type = NetSkill::typePosition;

NetAttributesController* UnitOf(const Engine::GameObject* object) {
  return object ? object->GetComponent<NetAttributesController>() : nullptr;
}

// The two hero-bound types need no touch, so Update skips the interface test for them.
bool IsAimed(Type type) { return type != Type::HeroLocal && type != Type::HeroStay; }

std::string PointText(Engine::Vector3 p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

}  // namespace

// The parent has to be found before the final line, because mover() falls back to this object
// without one, and then only the aiming object would be parked.
void NetSkillPosition::Start() {
  myParent = transform()->parent();
  if (myParent) skill = myParent->GetComponent<NetSkill>();
  if (skill) {
    positionType = skill->positionType;
    hero = skill->hero;
  }
  cameraGUI = Engine::Camera::FindByName("GUICamera");
  if (!cameraGUI) Engine::Debug::LogWarning("no object \"GUICamera\": touches on the HUD are not told apart", kLogContext);
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  redSideLayer = Engine::LayerMask::NameToLayer("RedSide");
  obstaculoLayer = Engine::LayerMask::NameToLayer("Obstaculo");
  guiLayer = Engine::LayerMask::NameToLayer("GUI");
  mover()->SetPosition(kParking);
}

// Moving the skill object carries this child and its siblings along, so placement code goes
// through here instead of using transform() directly.
Engine::Transform* NetSkillPosition::mover() const { return myParent ? myParent.get() : transform(); }

// With a skill present, only its heroAttributes are asked; hero is the source only when there is
// no skill. A null result makes the callers skip their graph events.
Engine::BehaviourGraph* NetSkillPosition::heroGraph() const {
  const NetAttributesController* unit = skill ? skill->heroAttributes.get() : UnitOf(hero.get());
  return unit ? unit->graph() : nullptr;
}

Engine::GameObject* NetSkillPosition::heroTarget() const {
  const Engine::BehaviourGraph* graph = heroGraph();
  return graph ? graph->GetObject(NetSkill::TARGET) : nullptr;
}

// Without a hero the distance is 0, so a range test passes for any skillRange that is not
// negative.
float NetSkillPosition::DistanceToHero(Engine::Vector3 point) const {
  return hero ? Engine::Vector3::Distance(hero->transform()->position(), point) : 0.0f;
}

// Callers that also send an event do this first, so that the graph already holds the current skill
// and its index when it reacts. Without a skill the index is -1.
void NetSkillPosition::MarkActiveSkill() {
  if (Engine::BehaviourGraph* graph = heroGraph()) {
    graph->SetObject(CURRENT_SKILL, mover()->gameObject());
    graph->SetInt(NetSkill::INDEX_SKILL, skill ? skill->indexSkill : -1);
  }
}

// The local graph reacts first, then the hero's Wrapper passes the same event on. Without a
// Wrapper the event stays local.
void NetSkillPosition::SendAndRelay(const char* event) {
  if (Engine::BehaviourGraph* graph = heroGraph()) graph->SendEvent(event);
  const NetAttributesController* unit = UnitOf(hero.get());
  if (unit && unit->Wrapper) unit->Wrapper->NetEvent(event);
}

// Opponent and Local are placed at tmpLocation, which must have been set before, and work without
// a hero. The remaining types start from the hero's position and do nothing if there is none.
// isParent makes Update call Follow, updatePosition makes it copy the hero's position, and the
// waves that start at the hero with their own direction reset waveTimer.
void NetSkillPosition::SetPositions() {
  Engine::Transform* area = mover();
  Engine::Transform* at = hero ? hero->transform() : nullptr;
  switch (positionType) {
    case Type::Opponent:
      area->SetPosition(tmpLocation);
      isParent = true;
      return;
    case Type::Local:
      area->SetPosition(tmpLocation);
      return;
    default:
      break;
  }
  if (!at) return;
  area->SetPosition(at->position());
  switch (positionType) {
    case Type::HeroStay:
      isParent = true;
      updatePosition = true;
      break;
    case Type::WaveOpponent:
      isParent = true;
      break;
    case Type::WaveRotation:
      area->SetRotation(at->rotation());
      waveTimer = 0;
      break;
    case Type::WaveLocal:
      // A wave aimed at its own starting point has no direction, so it keeps the rotation it had.
      if (Engine::Vector3::Distance(area->position(), tmpLocation) > 1e-4f) area->LookAt(tmpLocation);
      waveTimer = 0;
      break;
    default:
      break;
  }
}

// A HeroStay skill finishes its anticipation for any hero that has a graph, while HeroLocal sends
// the event only for the player's own. For HeroLocal an item keeps canUseSkill, as in the aimed
// methods below. Other position types fall through without effect.
void NetSkillPosition::SetHeroPosition() {
  if (positionType == Type::HeroStay) {
    updatePosition = true;
    canUseSkill = false;
    if (Engine::BehaviourGraph* graph = heroGraph()) {
      isValid = graph->BoolVariable(IS_VALID);
      MarkActiveSkill();
      graph->SendEvent(FINISH_ANTICIPATION);
    }
  } else if (positionType == Type::HeroLocal) {
    if (forSkill()) canUseSkill = false;
    if (!ownerIsPlayer()) return;
    MarkActiveSkill();
    if (Engine::BehaviourGraph* graph = heroGraph()) graph->SendEvent(FINISH_ANTICIPATION);
  }
}

// Keeps the opponent's position of this moment in tmpLocation for SetPositions, and the opponent
// itself in parent for Follow. isValid is bound to the opponent's graph variable so that Follow
// can notice later when it turns false.
void NetSkillPosition::FollowOpponent(Engine::GameObject* opponent) {
  tmpLocation = opponent->transform()->position();
  parent = opponent;
  if (const NetAttributesController* unit = UnitOf(opponent); unit && unit->graph()) {
    isValid = unit->graph()->BoolVariable(IS_VALID);
  }
}

// The nearest valid enemy within 0.5 of the aimed point; a dead, invisible or invincible one is
// never taken, and without one the use fails.
void NetSkillPosition::SetSkillOpponentTarget(Engine::Vector3 aimed) {
  distance = TargetSearch::kNoCandidate;
  myOpponent = nullptr;
  // The wanted side is the opposite of the hero's: a red hero looks for blue units, and any other
  // hero, or none, looks for red ones.
  tempLayer = hero && hero->layer() == redSideLayer ? blueSideLayer : redSideLayer;
  objectsAroundMe = Engine::Physics::OverlapSphere(aimed, kOpponentRadius);
  const Engine::Collider* picked = TargetSearch::Nearest(
      objectsAroundMe, aimed,
      [this](const Engine::Collider& collider) {
        const Engine::GameObject* candidate = collider.gameObject();
        const NetAttributesController* unit = UnitOf(candidate);
        return candidate->layer() == tempLayer && unit && unit->graph() && unit->graph()->GetBool(IS_VALID);
      },
      [this](const Engine::Collider&, float nearer) { distance = tmpDist = nearer; });
  if (picked) {
    const NetAttributesController* unit = UnitOf(picked->gameObject());
    const bool dead = picked->gameObject()->layer() == Engine::LayerMask::NameToLayer("Morto");
    // These states are tested after the search, on the nearest candidate alone. If that one is
    // invincible, the use fails even when a second enemy stands within kOpponentRadius.
    if (!dead && !unit->isInvisible && !unit->isInvincible) myOpponent = picked->gameObject();
  }
  if (forSkill()) canUseSkill = false;
  if (!myOpponent) {
    if (skill) skill->FailSKill();
    isOutOfRange = false;
    return;
  }
  if (skill) skill->opponent = myOpponent;
  MarkActiveSkill();
  // The limit itself still counts as in range: with a skillRange of 6, an opponent at 6 finishes
  // the aim and one at 7.5 sends the hero walking. The opponent is followed in both cases, but the
  // feedback is hidden only when in range.
  const bool outOfRange = skill && DistanceToHero(myOpponent->transform()->position()) > skill->skillRange;
  if (outOfRange) {
    skill->didFinishAnticipation = true;
    FollowOpponent(myOpponent.get());
    target = heroTarget();
    isOutOfRange = true;
    SendAndRelay("OutOfSkillRange");
    return;
  }
  if (Engine::BehaviourGraph* graph = heroGraph()) graph->SendEvent(FINISH_ANTICIPATION);
  if (skill) skill->didFinishAnticipation = true;
  const NetAttributesController* unit = UnitOf(hero.get());
  if (unit && unit->Wrapper) unit->Wrapper->NetEvent(FINISH_ANTICIPATION);
  FollowOpponent(myOpponent.get());
  if (skill) skill->HideFeedback();
}

// The received point is both tested against the range and taken as the aim: it is the point the
// other side aimed at (this side's own interface ray is not that aim).
void NetSkillPosition::SetSkillLocationTarget(Engine::Vector3 hitPos) {
  tmpLocation = hitPos;
  // While the graph is already in its "Skill" state only the stored point changes; no event is
  // sent and the active skill stays as it is.
  if (const Engine::BehaviourGraph* graph = heroGraph(); graph && graph->IsInState("Skill")) return;
  const NetAttributesController* unit = UnitOf(hero.get());
  if (hero && unit && unit->target) {
    // The hero turns to its unit's current target, not to the aimed point. The distance check
    // avoids a LookAt without direction when both stand on the same spot.
    const Engine::Vector3 look = unit->target->transform()->position();
    if (Engine::Vector3::Distance(hero->transform()->position(), look) > 1e-4f) hero->transform()->LookAt(look);
  }
  if (forSkill()) canUseSkill = false;
  MarkActiveSkill();
  // Without a skill there is no range to meet, so the use goes down the out-of-range path below.
  if (skill && DistanceToHero(hitPos) <= skill->skillRange) {
    if (Engine::BehaviourGraph* graph = heroGraph()) graph->SendEvent(FINISH_ANTICIPATION);
    skill->didFinishAnticipation = true;
    if (unit && unit->Wrapper) unit->Wrapper->NetEvent(FINISH_ANTICIPATION);
    skill->HideFeedback();
    return;
  }
  target = heroTarget();
  isOutOfRange = true;
  if (Engine::BehaviourGraph* graph = heroGraph()) graph->SendEvent("OutOfSkillRange");
  if (skill) skill->didFinishAnticipation = true;
}

void NetSkillPosition::SetSkillRotationTarget(Engine::Vector3 aimed) {
  if (!skill) return;
  // Only a skill with limitedWaveRange can be out of range here; for the others the aim gives just
  // a direction, so distance does not matter.
  if (skill->limitedWaveRange && DistanceToHero(aimed) > skill->skillRange) {
    if (forSkill()) canUseSkill = false;
    MarkActiveSkill();
    target = heroTarget();
    // The graph's target object is moved to tmpLocation, not to the aimed argument, so
    // SetTempLocation has to deliver the point before this call.
    if (target) target->transform()->SetPosition(tmpLocation);
    isOutOfRange = true;
    SendAndRelay("OutOfSkillRange");
    skill->didFinishAnticipation = true;
    return;
  }
  if (!skill->limitedWaveRange) Engine::Debug::Log("EH AQUI MESMO QUE DEVERIA ENTRAR", kLogContext);
  if (forSkill()) canUseSkill = false;
  skill->didFinishAnticipation = true;
  // The collected unit lists must reach the skill before the event below, because the graph may go
  // on to use the skill as soon as it receives it.
  if (skill->skillTargets) skill->skillTargets->SetCanUseSkill(true);
  MarkActiveSkill();
  SendAndRelay(FINISH_ANTICIPATION);
  skill->HideFeedback();
}

// A rotation aim of any hero but the player's finishes at once, as a hero-bound skill's does; the
// player's arrives through SetSkillRotationTarget.
void NetSkillPosition::SetRotationTarget() {
  if (ownerIsPlayer() || !skill) return;
  // Update calls this while canUseSkill is set, so clearing it makes a skill's aim finish once
  // instead of on each frame.
  if (forSkill()) canUseSkill = false;
  tmpLocation.y = 0;
  skill->didFinishAnticipation = true;
  if (skill->skillTargets) skill->skillTargets->SetCanUseSkill(true);
  MarkActiveSkill();
  if (Engine::BehaviourGraph* graph = heroGraph()) graph->SendEvent(FINISH_ANTICIPATION);
}

// Acts for the player's own hero only. Coming into range ends the walk, so the feedback is hidden
// then and stays visible while the hero is still out of range.
void NetSkillPosition::SetOutOfRange(bool rangeness) {
  if (!ownerIsPlayer()) return;
  isOutOfRange = rangeness;
  Engine::BehaviourGraph* graph = heroGraph();
  if (rangeness) {
    if (graph) graph->SendEvent("OutOfSkillRange");
    return;
  }
  if (graph) graph->SendEvent("OnSkillRange");
  if (skill) skill->HideFeedback();
}

void NetSkillPosition::SetTempLocation(Engine::Vector3 received) {
  Engine::Debug::Log(std::string(ownerIsPlayer() ? "Onwer" : "Proxy") + " recebeu tmpLocation " + PointText(received),
                     kLogContext);
  tmpLocation = received;
}

void NetSkillPosition::SetThisAsActiveSkill() {
  if (ownerIsPlayer()) MarkActiveSkill();
}

void NetSkillPosition::FailSkill() {
  if (forSkill()) canUseSkill = false;
  if (skill) skill->FailSKill();
}

void NetSkillPosition::FinishAnticipation() {
  if (skill) skill->didFinishAnticipation = true;
}

// The marker object is created on the first call and moved on later ones. ownMarker_ keeps it when
// ResetScript clears target, so the next call reuses it.
void NetSkillPosition::SetTarget(Engine::Vector3 pos) {
  if (!ownMarker_) ownMarker_ = Engine::GameObject::Create(gameObject()->name() + " target");
  ownMarker_->transform()->SetPosition(pos);
  target = ownMarker_.get();
}

void NetSkillPosition::ResetScript() {
  target = nullptr;
  parent = nullptr;
  canUseSkill = false;
  isParent = false;
}

// A wave stops as soon as there is nothing left to follow. WaveOpponent is not placed here because
// TravelWave moves it. On the player's side an opponent whose isValid turned false is let go, and
// the next Update then takes the first branch.
void NetSkillPosition::Follow() {
  if (!parent) {
    isWaveMoving = false;
    return;
  }
  if (positionType != Type::WaveOpponent) mover()->SetPosition(parent->transform()->position());
  if (ownerIsPlayer() && isValid.defined() && !isValid.get()) parent = nullptr;
}

// The ray is only 10 long and uses skillMask, so an interface collider is noticed only if its
// layer is in that mask. Without the HUD camera or the input controller the touch counts as not on
// the interface.
bool NetSkillPosition::HudRayHitsInterface() {
  NetInputController* input = NetInputController::instance.get();
  if (!cameraGUI || !input) return false;
  const Engine::Vector2 at = input->TouchPosition();
  rayHUD = cameraGUI->ScreenPointToRay({at.x, at.y, 0});
  return Engine::Physics::Raycast(rayHUD, kHudRayLength, input->skillMask, hit) && hit.collider &&
         hit.collider->gameObject()->layer() == guiLayer;
}

void NetSkillPosition::Update() {
  if (!skill || !skill->heroAttributes) return;
  if (updatePosition && hero) mover()->SetPosition(hero->transform()->position());
  // Follow runs before the wave step because it can clear isWaveMoving, which then stops the wave
  // in the same frame. TravelWave reports whether the wave goes on.
  if (isParent) Follow();
  if (isWaveMoving) {
    isWaveMoving = NetSkill::TravelWave(positionType, *mover(), skill->waveSpeed, skill->waveDuration, waveTimer, isParent);
  }
  if (canUseSkill && IsAimed(positionType)) {
    // A touch on the interface ends the frame here, so it neither finishes a rotation aim nor
    // cancels a walk into range.
    if (HudRayHitsInterface()) return;
    if (positionType == Type::Rotation || positionType == Type::WaveRotation) SetRotationTarget();
  }
  const NetInputController* input = NetInputController::instance.get();
  if (isOutOfRange && input && input->TouchStart()) {
    skill->FailSKill();
    isOutOfRange = false;
  }
}
