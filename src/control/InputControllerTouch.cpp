// Touches, the movement joystick and the attack buttons: the orders they give the controlled hero.
#include <cmath>
#include <limits>

#include "ai/Interaction_Chase.h"
#include "control/InputController.h"
#include "control/TouchQueries.h"
#include "control/UICircleSlider.h"
#include "core/DebugU.h"
#include "platform/animation/Animation.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UISystem.h"
#include "units/AttributesController.h"
#include "units/TargetSearch.h"

namespace {

constexpr const char* kLogContext = "InputController";
// Radius round the touched ground point within which CheckOpponentTap looks for an enemy, so a tap
// that lands slightly beside a unit still picks it.
constexpr float kPickRadius = 0.42f;

bool StateIsOneOf(const Engine::BehaviourGraph& graph, std::initializer_list<const char*> states) {
  for (const char* state : states) {
    if (graph.IsInState(state)) return true;
  }
  return false;
}

AttributesController* UnitOf(const Engine::Collider* collider) {
  return collider ? collider->gameObject()->GetComponent<AttributesController>() : nullptr;
}

// Tells by layer, not by graph state; null counts as no. It bars a unit from being picked and also
// stops taps while the controlled hero himself is on that layer.
bool IsOnMorto(const Engine::GameObject* object) {
  return object && object->layer() == Engine::LayerMask::NameToLayer("Morto");
}

// Without a main camera the caller gets a default-constructed ray instead of a null dereference.
Engine::Ray WorldRay(Engine::Vector2 screen) {
  Engine::Camera* camera = Engine::Camera::main();
  return camera ? camera->ScreenPointToRay({screen.x, screen.y, 0}) : Engine::Ray{};
}

}  // namespace

bool InputController::TouchStart() const { return TouchQueries::Started(); }

bool InputController::TouchEnd() const { return TouchQueries::Ended(); }

Engine::Vector2 InputController::TouchPosition() { return TouchQueries::Position(tapPos); }

bool InputController::WasGUI(const Engine::GameObject* object) {
  if (!object) return false;
  std::string name = Engine::LayerMask::LayerToName(object->layer());
  // The cast to unsigned char is needed because std::tolower is undefined for negative char
  // values. Lowering first lets "NGUI" and "Gui" both match "gui".
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name.find("gui") != std::string::npos;
}

// The HUD is hit-tested by the GUI toolkit itself: the topmost touchable widget under the point
// stands for both the sprite HUD and the widget layer. The widgets settle their layout and their
// presses at the frame's start, so one hit-test a frame and position answers every question.
Engine::GameObject* InputController::HudObjectUnderTouch() {
  const Engine::Vector2 at = TouchPosition();
  const int frame = Engine::Time::frameCount();
  if (hudHit_.frame != frame || hudHit_.at.x != at.x || hudHit_.at.y != at.y) {
    hudHit_ = {frame, at, Engine::UISystem::RaycastObject(at)};
  }
  return hudHit_.object.get();
}

bool InputController::OnHudObject() { return HudObjectUnderTouch() != nullptr; }

// A touch that began on a HUD widget stays the HUD's even when its press hides the widget (a
// level-up button spends the last point on release): it must not fall through to the ground.
bool InputController::TouchBelongsToHud() { return touchingGUIGO || OnHudObject(); }

void InputController::TouchCapture() {
  // didTaped stays set until the touch ends, so the widget is recorded once per touch and a
  // further start in between can't replace it.
  if (TouchStart() && !didTaped) {
    didTaped = true;
    touchingGUIGO = HudObjectUnderTouch();
  }
  if (TouchEnd()) {
    didTaped = false;
    didFirstTap = false;
    // touchingGUIGO is not cleared here on purpose of the call below: CheckOpponentTap still has
    // to see that the touch began on the HUD. That call also gives the order of a tap so short
    // that no held step ran while it was down.
    PortraitQuickRelease();
    CheckOpponentTap();
  }
}

