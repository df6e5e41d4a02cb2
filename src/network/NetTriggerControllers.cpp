/*
 * Feeds a unit's behaviour graph from one trigger volume: it writes the "Opponent" object and
 * sends range events, while the graph's active state decides which contacts count. StartMe has to
 * run first, because without the graph it looks up, the callbacks return at once. OnTriggerStay
 * passes contacts to ViewContact or AttackContact, and both take a body through TakeOpponent.
 * FixedUpdate and OnTriggerExit report an opponent that got away, and Update ends a chase that
 * lasts too long.
 */
#include "network/NetTriggerControllers.h"

#include "network/NetAttributesController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"

namespace {

NetAttributesController* ParentUnit(const Engine::Component& volume) {
  Engine::Transform* parent = volume.transform()->parent();
  return parent ? parent->GetComponent<NetAttributesController>() : nullptr;
}

// In these states contacts are ignored, so the unit keeps whatever opponent it had and gets no
// range event.
bool Blocking(const std::string& state) {
  return state == "Stun" || state == "Skill" || state == "Skill Anticipation" || state == "Dead";
}

}  // namespace

void NetTriggerControllers::Reflect(Engine::Reflector& r) {
  r.Field("range", range);
  r.Field("timeToQuitChase", timeToQuitChase);
}

void NetTriggerControllers::StartMe() {
  // The volume's own layer names its side, and the targets are the opposite side's units and
  // structures. On another layer both stay -1, so OnSide matches no real layer.
  const std::string own = Engine::LayerMask::LayerToName(gameObject()->layer());
  if (own == "TriggerRed") {
    unitLayer = Engine::LayerMask::NameToLayer("BlueSide");
    structureLayer = Engine::LayerMask::NameToLayer("BlueStructures");
  } else if (own == "TriggerBlue") {
    unitLayer = Engine::LayerMask::NameToLayer("RedSide");
    structureLayer = Engine::LayerMask::NameToLayer("RedStructures");
  }
  bActivated = true;
  const NetAttributesController* unit = ParentUnit(*this);
  behavior = unit ? unit->graph() : nullptr;
  redStructuresLayer = Engine::LayerMask::NameToLayer("RedStructures");
  blueStructuresLayer = Engine::LayerMask::NameToLayer("BlueStructures");
}

float NetTriggerControllers::Radius() const {
  const auto* sphere = GetComponent<Engine::SphereCollider>();
  return sphere ? sphere->sphere().radius : 0.0f;
}

bool NetTriggerControllers::OwnerIsMinion() const { return behavior && behavior->gameObject()->CompareTag("Minion"); }

void NetTriggerControllers::Update() {
  // Only the attack volume times the chase, so a unit with several volumes does not send the event
  // once for each.
  if (range != tipo::Attack || !bActivated || !behavior || behavior->activeStateName() != "Chase") return;
  tmpTimeToQuitChase += Engine::Time::deltaTime();
  // The limit must be exceeded, 2.5 s by default, and only frames spent in "Chase" add to it.
  if (tmpTimeToQuitChase <= timeToQuitChase) return;
  behavior->SendEvent("OutOfChaseRange");
  tmpTimeToQuitChase = 0;
}

// An attacked opponent beyond the radius is let go; a structure reaches its half depth and 0.1
// further.
void NetTriggerControllers::FixedUpdate() {
  if (!behavior) return;
  // The graph owns the opponent; the member is a copy refreshed here and on contact, as another
  // volume of the same unit may have changed it.
  opponent = behavior->GetObject("Opponent");
  if (!opponent || behavior->activeStateName() != "Attack") return;
  const int layer = opponent->layer();
  const Engine::Collider* collider = opponent->GetComponent<Engine::Collider>();
  // Distance is measured to the structure's centre, so its half depth is added to the reach:
  // radius 4 and half depth 1.5 let go only beyond 5.6.
  structureCompensation = (layer == redStructuresLayer || layer == blueStructuresLayer) && collider
                              ? collider->bounds().extents().z + kStructureAllowance
                              : 0.0f;
  const Engine::Transform* parent = transform()->parent();
  if (!parent) return;
  const float distance = Engine::Vector3::Distance(opponent->transform()->position(), parent->position());
  // The range kind is not checked here, so each volume applies its own radius; without a sphere
  // the radius is 0.
  if (distance <= Radius() + structureCompensation) return;
  // The event goes out while "Opponent" is still set, and the object is cleared afterwards.
  behavior->SendEvent("OutOfAttackRange");
  behavior->SetObject("Opponent", nullptr);
}

