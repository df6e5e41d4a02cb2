// The networked input's touches (press, hold, release), its zoom and its screen tints.
#include <cmath>

#include "control/CameraZoom.h"
#include "control/SmoothFollow.h"
#include "network/NetAttributesController.h"
#include "network/NetFSMWrapper.h"
#include "network/NetInputController.h"
#include "platform/animation/Animation.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "units/TargetSearch.h"

namespace {

constexpr const char* kLogContext = "NetInputController";
constexpr float kRayLength = 1000;
constexpr float kPingRayLength = 2000;
constexpr float kFootprintRadius = 0.3f;
// The period has to stay twice kPulseSpan, and kPulseLow plus kPulseSpan has to stay 1.
// AnimateFeedbacks uses the span both as half the period in seconds and as the height of the
// swing, so changing one constant alone breaks the triangle wave.
constexpr float kPulsePeriod = 1.4f;
constexpr float kPulseLow = 0.3f;
constexpr float kPulseSpan = 0.7f;

bool InAnyState(const Engine::BehaviourGraph& graph, std::initializer_list<const char*> states) {
  for (const char* state : states) {
    if (graph.IsInState(state)) return true;
  }
  return false;
}

bool Shown(const Engine::RenderComponent* renderer) { return renderer && renderer->enabled(); }

void SetAlpha(Engine::RenderComponent* renderer, float alpha) {
  Engine::Material* material = renderer ? renderer->material() : nullptr;
  if (!material) return;
  Engine::Color colour = material->color();
  colour.a = alpha;
  material->SetColor(colour);
}

// Near death: alive at or below 30 % of the maximum without buffs.
bool NearDeathOf(const NetAttributesController& unit) {
  // With hpMax 1000, a unit at 250 is near death and one at 400 is not. A unit at 0 is excluded,
  // so the near-death tint goes out on death.
  return unit.hpCurrent > 0 && static_cast<float>(unit.hpCurrent) <= NetInputController::kNearDeathShare * static_cast<float>(unit.hpMax);
}

}  // namespace

// Leaves the ray it cast in the member `ray`. It returns false without a main camera, so callers
// read the hit only after a true result.
bool NetInputController::RayFromMain(float length, Engine::LayerMask mask, Engine::RaycastHit& out) {
  Engine::Camera* main = Engine::Camera::main();
  if (!main) return false;
  const Engine::Vector2 at = TouchPosition();
  ray = main->ScreenPointToRay({at.x, at.y, 0});
  return Engine::Physics::Raycast(ray, length, mask, out);
}

// True only when what the HUD ray hits lies on guiLayer; a hit on another layer counts as a miss.
// The hit goes to a local, so the world hit kept in `hit` survives this check.
bool NetInputController::HudRayHitsInterface(Engine::LayerMask mask) {
  if (!cameraGUI) return false;
  const Engine::Vector2 at = TouchPosition();
  rayHUD = cameraGUI->ScreenPointToRay({at.x, at.y, 0});
  Engine::RaycastHit onHud;
  return Engine::Physics::Raycast(rayHUD, kRayLength, mask, onHud) && onHud.collider &&
         onHud.collider->gameObject()->layer() == guiLayer;
}

// The enemy layers are worked out from the hero's own layer on each call, so the same search
// serves both sides. When nothing is found, nextTarget and myOpponent keep their old values.
// PressStep and HoldStep therefore clear both first, while CheckOpponentTap leaves myOpponent
// alone so that the opponent picked by the press still counts at release.
Engine::GameObject* NetInputController::SearchCandidates(Engine::Vector3 point, float radius, bool report) {
  if (!hero) return nullptr;
  const TargetSearch::EnemyLayers enemies =
      TargetSearch::EnemiesOf(hero->layer(), blueSideLayer, redSideLayer, blueStructuresLayer, redStructuresLayer);
  unitLayer = enemies.units;
  structureLayer = enemies.structures;
  const int morto = Engine::LayerMask::NameToLayer("Morto");
  objectsAroundMe = Engine::Physics::OverlapSphere(point, radius);
  const Engine::Collider* found = TargetSearch::Nearest(
      objectsAroundMe, point,
      [&](const Engine::Collider& collider) {
        colLayer = collider.gameObject()->layer();
        return (colLayer == unitLayer || colLayer == structureLayer) && colLayer != morto;
      },
      [&](const Engine::Collider& collider, float nearer) {
        distance = tmpDist = nearer;
        if (report && Wrapper) Wrapper->SetNetOpponent(collider.gameObject());
      });
  if (!found) return nullptr;
  nextTarget = myOpponent = found->gameObject();
  return found->gameObject();
}

