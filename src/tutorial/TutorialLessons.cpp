// The nine lessons of the first match: what each starts, what each frame checks, what completes it.
#include <algorithm>
#include <string>

#include "ai/SpawnMinion.h"
#include "control/InputController.h"
#include "control/UICircleSlider.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Time.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UISprite.h"
#include "tutorial/TutorialManager.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

namespace {

constexpr const char* kLogContext = "TutorialManager";
constexpr float kQuickWalkSeconds = 0.5f;
constexpr int kQuickWalkTaps = 3;
// Minions that are no longer needed are parked here, 5000 units along x, and not destroyed, so the
// references kept in attackMinions and skillMinions stay usable.
const Engine::Vector3 kFarAway{5000, 0, 0};

// Accepts null, so the result of a failed lookup can be passed straight in. It compares the
// object's own flag, not whether its parents are active, and skips the call when nothing would
// change.
void SetActive(Engine::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

// ---- 0 welcome ----

void TutorialManager::StartWelcome() { ShowPopUp(Strings::TUTO_WELCOME.str(), 0); }

// Reached from ContinueLesson on the first tap that is not on the skip button. StartNextLesson
// comes last here, as in the other completions, because it runs the next lesson's start method
// inside this call.
void TutorialManager::CompleteWelcome() {
  HideHighlights();
  ReportStep(0);
  StartNextLesson();
}

// ---- 1 walking ----

void TutorialManager::StartWalkingLesson() {
  HideHighlights();
  if (joystick()) {
    if (Engine::UIWidget* base = JoystickBase()) HighlightInterfaceObject(base, false, 0, true);
  }
  ShowPopUp((joystick() ? Strings::TUTO_LESSON_WALK_JOYSTICK : Strings::TUTO_LESSON_WALK).str(), 0);
}

// Walking time grows only while a touch is held; three quick taps or one long press finish it.
void TutorialManager::WalkStep() {
  // A touch that begins while the match is paused is not counted, and once walkingCompleted is set
  // no later touch restarts the clock.
  if (!walkingCompleted && m_input && m_input->TouchStart() && !UnitServices::matchPause().paused()) {
    isWalking = true;
    ++walkTap;
  }
  if (isWalking) {
    walkingTime += Engine::Time::deltaTime();
    // Time and taps add up over separate touches. Three taps held 0.2 s each reach about 0.6 s on
    // the third, which passes both quick limits; two such taps give 0.4 s and fail both. A single
    // hold has to last walkingLessonTime.
    if (walkingTime >= walkingLessonTime || (walkingTime >= kQuickWalkSeconds && walkTap >= kQuickWalkTaps)) {
      // This only marks the walk as done and changes the text. The lesson ends at the next tap, in
      // ContinueLesson, which Update calls before this step, so the touch that finishes the walk
      // cannot also dismiss the message.
      walkingCompleted = true;
      ShowPopUp(Strings::TUTO_LESSON_WALK_COMPLETED.str(), 0);
      isWalking = false;
    }
  }
  // Lifting the finger stops the clock but keeps walkingTime and walkTap, so the next touch
  // carries on from there.
  if (m_input && m_input->TouchEnd()) isWalking = false;
}

void TutorialManager::CompleteWalkingLesson() {
  ReportStep(1);
  StartNextLesson();
}

// ---- 2 attack ----

void TutorialManager::StartAttackLesson() {
  // Switches the hero's attack off while the camera shows the minions; the delayed call to the
  // same toggle 3.5 s later switches it back on. The two calls belong together, since each one
  // flips the flag.
  ToggleHeroCanAttack();
  HideHighlights();
  SpawnLessonMinions("TutorialAttackWaypoints", "TutorialAttackMinionWaypoint", lstTutorialAttackSpawnPoints,
                     attackMinions, false);
  Invoke("ToggleHeroCanAttack", 3.5f);
  if (joystick()) Invoke("HighlightAttackButton", 3.5f);
  ShowPopUp((joystick() ? Strings::TUTO_LESSON_ATTACK_JOYSTICK : Strings::TUTO_LESSON_ATTACK).str(), 0);
  if (!lstTutorialAttackSpawnPoints.empty()) MoveCameraToTarget(lstTutorialAttackSpawnPoints.front().get(), 0.63f, 2.1f);
}

void TutorialManager::CompleteAttackLesson() {
  HideHighlights();
  ReportStep(2);
  // The next lesson starts at once, while the beaten minions stay where they are for another 3.15
  // s.
  Invoke("RemoveAttackMinions", 3.15f);
  StartNextLesson();
}

void TutorialManager::RemoveAttackMinions() { MoveMinionsAway(attackMinions); }

// ---- 3 select skill ----

void TutorialManager::StartSelectSkillLesson() {
  ShowPopUp(Strings::TUTO_LESSON_SELECTSKILL.str(), 0);
  AttributesController* hero = FirstHero();
  if (hero) hero->IncreaseLevel();
  // All four buttons go off before the one for skillIndex comes on. In the reverse order this call
  // would hide the button the player has to press, and OnSkillLevelIncrease, which completes the
  // lesson, would have nothing to wait for.
  SetLevelUpButtons(false);
  if (m_input) m_input->SetSkillLevelUpButton(skillIndex, true);
  HighlightSkillLevelUp();
}

void TutorialManager::CompleteSelectSkillLesson() {
  ReportStep(3);
  if (m_input) m_input->SetSkillLevelUpButton(skillIndex, false);
  HideHighlights();
  SetLevelUpButtons(false);
  // The delayed RemoveAttackMinions may still be pending when the player picks the skill in under
  // 3.15 s, so the minions are moved here as well. When the delayed call does come, it sets the
  // same position again.
  for (const auto& minion : attackMinions) {
    if (minion) minion->transform()->SetPosition(kFarAway);
  }
  StartNextLesson();
}

void TutorialManager::SetLevelUpButtons(bool on) {
  if (!m_input) return;
  for (int slot = 0; slot < 4; ++slot) m_input->SetSkillLevelUpButton(slot, on);
}

// Joystick play rings the button's sprite, and without a sprite there is no ring; other play rings
// the button object itself. A missing button costs only the highlight, not the lesson.
void TutorialManager::HighlightSkillLevelUp() {
  Engine::GameObject* button = m_input ? m_input->GetSkillLevelUpButton(skillIndex) : nullptr;
  if (!button) return;
  if (joystick()) {
    if (auto* sprite = button->GetComponent<Engine::UISprite>()) HighlightInterfaceObject(sprite, true, 0, true);
  } else {
    HighlightInterfaceObject(button, true, 0, true);
  }
}

// ---- 4 cast skill ----

void TutorialManager::StartCastSkillLesson() {
  ShowPopUp(Strings::TUTO_LESSON_CASTSKILL.str(), 0);
  HighlightSkillCast();
  if (joystick() && m_input && m_input->m_joystickMovement) m_input->m_joystickMovement->SetValue(Engine::Vector2{});
  SpawnLessonMinions("TutorialSkillWaypoints", "TutorialSkillMinionWaypoint", lstSkillLessonSpawnPoints, skillMinions,
                     true);
  // Picks the first waypoint of the pair just added. After the first run the list holds 2 entries
  // and the index is 0; after a second run it holds 4 and the index is 2. With fewer than two
  // entries it falls back to 0, and the next line skips the camera move if the list is empty.
  const size_t newest = lstSkillLessonSpawnPoints.size() >= 2 ? lstSkillLessonSpawnPoints.size() - 2 : 0;
  if (newest < lstSkillLessonSpawnPoints.size()) MoveCameraToTarget(lstSkillLessonSpawnPoints[newest].get(), 0.63f, 2.1f);
  // The hero can only use its skill.
  ToggleHeroCanAttack();
}

void TutorialManager::HighlightSkillCast() {
  if (joystick()) {
    if (Engine::UISprite* icon = m_input ? m_input->GetSkillCastIcon(skillIndex) : nullptr)
      HighlightInterfaceObject(icon, true, 0, true);
  } else if (useSkill) {
    HighlightInterfaceObject(useSkill.get(), true, 0, true);
  }
}

// The skill's cooldown completes at once; a press counts once the hero's graph takes it up.
void TutorialManager::CastStep() {
  AttributesController* hero = FirstHero();
  if (!hero) return;
  // Renewed every frame of the lesson, so the skill in slot 1 is ready again right after each use.
  // The size test covers a hero with fewer than two cooldown entries.
  if (hero->cooldownSkills.size() > 1 && hero->cooldownSkills[1] < 100000) hero->cooldownSkills[1] = 100000;
  if (!isSkillSelected) return;
  const std::string state = hero->activeStateName();
  // Clearing the flag makes one press count once, however many frames the hero stays in these
  // states. A press that the hero never acts on leaves usedSkill as it was, and
  // OnKilledTutorialMinion reads that count to decide between a retry and completion.
  if (state == "Skill Anticipation" || state == "Skill") {
    isSkillSelected = false;
    ++usedSkill;
  }
}

void TutorialManager::CompleteCastSkillLesson() {
  // Until the panel is confirmed, this path only schedules it and returns. No step is reported,
  // the hero's attack is not flipped and the lesson does not advance, so a later CompleteLesson
  // can enter again and do these things.
  if (!matchTutorialClicked) {
    Invoke("ToggleMatchTutorial", 1.05f);
    return;
  }
  HidePointerFinger();
  HideHighlights();
  ClosePopUp();
  ReportStep(4);
  Invoke("RemoveSkillMinions", 3.15f);
  ToggleHeroCanAttack();
  StartNextLesson();
}

void TutorialManager::RemoveSkillMinions() { MoveMinionsAway(skillMinions); }

// ---- 5 objective ----

void TutorialManager::StartObjectiveLesson() {
  if (Engine::Transform* first = CameraWaypoint(0)) MoveCameraToTarget(first, 0.84f);
  // Scheduled even when the first camera waypoint is missing, so only the camera move is lost and
  // the lesson goes on.
  Invoke("ContinueObjectiveLesson", 1.05f);
}

void TutorialManager::CompleteObjectiveLesson() {
  ReportStep(5);
  StartNextLesson();
}

// ---- 6 tower ----

Engine::Routine TutorialManager::TowerLessonRoutine() {
  // Set here as well because StartTowerLesson launches this routine directly, without
  // StartNextLesson. Without it OnOutOfBase, which checks for this lesson, would ignore the
  // player.
  currentLesson = TutorialLessons::_TowerLesson;
  if (towerWarningTrigger) ShowDirection(towerWarningTrigger.get());
  co_await Engine::WaitForSeconds{1.05f};
  // Needs at least ten spawn points, as index 9 is the tenth; with fewer the camera stays and the
  // text still appears.
  if (minionsSpawnPoints.size() > 9 && minionsSpawnPoints[9]) MoveCameraToTarget(minionsSpawnPoints[9].get(), 0.42f, 3.15f);
  co_await Engine::WaitForSeconds{0.315f};
  ShowPopUp(Strings::TUTO_LESSON_TOWER.str(), 6.3f);
  co_await Engine::WaitForSeconds{0.21f};
  // About 1.6 s into the lesson (1.05 + 0.315 + 0.21) the waves start and the wall of the base
  // opens. Until then the wall keeps its earlier state.
  ActivateSpawnController(true);
  SetActive(baseWall.get(), false);
  HidePointers();
  for (Engine::GameObject* tower : Engine::GameObject::FindGameObjectsWithTag("Tower")) {
    // Covers towers of both sides, and skips tagged objects that carry no unit.
    if (auto* unit = tower->GetComponent<AttributesController>()) unit->cannotAttack = true;
  }
}

void TutorialManager::CompleteTowerLesson() {
  ReportStep(6);
  StartNextLesson();
}

// ---- 7 tower warning ----

void TutorialManager::StartTowerWarning() {
  SetInputs(false);
  if (firstEnemyTower) PointToTarget(firstEnemyTower.get(), Engine::Vector3{0.2f, 1, -0.2f});
  HideDirection();
  ShowPopUp(Strings::TUTO_LESSON_TOWER_WARN.str(), 6.3f);
  if (firstEnemyTower) MoveCameraToTarget(firstEnemyTower.get(), 0.63f, 2.1f);
  Invoke("HidePointers", 3.5f);
  // With every red tower already down nothing could complete the lesson, and a replay has no skip.
  const int redStructures = Engine::LayerMask::NameToLayer("RedStructures");
  // A tower counts only if it lies on the red layer, has a unit and still has hit points, so a
  // destroyed tower whose object remains in the scene does not keep the lesson open.
  bool redTowerLeft = false;
  for (Engine::GameObject* tower : Engine::GameObject::FindGameObjectsWithTag("Tower")) {
    auto* unit = tower->GetComponent<AttributesController>();
    if (tower->layer() == redStructures && unit && unit->hpCurrent > 0) redTowerLeft = true;
  }
  if (!redTowerLeft) {
    Engine::Debug::Log("[TUTO] TOWER WARNING: no red tower left, complete at once", kLogContext);
    // This stays the last step: it starts the match lesson inside this call, so code placed after
    // it would run with that lesson already begun.
    CompleteLesson();
  }
}

void TutorialManager::CompleteTowerWarning() {
  ReportStep(7);
  StartNextLesson();
}

// ---- 8 match ----

void TutorialManager::StartMatch() {
  ShowPopUp(Strings::TUTO_LESSON_CHANGEHERO_COMPLETED.str(), 0);
  HideHighlights();
  // Brings back the red heroes that AwakeTutorial hid during set-up. A reference that has gone
  // empty passes null, which the helper ignores.
  for (const auto& red : HeroAttributes02) SetActive(red ? red->gameObject() : nullptr, true);
  SetActive(enemyBaseWall.get(), false);
  if (Engine::Transform* target = CameraWaypoint(3)) {
    ShowDirection(target);
    MoveCameraToTarget(target, 0.84f, 2.1f);
  }
  Invoke("CompleteMatch", 6.3f);
}

// The delayed call ends the last lesson, once, with its log line like every other lesson.
void TutorialManager::CompleteMatch() {
  if (currentLesson == TutorialLessons::_Match) CompleteLesson();
}

void TutorialManager::CompleteMatchLesson() {
  // The flag makes later CompleteLesson calls return early. No next lesson is started, so
  // currentLesson stays at _Match for the rest of the game.
  matchLessonCompleted = true;
  ClosePopUp();
  ReportStep(8);
}

// ---- Lesson minions ----

// The first hero never drops below half its hit points while minions are taught on it.
void TutorialManager::HalfHealthFloor() {
  AttributesController* hero = FirstHero();
  // A hero with no hit points left is skipped, so this floor never brings a dead hero back.
  if (!hero || hero->hpCurrent < 1) return;
  const int half = hero->hpMax / 2;
  // The first argument is the amount to add, not the new value: with hpMax 500 the floor is 250,
  // and a hero at 180 gets 70.
  if (hero->hpCurrent < half) hero->SetCurrentHealth(half - hero->hpCurrent, true, nullptr);
}

// Places up to two minions near the first hero and appends them and their waypoints to the
// caller's lists. A missing group, hero or prefab ends the call before anything is placed, while a
// missing waypoint or unit skips only that one minion. castLesson changes when the pointer is
// placed and adds the run animation.
void TutorialManager::SpawnLessonMinions(const std::string& waypointsName, const std::string& waypointPrefix,
                                         std::vector<Engine::Ref<Engine::Transform>>& waypoints,
                                         std::vector<Engine::Ref<AttributesController>>& minions, bool castLesson) {
  Engine::GameObject* group = Engine::GameObject::Find(waypointsName);
  AttributesController* hero = FirstHero();
  if (!group || !hero || !minionPrefab) {
    Engine::Debug::LogError("the tutorial cannot place its minions: no " +
                                std::string(!group ? waypointsName : !hero ? "first hero" : "minionPrefab"),
                            kLogContext);
    return;
  }
  group->transform()->SetPosition(NearestMinionSpawnPoint(hero->transform()->position()));
  for (int i = 1; i <= 2; ++i) {
    // Numbers start at 1, so the attack lesson looks for TutorialAttackMinionWaypoint1 and
    // TutorialAttackMinionWaypoint2.
    Engine::GameObject* point = Engine::GameObject::Find(waypointPrefix + std::to_string(i));
    if (!point) {
      Engine::Debug::LogError("the tutorial has no " + waypointPrefix + std::to_string(i), kLogContext);
      continue;
    }
    waypoints.emplace_back(point->transform());
    Engine::Transform* at = waypoints[waypoints.size() - 1].get();
    Engine::GameObject* object =
        Engine::Object::Instantiate(minionPrefab.get(), at->position(), Engine::Quaternion::identity());
    auto* minion = object->GetComponent<AttributesController>();
    if (!minion) {
      Engine::Debug::LogError("the tutorial's minionPrefab has no unit", kLogContext);
      Engine::Object::Destroy(object);
      continue;
    }
    minions.emplace_back(minion);
    object->BroadcastMessage("FindPathManager", {}, Engine::SendMessageOptions::DontRequireReceiver);
    minion->SetLayers("RedSide");
    object->SendMessage("AwakeCharacter", {}, Engine::SendMessageOptions::DontRequireReceiver);
    if (!castLesson) PointToTarget(object->transform());
    object->transform()->SetPosition(at->position());
    if (castLesson) PointToTarget(object->transform());
    // Full health is set after AwakeCharacter has been sent, and before the bar is refreshed, so
    // the bar is redrawn from the final values.
    minion->hpCurrent = minion->hpMax;
    minion->RefreshHpMax();
    minion->DebuffAll();
    // Lesson minions are targets only: they cannot strike back.
    minion->cannotAttack = true;
    if (Engine::Rigidbody* body = minion->rigidbody()) body->isKinematic = false;
    // Puts the minion's target on the minion's own position, which leaves no distance between the
    // two.
    if (minion->target) minion->target->transform()->SetPosition(object->transform()->position());
    if (castLesson) {
      minion->SetLayers("RedSide");
      minion->CrossFadeWhileFollowing("run");
    }
    if (Engine::BehaviourGraph* graph = minion->behavior()) graph->SendEvent("Spawn");
    minion->readyToSpawn = false;
  }
}

void TutorialManager::MoveMinionsAway(std::vector<Engine::Ref<AttributesController>>& minions) {
  // References can be empty by the time this delayed move runs, so each one is tested.
  for (const auto& minion : minions) {
    if (minion) minion->transform()->SetPosition(kFarAway);
  }
}
