/*
 * Turns collider contacts and unit deaths into messages for the tutorial director, and moves
 * minion targets and heroes directly where no lesson is involved. Messages go through
 * SendToDirector and find their method by name, so a name the director does not know is dropped
 * without notice. The waypoint and the gate work without a director.
 */
#include "tutorial/TutorialTriggers.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "tutorial/TutorialManager.h"
#include "units/AttributesController.h"

namespace {

// Without a director, or with an empty method name, nothing is sent, so a trigger with no method
// set has no effect.
void SendToDirector(const std::string& method, const Engine::MessageArg& arg = {}) {
  TutorialManager* director = TutorialManager::instance();
  if (!director || method.empty()) return;
  director->gameObject()->SendMessage(method, arg, Engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace

void TutorialTriggetEvents::Reflect(Engine::Reflector& r) {
  r.Field("onEnter", onEnter);
  r.Field("onExit", onExit);
  r.Field("onEnterParameter", onEnterParameter);
  r.Field("onExitParameter", onExitParameter);
  r.Field("timesToActivate", timesToActivate);
  r.Field("onEnterEvent", onEnterEvent);
  r.Field("onExitEvent", onExitEvent);
  r.Field("parameterType", parameterType);
  r.Field("intParameter", intParameter);
  r.Field("floatParameter", floatParameter);
  r.Field("stringParameter", stringParameter);
  r.Field("placementParameter", placementParameter);
  r.Field("sceneObjectParameter", sceneObjectParameter);
}

void TutorialTriggetEvents::OnTriggerEnter(Engine::Collider*) {
  if (isActiveAndEnabled() && onEnter) Fire(onEnterEvent, onEnterParameter, enteredTimes);
}

void TutorialTriggetEvents::OnTriggerExit(Engine::Collider*) {
  if (isActiveAndEnabled() && onExit) Fire(onExitEvent, onExitParameter, exitedTimes);
}

// Each direction has its own count, passed in by reference: with a limit of 2, two entries and two
// exits get through. The count rises before the message goes out, so a call that leads back to
// this trigger already sees it.
void TutorialTriggetEvents::Fire(const std::string& method, bool withParameter, int& times) {
  if (timesToActivate < 0 || (timesToActivate != 0 && times >= timesToActivate)) return;
  ++times;
  if (!withParameter) return SendToDirector(method);
  // Enter and exit share one parameter type and its value; only the flag that says whether to send
  // it is separate.
  switch (parameterType) {
    case ParameterType::NoParameter: return SendToDirector(method);
    case ParameterType::IntParameter: return SendToDirector(method, intParameter);
    case ParameterType::FloatParameter: return SendToDirector(method, floatParameter);
    case ParameterType::StringParameter: return SendToDirector(method, stringParameter);
    case ParameterType::PlacementParameter: return SendToDirector(method, Engine::MessageArg(placementParameter));
    case ParameterType::SceneObjectParameter: return SendToDirector(method, Engine::MessageArg(sceneObjectParameter));
  }
}

void TutorialTriggerHeroEvents::Reflect(Engine::Reflector& r) {
  r.Field("enterEvent", enterEvent);
  r.Field("exitEvent", exitEvent);
  r.Field("EnterMethod", EnterMethod);
  r.Field("ExitMethod", ExitMethod);
}

void TutorialTriggerHeroEvents::OnTriggerEnter(Engine::Collider* other) {
  if (isActiveAndEnabled() && enterEvent && other && other->gameObject()->CompareTag(HERO)) SendToDirector(EnterMethod);
}

void TutorialTriggerHeroEvents::OnTriggerExit(Engine::Collider* other) {
  if (isActiveAndEnabled() && exitEvent && other && other->gameObject()->CompareTag(HERO)) SendToDirector(ExitMethod);
}

void TutorialMinionWaypoint::Reflect(Engine::Reflector& r) { r.Field("nextPoint", nextPoint); }

void TutorialMinionWaypoint::OnTriggerStay(Engine::Collider* other) {
  // Runs for as long as the minion stays inside, so one whose graph gets its variable late is
  // still led on.
  if (!isActiveAndEnabled() || !nextPoint || !other || !other->gameObject()->CompareTag(TAG_MINION)) return;
  auto* minion = other->gameObject()->GetComponent<AttributesController>();
  Engine::BehaviourGraph* graph = minion ? minion->behavior() : nullptr;
  if (!graph || !graph->HasVariable(TARGET)) return;
  // Moves the object the variable refers to and leaves the variable alone, so everything that uses
  // the same object is redirected.
  if (Engine::GameObject* target = graph->GetObject(TARGET)) target->transform()->SetPosition(nextPoint->position());
}

// Polls health, and a living unit arms the report again: health of 30, 0, 0, 50, 0 over five
// updates reports twice.
void TutorialMinionDeath::Update() {
  const auto* unit = gameObject()->GetComponent<AttributesController>();
  if (!unit) return;
  if (unit->hpCurrent > 0) {
    reported_ = false;
    return;
  }
  if (reported_) return;
  reported_ = true;
  SendToDirector("OnKilledTutorialMinion");
}

void TutorialHeroGate::Reflect(Engine::Reflector& r) {
  r.Field("size", size);
  r.Field("clearance", clearance);
}

void TutorialHeroGate::LateUpdate() {
  Engine::Transform* gate = transform();
  // Measured from the gate's centre in its local space: a size.x of 2 with a clearance of 0.5
  // gives 1.5.
  const float face = size.x / 2 + clearance;
  for (Engine::GameObject* hero : Engine::GameObject::FindGameObjectsWithTag(HERO)) {
    if (!hero->activeInHierarchy() || !hero->GetComponent<AttributesController>()) continue;
    const Engine::Vector3 local = gate->InverseTransformPoint(hero->transform()->position());
    // size.y is the extent along local z. A hero beyond either end is left alone, and the side
    // remembered for it does not change.
    if (std::abs(local.z) > size.y / 2) continue;
    const int side = local.x < 0 ? -1 : 1;
    const float across = std::abs(local.x);
    // Inserts only a hero not seen before; for a known one `seen` still holds the old side.
    auto [seen, first] = sides_.try_emplace(hero->GetInstanceID(), side);
    // Far past the gate the hero was put there (a respawn), not walked through.
    if (first || across > face + kWalkedThrough) {
      seen->second = side;
      continue;
    }
    // A hero is put back when it has changed sides and also when it is too close on its own side.
    // With a face of 1.5 and a remembered side of -1, x = -1.6 is left alone, -1.2 and 0.4 both go
    // to -1.5, and 4 was already accepted above as the new side.
    if (side == seen->second && across >= face) continue;
    // Only local x is replaced, so a hero pushing against the gate can still slide along it.
    const Engine::Vector3 back{static_cast<float>(seen->second) * face, local.y, local.z};
    hero->transform()->SetPosition(gate->TransformPoint(back));
  }
}

// An enabled gate starts afresh and takes each hero on the side where it then stands.
void TutorialHeroGate::OnDisable() { sides_.clear(); }