void NetInputController::Update() {
  if (instance.get() != this || inStun || !EnableInputs) return;
  if (heroStarted) StartHero();
  // Allows one held order for this frame. FixedUpdate may run several times per frame and clears
  // the flag the first time it gets as far as the hold.
  doFixedUpdate = true;
  if (TouchStart()) {
    Engine::Debug::Log("touched", kLogContext);
    // Leaving before didTaped is set keeps a press made for a ping from turning into a hero order
    // in FixedUpdate.
    if (pingSelected) return;
    didTaped = true;
  }
  if (!TouchEnd()) return;
  if (pingSelected) {
    if (RayFromMain(kPingRayLength, movementMask, hit)) ShowPing(hit.point);
    return;
  }
  // Cleared before the interface test, so a finger lifted over the HUD still ends the hold even
  // though it gives no order.
  didTaped = didFirstTap = false;
  if (HudRayHitsInterface(movementMask)) return;
  CheckOpponentTap();
}

// A release: the nearest enemy within 0.25 of the touched ground is the opponent; without one
// (nor the one the press picked) the hero walks there.
void NetInputController::CheckOpponentTap() {
  if (!hero || !heroInfo) return;
  // Done before the checks below, so a release brings the camera back to the hero's target even
  // when inputs are off or the hero is on the Morto layer.
  if (cam) cam->target = heroInfo->cameraTarget;
  if (!EnableInputs || heroInfo->onMortoLayer()) return;
  distance = TargetSearch::kNoCandidate;
  nextTarget = nullptr;
  const bool onGround = RayFromMain(kRayLength, movementMask, hit);
  if (onGround) {
    SearchCandidates(hit.point, kReleaseRadius, true);
    // With no opponent this stores null, which clears the graph's previous opponent before the
    // walk order.
    if (graphFSM) graphFSM->SetObject(OPPONENT, myOpponent.get());
    targetOpponent = myOpponent;
  }
  if (myOpponent || !onGround) return;
  GroundOrder(hit.point);
}

// Expects heroInfo to be set, which its caller has checked. The marker is moved and stored as the
// graph's TARGET before the state test, so a hero already in MOVE_TO_TARGET gets the new point
// through the marker, and only the server order and the feedback reset are skipped.
void NetInputController::GroundOrder(Engine::Vector3 point) {
  if (setas) {
    for (auto* renderer : setas->GetComponentsInChildren<Engine::RenderComponent>(true)) renderer->SetEnabled(true);
    for (auto* clip : setas->GetComponentsInChildren<Engine::Animation>(true)) clip->Play();
  }
  Engine::GameObject* marker = heroMarker();
  if (marker) marker->transform()->SetPosition(point);
  if (graphFSM) graphFSM->SetObject(TARGET, marker);
  heroInfo->returningToAltar = false;
  if (!graphFSM || !graphFSM->activeState() || InAnyState(*graphFSM, {MOVE_TO_TARGET, SKILL})) return;
  if (Wrapper && marker) Wrapper->SetChaseOnServer(marker->transform()->position());
  heroInfo->DisableOpponentFeedback();
}

// Zoom and near-death state are updated first, so they keep working while the hero is stunned or
// inputs are off. The press and hold steps rely on the graphFSM check made here. When either
// returns true, the pulse is not advanced in that step.
void NetInputController::FixedUpdate() {
  if (instance.get() != this) return;
  ZoomControl();
  NearDeath();
  if (inStun || !graphFSM || !graphFSM->GetBool(IS_VALID)) return;
  if (EnableInputs) {
    if (pingSelected) return;
    if (didTaped && !didFirstTap && cameraGUI && PressStep()) return;
    if (doFixedUpdate && graphFSM->activeState()) {
      doFixedUpdate = false;
      if (didTaped && didFirstTap && cameraGUI && HoldStep()) return;
    }
  }
  AnimateFeedbacks();
}

