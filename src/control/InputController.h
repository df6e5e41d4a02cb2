#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "control/HeroGraphNames.h"
#include "core/Event.h"
#include "core/Singleton.h"
#include "platform/base/Color.h"
#include "platform/base/Hook.h"
#include "platform/base/Geometry.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace Engine {
class BehaviourGraph;
class Camera;
class Collider;
class GameObject;
class RenderComponent;
class UIAtlas;
class UIProgressBar;
class UISprite;
class UITexture;
class UIWidget;
class Transform;
}  // namespace Engine
class AttributesController;
class Interaction_Chase;
class SkillController;
class SmoothFollow;
class TriggerPlayer;
class NGInGameHeroIcon;
class UICircleSlider;

// What the match tutorials hear from the player's control; they install it, and until then
// nothing listens.
struct ControlTutorialServices {
  // The player picked the enemy base as the opponent; the tutorial ignores it unless it runs.
  Engine::Hook<void()> nexusTargeted{};
};

// The match scene's player input: turns touches (the mouse on the desktop) and the HUD's joystick
// and buttons into orders for the controlled hero of the blue team, binds that hero to the player's
// graph, and drives the follow camera's zoom. Two schemes, chosen once from the stored
// "controlScheme": 1 the joystick, anything else tapping the ground and enemies.
class InputController : public Vantiry::Singleton<InputController>, public HeroGraphNames {
 public:
  enum class TargetPriority { Structure = 0, MinionLowestHealth = 1, HeroLowestHealth = 2 };

  static constexpr int kTeamSize = 3;  // the HUD's portraits and overlays

  static void Install(ControlTutorialServices services) { tutorial_ = std::move(services); }
  static const ControlTutorialServices& tutorial() { return tutorial_; }

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Set-up and binding.
  void AwakeButtons(const std::vector<Engine::GameObject*>& blueHeroes, const std::vector<Engine::GameObject*>& redHeroes);
  void startHero();
  void StartHero();
  // With nobody led (every hero computer-controlled), the HUD still shows the team: the
  // portraits and the first hero's skill icons.
  void ShowTeamUnled();
  AttributesController* firstHero() const;
  // The hero the camera follows: the controlled one, else the one an unled team is watched by.
  AttributesController* cameraHero() const;
  void ShowJoystickInput(bool show);
  bool joystickInput() const { return m_joystickInput; }
  float curHeroAttackRange() const;

  // Touch primitives: the single touch on phones, mouse button 0 elsewhere.
  bool TouchStart() const;
  bool TouchEnd() const;
  Engine::Vector2 TouchPosition();
  static bool WasGUI(const Engine::GameObject* object);
  // A HUD widget lies under the touch.
  bool OnHudObject();
  // The topmost HUD widget's object under the touch: hit-tested once a frame and position, the
  // answer shared by every asker (the hero's orders, the aim of a skill or item).
  Engine::GameObject* HudObjectUnderTouch();

  // Orders.
  bool CheckOpponentTap();
  void CheckMovement(const Engine::Ray& ray);
  void CheckJoystick();
  void OnJoystickChange();
  Engine::Vector2 MovementJoystickPosition() const;
  static Engine::Vector2 RotateVectorOnCamera(float x, float y);
  void OnAttackPress(TargetPriority priority);
  void OnAttackRelease();
  void AutoAttackTarget(TargetPriority priority);
  Engine::Collider* PickTarget(TargetPriority priority, const std::vector<Engine::Collider*>& colliders, bool recursive) const;
  Engine::Collider* GetLowestTarget(TargetPriority priority, const std::vector<Engine::Collider*>& colliders) const;
  void UpdateJoystickRangeFeedback(std::optional<float> radius = std::nullopt, std::optional<Engine::Color> colour = std::nullopt);
  // The enemies inside the controlled hero's attack range, as its attack trigger sees them.
  std::vector<Engine::Collider*> EnemiesAroundHero() const;

  // Skills and items; slots numbered from 1.
  void UseSkill(int n);
  void OnPressSkill(int n);
  void OnDragSkill();
  void OnReleaseSkill(int n);
  void OnPressSkillOverDelay();
  void IncreaseSkillLevel(int n);
  void UseItem(int n);
  bool curSkillJoystickTaped() const;
  Engine::Vector2 SkillJoystickPosition() const;
  std::optional<Engine::Vector3> PlayerAimPoint(bool forItem);
  // The skill button was let go this frame as a quick tap, in the joystick scheme.
  bool QuickTapped() const;
  // The skill mask's ground straight down from a point.
  std::optional<Engine::Vector3> GroundBelow(Engine::Vector3 from) const;
  // Where the player aims while the aim goes on (the aiming markers follow it), and whether the
  // aim is taken up this frame.
  std::optional<Engine::Vector3> AimingPoint(float range, bool forItem);
  bool AimTakenUp(bool forItem) const;
  bool hoveringCancel() const { return m_hoveringCancel; }
  bool curSkillReleased() const { return m_curSkillReleased; }

