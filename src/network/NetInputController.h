#pragma once

#include <array>
#include <string>
#include <vector>

#include "network/NetSceneObjects.h"
#include "control/HeroGraphNames.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Physics.h"

namespace Engine {
class BehaviourGraph;
class Camera;
class Collider;
class GameObject;
class RenderComponent;
class SpriteText;
class Transform;
class UIProgressBar;
}  // namespace Engine
class NetAIStats;
class NetAttributesController;
class NetFSMWrapper;
class PingManager;
class SmoothFollow;

// The one player input of a networked match scene, on the object "InputManager", the networked
// twin of InputController: touches (the touch queries and candidate searches every match input
// shares) become orders for the local hero through its relay; a pinch, keys or the wheel zoom the
// camera; the allies' HUD and the near-death tints follow the heroes. The skill, item and level-up
// buttons only print: their orders would go to the server through the absent transport.
class NetInputController : public Engine::Behaviour, public HeroGraphNames {
 public:
  static inline Engine::Ref<NetInputController> instance;
  static NetInputController* GetInstance() { return instance.get(); }
  static constexpr int ZERO = 0;
  static constexpr int kMaxAllies = 2;
  static constexpr int kMaxEnemies = 3;
  static constexpr float kReleaseRadius = 0.25f;
  static constexpr float kHoldRadius = 0.1f;
  static constexpr float kNearDeathShare = 0.3f;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  // The touch queries; networked skill aiming reads them too.
  Engine::Vector2 TouchPosition();
  bool TouchStart() const;
  bool TouchEnd() const;

  // Entry points of the networked side.
  void SetObject(Engine::GameObject* go, NetFSMWrapper* wrapper);
  void SetProxy(NetAttributesController* proxyAttributes);
  void startHero() { heroStarted = true; }

  void UpdateProxies();
  void UpdateAlliesHUD();
  void NearDeath();
  void AnimateFeedbacks();
  void ZoomControl();
  void CheckOpponentTap();

  // Buttons of the HUD.
  void UseSkill(int IndexSkill);
  void IncreaseSkillLevel(int IndexSkill);
  void UseItem(int itemIndex);
  void SelectPing();
  void ShowHeroesPanel();
  void UpdateReturningToAltar() {}

  bool EnableInputs = true;
  Engine::LayerMask all{-1}, skillMask{1}, movementMask{1};
  bool didTaped = false, didFirstTap = false;
  Engine::Ref<Engine::GameObject> hero;
  float timer = 0, timeToFixedUpdate = 0.1f;
  bool doFixedUpdate = false;
  Engine::Ref<Engine::BehaviourGraph> graphFSM;
  float minDistance = 3.2f, maxDistance = 6.86f, minHeight = 3.4f, maxHeight = 6.52f;
  float currentZoom = 1;
  bool bStartedZoom = false;
  float fTouchDistance = 1;
  bool DebugZoom = false;
  Engine::Vector2 tapPos;
  float ZoomSpeed = 0.05f;
  int blueSideLayer = -1, blueStructuresLayer = -1, redSideLayer = -1, redStructuresLayer = -1;
  int unitLayer = -1, structureLayer = -1;
  Engine::Ref<Engine::GameObject> targetOpponent;
  Engine::Ref<SmoothFollow> cam;
  Engine::Ref<Engine::Camera> cameraGUI;
  Engine::Vector2 touch1, touch2;
  float currentDistance = 0, dist = 0;
  float height = 0, scrollheight = 0, scrolldistance = 0, distance = 0;
  Engine::Ref<Engine::GameObject> nextTarget, myOpponent;
  Engine::RaycastHit hit;
  Engine::Ray ray, rayHUD;
  float tmpDist = 0;
  std::vector<Engine::Collider*> objectsAroundMe;
  Engine::Ref<Engine::GameObject> target;
  int colLayer = -1;
  int obstacleLayer = -1;
  std::array<Engine::Ref<Engine::UIProgressBar>, 4> skillCooldown{};
  int curIndexHero = 0;
  bool heroStarted = false;
  Engine::Ref<Engine::Transform> heroesPanel;
  Engine::Vector3 originalHeroesPanelPosition;
  Engine::Ref<Engine::RenderComponent> heroesPanelArrowUp, heroesPanelArrowDown;
  std::array<Engine::Ref<Engine::RenderComponent>, 3> feedbackNearDeath{};
  Engine::Ref<Engine::RenderComponent> feedbackDeath, feedbackNearDeathScreen;
  Engine::Color feedBackNearDeathScreenColor{1, 0.19f, 0.19f, 0.42f};
  Engine::Color feedbackNearDeathColor{1, 0.19f, 0.19f, 0.42f}, feedbackLevelUpColor{1, 0.85f, 0.2f, 0.42f};
  Engine::Color feedbackDeathColor{0, 0, 0, 1};
  std::array<Engine::Color, 3> currentFeedbackColor{};
  bool isFeedbackActive = false;
  Engine::Ref<Engine::GameObject> setas;
  Engine::Ref<Engine::Transform> audioListener;
  bool inStun = false;
  Engine::Ref<Engine::GameObject> heroCreator, heroProxy;
  Engine::Ref<Engine::GameObject> myHero;
  Engine::Ref<NetFSMWrapper> Wrapper;
  bool spawnedNet = false;
  std::vector<Engine::Ref<NetAttributesController>> myAllies, myEnemies, myProxies;
  std::vector<Engine::Ref<Engine::SpriteText>> allyLevelLabels, allyRespawnTimeLabels;
  std::vector<Engine::Ref<Engine::GameObject>> allyPlayerSlots;
  std::vector<Engine::Ref<Engine::RenderComponent>> allyRespawnBlackScreens;
  Engine::Ref<Engine::SpriteText> myRespawnTimeLabel;
  Engine::Ref<Engine::RenderComponent> myRespawnBlackScreen;
  Engine::Ref<NetAIStats> netAIStats;
  Engine::Ref<PingManager> pingManager;
  bool pingSelected = false;
  int guiLayer = -1;
  Engine::Ref<NetAttributesController> heroInfo;
  int buttonIndex = 0;
  bool heroesPanelShowing = false;

 private:
  void StartHero();
  void ShowPing(Engine::Vector3 position);
  void FindHud();
  bool PressStep();
  bool HoldStep();
  void GroundOrder(Engine::Vector3 point);
  // The nearest enemy of the local hero within `radius` of `point`; each new nearest is reported
  // to the relay when `report` is set.
  Engine::GameObject* SearchCandidates(Engine::Vector3 point, float radius, bool report);
  bool RayFromMain(float length, Engine::LayerMask mask, Engine::RaycastHit& out);
  bool HudRayHitsInterface(Engine::LayerMask mask);
  void ApplyZoom();
  void ShowAlly(NetAttributesController& ally, int slot);
  void ShowRespawn(const NetAttributesController& unit, float seconds, Engine::SpriteText* label,
                   Engine::RenderComponent* cover);
  void Tint(Engine::RenderComponent* renderer, bool shown, Engine::Color colour);
  Engine::GameObject* heroMarker() const;

  NetSceneObjects sceneObjects_{"NetInputController"};
  float pulseClock_ = 0;
};
