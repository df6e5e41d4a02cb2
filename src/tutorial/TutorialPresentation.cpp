// What the lessons show: camera flights along the tour, pointer arrows, the direction pointer, the
// pointer finger, interface highlights and the nearest spawn point for lesson minions.
#include <algorithm>
#include <cmath>
#include <limits>

#include "control/InputController.h"
#include "control/SmoothFollow.h"
#include "control/UICircleSlider.h"
#include "platform/base/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "tutorial/TutorialManager.h"
#include "units/AttributesController.h"

namespace {

// How long the finger glides towards one minion before it starts again from the hero.
constexpr float kFingerRepeatSeconds = 4;
// The comparison is strict, so a point at exactly this distance is refused too.
constexpr float kMinSpawnDistance = 2.1f;
// Sizes are cut to whole units after scaling: a width of 75 gives 112, not 112.5.
constexpr float kHighlightScale = 1.5f;
// HidePointerFinger moves the finger here and leaves its object active.
const Engine::Vector3 kParkedFinger{0, -5000, 0};

// Accepts null, and leaves an object alone whose own flag already has the asked value, so repeated
// show and hide calls do not switch it again.
void SetActive(Engine::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

// The sign of x comes from `left` alone, whatever it was before. A marker used again therefore
// does not flip back: an x of -2 stays -2 for left and becomes 2 otherwise.
Engine::Vector3 Mirrored(Engine::Vector3 scale, bool left, bool flatten) {
  return {std::fabs(scale.x) * (left ? -1.0f : 1.0f), scale.y, flatten ? 0.0f : scale.z};
}

}  // namespace

// ---- Camera ----

Engine::Transform* TutorialManager::HeroCameraTarget() const {
  AttributesController* hero = FirstHero();
  if (!hero) return nullptr;
  // The hero's own camera anchor goes before its transform, so the view keeps the framing the hero
  // asks for.
  return hero->cameraTarget ? hero->cameraTarget.get() : hero->transform();
}

// Prefers the hero the input drives. The result is null when there is no such hero and no first
// hero either, so the camera code checks it.
Engine::Transform* TutorialManager::ControlledHero() const {
  return m_input && m_input->hero ? m_input->hero->transform() : HeroCameraTarget();
}

void TutorialManager::SetInputs(bool enabled) const {
  if (m_input) m_input->EnableInputs = enabled;
}

void TutorialManager::SetZoom(float zoom) const {
  if (m_input) m_input->currentZoom = zoom;
}

void TutorialManager::CameraFollows(Engine::Transform* target) {
  // Searches the scene while mainCamera is not set; if that finds nothing, the call has no effect.
  if (SmoothFollow* camera = mainCamera ? mainCamera.get() : Engine::GameObject::FindObjectOfType<SmoothFollow>())
    camera->target = target;
}

// Starts from where the flying target stands now, so one leg joins the next without a jump. Only
// `complete` adds the call that hands the camera back, so a leg without it leaves the camera on
// the flying target. The callbacks are methods of this object and not of the one being moved,
// which is why callbackTarget is set.
void TutorialManager::TweenCamera(Engine::Vector3 to, float time, float delay, bool complete) {
  if (!animatedCameraTarget) return;
  Engine::TweenPlan plan = Engine::TweenPlan::Over(time).After(delay).Eased(cameraEasyType).Updating(UPDATE_CAMERA_POS);
  if (complete) plan.Completing(FINISH_CAMERA_ANIMATION);
  plan.callbackTarget = gameObject();
  Engine::ValueTween::ValueTo(animatedCameraTarget.get(), animatedCameraTarget->transform()->position(), to, plan);
}

// The wait counts from the start of the flight out, so the flight time is added to it. With a
// movingTime of 2 and a delayToReturn of 3, the return starts after 5 seconds and takes 2 again.
void TutorialManager::MoveCameraToTarget(Engine::Transform* target, float movingTime, float delayToReturn) {
  MoveCameraToTarget(target, movingTime);
  StartCoroutine(TimeToMoveBack(movingTime + delayToReturn, movingTime));
}

void TutorialManager::MoveCameraToTarget(Engine::Transform* target, float movingTime) {
  SetInputs(false);
  if (!animatedCameraTarget || !target) return;
  // The tween starts at this object's own position, so without this step the flight would begin
  // where the last one ended and not at the hero.
  if (Engine::Transform* from = HeroCameraTarget()) animatedCameraTarget->transform()->SetPosition(from->position());
  CameraFollows(animatedCameraTarget->transform());
  SetZoom(1);
  TweenCamera(target->position(), movingTime, 0, false);
}

// The hero's position is read after the wait, so the return heads for where the hero is then and
// not for where it stood at the start.
Engine::Routine TutorialManager::TimeToMoveBack(float delay, float movingTime) {
  co_await Engine::WaitForSeconds{delay};
  MoveCameraBackToHero(movingTime);
}

// Without a hero there is no leg to fly, so the finish runs directly; otherwise nothing would turn
// the inputs on again.
void TutorialManager::MoveCameraBackToHero(float movingTime) {
  if (Engine::Transform* hero = ControlledHero()) TweenCamera(hero->position(), movingTime, 0, true);
  else FinishCameraAnimation();
}

// Called by name with each new tween value. The view moves because the follow camera has this
// object as its target.
void TutorialManager::UpdateCameraPosition(Engine::Vector3 position) {
  if (animatedCameraTarget) animatedCameraTarget->transform()->SetPosition(position);
}

// Ends a leg that returned to the hero: the camera, the zoom and the inputs go back to play. In
// the objective lesson the same ending closes the pop-up and completes the lesson, so a return
// flight finished there moves the tutorial on.
void TutorialManager::FinishCameraAnimation() {
  CameraFollows(HeroCameraTarget());
  ++currentCameraPosition;
  SetZoom(1);
  SetInputs(true);
  if (currentLesson == TutorialLessons::_ObjectiveLesson) {
    ClosePopUp();
    CompleteLesson();
  }
}

// Hands the camera back as FinishCameraAnimation does, but neither advances the path index nor
// completes a lesson.
void TutorialManager::FinishMovingToTarget() {
  CameraFollows(HeroCameraTarget());
  SetZoom(1);
  SetInputs(true);
}

// The flag is set before anything else, so a second call cannot restart the tour. The index steps
// on before the start: if it is 1 here, the tour begins at point 2, provided the path is that
// long.
void TutorialManager::ContinueObjectiveLesson() {
  if (continuedObjective) return;
  continuedObjective = true;
  HideHighlights();
  ++currentCameraPosition;
  StartCameraAnimation();
}

// Repeated cast lessons finish more return legs before the tour; it never starts past its path.
void TutorialManager::StartCameraAnimation() {
  SetInputs(false);
  if (!animatedCameraTarget) return;
  CameraFollows(animatedCameraTarget->transform());
  SetZoom(1);
  const int last = static_cast<int>(cameraPath01.size()) - 1;
  // With 5 points an index of 7 becomes 4. For an empty path `last` is -1, and the inner max keeps
  // the upper bound at 0, since std::clamp needs a range that is not reversed.
  currentCameraPosition = std::clamp(currentCameraPosition, 0, std::max(last, 0));
  Engine::Transform* point = CameraWaypoint(currentCameraPosition);
  // With no point to fly to, the lesson still ends through the same finish as a tour that was
  // flown.
  if (!point) return FinishCameraAnimation();
  TweenCamera(point->position(), ListValue(cameraAnimationEventTimes, currentCameraPosition),
              ListValue(cameraAnimationEventDelays, currentCameraPosition), false);
}

// The zoom belongs to the point being left, the time and delay to the next leg, so the index
// advances between the reads. On a path of 3 points, leaving point 2 reads zoom 2, then time and
// delay 3; there is no point 3, so the leg goes to the hero.
void TutorialManager::MoveCameraToNextPosition() {
  if (currentLesson != TutorialLessons::_ObjectiveLesson || !continuedObjective) return;
  SetZoom(ListValue(cameraAnimationEventZoom, currentCameraPosition));
  ++currentCameraPosition;
  const float time = ListValue(cameraAnimationEventTimes, currentCameraPosition);
  const float delay = ListValue(cameraAnimationEventDelays, currentCameraPosition);
  if (Engine::Transform* point = CameraWaypoint(currentCameraPosition)) {
    TweenCamera(point->position(), time, delay, false);
  } else if (Engine::Transform* hero = ControlledHero()) {
    // Only this last leg asks for the completion call, and through it the objective lesson ends.
    TweenCamera(hero->position(), time, delay, true);
  }
}

void TutorialManager::CameraZoomIn() { SetZoom(0); }
void TutorialManager::CameraZoomOut() { SetZoom(1); }
void TutorialManager::CameraZoom(float zoom) { SetZoom(zoom); }

// ---- Pointer arrows and the direction pointer ----

void TutorialManager::PointToTarget(Engine::Transform* target) { PointToTarget(target, Engine::Vector3{}); }

// With 2 arrows, the third call moves the first one to the new target. The arrow becomes a child
// of the target, so it travels along and `at` is an offset in the target's own space.
void TutorialManager::PointToTarget(Engine::Transform* target, Engine::Vector3 at) {
  if (pointerArrows.empty() || !target) return;
  // Wrapped before use as well as after, because the index and the list are public and can change
  // between calls.
  pointerArrowIndex = pointerArrowIndex % static_cast<int>(pointerArrows.size());
  if (Engine::GameObject* arrow = pointerArrows[pointerArrowIndex].get()) {
    arrow->transform()->SetParent(target, false);
    arrow->transform()->SetLocalPosition(at);
    SetActive(arrow, true);
  }
  // Advances past a null entry too, so one missing arrow does not block the others.
  pointerArrowIndex = (pointerArrowIndex + 1) % static_cast<int>(pointerArrows.size());
}

// The arrows return to this object, because one left on its target would stay part of that
// target's hierarchy.
void TutorialManager::HidePointers() {
  for (const auto& arrow : pointerArrows) {
    if (!arrow) continue;
    arrow->transform()->SetParent(transform(), false);
    SetActive(arrow.get(), false);
  }
}

void TutorialManager::ShowDirection(Engine::Transform* target) {
  if (!directionPointer || !target) return;
  showingDirection = true;
  SetActive(directionPointer.get(), true);
  directionTarget = target->position();
  // As a child of the hero the pointer moves along with it; DirectionStep then only has to turn
  // it.
  directionPointer->transform()->SetParent(ControlledHero(), false);
  directionPointer->transform()->SetLocalPosition(Engine::Vector3{});
}

// The flag is cleared before the pointer is checked, so DirectionStep stops in either case.
void TutorialManager::HideDirection() {
  showingDirection = false;
  if (!directionPointer) return;
  SetActive(directionPointer.get(), false);
  directionPointer->transform()->SetParent(transform(), false);
  directionPointer->transform()->SetLocalPosition(Engine::Vector3{});
}

void TutorialManager::DirectionStep() {
  if (!showingDirection || !directionPointer) return;
  Engine::Transform* pointer = directionPointer->transform();
  const Engine::Vector3 at = pointer->position();
  // Level with the ground, so the pointer never tips towards a target's height.
  pointer->LookAt(Engine::Vector3{directionTarget.x, at.y, directionTarget.z});
}

// ---- The pointer finger ----

void TutorialManager::PointWithFingerSkillLesson() {
  // An empty list also ends the repetition, because the Invoke at the end is not reached.
  if (!pointerFinger || skillMinions.empty()) return;
  pointerFingerIndex = Engine::Random::Range(0, static_cast<int>(skillMinions.size()));
  // Each round begins at the hero again, so the player sees the same sweep towards a minion
  // repeated.
  if (Engine::Transform* hero = HeroCameraTarget()) pointerFinger->transform()->SetPosition(hero->position());
  pointingFinger = true;
  SetActive(pointerFinger.get(), true);
  // Schedules itself by name; HidePointerFinger cancels with the same string, so the two must
  // match.
  Invoke("PointWithFingerSkillLesson", kFingerRepeatSeconds);
}

// The pending call is cancelled first, since it would otherwise bring the finger back within 4
// seconds.
void TutorialManager::HidePointerFinger() {
  CancelInvoke("PointWithFingerSkillLesson");
  pointingFinger = false;
  if (pointerFinger) pointerFinger->transform()->SetPosition(kParkedFinger);
}

void TutorialManager::FingerStep() {
  if (!pointingFinger || !pointerFinger) return;
  AttributesController* hero = FirstHero();
  // The size is tested before entry 1 is read, because a hero may have fewer than two entries.
  const bool cooling = hero && hero->cooldownSkills.size() > 1 && hero->cooldownSkills[1] >= 1;
  if ((m_input && m_input->TouchStart()) || cooling) HidePointerFinger();
  // The list may have become shorter since the index was drawn.
  if (pointerFingerIndex >= static_cast<int>(skillMinions.size())) return;
  const AttributesController* minion = skillMinions[pointerFingerIndex].get();
  if (!minion) return;
  Engine::Transform* finger = pointerFinger->transform();
  // Each step covers a share of the remaining distance, so the finger slows as it comes near: 10
  // units away with a frame time of 0.02 it moves 0.2. The cap at 1 keeps a long frame from
  // carrying it past the minion.
  const float step = std::clamp(Engine::Time::smoothDeltaTime(), 0.0f, 1.0f);
  finger->SetPosition(finger->position() + (minion->transform()->position() - finger->position()) * step);
}

// ---- Interface highlights ----

void TutorialManager::HighlightInterfaceObject(Engine::UIWidget* target, bool left, float zRotation, bool useCircle) {
  // One ring serves all calls of this overload, so a new target takes it away from the previous
  // one.
  if (!tutorialHighlight || !target) return;
  Engine::GameObject* ring = tutorialHighlight->gameObject();
  SetActive(ring, true);
  Engine::Transform* at = ring->transform();
  at->SetPosition(target->transform()->position());
  at->SetLocalScale(Mirrored(at->localScale(), left, false));
  const Engine::Vector3 euler = at->localEulerAngles();
  at->SetLocalEulerAngles(Engine::Vector3{euler.x, euler.y, zRotation});
  if (useCircle) {
    // Square, from the width alone: a target 100 wide gets a ring of 150 by 150, whatever its
    // height.
    const int size = static_cast<int>(kHighlightScale * static_cast<float>(target->width()));
    tutorialHighlight->SetDimensions(size, size);
    tutorialHighlight->SetFillAmount(1);
  } else {
    tutorialHighlight->SetFillAmount(0);
  }
}

// Takes the next marker of the pool, so several objects can be marked at once; with 3 markers the
// fourth call reuses the first.
void TutorialManager::HighlightInterfaceObject(Engine::GameObject* spriteButton, bool left, float zRotation,
                                               bool useCircle) {
  if (interfaceHighLights.empty() || !spriteButton) return;
  interfaceHighlightIndex %= static_cast<int>(interfaceHighLights.size());
  if (Engine::GameObject* marker = interfaceHighLights[interfaceHighlightIndex].get()) {
    auto* sprite = marker->GetComponent<Engine::UIWidget>();
    const auto* button = spriteButton->GetComponent<Engine::UIWidget>();
    // When either side lacks a widget, the marker keeps the size it had.
    if (sprite && button) {
      sprite->SetDimensions(static_cast<int>(kHighlightScale * static_cast<float>(button->width())),
                            static_cast<int>(kHighlightScale * static_cast<float>(button->height())));
    }
    Engine::Transform* at = marker->transform();
    at->SetPosition(spriteButton->transform()->position() + offset);
    SetActive(marker, true);
    marker->SendMessage(useCircle ? "Activate" : "Deactivate", {}, Engine::SendMessageOptions::DontRequireReceiver);
    at->SetLocalScale(Mirrored(at->localScale(), left, true));
    const Engine::Vector3 euler = at->localEulerAngles();
    at->SetLocalEulerAngles(Engine::Vector3{euler.x, euler.y, zRotation});
  }
  interfaceHighlightIndex = (interfaceHighlightIndex + 1) % static_cast<int>(interfaceHighLights.size());
}

// Markers that are already off are skipped, so "Deactivate" reaches only those on show, and it is
// sent while they are still active.
void TutorialManager::HideHighlights() {
  for (const auto& marker : interfaceHighLights) {
    if (!marker || !marker->activeSelf()) continue;
    marker->SendMessage("Deactivate", {}, Engine::SendMessageOptions::DontRequireReceiver);
    marker->SetActive(false);
  }
  if (tutorialHighlight) SetActive(tutorialHighlight->gameObject(), false);
}

void TutorialManager::HighlightAttackButton() {
  if (Engine::UIWidget* button = AttackButton()) HighlightInterfaceObject(button, true, 0, true);
}

// Looked up at each call and not kept, so a button created later is still found. The name has to
// match the scene object's.
Engine::UIWidget* TutorialManager::AttackButton() const {
  Engine::GameObject* button = Engine::GameObject::Find("AttackMainBtn");
  return button ? button->GetComponent<Engine::UIWidget>() : nullptr;
}

// Null without an input, without a movement joystick, or when the joystick's object has no widget.
Engine::UIWidget* TutorialManager::JoystickBase() const {
  if (!m_input || !m_input->m_joystickMovement) return nullptr;
  return m_input->m_joystickMovement->gameObject()->GetComponent<Engine::UIWidget>();
}

// ---- Lesson minion placement ----

Engine::Vector3 TutorialManager::NearestMinionSpawnPoint(Engine::Vector3 position) const {
  float best = std::numeric_limits<float>::max();
  // Stays the answer when no point qualifies, so the caller then gets its own position back.
  Engine::Vector3 chosen = position;
  for (const auto& point : minionsSpawnPoints) {
    if (!point) continue;
    const float distance = Engine::Vector3::Distance(point->position(), position);
    // With points 1.5, 3 and 8 away, the one at 3 is chosen, since 1.5 is under the minimum. Of
    // two equally near points the earlier in the list stays.
    if (distance < best && distance > kMinSpawnDistance) {
      best = distance;
      chosen = point->position();
    }
  }
  return chosen;
}