void InputController::HeldTouchStep() {
  // Retried on each step until HeldTouchFirstStep accepts the touch. The step that accepts it goes
  // straight on and gives its first order below.
  if (didTaped && !didFirstTap && !HeldTouchFirstStep()) return;
  if (!heroGraph->activeState() || !didTaped || !didFirstTap) return;
  // ChaseSkill is missing from the list below because a held touch cancels that state, while the
  // listed states make the touch wait.
  if (heroGraph->IsInState("ChaseSkill")) SendToGraph("OnSkillCancel");
  if (StateIsOneOf(*heroGraph, {"Skill", "Stun", "Dead", "ZeroHP", "Skill Anticipation"})) return;
  // True means an enemy took the order. False may mean that the walk order was already given in
  // there; CheckMovement then repeats it with the marker at the hero's own height.
  if (CheckOpponentTap()) return;
  if (m_joystickInput) {
    CheckJoystick();
  } else if (!touchingGUIGO) {
    // Only the touch's starting widget decides here. A touch that began on the ground therefore
    // keeps steering the hero while it slides across the HUD.
    ray = WorldRay(TouchPosition());
    CheckMovement(ray);
  } else if (Vantiry::DebugU::enabled()) {
    Engine::Debug::LogError("touchinuigo " + touchingGUIGO->name(), kLogContext);
  }
}

// False while the first step of a touch is still on the HUD or on an enemy: the next step tries again.
// In the joystick scheme the touch is the joystick's: its value, not the touch, gives the order.
bool InputController::HeldTouchFirstStep() {
  ray = WorldRay(TouchPosition());
  if (!m_joystickInput && TouchBelongsToHud()) return false;
  if (CheckOpponentTap()) return false;
  didFirstTap = true;
  return true;
}

// Reads unitLayer and structureLayer, which the caller must have set for the hero's side
// beforehand. A collider whose object has no unit component or graph is refused.
bool InputController::IsEnemyCandidate(const Engine::Collider* collider) const {
  const int layer = collider->gameObject()->layer();
  if (layer != unitLayer && layer != structureLayer) return false;
  const AttributesController* unit = UnitOf(collider);
  const Engine::BehaviourGraph* graph = unit ? unit->behavior() : nullptr;
  return graph && graph->GetBool(IS_VALID) && !graph->IsInState("Dead") && !IsOnMorto(collider->gameObject());
}

// Gives the whole tap order, not just the attack: an enemy near the touched point becomes the
// opponent, otherwise the hero is sent to the point. Returns true only for an enemy, so a false
// result covers a refused touch, a ray without ground and a walk order alike.
bool InputController::CheckOpponentTap() {
  if (m_joystickInput || !EnableInputs || !heroInfo || !heroGraph || IsOnMorto(hero.get())) return false;
  if (TouchBelongsToHud()) return false;
  m_myOpponent = nullptr;
  ray = WorldRay(TouchPosition());
  Engine::RaycastHit hit;
  // A ray that meets no ground gives no order at all: there is no point to walk to.
  if (!Engine::Physics::Raycast(ray, 1000, movementMask, hit)) return false;
  const TargetSearch::EnemyLayers enemies =
      TargetSearch::EnemiesOf(hero->layer(), blueSideLayer, redSideLayer, blueStructuresLayer, redStructuresLayer);
  // Must be stored before the search, since the predicate passed to Nearest compares each
  // collider's layer with these two fields.
  unitLayer = enemies.units;
  structureLayer = enemies.structures;
  const Engine::Collider* picked = TargetSearch::Nearest(
      Engine::Physics::OverlapSphere(hit.point, kPickRadius), hit.point,
      [this](const Engine::Collider& candidate) { return IsEnemyCandidate(&candidate); });
  if (picked) m_myOpponent = picked->gameObject();
  // Also runs when nothing was picked, so that a ground tap clears the opponent held by the graph.
  heroGraph->SetObject(OPPONENT, m_myOpponent.get());
  if (m_myOpponent && !IsOnMorto(m_myOpponent.get())) {
    // A held touch comes here again and again. Ten steps on the same enemy send SET_CHASE once, on
    // the first, and the other nine only return true.
    if (m_myOpponent.get() != myLastOpponent.get()) {
      TakeOpponent(m_myOpponent.get());
      SendToGraph(SET_CHASE);
    }
    return true;
  }
  m_myOpponent = nullptr;
  // Forgetting the last opponent lets a later tap on the same enemy count as new and send
  // SET_CHASE again.
  myLastOpponent = nullptr;
  if (setas) {
    for (auto* renderer : setas->GetComponentsInChildren<Engine::RenderComponent>(true)) renderer->SetEnabled(true);
    for (auto* clip : setas->GetComponentsInChildren<Engine::Animation>(true)) {
      // Rewinding first makes a clip that is still running start over for the new point.
      clip->Rewind();
      clip->Play();
    }
  }
  // The marker has to be moved before ChaseMarker runs, so that a newly started chase already
  // heads for the touched point.
  MoveMarkerTo(hit.point);
  heroGraph->SetObject(TARGET, heroInfo->target.get());
  ChaseMarker(heroInfo->target.get());
  heroInfo->returningToAltar = false;
  // In these two states the event is left out: the moved marker alone carries the new destination.
  if (heroGraph->activeState() && !StateIsOneOf(*heroGraph, {MOVE_TO_TARGET, SKILL})) {
    SendToGraph(TARGET_SET);
    heroInfo->DisableOpponentFeedback();
  }
  return false;
}