// The press picks its opponent first; one that is not the graph's opponent yet is tried again on
// the next step, until the graph holds it. True when the step ends here.
bool NetInputController::PressStep() {
  Engine::Debug::Log("TAP", kLogContext);
  distance = TargetSearch::kNoCandidate;
  nextTarget = myOpponent = nullptr;
  // didFirstTap stays false here, so a press that began on the interface is tested again on each
  // step and does not become a hold while it stays there.
  if (HudRayHitsInterface(all)) return true;
  // Searched without reporting, so the relay hears only of the final pick, below, and not of each
  // nearer candidate on the way.
  Engine::GameObject* found = RayFromMain(kRayLength, all, hit) ? SearchCandidates(hit.point, kReleaseRadius, false) : nullptr;
  if (!found) {
    // A press on no enemy counts as handled at once; returning false lets HoldStep give the walk
    // order in the same step.
    didFirstTap = true;
    return false;
  }
  if (found == graphFSM->GetObject(OPPONENT)) {
    targetOpponent = found;
    if (Wrapper) Wrapper->SetNetOpponent(found);
    Engine::Debug::Log("press on " + hero->name(), kLogContext);
    didFirstTap = true;
    return true;
  }
  if (Wrapper) Wrapper->SetNetOpponent(found);
  targetOpponent = found;
  return true;
}

// A held finger gives one order a frame: it keeps attacking an opponent it stays on, else walks
// toward the ground under it. True when the step ends before the order.
bool NetInputController::HoldStep() {
  if (graphFSM->IsInState("ChaseSkill") && Wrapper) Wrapper->NetEvent("OnSkillCancel");
  // These states take no held order. The test comes after the cancel above, so a chase toward a
  // skill is still broken off by holding.
  if (InAnyState(*graphFSM, {"Skill", "Stun", "Dead", "ZeroHP"})) return true;
  distance = TargetSearch::kNoCandidate;
  nextTarget = myOpponent = nullptr;
  if (RayFromMain(kRayLength, all, hit)) {
    // The hold uses a tighter radius than press and release: an enemy 0.2 from the touched point
    // is found with 0.25 but not with 0.1, so the hero walks there instead. Only the graph's
    // current opponent stops the walk; another enemy found here does not.
    Engine::GameObject* found = SearchCandidates(hit.point, kHoldRadius, true);
    if (found && found == graphFSM->GetObject(OPPONENT)) return true;
  }
  if (HudRayHitsInterface(all)) return true;
  // A second ray, limited to movementMask, replaces `hit`, so the destination is a ground point
  // and not the surface of whatever object the first ray struck.
  if (!RayFromMain(kRayLength, movementMask, hit)) return false;
  Engine::GameObject* marker = heroMarker();
  graphFSM->SetObject(TARGET, marker);
  target = marker;
  heroInfo->returningToAltar = false;
  heroInfo->mantainOpponent = false;
  if (marker) marker->transform()->SetPosition(hit.point);
  // Sent before the state test, so a hero that is already walking is redirected while the finger
  // moves.
  if (Wrapper) Wrapper->SetChaseOnServer(hit.point);
  if (InAnyState(*graphFSM, {MOVE_TO_TARGET, SKILL})) return false;
  heroInfo->DisableOpponentFeedback();
  const int32_t sides = Engine::LayerMask::FromLayer(redSideLayer) | Engine::LayerMask::FromLayer(blueSideLayer);
  for (Engine::Collider* near : Engine::Physics::OverlapSphere(hero->transform()->position(), kFootprintRadius, sides)) {
    near->gameObject()->SendMessage("DisableFootprint", Engine::SendMessageOptions::DontRequireReceiver);
  }
  return false;
}

void NetInputController::ApplyZoom() {
  if (cam) CameraZoom{minDistance, maxDistance, minHeight, maxHeight}.Apply(*cam, currentZoom, true);
}