void NetTriggerControllers::TakeOpponent(Engine::GameObject* body, const char* event) {
  // The opponent is set before the event, so a state entered through the event can already read
  // it.
  behavior->SetObject("Opponent", body);
  opponent = body;
  behavior->SendEvent(event);
}

void NetTriggerControllers::OnTriggerStay(Engine::Collider* other) {
  if (!enabled() || !behavior || !other || Blocking(behavior->activeStateName())) return;
  Engine::GameObject* body = other->gameObject();
  const NetAttributesController* unit = body->GetComponent<NetAttributesController>();
  if (!unit || unit->isInvisible) return;
  otherLayer = body->layer();
  opponent = behavior->GetObject("Opponent");
  const Engine::BehaviourGraph* theirs = unit->graph();
  // A body without a graph counts as not valid and so cannot become an opponent.
  isValid = theirs && theirs->GetBool("isValid");
  if (range == tipo::View) {
    if (behavior->activeStateName() != "Chase" && theirs) ViewContact(body, isValid);
  } else if (range == tipo::Attack) {
    // While the unit attacks, contacts change nothing; this keeps it from switching between
    // several bodies in its attack volume.
    if (behavior->activeStateName() != "Attack") AttackContact(body, isValid);
  }
}

void NetTriggerControllers::ViewContact(Engine::GameObject* body, bool otherValid) {
  const bool minion = OwnerIsMinion();
  // A valid enemy tower may replace an opponent the minion already has, but not during an attack.
  if (body->CompareTag("Tower") && otherLayer == structureLayer && otherValid && opponent.get() != body && minion &&
      behavior->activeStateName() != "Attack") {
    TakeOpponent(body, "OnViewRange");
  }
  // Other enemies are taken only when there is no opponent. The graph is asked again because the
  // tower case above may just have set one.
  if (otherValid && OnSide(otherLayer) && !behavior->GetObject("Opponent") && minion) TakeOpponent(body, "OnViewRange");
}

// Every unit, not only a minion, takes the body in its attack volume as its opponent.
void NetTriggerControllers::AttackContact(Engine::GameObject* body, bool otherValid) {
  if (body->CompareTag("Tower") && otherLayer == structureLayer && otherValid && opponent.get() != body && OwnerIsMinion()) {
    TakeOpponent(body, "OnAttackRange");
  }
  if (otherValid && OnSide(otherLayer)) TakeOpponent(body, "OnAttackRange");
}

void NetTriggerControllers::OnTriggerExit(Engine::Collider* other) {
  if (!enabled() || !behavior || !other) return;
  Engine::GameObject* body = other->gameObject();
  const NetAttributesController* unit = body->GetComponent<NetAttributesController>();
  // Only the current opponent's exit matters; other bodies may come and go without an event.
  if (!unit || !OnSide(body->layer()) || behavior->GetObject("Opponent") != body) return;
  const Engine::BehaviourGraph* theirs = unit->graph();
  if (!theirs || !theirs->GetBool("isValid")) return;
  if (range == tipo::Attack) {
    // "Opponent" stays set on exit; in this class only FixedUpdate clears it. A view volume sends
    // nothing here.
    behavior->SendEvent("OutOfAttackRange");
  } else if (range == tipo::Chase) {
    behavior->SendEvent("OutOfChaseRange");
    tmpTimeToQuitChase = 0;
  }
}