// Remembers the opponent, puts the move marker on it and shows it as the hero's target.
void InputController::TakeOpponent(Engine::GameObject* opponent) {
  myLastOpponent = opponent;
  MoveMarkerTo(opponent->transform()->position());
  heroInfo->SetOpponentFeedback(opponent->transform());
  if (opponent->CompareTag("Nexus")) tutorial_.nexusTargeted();
}

void InputController::MoveMarkerTo(Engine::Vector3 point) {
  if (heroInfo && heroInfo->target) heroInfo->target->transform()->SetPosition(point);
}

// A held finger or stick repeats its order every physics step. A new chase order drops the path
// walked, so while the marker is chased already the moving marker is left to the path agent's
// re-planning: re-ordering each step kept the hero standing.
void InputController::ChaseMarker(Engine::GameObject* marker) {
  if (!interaction_Chase || !marker) return;
  const Engine::PathAgent* agent = interaction_Chase->m_navigationAgent.get();
  const bool chasing = interaction_Chase->m_chaseObject.get() == marker && agent && agent->hasRequest();
  // A new order is given when the hero chases something else, has no agent, or when the agent no
  // longer holds a request, for instance with the marker moved after the walk has ended.
  if (!chasing) interaction_Chase->SetChaseTarget(marker, true);
}

void InputController::SendToGraph(const std::string& event) {
  if (heroGraph) heroGraph->SendEvent(event);
}

// Shared by the touch and the joystick: each supplies a ray, and the point where it meets the
// movement mask becomes the destination. A ray that misses leaves the current order as it was.
void InputController::CheckMovement(const Engine::Ray& movementRay) {
  if (!heroInfo || !heroGraph) return;
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(movementRay, 1000, movementMask, hit)) return;
  heroGraph->SetObject(TARGET, heroInfo->target.get());
  target = heroGraph->GetObject(TARGET);
  heroInfo->returningToAltar = false;
  heroInfo->mantainOpponent = false;
  if (!target) return;
  // Only x and z come from the ground hit. With the hero at height 2 and a hit at (5, 0.3, 7) the
  // marker goes to (5, 2, 7).
  target->transform()->SetPosition({hit.point.x, hero->transform()->position().y, hit.point.z});
  ChaseMarker(target.get());
  // A hero already walking or using a skill stops here, so the event, the forgetting of the
  // opponent and the footprint messages below happen only when he leaves another state.
  if (StateIsOneOf(*heroGraph, {MOVE_TO_TARGET, SKILL})) return;
  SendToGraph(TARGET_SET);
  heroInfo->DisableOpponentFeedback();
  m_myOpponent = nullptr;
  myLastOpponent = nullptr;
  const int32_t sides = Engine::LayerMask::FromLayer(redSideLayer) | Engine::LayerMask::FromLayer(blueSideLayer);
  for (Engine::Collider* near : Engine::Physics::OverlapSphere(hero->transform()->position(), 0.3f, sides)) {
    // The mask takes in both sides, and many colliders may have no handler for this message, hence
    // the option that doesn't require a receiver.
    near->gameObject()->SendMessage("DisableFootprint", Engine::SendMessageOptions::DontRequireReceiver);
  }
}

void InputController::OnJoystickChange() {
  UICircleSlider* fired = UICircleSlider::current();
  if (!fired) return;
  if (fired == m_joystickMovement.get()) {
    // The magnitude is kept because HeldTouchStep calls CheckJoystick without a slider event and
    // reuses it. The direction is read from the slider afresh each time.
    m_joystickMovementMagnitude = fired->value().magnitude();
    CheckJoystick();
  } else if (fired == m_currentSkillJoystick.get()) {
    AimJoystickChanged(*fired);
  }
}