void NetInputController::ZoomControl() {
  if (!cam) return;
  if (Engine::Input::touchSupported()) {
    if (Engine::Input::touchCount() != 2) {
      // Forgetting the old spread when the fingers are no longer exactly two lets the next pinch
      // start from its own distance, so the camera does not jump.
      if (bStartedZoom) {
        bStartedZoom = false;
        fTouchDistance = 1;
      }
      return;
    }
    touch1 = Engine::Input::GetTouch(0).position;
    touch2 = Engine::Input::GetTouch(1).position;
    currentDistance = Engine::Vector2::Distance(touch1, touch2);
    if (!bStartedZoom) {
      bStartedZoom = true;
      // The first step of a pinch compares the distance with itself, so the ratio is 1.
      fTouchDistance = currentDistance;
    }
    dist = currentDistance > 0 ? fTouchDistance / currentDistance : 1.0f;
    currentZoom = CameraZoom::Pinched(currentZoom, fTouchDistance, currentDistance);
    height = (maxHeight - minHeight) * currentZoom;
    distance = currentZoom * (maxDistance - minDistance);
    ApplyZoom();
    // The reference moves along after each step, so the next ratio covers only the latest change:
    // fingers going from 100 to 200 apart give 0.5, and staying at 200 then gives 1.
    fTouchDistance = currentDistance;
    return;
  }
  if (Engine::Input::GetKey(Engine::KeyCode::Minus)) currentZoom += ZoomSpeed;
  if (Engine::Input::GetKey(Engine::KeyCode::Equals)) currentZoom -= ZoomSpeed;
  height = (maxHeight - minHeight) * currentZoom;
  distance = currentZoom * (maxDistance - minDistance);
  ApplyZoom();
  currentZoom = CameraZoom::Wheeled(currentZoom, Engine::Input::GetAxis("Mouse ScrollWheel"));
  scrollheight = (maxHeight - minHeight) * currentZoom;
  scrolldistance = currentZoom * (maxDistance - minDistance);
  // Zoom 0 is the nearest view and 1 the farthest. With the default limits, 0.5 gives a distance
  // of 3.2 + 0.5 * 3.66 = 5.03 and a height of 3.4 + 0.5 * 3.12 = 4.96.
  cam->distance = minDistance + scrolldistance;
  cam->height = minHeight + scrollheight;
}

void NetInputController::Tint(Engine::RenderComponent* renderer, bool shown, Engine::Color colour) {
  if (!renderer) return;
  // The colour is set only when the renderer is switched on. Setting it on each step would
  // overwrite the alpha that AnimateFeedbacks has just animated.
  if (shown && !renderer->enabled()) {
    renderer->SetEnabled(true);
    if (Engine::Material* material = renderer->material()) material->SetColor(colour);
  } else if (!shown) {
    renderer->SetEnabled(false);
  }
}

void NetInputController::NearDeath() {
  if (!heroInfo) return;
  isFeedbackActive = false;
  // A visible death tint takes precedence and hides the near-death screen.
  if (NearDeathOf(*heroInfo) && !Shown(feedbackDeath.get())) {
    if (!Shown(feedbackNearDeathScreen.get())) {
      Tint(feedbackNearDeathScreen.get(), true, feedbackNearDeathColor);
      feedBackNearDeathScreenColor = feedbackNearDeathColor;
    }
    isFeedbackActive = true;
  } else {
    Tint(feedbackNearDeathScreen.get(), false, feedbackNearDeathColor);
  }
  for (size_t i = 0; i < myAllies.size(); ++i) {
    const size_t slot = i + 1;  // slot 1 is the local hero's
    if (slot >= feedbackNearDeath.size()) break;
    const NetAttributesController* ally = myAllies[i].get();
    const bool near = ally && NearDeathOf(*ally);
    // Has to precede Tint, which makes the renderer visible and so would make this test fail.
    if (near && !Shown(feedbackNearDeath[slot].get())) currentFeedbackColor[slot] = feedbackNearDeathColor;
    Tint(feedbackNearDeath[slot].get(), near, feedbackNearDeathColor);
    if (near) isFeedbackActive = true;
  }
}

// The tints pulse from 0.3 to 1 and back over 1.4 s of game time; the death tint settles at half.
void NetInputController::AnimateFeedbacks() {
  if (isFeedbackActive) {
    // At 0 s p is 0 and alpha 0.3; at 0.7 s p is 0.7 and alpha 1; at 1.0 s p is 0.4 and alpha 0.7.
    const float p = kPulseSpan - std::abs(std::fmod(Engine::Time::time(), kPulsePeriod) - kPulseSpan);
    for (const auto& tint : feedbackNearDeath) {
      if (Shown(tint.get())) SetAlpha(tint.get(), kPulseLow + p);
    }
    if (Shown(feedbackNearDeathScreen.get())) SetAlpha(feedbackNearDeathScreen.get(), kPulseLow + p);
  }
  if (!Shown(feedbackDeath.get())) return;
  Engine::Material* material = feedbackDeath->material();
  if (!material) return;
  const float alpha = material->color().a;
  // Closes a share of the remaining gap to 0.5 on each step: from 1 with a delta of 0.02 s, alpha
  // becomes 0.99. The clamp keeps a long frame from overshooting.
  SetAlpha(feedbackDeath.get(), alpha + (0.5f - alpha) * Engine::Mathf::Clamp01(Engine::Time::smoothDeltaTime()));
}
