/*
 * Keeps the whole state of a nine-step lesson sequence in one behaviour, with currentLesson as its
 * position. Control arrives as direct calls from the match and as calls by name: trigger messages,
 * delayed calls and tween callbacks, so many method names here are used as strings elsewhere. For
 * a camera flight the follow camera is pointed at a separate object that tweens move, and the
 * inputs stay off until the camera is handed back to the hero. During the objective lesson the end
 * of such a flight also completes the lesson. Arrows and interface markers are pools that are
 * handed out in turn.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/ValueTween.h"
#include "platform/base/Vector.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TemplateRef.h"

namespace Engine {
class GameObject;
class Transform;
class UIButton;
class UILabel;
class UIWidget;
class UISprite;
class TweenAlpha;
}  // namespace Engine
class AttributesController;
class InputController;
class SmoothFollow;
class SpawnMinion;

// The director of the first match: it weakens the scene to a teaching pace, then runs nine lessons
// in a fixed order, each started by the completion of the one before, and reports every completion
// as a tutorial step. Placed in every match scene; inert until AwakeTutorial, which only the
// tutorial match calls (any other match destroys it).
class TutorialManager : public Engine::Behaviour {
 public:
  // The numbers run on from _Welcome at 0, so _CastSkillLesson is 4 and _Match is 8; -1 stands for
  // no lesson. A lesson inserted in the middle shifts the numbers of those after it and needs its
  // own row in the EnumNames table below.
  enum class TutorialLessons : int32_t {
    _None = -1,
    _Welcome = 0,
    _WalkingLesson,
    _AttackLesson,
    _SelectSkillLesson,
    _CastSkillLesson,
    _ObjectiveLesson,
    _TowerLesson,
    _TowerWarningLesson,
    _Match,
  };

  // The value-tweening parameters of the camera flights, and the methods the tweens call back.
  static constexpr const char* FROM = "from";
  static constexpr const char* TO = "to";
  static constexpr const char* TIME = "time";
  static constexpr const char* DELAY = "delay";
  static constexpr const char* EASE_TYPE = "easeType";
  static constexpr const char* ON_UPDATE = "onupdate";
  static constexpr const char* ON_COMPLETE = "oncomplete";
  // The tween calls this method by name on the director's object, so the string has to equal the
  // method's name. If only one of them is renamed, the flying target no longer moves.
  static constexpr const char* UPDATE_CAMERA_POS = "UpdateCameraPosition";
  // Handed to a tween only for a leg that ends at the hero; the legs out to a target or a waypoint
  // finish without calling back.
  static constexpr const char* FINISH_CAMERA_ANIMATION = "FinishCameraAnimation";

  // Can be null, so a caller checks the result first, as the tower notice in the registration
  // does.
  static TutorialManager* instance() { return instance_.get(); }
  static const char* LessonName(TutorialLessons lesson);

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Calls of the match.
  void AwakeTutorial();
  void OnTowerDestroyed();
  void OnDestroyNexus();
  void OnNexusTargeted();
  void OnSkillLevelIncrease(int index);
  void OnSkillUsed(int index);
  bool awakened() const { return bStarted; }

  // Entry points that scene data and delayed calls name.
  void OnKilledTutorialMinion();
  void OnOutOfBase();
  void StartTowerLesson();
  void UseSkill(int index);
  void SkipTutorial();
  void ShowPopUp(const std::string& instruction, float timeOut);
  // Takes the text alone, so a message that carries one string argument can reach it; the time-out
  // it passes on is 0.
  void ShowPopUpText(std::string instruction) { ShowPopUp(instruction, 0); }
  void ClosePopUp();
  void ToggleHeroCanAttack();
  void HighlightAttackButton();
  void RemoveAttackMinions();
  void RemoveSkillMinions();
  void ContinueObjectiveLesson();
  void CompleteMatch();
  void StartCastSkillLesson();
  void ToggleMatchTutorial();
  void PointWithFingerSkillLesson();
  void HidePointers();
  void ActivateHeroes1();
  void ActivateSpawnController(bool value);

  // Camera flights.
  void MoveCameraToTarget(Engine::Transform* target, float movingTime, float delayToReturn);
  // Flies out and stays there. The overload with a return delay is this one plus a coroutine that
  // starts the flight back.
  void MoveCameraToTarget(Engine::Transform* target, float movingTime);
  void MoveCameraBackToHero(float movingTime);
  Engine::Routine TimeToMoveBack(float delay, float movingTime);
  void UpdateCameraPosition(Engine::Vector3 position);
  void FinishCameraAnimation();
  void StartCameraAnimation();
  void MoveCameraToNextPosition();
  void FinishMovingToTarget();
  void CameraZoomIn();
  void CameraZoomOut();
  void CameraZoom(float zoom);

  // Pointers and highlights.
  void PointToTarget(Engine::Transform* target);
  void PointToTarget(Engine::Transform* target, Engine::Vector3 offset);
  void ShowDirection(Engine::Transform* target);
  void HideDirection();
  void HidePointerFinger();
  // The two overloads use different markers: this one moves the single tutorialHighlight ring, the
  // next one takes a marker from the interfaceHighLights pool. HideHighlights clears both.
  void HighlightInterfaceObject(Engine::UIWidget* target, bool left, float zRotation, bool useCircle);
  void HighlightInterfaceObject(Engine::GameObject* spriteButton, bool left, float zRotation, bool useCircle);
  void HideHighlights();
  Engine::Vector3 NearestMinionSpawnPoint(Engine::Vector3 position) const;

  TutorialLessons lesson() const { return currentLesson; }

  // Scene data.
  bool bInstance = false;
  Engine::TemplateRef TutorialElementsPrefab;
  Engine::Ref<Engine::GameObject> tutorialElements;  // the instance made at set-up
  // Handed out in turn by pointerArrowIndex, so when all arrows are in use the next request takes
  // over the one given out longest ago.
  std::vector<Engine::Ref<Engine::GameObject>> pointerArrows;
  std::vector<Engine::Ref<Engine::GameObject>> interfaceHighLights;
  Engine::Ref<Engine::GameObject> directionPointer;
  Engine::Ref<Engine::GameObject> pointerFinger;
  Engine::TemplateRef minionPrefab;
  float walkingLessonTime = 5;
  int skillIndex = 1;
  // The object that camera tweens move while the follow camera chases it. Without it no camera
  // tween starts.
  Engine::Ref<Engine::GameObject> animatedCameraTarget;
  // Read with the index of cameraPath01. Time and delay belong to the leg that flies to a point,
  // zoom to the moment that point is left. The leg back to the hero reads the entry after the last
  // point: with 4 points, indices 0 to 3, it is timed by entry 4.
  std::vector<float> cameraAnimationEventTimes, cameraAnimationEventDelays, cameraAnimationEventZoom;
  int totalPathPoints = 0;
  Engine::TweenEase cameraEasyType = Engine::TweenEase::EaseInOutQuad;
  std::vector<Engine::Ref<Engine::GameObject>> TutorialHeroes01, TutorialHeroes02;
  TutorialLessons currentLesson = TutorialLessons::_None;
  Engine::Ref<Engine::GameObject> useSkill;  // the tap scheme's skill button, when the HUD has one
  std::vector<Engine::Ref<AttributesController>> HeroAttributes01, HeroAttributes02;
  Engine::Ref<SmoothFollow> mainCamera;
  // Index into cameraPath01. It also advances when a flight back to the hero finishes in another
  // lesson, so it need not be 0 when the tour starts.
  int currentCameraPosition = 0;
  std::vector<Engine::Ref<Engine::Transform>> cameraPath01;
  // The first two are the next arrow and the next marker to hand out; the third is the entry of
  // skillMinions that the finger glides to.
  int pointerArrowIndex = 0, interfaceHighlightIndex = 0, pointerFingerIndex = 0;
  bool pointingFinger = false, showingDirection = false;
  // A world position copied when ShowDirection is called; a target that moves afterwards is not
  // followed.
  Engine::Vector3 directionTarget;
  Engine::Ref<Engine::GameObject> baseWall, enemyBaseWall;
  Engine::Ref<Engine::Transform> outOfBaseTrigger, towerWarningTrigger, firstEnemyTower;
  float walkingTime = 0;
  uint8_t walkTap = 0;
  bool isWalking = false, walkingCompleted = false;
  // Candidates for NearestMinionSpawnPoint, which passes over null entries and points too close to
  // the asked position.
  std::vector<Engine::Ref<Engine::Transform>> minionsSpawnPoints;
  std::vector<Engine::Ref<AttributesController>> attackMinions;
  std::vector<Engine::Ref<Engine::Transform>> lstTutorialAttackSpawnPoints;
  int attackLessonKills = 0;
  std::vector<Engine::Ref<AttributesController>> skillMinions;
  std::vector<Engine::Ref<Engine::Transform>> lstSkillLessonSpawnPoints;
  int skillLessonKills = 0, usedSkill = 0;
  bool isSkillSelected = false;
  Engine::Ref<SpawnMinion> spawnController;
  bool bStarted = false;
  Engine::Ref<Engine::GameObject> skipBtn;
  Engine::Ref<Engine::GameObject> matchTutorialObject;
  Engine::Ref<Engine::UISprite> tutorialHighlight;
  Engine::Ref<Engine::TweenAlpha> matchTutorialTween;
  std::vector<Engine::Ref<Engine::UILabel>> labels;
  Engine::Ref<Engine::UIButton> matchTutorialButton;
  bool matchTutorialClicked = true;
  bool sendEvents = true;
  // May be null: switching inputs and setting the zoom then do nothing, and ControlledHero falls
  // back to the first hero's camera target.
  Engine::Ref<InputController> m_input;
  // Set when the objective tour starts. It stops a second ContinueObjectiveLesson from starting
  // the tour again, and MoveCameraToNextPosition does nothing until it is set.
  bool continuedObjective = false;
  bool matchLessonCompleted = false;
  // Added in world space to the position of a highlighted object, which puts a pool marker 0.21
  // from it along negative z. The tutorialHighlight ring does not use it.
  Engine::Vector3 offset{0, 0, -0.21f};
  bool matchTutorialActive = false, matchTutorialInTween = false;

 private:
  // The lesson machine.
  void StartNextLesson();
  void CompleteLesson();
  void ContinueLesson();
  bool TouchOnSkipButton() const;
  void UpdateLesson();
  void ReportStep(int step) const;
  void StartLesson(TutorialLessons lesson);

  // Set-up steps, in their order.
  void HideMatchControls();
  void CreateTutorialElements();
  void TakeHeroes();
  void CollectCameraPath();
  void StopWaves();
  void WeakenFirstRedHero();
  void FindBarriers();
  void WeakenMinions();
  void ResetPointers();
  void WeakenTowers();

  // The lessons.
  void StartWelcome();
  void CompleteWelcome();
  void StartWalkingLesson();
  void CompleteWalkingLesson();
  void StartAttackLesson();
  void CompleteAttackLesson();
  void StartSelectSkillLesson();
  void CompleteSelectSkillLesson();
  void CompleteCastSkillLesson();
  void StartObjectiveLesson();
  void CompleteObjectiveLesson();
  Engine::Routine TowerLessonRoutine();
  void CompleteTowerLesson();
  void StartTowerWarning();
  void CompleteTowerWarning();
  void CompleteMatchLesson();
  void StartMatch();
  void WalkStep();
  void CastStep();
  void HalfHealthFloor();
  void SpawnLessonMinions(const std::string& waypointsName, const std::string& waypointPrefix,
                          std::vector<Engine::Ref<Engine::Transform>>& waypoints,
                          std::vector<Engine::Ref<AttributesController>>& minions, bool castLesson);
  static void MoveMinionsAway(std::vector<Engine::Ref<AttributesController>>& minions);
  void SetLevelUpButtons(bool on);
  void HighlightSkillLevelUp();
  void HighlightSkillCast();

  // Presentation.
  void TweenCamera(Engine::Vector3 to, float time, float delay, bool complete);
  void CameraFollows(Engine::Transform* target);
  Engine::Transform* HeroCameraTarget() const;
  // Return flights head for this transform, while flights out start from HeroCameraTarget. The two
  // can differ, because the first looks at the hero the input drives.
  Engine::Transform* ControlledHero() const;
  void SetInputs(bool enabled) const;
  void SetZoom(float zoom) const;
  void FingerStep();
  void DirectionStep();
  Engine::UIWidget* AttackButton() const;
  Engine::UIWidget* JoystickBase() const;

  // The how-to-win panel.
  void PrepareMatchTutorial();
  void OnMatchTutorialTweenEnd();
  void OnMatchTutorialOk();

  AttributesController* FirstHero() const;
  bool joystick() const;
  // Callers take null as the end of the path: the tour then flies back to the hero or, if it has
  // not begun, finishes at once.
  Engine::Transform* CameraWaypoint(int index) const;
  float ListValue(const std::vector<float>& values, int index) const;

  static inline Engine::Ref<TutorialManager> instance_;
  int skillUsedSubscription_ = 0, skillLevelSubscription_ = 0, respawnSubscription_ = 0;
  std::vector<Engine::Ref<Engine::GameObject>> arrowTargets_;
};

// Gives each lesson its text name. The rows are written by hand, so the table has to be kept in
// step with the enum.
template <>
struct Engine::EnumNames<TutorialManager::TutorialLessons> {
  static constexpr std::pair<std::string_view, TutorialManager::TutorialLessons> values[] = {
      {"_None", TutorialManager::TutorialLessons::_None},
      {"_Welcome", TutorialManager::TutorialLessons::_Welcome},
      {"_WalkingLesson", TutorialManager::TutorialLessons::_WalkingLesson},
      {"_AttackLesson", TutorialManager::TutorialLessons::_AttackLesson},
      {"_SelectSkillLesson", TutorialManager::TutorialLessons::_SelectSkillLesson},
      {"_CastSkillLesson", TutorialManager::TutorialLessons::_CastSkillLesson},
      {"_ObjectiveLesson", TutorialManager::TutorialLessons::_ObjectiveLesson},
      {"_TowerLesson", TutorialManager::TutorialLessons::_TowerLesson},
      {"_TowerWarningLesson", TutorialManager::TutorialLessons::_TowerWarningLesson},
      {"_Match", TutorialManager::TutorialLessons::_Match},
  };
};