void InputController::WireAttackButtons() {
  const char* names[] = {"ButtonsContainer/AttackMainBtn", "ButtonsContainer/AttackLeftBtn", "ButtonsContainer/AttackRightBtn"};
  for (int i = 0; i < 3; ++i) {
    Engine::Transform* button = Require(names[i], m_joystickPanel.get());
    if (!button) continue;
    m_joystickTriggers[i] = button->gameObject();
    Engine::UIEventListener* listener = Engine::UIEventListener::Get(button->gameObject());
    // Only the main button attacks on press, while letting go of any of the three runs
    // OnAttackRelease. The handlers hold this, so the controller has to outlive the buttons.
    const bool main = i == 0;
    listener->onPress.Add([this, main](Engine::GameObject*, bool pressed) {
      if (!pressed) OnAttackRelease();
      else if (main) OnAttackPress(TargetPriority::HeroLowestHealth);
    });
    if (!main) button->gameObject()->SetActive(false);
  }
}

// Turns the stick into a point near the hero and drops a ray on it from half a unit above. Values
// above 0 and up to 0.01 give no order, which keeps a barely moved stick from steering or stopping
// him.
void InputController::CheckJoystick() {
  if (!heroInfo || !hero) return;
  const Engine::Vector3 at = hero->transform()->position();
  const float m = m_joystickMovementMagnitude;
  Engine::Vector3 start;
  if (m > 0.01f) {
    lastStopChecked = false;
    const Engine::Vector2 v = MovementJoystickPosition();
    // Reach of a full stick, growing with speed: a movement total of 160 gives 0.75 + 1.25 = 2
    // units, 320 gives 2.75. A stick at half deflection with total 160 aims 1 unit away.
    const float f = (heroInfo->movement + heroInfo->movementBuff) / 160.0f * 0.75f + 1.25f;
    start = {at.x + v.x * f, at.y + 0.5f, at.z + v.y * f};
  } else if (m <= 0 && !lastStopChecked) {
    // The stop is ordered once per release; the flag is cleared when the stick moves again. Aiming
    // 0.1 ahead replaces the far destination with one practically under the hero.
    lastStopChecked = true;
    start = at + hero->transform()->forward() * 0.1f + Engine::Vector3{0, 0.5f, 0};
  } else {
    return;
  }
  ray = Engine::Ray(start, Engine::Vector3::down());
  CheckMovement(ray);
}

Engine::Vector2 InputController::MovementJoystickPosition() const {
  const Engine::Vector2 v = m_joystickMovement ? m_joystickMovement->value() : Engine::Vector2{};
  return RotateVectorOnCamera(v.x, v.y);
}