  // Slot displays; indices from 0.
  void SetSkillCooldownBar(int i, float fill);
  void SetSkillLevelBar(int i, float fill);
  void SetSkillLevelUpButton(int i, bool on);
  Engine::GameObject* GetSkillLevelUpButton(int i) const;
  void SetSkillCastIcon(int i, bool grey, bool updateMaterial);
  Engine::UISprite* GetSkillCastIcon(int i) const;
  void SetSkillCancelIcon(int i, bool on);

  // Hero switching and the hand-over between the player's graph and the AI.
  void Switch(int i);
  void SwitchRelease();
  void ReturnToAltar();
  void ChangeHero(int i);
  void ChangeHeroTest(int i);
  void SetHeroAI(AttributesController& unit, bool aiOn);
  void ToggleAutoMode();
  void UpdateReturningToAltar();
  AttributesController* TeamHero(int i) const;
  NGInGameHeroIcon* Portrait(int i) const;

  // Portrait overlays and screen tints.
  void NearDeath();
  void FeedbackLevelUp();
  static bool IsLowOnHealth(const AttributesController& unit);
  static float Pulse(float x);

  // Zoom of the follow camera (tap scheme only).
  void UpdateZoom();
  void ApplyZoom(bool boundTest);
  void PinchStep(int touches, Engine::Vector2 touch1, Engine::Vector2 touch2);

  // Scheme and HUD.
  bool m_joystickInput = false;
  Engine::Ref<Engine::Transform> m_joystickPanel;
  Engine::Ref<UICircleSlider> m_joystickMovement;
  std::array<Engine::Ref<UICircleSlider>, 4> m_joystickSkill{};
  std::array<Engine::Ref<Engine::GameObject>, 7> m_joystickTriggers{};
  Engine::Ref<Engine::GameObject> m_cancelButton;
  bool m_hoveringCancel = false;
  bool m_curSkillReleased = false;
  Engine::Ref<UICircleSlider> m_currentSkillJoystick;
  float m_currentSkillJoystickTapDelay = -1;
  int m_currentSkillIndex = 0;
  float m_skillJoystickTapDelay = 0.084f;
  Engine::Vector2 m_currentJoystickSkillLastValue;
  std::array<Engine::Ref<Engine::UISprite>, 4> skillCastIconWidget{}, skillCooldownBarWidget{}, skillLevelBarWidget{};
  std::array<Engine::Ref<Engine::GameObject>, 4> skillLevelUpButton{};
  // The tap scheme's slots under "HUDPanel/SkillPanel".
  std::array<Engine::Ref<Engine::UITexture>, 4> skillCastIconSpriteGUI{};
  std::array<Engine::Ref<Engine::UIWidget>, 4> skillCancelIcon{};
  std::array<Engine::Ref<Engine::UIProgressBar>, 4> skillCooldownBarSpriteGUI{}, skillLevelBarSpriteGUI{};
  // The joystick scheme's skill icons: the shared layout, on the controlled hero's icon picture.
  std::shared_ptr<Engine::UIAtlas> m_skillIconAtlas;
  std::string m_skillIconMaterial;  // the picture m_skillIconAtlas shows; empty: the shipped one
  Engine::TemplateRef m_rangeTemplate;
  std::vector<Engine::Color> m_rangeFeedbackColors;  // channels 0-255
  Engine::Ref<Engine::Transform> m_rangeFeedback;
  Engine::Ref<Engine::RenderComponent> m_rangedFeedbackRenderer;
  // The HUD's objects, made once when the match scene starts.
  Engine::TemplateRef hudTemplate;

  bool EnableInputs = true;
  Engine::LayerMask all{-1};
  Engine::LayerMask skillMask{1};     // "Default", the ground
  Engine::LayerMask movementMask{1};
  int guiLayer = -1;
  bool didTaped = false;
  bool didFirstTap = false;

  // The controlled hero.
  Engine::Ref<Engine::GameObject> hero;
  Engine::Ref<Interaction_Chase> interaction_Chase;
  Engine::Ref<Engine::BehaviourGraph> heroGraph;
  Engine::Ref<AttributesController> heroInfo;
  Engine::Ref<TriggerPlayer> m_playerTrigger;  // the controlled hero's attack range

  // Camera and zoom.
  float minDistance = 3.2f, maxDistance = 6.86f, minHeight = 3.4f, maxHeight = 6.52f;
  float currentZoom = 1;
  bool bStartedZoom = true;
  float fTouchDistance = 1;
  Engine::Vector2 tapPos;
  float ZoomSpeed = 0.05f;
  float m_joystickMovementMagnitude = 0;
  int blueSideLayer = -1, blueStructuresLayer = -1, redSideLayer = -1, redStructuresLayer = -1;
  int unitLayer = -1, structureLayer = -1;
  int obstacleLayer = -1;
  Engine::Ref<SmoothFollow> cam;
  Engine::Ref<AttributesController> watchedHero_;  // followed by the camera while nobody is led
  Engine::Ref<Engine::Camera> cameraGUI;
  Engine::Ref<Engine::Camera> cameraWidget;

  Engine::Ref<Engine::GameObject> m_myOpponent;
  Engine::Ref<Engine::GameObject> myLastOpponent;
  Engine::Ray ray, rayHUD;
  Engine::Ref<Engine::GameObject> target;
  Engine::Ref<Engine::Transform> skillPanel;

