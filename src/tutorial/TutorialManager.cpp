/*
 * Runs the guided first match as a chain of lessons, with currentLesson as the state. Awake keeps
 * one live director, Start connects it to the input controller, and AwakeTutorial prepares heroes,
 * waves, towers and minions and then opens the first lesson. After that, taps seen by Update,
 * calls from the match and delayed calls by name lead to CompleteLesson, whose handlers report a
 * step and, except for the last lesson, start the next one. The heroes are read from the input
 * controller, so Start has to run before AwakeTutorial for the lessons to have a hero to work
 * with.
 */
#include "tutorial/TutorialManager.h"

#include <string>

#include "ai/AiHooks.h"
#include "ai/SpawnMinion.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/InGameTextBox.h"
#include "control/InputController.h"
#include "control/SmoothFollow.h"
#include "items/ItemManager.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/Tweens.h"
#include "services/AnalyticsController.h"
#include "services/GameCenter.h"
#include "services/PlayEvents.h"
#include "services/ServicesSettings.h"
#include "tutorial/TutorialHooks.h"
#include "units/AttributesController.h"
#include "units/HealthManager.h"
#include "units/UnitServices.h"

namespace {

constexpr const char* kLogContext = "TutorialManager";

// Without a profile the tutorial counts as not completed, so the skip button is shown and steps
// are reported.
bool TutorialCompleted() {
  Profile* profile = Profile::instance();
  return profile && profile->RestoreInt(SaveKey::TUTORIAL_COMPLETED) == 1;
}

void SetActive(Engine::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

// The names appear in the log only. _None and values outside the enum both end at "NONE". There is
// no default case, so a compiler with switch warnings on can point out a new lesson that has no
// name yet.
const char* TutorialManager::LessonName(TutorialLessons lesson) {
  switch (lesson) {
    case TutorialLessons::_Welcome: return "WELCOME";
    case TutorialLessons::_WalkingLesson: return "WALKING";
    case TutorialLessons::_AttackLesson: return "ATTACK";
    case TutorialLessons::_SelectSkillLesson: return "SELECT SKILL";
    case TutorialLessons::_CastSkillLesson: return "CAST SKILL";
    case TutorialLessons::_ObjectiveLesson: return "OBJECTIVE";
    case TutorialLessons::_TowerLesson: return "TOWER";
    case TutorialLessons::_TowerWarningLesson: return "TOWER WARNING";
    case TutorialLessons::_Match: return "MATCH";
    case TutorialLessons::_None: break;
  }
  return "NONE";
}

// The quoted names are independent of the members: renaming a member leaves its reflected name as
// it was, while changing a string changes the key it is known by.
void TutorialManager::Reflect(Engine::Reflector& r) {
  r.Field("TutorialElementsPrefab", TutorialElementsPrefab);
  r.Field("pointerArrows", pointerArrows);
  r.Field("interfaceHighLights", interfaceHighLights);
  r.Field("directionPointer", directionPointer);
  r.Field("pointerFinger", pointerFinger);
  r.Field("minionPrefab", minionPrefab);
  r.Field("walkingLessonTime", walkingLessonTime);
  r.Field("skillIndex", skillIndex);
  r.Field("animatedCameraTarget", animatedCameraTarget);
  r.Field("cameraAnimationEventTimes", cameraAnimationEventTimes);
  r.Field("cameraAnimationEventDelays", cameraAnimationEventDelays);
  r.Field("cameraAnimationEventZoom", cameraAnimationEventZoom);
  r.Field("totalPathPoints", totalPathPoints);
  r.Field("cameraEasyType", cameraEasyType);
  r.Field("useSkill", useSkill);
  r.Field("mainCamera", mainCamera);
  r.Field("minionsSpawnPoints", minionsSpawnPoints);
  r.Field("skipBtn", skipBtn);
  r.Field("labels", labels);
  r.Field("offset", offset);
  r.Field("matchTutorialClicked", matchTutorialClicked);
}

void TutorialManager::Awake() {
  // A second director removes itself along with its own skip button and leaves bInstance false.
  // Start and OnDestroy test that flag, so the duplicate neither subscribes nor clears the
  // reference to the live one.
  if (TutorialManager* live = instance_.get(); live && live != this) {
    if (skipBtn) Engine::Object::Destroy(skipBtn.get());
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance_ = this;
  bInstance = true;
}

void TutorialManager::Start() {
  if (!bInstance) return;
  // A replay from the options shows no skip button and reports nothing.
  sendEvents = !TutorialCompleted();
  SetActive(skipBtn.get(), sendEvents);
  PrepareMatchTutorial();
  m_input = InputController::instance();
  if (!m_input) return;
  // The callbacks hold a Ref and test it, so an event that arrives after this object is gone does
  // nothing.
  Engine::Ref<TutorialManager> self = this;
  skillLevelSubscription_ = m_input->onSkillLevelIncrease.Add([self](int index) {
    if (self) self->OnSkillLevelIncrease(index);
  });
  skillUsedSubscription_ = m_input->onSkillUsed.Add([self](int index) {
    if (self) self->OnSkillUsed(index);
  });
}

void TutorialManager::OnDestroy() {
  if (!bInstance || instance_.get() != this) return;
  if (m_input) {
    m_input->onSkillLevelIncrease.Remove(skillLevelSubscription_);
    m_input->onSkillUsed.Remove(skillUsedSubscription_);
  }
  // The list stays empty if AwakeTutorial never ran, and its first entry may already be gone; in
  // both cases there is nothing to unsubscribe from.
  if (AttributesController* red = HeroAttributes02.empty() ? nullptr : HeroAttributes02.front().get())
    red->onRespawn.Remove(respawnSubscription_);
  // The skip button lives in the match's interface; outside the tutorial it goes with the director.
  SetActive(skipBtn.get(), false);
  instance_ = nullptr;
}

// ---- Set-up ----

void TutorialManager::AwakeTutorial() {
  if (bStarted) return;
  HideMatchControls();
  CreateTutorialElements();
  TakeHeroes();
  // The amount is negative, so the hero begins the tutorial slightly hurt.
  if (AttributesController* hero = FirstHero()) hero->SetCurrentHealth(-5, true, nullptr);
  CollectCameraPath();
  StopWaves();
  WeakenFirstRedHero();
  for (const auto& red : HeroAttributes02) SetActive(red ? red->gameObject() : nullptr, false);
  FindBarriers();
  WeakenMinions();
  ResetPointers();
  if (ItemManager* items = ItemManager::instance()) items->EnableItemUsage(false);
  if (Engine::GameObject* loading = Engine::GameObject::Find("loadingCamera")) Engine::Object::Destroy(loading);
  WeakenTowers();
  Engine::Debug::Log("[TUTO] TUTORIAL STARTED", kLogContext);
  bStarted = true;
  StartNextLesson();
}

void TutorialManager::HideMatchControls() {
  // On a replay the pause button stays, as there is no skip button to leave by.
  if (!TutorialCompleted()) SetActive(Engine::GameObject::Find("PauseButton"), false);
  SetActive(Engine::GameObject::Find("BtnStore"), false);
  HideHighlights();
}

void TutorialManager::CreateTutorialElements() {
  if (!TutorialElementsPrefab) {
    Engine::Debug::LogError("the tutorial has no TutorialElementsPrefab", kLogContext);
    return;
  }
  Engine::GameObject* elements = Engine::Object::Instantiate(TutorialElementsPrefab.get(), Engine::Vector3{},
                                                             Engine::Quaternion::identity());
  tutorialElements = elements;
  elements->BroadcastMessage("AwakeCharacter", {}, Engine::SendMessageOptions::DontRequireReceiver);
  // The lesson minions' spawn points come with the elements: the director's scene cannot name them.
  if (minionsSpawnPoints.empty()) {
    if (Engine::Transform* points = elements->transform()->Find("MinionSpawnPoints")) {
      for (int i = 0; i < points->childCount(); ++i) minionsSpawnPoints.emplace_back(points->GetChild(i));
    }
  }
}

// Rebuilds the object and unit lists together and skips empty entries in both, so the same index
// means the same hero in each pair. Without an input controller all four stay empty, and FirstHero
// returns null.
void TutorialManager::TakeHeroes() {
  TutorialHeroes01.clear();
  TutorialHeroes02.clear();
  HeroAttributes01.clear();
  HeroAttributes02.clear();
  if (m_input) {
    for (const auto& hero : m_input->myHeroes) {
      if (!hero) continue;
      TutorialHeroes01.emplace_back(hero->gameObject());
      HeroAttributes01.emplace_back(hero.get());
    }
    for (const auto& hero : m_input->enemyHeroes) {
      if (!hero) continue;
      TutorialHeroes02.emplace_back(hero->gameObject());
      HeroAttributes02.emplace_back(hero.get());
    }
  }
}

void TutorialManager::CollectCameraPath() {
  cameraPath01.clear();
  for (int i = 1; i <= totalPathPoints; ++i) {
    Engine::GameObject* point = Engine::GameObject::Find("CameraWaypoint" + std::to_string(i));
    if (!point) Engine::Debug::LogError("the tutorial has no CameraWaypoint" + std::to_string(i), kLogContext);
    // A missing point is stored as null and not left out, so the later ones keep their places.
    // Names count from 1 and the list from 0: CameraWaypoint3 is always at index 2.
    cameraPath01.emplace_back(point ? point->transform() : nullptr);
  }
}

void TutorialManager::StopWaves() {
  Engine::GameObject* object = Engine::GameObject::Find("SpawnController");
  // The search by type is used only when no object has that name. The result is kept because
  // ActivateSpawnController needs it to restart the waves in the tower lesson.
  spawnController = object ? object->GetComponent<SpawnMinion>() : Engine::GameObject::FindObjectOfType<SpawnMinion>();
  if (spawnController) spawnController->EnableSpawn(false);
}

void TutorialManager::WeakenFirstRedHero() {
  if (AttributesController* red = HeroAttributes02.empty() ? nullptr : HeroAttributes02.front().get()) {
    red->armor = 0;
    red->damage = 3;
    red->hpMax = 100;
    red->hpCurrent = 100;
    red->RefreshHpMax();
    red->RefreshDamage();
    // The callback captures a Ref and not the bare pointer, so it can tell when the hero no longer
    // exists.
    Engine::Ref<AttributesController> unit = red;
    // The first red hero leaves the match for good the second time it comes back.
    respawnSubscription_ = red->onRespawn.Add([unit] {
      // After the first death the count is 1 and the hero stays; on the return after the second it
      // is 2 and the hero is switched off. The health manager sits on an object of its own, so it
      // is switched off separately.
      if (!unit || unit->deathCount <= 1) return;
      unit->gameObject()->SetActive(false);
      if (unit->healthManager) unit->healthManager->gameObject()->SetActive(false);
    });
  }
  if (AttributesController* hero = FirstHero()) hero->skillPoints = 0;
}

void TutorialManager::FindBarriers() {
  baseWall = Engine::GameObject::Find("BaseWall");
  enemyBaseWall = Engine::GameObject::Find("EnemyBaseWall");
  Engine::GameObject* out = Engine::GameObject::Find("OutOfBase");
  Engine::GameObject* warning = Engine::GameObject::Find("TowerWarning");
  outOfBaseTrigger = out ? out->transform() : nullptr;
  towerWarningTrigger = warning ? warning->transform() : nullptr;
  // Index 2 is the point named CameraWaypoint3. It is null if that point was missing, and
  // StartTowerWarning tests for this before pointing at it.
  firstEnemyTower = CameraWaypoint(2);
  for (const char* name : {"BaseWall", "EnemyBaseWall", "OutOfBase", "TowerWarning"}) {
    if (!Engine::GameObject::Find(name)) Engine::Debug::LogError(std::string("the tutorial has no ") + name, kLogContext);
  }
}

// Reaches only minions present at set-up. Those placed later by SpawnLessonMinions are filled to
// their own hpMax instead.
void TutorialManager::WeakenMinions() {
  for (Engine::GameObject* object : Engine::GameObject::FindGameObjectsWithTag("Minion")) {
    auto* minion = object->GetComponent<AttributesController>();
    if (!minion) continue;
    minion->levelCurrent = 0;
    minion->hpMax = 15;
    minion->hpCurrent = 15;
    minion->damage = 0.1f;
    minion->armor = 0;
    minion->RefreshHpMax();
    minion->RefreshDamage();
    minion->RefreshHPLabel();
    minion->RefreshHpMax();
  }
}

void TutorialManager::ResetPointers() {
  HideDirection();
  HidePointers();
  if (pointerFinger) {
    // The copy is made before the original is destroyed because it needs the original's parent and
    // name. From here on pointerFinger refers to the copy.
    Engine::GameObject* copy = Engine::Object::Instantiate(pointerFinger.get(), pointerFinger->transform()->parent());
    copy->SetName(pointerFinger->name());
    Engine::Object::Destroy(pointerFinger.get());
    pointerFinger = copy;
    HidePointerFinger();
  }
}

void TutorialManager::WeakenTowers() {
  const int redStructures = Engine::LayerMask::NameToLayer("RedStructures");
  for (Engine::GameObject* tower : Engine::GameObject::FindGameObjectsWithTag("Tower")) {
    // The first tower of each side is removed altogether, and the continue keeps the rest of the
    // loop off an object that is being destroyed.
    if (tower->name() == "BlueTower1" || tower->name() == "RedTower1") {
      Engine::Object::Destroy(tower);
      continue;
    }
    auto* unit = tower->GetComponent<AttributesController>();
    // The red test comes first, so a red unit with "Altar" in its name is weakened and stays
    // visible, while other altars are hidden. Blue towers keep their values, but like every
    // remaining tower with a unit they cannot attack.
    if (tower->layer() == redStructures && unit) {
      unit->levelCurrent = 0;
      unit->hpMax = 70;
      unit->hpCurrent = 70;
      unit->damage = 5;
      unit->armor = 0;
      unit->attackRange = 9;
      unit->RefreshDamage();
      unit->RefreshHPLabel();
      unit->RefreshHpMax();
      unit->RefreshAttackRange();
    } else if (tower->name().find("Altar") != std::string::npos) {
      tower->SetActive(false);
    }
    if (unit) unit->cannotAttack = true;
  }
}

// ---- The lesson machine ----

void TutorialManager::StartNextLesson() {
  // currentLesson changes before the start method runs, because the handlers and event checks
  // compare against it. There is no upper limit here; the chain stops because CompleteMatchLesson
  // does not call this method.
  currentLesson = static_cast<TutorialLessons>(static_cast<int>(currentLesson) + 1);
  StartLesson(currentLesson);
  Engine::Debug::Log(std::string("[TUTO] ") + LessonName(currentLesson) + " STARTED", kLogContext);
}

void TutorialManager::StartLesson(TutorialLessons lesson) {
  switch (lesson) {
    case TutorialLessons::_Welcome: return StartWelcome();
    case TutorialLessons::_WalkingLesson: return StartWalkingLesson();
    case TutorialLessons::_AttackLesson: return StartAttackLesson();
    case TutorialLessons::_SelectSkillLesson: return StartSelectSkillLesson();
    case TutorialLessons::_CastSkillLesson: return StartCastSkillLesson();
    case TutorialLessons::_ObjectiveLesson: return StartObjectiveLesson();
    case TutorialLessons::_TowerLesson: StartCoroutine(TowerLessonRoutine()); return;
    case TutorialLessons::_TowerWarningLesson: return StartTowerWarning();
    case TutorialLessons::_Match: return StartMatch();
    case TutorialLessons::_None: return;
  }
}

void TutorialManager::CompleteLesson() {
  // Copied because the handlers move currentLesson on before they return.
  const TutorialLessons completing = currentLesson;
  // The last lesson ends once; the match then runs on in it.
  if (completing == TutorialLessons::_None || (completing == TutorialLessons::_Match && matchLessonCompleted)) return;
  // The cast lesson first shows the how-to-win panel; it completes when the panel is confirmed.
  const bool deferred = completing == TutorialLessons::_CastSkillLesson && !matchTutorialClicked;
  // Logged before the handler runs, so that COMPLETE for this lesson comes ahead of the lines
  // written by the next one.
  if (!deferred) Engine::Debug::Log(std::string("[TUTO] ") + LessonName(completing) + " COMPLETE", kLogContext);
  switch (completing) {
    case TutorialLessons::_Welcome: return CompleteWelcome();
    case TutorialLessons::_WalkingLesson: return CompleteWalkingLesson();
    case TutorialLessons::_AttackLesson: return CompleteAttackLesson();
    case TutorialLessons::_SelectSkillLesson: return CompleteSelectSkillLesson();
    case TutorialLessons::_CastSkillLesson: return CompleteCastSkillLesson();
    case TutorialLessons::_ObjectiveLesson: return CompleteObjectiveLesson();
    case TutorialLessons::_TowerLesson: return CompleteTowerLesson();
    case TutorialLessons::_TowerWarningLesson: return CompleteTowerWarning();
    case TutorialLessons::_Match: return CompleteMatchLesson();
    case TutorialLessons::_None: return;
  }
}

void TutorialManager::ReportStep(int step) const {
  if (sendEvents) PlayEvents::IncrementTutorialEvent(step);
}

void TutorialManager::Update() {
  if (!bStarted) return;
  DirectionStep();
  FingerStep();
  // The tests run from cheap to costly, and the raycast happens only in a frame where a touch
  // begins. ContinueLesson comes before UpdateLesson, so a tap is judged by the state left from
  // the frame before.
  if (m_input && m_input->TouchStart() && !UnitServices::matchPause().paused() && !TouchOnSkipButton()) ContinueLesson();
  UpdateLesson();
}

// A press of the skip button skips: it is no lesson's tap as well.
bool TutorialManager::TouchOnSkipButton() const {
  if (!skipBtn || !skipBtn->activeInHierarchy()) return false;
  const Engine::GameObject* pressed = Engine::UISystem::RaycastObject(m_input->TouchPosition());
  return pressed && pressed->transform()->IsChildOf(skipBtn->transform());
}

// Taps end only the welcome and the finished walk. In other lessons a tap does nothing here, as
// they complete through events of the match or delayed calls.
void TutorialManager::ContinueLesson() {
  if (currentLesson == TutorialLessons::_Welcome) return CompleteLesson();
  if (currentLesson == TutorialLessons::_WalkingLesson && walkingCompleted) CompleteLesson();
}

void TutorialManager::UpdateLesson() {
  switch (currentLesson) {
    case TutorialLessons::_WalkingLesson: return WalkStep();
    case TutorialLessons::_AttackLesson: return HalfHealthFloor();
    case TutorialLessons::_CastSkillLesson:
      HalfHealthFloor();
      return CastStep();
    default: return;
  }
}

// ---- Calls of the match ----

void TutorialManager::OnTowerDestroyed() {
  if (currentLesson == TutorialLessons::_TowerWarningLesson) CompleteLesson();
}

void TutorialManager::OnDestroyNexus() {
  // The match is over: no lesson's text, ring, arrow or finger stays over the results.
  ClosePopUp();
  HideHighlights();
  HidePointers();
  HideDirection();
  HidePointerFinger();
  GameCenter::instance()->CheckAchievement(GameCenterAchievementData(ServicesSettings::Id("achievement_tutorial"),
                                                                     SaveKey::ACHIEVEMENT_TUTORIAL, 1, 1,
                                                                     Strings::ACHIEVEMENT_TUTORIAL.str(), false));
  // One past the current lesson: with _Match as lesson 8 this reports 9, beyond the 8 that
  // CompleteMatchLesson sends. A nexus that falls earlier reports a lower step.
  ReportStep(static_cast<int>(currentLesson) + 1);
}

void TutorialManager::OnNexusTargeted() { HideDirection(); }

void TutorialManager::OnSkillLevelIncrease(int) {
  if (currentLesson == TutorialLessons::_SelectSkillLesson) CompleteLesson();
}

// A press is only noted here. CastStep counts it once the hero enters a skill state, so pressing
// the button is not enough to pass the lesson.
void TutorialManager::OnSkillUsed(int) {
  if (currentLesson != TutorialLessons::_CastSkillLesson) return;
  PointWithFingerSkillLesson();
  isSkillSelected = true;
}

// ---- Entry points by name ----

void TutorialManager::OnKilledTutorialMinion() {
  if (currentLesson == TutorialLessons::_CastSkillLesson) {
    ++skillLessonKills;
    if (skillLessonKills >= static_cast<int>(attackMinions.size())) {
      // The minions died without a counted skill use, so the kill count goes back to zero and the
      // lesson starts again 3.15 s later, with time to read the message.
      if (usedSkill == 0) {
        skillLessonKills = 0;
        ShowPopUp(Strings::TUTO_LESSON_CASTSKILL_FAILED.str(), 0);
        Invoke("StartCastSkillLesson", 3.15f);
      } else {
        CompleteLesson();
      }
    }
  } else if (currentLesson == TutorialLessons::_AttackLesson) {
    ++attackLessonKills;
    // With two minions, the first kill gives 1, below 2, and the second completes the lesson.
    if (attackLessonKills >= static_cast<int>(attackMinions.size())) CompleteLesson();
  }
  // Runs in every lesson, so any kill reported here clears the arrows, including the one on a
  // minion still alive.
  HidePointers();
}

void TutorialManager::OnOutOfBase() {
  if (currentLesson == TutorialLessons::_TowerLesson) CompleteLesson();
}

void TutorialManager::StartTowerLesson() { StartCoroutine(TowerLessonRoutine()); }

void TutorialManager::UseSkill(int index) {
  if (m_input && m_input->EnableInputs) m_input->UseSkill(index);
}

void TutorialManager::SkipTutorial() {
  // Hidden first, so the button cannot be pressed again while the match is ending. currentLesson
  // is left as it is, and the log line names the lesson the player left.
  SetActive(skipBtn.get(), false);
  if (sendEvents) AnalyticsController::SendEvent("v3tutorialSkipped");
  Engine::Debug::Log("[TUTO] SKIPPED in " + std::string(LessonName(currentLesson)), kLogContext);
  TutorialHooks::match().endAsVictory();
}

void TutorialManager::ShowPopUp(const std::string& instruction, float timeOut) {
  if (InGameTextBox* box = InGameTextBox::instance()) box->Show(instruction, false, timeOut);
}

void TutorialManager::ClosePopUp() {
  if (InGameTextBox* box = InGameTextBox::instance()) box->Hide();
}

// Flips the flag and does not set it, so the result depends on how often it has been called. A
// caller that switches the attack off owes exactly one more call to switch it on again. Without a
// first hero it does nothing.
void TutorialManager::ToggleHeroCanAttack() {
  if (AttributesController* hero = FirstHero()) hero->cannotAttack = !hero->cannotAttack;
}

void TutorialManager::ActivateHeroes1() {
  // Starts at 1 because the first hero is already in play; this covers at most the second and
  // third, and fewer if the list is shorter.
  for (size_t i = 1; i < 3 && i < TutorialHeroes01.size(); ++i) SetActive(TutorialHeroes01[i].get(), true);
}

void TutorialManager::ActivateSpawnController(bool value) {
  if (spawnController) spawnController->EnableSpawn(value);
}

// ---- Small helpers ----

AttributesController* TutorialManager::FirstHero() const {
  // Null before TakeHeroes has run, when no hero was found, or when the reference has gone empty,
  // so callers test the result.
  return HeroAttributes01.empty() ? nullptr : HeroAttributes01.front().get();
}

bool TutorialManager::joystick() const { return m_input && m_input->m_joystickInput; }

Engine::Transform* TutorialManager::CameraWaypoint(int index) const {
  // Null stands both for an index outside the path and for a waypoint that was not found, so
  // callers need a single test.
  return index >= 0 && index < static_cast<int>(cameraPath01.size()) ? cameraPath01[index].get() : nullptr;
}

float TutorialManager::ListValue(const std::vector<float>& values, int index) const {
  if (values.empty()) return 0;
  // Indexes outside the list use the nearest end: with three values, index 5 gives the third and
  // -1 the first. The negative case is raised to 0 before the cast, since -1 as size_t would be
  // huge and select the last value.
  return values[std::min<size_t>(static_cast<size_t>(std::max(index, 0)), values.size() - 1)];
}