Engine::Vector2 InputController::RotateVectorOnCamera(float x, float y) {
  Engine::Camera* camera = Engine::Camera::main();
  const float yaw = camera ? camera->transform()->localEulerAngles().y : 0.0f;
  // Turns the stick by the camera's yaw so that up on the stick means away from the camera. At yaw
  // 90 the angle is -90 degrees and (0, 1) becomes (1, 0), world +X. Without a camera the vector
  // is returned unturned.
  const float a = -yaw * 3.14159265358979f / 180.0f;
  return {x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
}

void InputController::OnAttackPress(TargetPriority priority) {
  // No radius is passed, so the range ring keeps its size and only its colour is set, white when
  // no colours are configured.
  UpdateJoystickRangeFeedback(std::nullopt, m_rangeFeedbackColors.empty() ? Engine::Color{255, 255, 255, 255}
                                                                          : m_rangeFeedbackColors.front());
  AutoAttackTarget(priority);
}

void InputController::OnAttackRelease() { UpdateJoystickRangeFeedback(); }

void InputController::AutoAttackTarget(TargetPriority priority) {
  if (!heroInfo || !heroGraph || heroInfo->cannotAttack || heroGraph->IsInState("Dead")) return;
  // Only the HeroLowestHealth priority may fall back to other kinds of target; any other finds its
  // own kind or nothing.
  Engine::Collider* picked = PickTarget(priority, EnemiesAroundHero(), priority == TargetPriority::HeroLowestHealth);
  if (!picked || IsOnMorto(picked->gameObject())) return;
  m_myOpponent = picked->gameObject();
  heroGraph->SetObject(OPPONENT, m_myOpponent.get());
  // The opponent and the state are tested separately. A new press on the same enemy skips the
  // feedback but still returns the hero to Attack if he has left it, and a press during Attack
  // changes only the opponent without entering the state again.
  if (m_myOpponent.get() != myLastOpponent.get()) TakeOpponent(m_myOpponent.get());
  if (!heroGraph->IsInState("Attack")) heroGraph->SetState("Attack");
}

Engine::Collider* InputController::PickTarget(TargetPriority priority, const std::vector<Engine::Collider*>& colliders,
                                              bool recursive) const {
  Engine::Collider* picked = nullptr;
  // Walks down the enum's values from the requested one to 0 and stops at the first that yields a
  // target. Changing the order of TargetPriority therefore changes the fallback order.
  for (int level = static_cast<int>(priority); level >= 0; --level) {
    picked = GetLowestTarget(static_cast<TargetPriority>(level), colliders);
    if (!recursive || picked) break;
  }
  return picked;
}

Engine::Collider* InputController::GetLowestTarget(TargetPriority priority,
                                                   const std::vector<Engine::Collider*>& colliders) const {
  if (!hero) return nullptr;
  const bool blue = hero->layer() == blueSideLayer;
  const int enemyUnits = blue ? redSideLayer : blueSideLayer;
  const int enemyStructures = blue ? redStructuresLayer : blueStructuresLayer;
  Engine::Collider* lowest = nullptr;
  int lowestHealth = std::numeric_limits<int>::max();
  for (Engine::Collider* collider : colliders) {
    const AttributesController* unit = UnitOf(collider);
    if (!unit) continue;
    const int layer = collider->gameObject()->layer();
    // Structures sit on their own layer, so this test alone sorts them out; the two checks below
    // split the unit layer by character type.
    if (layer != (priority == TargetPriority::Structure ? enemyStructures : enemyUnits)) continue;
    if (priority == TargetPriority::HeroLowestHealth && unit->characterType != CharacterType::Hero) continue;
    if (priority == TargetPriority::MinionLowestHealth && unit->characterType != CharacterType::Minion) continue;
    const Engine::BehaviourGraph* graph = unit->behavior();
    if (!graph || !graph->HasVariable(IS_VALID) || !graph->GetBool(IS_VALID)) continue;
    // The strict comparison keeps the first of equals: with 300, 120 and 120 hit points the second
    // collider wins, so ties follow the order of the list.
    if (unit->hpCurrent < lowestHealth) {
      lowestHealth = unit->hpCurrent;
      lowest = collider;
    }
  }
  return lowest;
}

// Until the player's attack trigger keeps its own list, the enemies in range are those its sphere
// overlaps now, in the order the physics reports them.
std::vector<Engine::Collider*> InputController::EnemiesAroundHero() const {
  if (!heroInfo || !hero) return {};
  const Engine::SphereCollider* range = heroInfo->myAttackRange.get();
  // The sphere's radius is local and must be scaled to world size: radius 3 at scale 2 searches 6
  // units. Without a sphere the hero's attack range value is used.
  const float radius = range ? range->radius * range->transform()->lossyScale().x : curHeroAttackRange();
  const bool blue = hero->layer() == blueSideLayer;
  const int32_t mask = Engine::LayerMask::FromLayer(blue ? redSideLayer : blueSideLayer) |
                       Engine::LayerMask::FromLayer(blue ? redStructuresLayer : blueStructuresLayer);
  return Engine::Physics::OverlapSphere(hero->transform()->position(), radius, mask);
}

// A missing radius leaves the ring's size alone, whereas a missing colour hides the ring.
void InputController::UpdateJoystickRangeFeedback(std::optional<float> radius, std::optional<Engine::Color> colour) {
  if (!m_joystickInput || !m_rangeFeedback || !hero) return;
  if (m_rangeFeedback->parent() != hero->transform()) {
    m_rangeFeedback->SetParent(hero->transform(), false);
    m_rangeFeedback->SetLocalPosition({0, 0, 0});
  }
  if (radius && *radius != m_rangeFeedback->localScale().x) m_rangeFeedback->SetLocalScale({*radius, 1, *radius});
  if (!m_rangedFeedbackRenderer) return;
  if (!colour) {
    m_rangedFeedbackRenderer->SetEnabled(false);
    return;
  }
  m_rangedFeedbackRenderer->SetEnabled(true);
  if (Engine::Material* material = m_rangedFeedbackRenderer->material()) {
    // Ring colours are held on a 0 to 255 scale and the material takes 0 to 1, so 51 becomes 0.2.
    material->SetColor({colour->r / 255, colour->g / 255, colour->b / 255, colour->a / 255});
  }
}