  std::vector<Engine::Ref<AttributesController>> myHeroes;
  std::vector<Engine::Ref<AttributesController>> enemyHeroes;
  int curIndexHero = 0;
  bool heroStarted = false;

  Engine::Ref<Engine::GameObject> setas;
  Engine::Ref<Engine::Transform> audioListener;
  std::vector<Engine::Ref<Engine::GameObject>> m_xpRelated;
  Engine::Ref<Engine::GameObject> touchingGUIGO;
  struct HudHit {
    int frame = -1;
    Engine::Vector2 at;
    Engine::Ref<Engine::GameObject> object;
  } hudHit_;
  Engine::Ref<Engine::UIWidget> feedbackDeath, feedbackNearDeathScreen;
  Engine::Color feedBackNearDeathScreenColor{1, 0.19f, 0.19f, 0.42f};
  Engine::Color feedbackNearDeathColor{1, 0.19f, 0.19f, 0.42f};
  Engine::Color feedbackLevelUpColor{1, 0.85f, 0.2f, 0.42f};
  std::array<Engine::Color, kTeamSize> currentFeedbackColor{};
  bool isFeedbackActive = false;
  Engine::Color feedbackDeathColor{0, 0, 0, 1};
  bool autoMode = false;
  bool changingHero = false;
  bool selectedHero = false;
  float selectedHeroTimer = 0;
  int heroIndex = 0;
  bool currentIsReturningToAltar = false, selectedIsReturningToAltar = false;
  int lastSelected = 0;
  std::vector<Engine::Ref<NGInGameHeroIcon>> ingameHeroIcon;
  bool lastStopChecked = false;

  Vantiry::Event<int> onSkillLevelIncrease;
  Vantiry::Event<int> onSkillUsed;
  Vantiry::Event<int> onCharacterChanged;

 private:
  // The ground (the skill mask) under the touch, and where a ray meets it; none without a hit.
  std::optional<Engine::Vector3> GroundUnderTouch();
  std::optional<Engine::Vector3> SkillMaskHit(const Engine::Ray& ray) const;
  void FindSceneObjects();
  void WirePortraits();
  void WireAutoModeButton();
  void DrawAutoModeButton();
  void PulseStep();
  Engine::UISprite* Overlay(int i) const;
  void FillPortraits();
  // The hero whose skill icons the buttons show: the controlled one, else the first of the team.
  const AttributesController* IconHero() const;
  void PortraitHoldStep();
  void PortraitQuickRelease();
  void PendingSwitch();
  bool CanChangeHero(int i) const;
  void TakeControlOf(AttributesController& next);
  void EndSwitch(AttributesController& next, AttributesController& current, int i);
  void HandToPlayer(AttributesController& unit);
  void HandToAi(AttributesController& unit);
  void ContinueAsPlayer(AttributesController& unit, const std::string& state);
  void ContinueUnderAi(AttributesController& unit, const std::string& state);
  void HandOver(AttributesController& unit, bool aiOn, const std::string& state);
  void LogSkillsCast();
  void LogLaneProgress();
  void KeyboardControls();
  void WireSkillButtons();
  void WireTapSlots();
  void UseHeroSkillIcons();
  void SetTapSlotIcon(int i, bool grey, bool updateMaterial);
  void SkillButtonTimer();
  void AimJoystickChanged(UICircleSlider& stick);
  void ClearReleasedSkill();
  SkillController* heroSkills() const;
  void WireJoystickScheme();
  void WireAttackButtons();
  void SetUpRangeRing();
  Engine::Transform* Require(const std::string& path, Engine::Transform* under = nullptr);
  void TouchCapture();
  void HeldTouchStep();
  bool HeldTouchFirstStep();
  bool TouchBelongsToHud();
  bool IsEnemyCandidate(const Engine::Collider* collider) const;
  void TakeOpponent(Engine::GameObject* opponent);
  void MoveMarkerTo(Engine::Vector3 point);
  void ChaseMarker(Engine::GameObject* marker);
  void SendToGraph(const std::string& event);
  void HandOverToPlayer(AttributesController& unit);
  void AttachHeroFollowers(AttributesController& unit);
  void LogHero(const char* what) const;
  void EnableRangeComponents(AttributesController& unit, bool player);

  static inline ControlTutorialServices tutorial_;
  std::vector<std::string> missingLogged_;
  Engine::Ref<Engine::UISprite> autoModeButton_, autoModeBox_;  // the HUD's auto toggle: body and check box
  std::array<bool, 4> cancelShown_{};
  std::array<bool, 4> cooling_{};
  // The player's base and the enemy's (looked for once a bind: a scene may have none), and the
  // furthest tenth of the way between them the bound hero has reached (none until first measured).
  bool laneBasesLooked_ = false;
  std::optional<std::pair<Engine::Vector3, Engine::Vector3>> laneBases_;
  std::optional<int> laneTenths_;
  Engine::Vector2 keyAxes_;
  std::pair<int, int> returnHandOver_{0, 0};  // the new and the old hero of the last switch
};
