/*
 * Sets up the player's controls for a match and binds a blue hero to them. Awake creates the HUD
 * and looks up cameras and layers, then Start finds the HUD's parts and wires the joystick scheme
 * or hides its panel. AwakeButtons supplies the teams and startHero raises a flag; the next Update
 * with inputs enabled answers it by running StartHero, which hands the hero's behaviour graph to
 * the player and moves camera, listener and marker to it. Later frames pass through Update,
 * FixedUpdate and LateUpdate, all working on the shared heroInfo and heroGraph.
 */
#include "control/InputController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ai/AISensor.h"
#include "ai/Brain.h"
#include "ai/Interaction_Chase.h"
#include "ai/Nexus.h"
#include "ai/TriggerControllers.h"
#include "ai/TriggerPlayer.h"
#include "config/Constants.h"
#include "config/SaveKey.h"
#include "control/HudLookup.h"
#include "control/NGHealthBar.h"
#include "control/SmoothFollow.h"
#include "control/UICircleSlider.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"
#include "units/AttributesController.h"
#include "units/HealthManager.h"
#include "units/SkillController.h"
#include "units/UnitServices.h"

namespace {

constexpr const char* kLogContext = "InputController";

// A null hero, or one without attributes, still takes up an entry as a null reference, so
// positions in the result match the team slots and callers must test each entry.
std::vector<Engine::Ref<AttributesController>> UnitsOf(const std::vector<Engine::GameObject*>& heroes) {
  std::vector<Engine::Ref<AttributesController>> units;
  for (Engine::GameObject* hero : heroes) units.emplace_back(hero ? hero->GetComponent<AttributesController>() : nullptr);
  return units;
}

std::string PositionText(Engine::Vector3 p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

// Copying a graph onto itself does nothing, and a variable the source lacks leaves the target's
// own value as it was.
void CopyVariable(const Engine::BehaviourGraph& from, Engine::BehaviourGraph& to, const char* name) {
  if (&from == &to) return;
  if (const Engine::GraphVariable* variable = from.FindVariable(name)) to.SetVariable(name, variable->value());
}

// Switches the components of type T on the named child object itself; a unit without that child is
// left alone.
template <typename T>
void EnableChild(AttributesController& unit, const char* child, bool enabled) {
  Engine::Transform* found = unit.transform()->Find(child);
  if (!found) return;
  for (T* component : found->gameObject()->GetComponents<T>()) component->SetEnabled(enabled);
}

}  // namespace

// Awake sets m_joystickInput again from the stored preference, so a value given through this field
// does not decide the scheme. The maximum zoom distance and height are not registered, as Start
// assigns them.
void InputController::Reflect(Engine::Reflector& r) {
  r.Field("EnableInputs", EnableInputs);
  r.Field("m_joystickInput", m_joystickInput);
  r.Field("hudTemplate", hudTemplate);
  r.Field("m_rangeTemplate", m_rangeTemplate);
  r.Field("m_rangeFeedbackColors", m_rangeFeedbackColors);
  r.Field("all", all);
  r.Field("skillMask", skillMask);
  r.Field("movementMask", movementMask);
  r.Field("minDistance", minDistance);
  r.Field("minHeight", minHeight);
  r.Field("currentZoom", currentZoom);
  r.Field("setas", setas);
  r.Field("m_xpRelated", m_xpRelated);
  r.Field("feedbackNearDeathColor", feedbackNearDeathColor);
  r.Field("feedbackLevelUpColor", feedbackLevelUpColor);
}

void InputController::Awake() {
  Singleton::Awake();
  // A second controller stops here, before it could create another HUD; the same test guards Start
  // and the frame methods.
  if (instance() != this) return;
  // Comes before the lookups, since Start searches for the HUD's objects by path.
  if (hudTemplate) Engine::Object::Instantiate(hudTemplate.get());
  if (!cameraGUI) cameraGUI = Engine::Camera::FindByName("GUICamera");
  if (!cam) cam = Engine::Object::FindObjectOfType<SmoothFollow>();
  guiLayer = Engine::LayerMask::NameToLayer("GUI");
  // Needs guiLayer from the line above; a camera that is already set is kept.
  if (!cameraWidget) cameraWidget = Engine::Camera::FindForLayer(guiLayer);
  if (Engine::GameObject* listener = Engine::GameObject::Find("AudioListener")) audioListener = listener->transform();
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  blueStructuresLayer = Engine::LayerMask::NameToLayer("BlueStructures");
  redSideLayer = Engine::LayerMask::NameToLayer("RedSide");
  redStructuresLayer = Engine::LayerMask::NameToLayer("RedStructures");
  feedbackDeathColor = {0, 0, 0, 1};
  curIndexHero = 0;
  // A missing preference reads as 0, so the tap scheme is the default and just the value 1 selects
  // the joystick.
  m_joystickInput = Engine::PlayerPrefs::GetInt(SaveKey::CONTROL_SCHEME, 0) == 1;
  if (!setas) setas = Engine::GameObject::Find("setas");
  if (Constants::CARDS_SYSTEM) {
    for (const auto& object : m_xpRelated) {
      if (object) object->SetActive(false);
    }
  }
}

void InputController::OnDestroy() {
  // Logged before the base class runs its own clean-up, because the test relies on instance()
  // still naming this object.
  if (instance() == this && hero) LogHero("ended");
  Singleton::OnDestroy();
}

// The names below are the HUD's contract with this code: a missing one is reported once and its
// step skipped, so a scene short of a widget still plays.
Engine::Transform* InputController::Require(const std::string& path, Engine::Transform* under) {
  Engine::Transform* found = HudLookup::Find(path, under);
  // The path alone is the key, without its parent: the same path missing under two parents is
  // reported once.
  if (!found && std::find(missingLogged_.begin(), missingLogged_.end(), path) == missingLogged_.end()) {
    missingLogged_.push_back(path);
    Engine::Debug::LogError("no HUD object \"" + path + "\": its part of the controls is off", kLogContext);
  }
  return found;
}

void InputController::Start() {
  if (instance() != this) return;
  // Must run before the scheme is wired, which reads the joystick and skill panels found here.
  FindSceneObjects();
  if (m_joystickInput) {
    WireJoystickScheme();
  } else {
    ShowJoystickInput(false);
  }
  // The camera starts at its furthest zoom, and these two values are set even when there is no
  // follow camera.
  maxDistance = 6.86f;
  maxHeight = 6.52f;
  if (cam) {
    cam->distance = maxDistance;
    cam->height = maxHeight;
    if (auto* camera = cam->GetComponent<Engine::Camera>()) camera->fieldOfView = 42;
  }
  if (Engine::Transform* death = Require("FeedbackDeath_Player")) feedbackDeath = death->GetComponent<Engine::UIWidget>();
  if (Engine::Transform* near = Require("FeedbackNearDeath_Player")) feedbackNearDeathScreen = near->GetComponent<Engine::UIWidget>();
  if (feedbackDeath) feedbackDeath->gameObject()->SetActive(false);
  if (feedbackNearDeathScreen) feedbackNearDeathScreen->gameObject()->SetActive(false);
  WirePortraits();
  WireAutoModeButton();
  obstacleLayer = Engine::LayerMask::NameToLayer("Obstaculo");
}

void InputController::FindSceneObjects() {
  // A failed lookup leaves a panel that was set earlier in place.
  if (Engine::Transform* panel = Require("JoystickPanel")) m_joystickPanel = panel;
  if (Engine::Transform* panel = Require("HUDPanel/SkillPanel")) skillPanel = panel;
  WireTapSlots();
}

void InputController::WireJoystickScheme() {
  // The tap scheme's slots are both moved away and switched off, so activating the panel again
  // would not bring it back to its old place.
  if (skillPanel) {
    skillPanel->SetLocalPosition(skillPanel->localPosition() + Engine::Vector3{0, 0, 2000});
    skillPanel->gameObject()->SetActive(false);
  }
  // Without the panel the rest of the joystick scheme is skipped, the range ring included.
  if (!m_joystickPanel) return;
  if (Engine::Transform* stick = Require("MovementJoystick", m_joystickPanel.get())) {
    m_joystickMovement = stick->GetComponent<UICircleSlider>();
  }
  if (m_joystickMovement) m_joystickMovement->onChange.push_back([this] { OnJoystickChange(); });
  WireAttackButtons();
  WireSkillButtons();
  if (Engine::Transform* cancel = Require("ButtonsContainer/CancelBtn", m_joystickPanel.get())) {
    m_cancelButton = cancel->gameObject();
    m_cancelButton->SetActive(false);
    if (auto* label = cancel->GetComponentInChildren<Engine::UILabel>(true)) label->SetText(Strings::POPUP_CANCEL.str());
  }
  SetUpRangeRing();
}

void InputController::SetUpRangeRing() {
  if (!m_rangeTemplate) return;
  Engine::GameObject* ring = Engine::Object::Instantiate(m_rangeTemplate.get());
  if (!ring) return;
  // Kept even if the ring has no child; in that case m_rangedFeedbackRenderer stays unset, so the
  // two have to be tested separately.
  m_rangeFeedback = ring->transform();
  if (ring->transform()->childCount() == 0) return;
  Engine::Transform* child = ring->transform()->GetChild(0);
  child->SetLocalScale({40, 40, 0});
  child->SetLocalPosition({0, 0.15f, 0});
  m_rangedFeedbackRenderer = child->GetComponentInChildren<Engine::RenderComponent>(true);
  // The ring starts undrawn, though its object exists from here on.
  if (m_rangedFeedbackRenderer) m_rangedFeedbackRenderer->SetEnabled(false);
}

void InputController::ShowJoystickInput(bool show) {
  if (m_joystickPanel && m_joystickPanel->gameObject()->activeSelf() != show) m_joystickPanel->gameObject()->SetActive(show);
}

void InputController::AwakeButtons(const std::vector<Engine::GameObject*>& blueHeroes,
                                   const std::vector<Engine::GameObject*>& redHeroes) {
  myHeroes = UnitsOf(blueHeroes);
  enemyHeroes = UnitsOf(redHeroes);
  // The HUD holds three portraits and overlays: more heroes would index past them.
  if (myHeroes.size() > kTeamSize) {
    Engine::Debug::LogError("a blue team of " + std::to_string(myHeroes.size()) + " heroes: the HUD shows the first " +
                                std::to_string(kTeamSize),
                            kLogContext);
    // A team of five keeps slots 0 to 2, and the other two heroes can no longer be bound by
    // StartHero. The enemy list keeps its full length.
    myHeroes.resize(kTeamSize);
  }
}

// Just raises a flag, unlike StartHero, which does the binding. If EnableInputs is off, the
// request waits until it is on again.
void InputController::startHero() { heroStarted = true; }

AttributesController* InputController::cameraHero() const { return heroInfo ? heroInfo.get() : watchedHero_.get(); }

AttributesController* InputController::firstHero() const { return myHeroes.empty() ? nullptr : myHeroes.front().get(); }

// Gives 0 when no hero is bound, so callers need no null test of their own.
float InputController::curHeroAttackRange() const {
  return heroInfo ? heroInfo->attackRange + heroInfo->attackRangeBuff : 0.0f;
}

void InputController::Update() {
  if (instance() != this) return;
  // Both logs come before the EnableInputs test, so casts and lane progress are still recorded
  // while the controls are locked.
  LogSkillsCast();
  LogLaneProgress();
  if (!EnableInputs) return;
  // Binding goes first, so that the switch, touch and key steps of the same frame already work on
  // the new hero.
  if (heroStarted) StartHero();
  PendingSwitch();
  TouchCapture();
  KeyboardControls();
  SkillButtonTimer();
}

void InputController::LateUpdate() {
  // Left to LateUpdate, after the frame's Update calls, so that a release can still be read during
  // them.
  if (instance() == this) ClearReleasedSkill();
}

// A slot that enters its cooldown has cast: the line a scripted run waits for.
void InputController::LogSkillsCast() {
  const SkillController* skills = heroSkills();
  for (int slot = 0; slot < 4; ++slot) {
    // Without a skill controller the slot counts as not cooling, which also resets its flag for
    // the next one.
    const bool cooling = skills && skills->state(slot) == SkillSlotState::InCooldown;
    // Compares with the last frame, so a cooldown lasting many frames gives one line. Slots count
    // from 0 here and from 1 in the log.
    if (cooling && !cooling_[slot]) {
      Engine::Debug::Log("Player skill " + std::to_string(slot + 1) + " cast by " + heroInfo->sName, kLogContext);
    }
    cooling_[slot] = cooling;
  }
}

// How far down its lane the player's hero has come, as the share of the way from the player's base
// to the enemy's: the furthest tenth, logged each time it grows (the witness a scripted run
// checks). The share when the hero is bound is its start and is not logged.
void InputController::LogLaneProgress() {
  if (!heroInfo) return;
  if (!laneBasesLooked_) {
    // Set before the search, so a scene without both bases is searched once per bind and not on
    // each frame.
    laneBasesLooked_ = true;
    std::optional<Engine::Vector3> own, enemy;
    for (const Nexus* base : Engine::Object::FindObjectsOfType<Nexus>())
      (base->blueBase() ? own : enemy) = base->transform()->position();
    if (own && enemy) laneBases_.emplace(*own, *enemy);
  }
  if (!laneBases_) return;
  const auto [own, enemy] = *laneBases_;
  const Engine::Vector3 way = enemy - own;
  const float length = Engine::Vector3::Dot(way, way);
  // This is the squared length of the way; bases at the same spot would make the division below
  // divide by zero.
  if (length <= 0) return;
  // Projects the hero onto the line between the bases, so sideways steps do not count. With bases
  // at (0, 0, 0) and (100, 0, 0) and the hero at (37, 0, 5), it is 3700 / 10000 = 0.37, which
  // makes 3 tenths and is logged as 30%.
  const float share = Engine::Vector3::Dot(heroInfo->transform()->position() - own, way) / length;
  // Rounds down below zero too: a hero slightly behind its base, at -0.04, gets -1, where a plain
  // cast would give 0.
  const int tenths = static_cast<int>(std::floor(share * 10));
  // An empty laneTenths_ lets the first measurement through to be stored without a line. Walking
  // back changes nothing, and a jump from 3 to 5 logs 50% alone.
  if (laneTenths_ && tenths <= *laneTenths_) return;
  if (laneTenths_)
    Engine::Debug::Log("Player hero " + heroInfo->sName + " reached " + std::to_string(tenths * 10) +
                           "% of the way to the enemy base", kLogContext);
  laneTenths_ = tenths;
}

void InputController::FixedUpdate() {
  if (instance() != this) return;
  PulseStep();
  UpdateZoom();
  // The pulse and the zoom above go on without a bound hero or with inputs off; the portrait and
  // touch steps need a valid graph as well as enabled inputs.
  if (!heroGraph || !heroGraph->GetBool(IS_VALID) || !EnableInputs) return;
  PortraitHoldStep();
  HeldTouchStep();
}

void InputController::StartHero() {
  // Lowered before the slot is checked, so a failed bind is reported once and not tried again
  // until startHero is called anew.
  heroStarted = false;
  AttributesController* unit = curIndexHero >= 0 && curIndexHero < static_cast<int>(myHeroes.size())
                                   ? myHeroes[curIndexHero].get() : nullptr;
  if (!unit) {
    Engine::Debug::LogError("no blue hero in team slot " + std::to_string(curIndexHero) + " to bind", kLogContext);
    return;
  }
  hero = unit->gameObject();
  heroInfo = unit;
  interaction_Chase = unit->GetComponent<Interaction_Chase>();
  // Falls back to the hero's own transform if it has no separate camera target.
  if (cam) cam->target = unit->cameraTarget ? unit->cameraTarget.get() : unit->transform();
  HandOverToPlayer(*unit);
  // Read after the hand-over, which may have replaced the unit's graph; taken earlier, it could be
  // the AI's graph that has just been disabled.
  heroGraph = unit->behavior();
  AttachHeroFollowers(*unit);
  UnitServices::items().setPlayerHero(unit);
  if (auto* skills = unit->GetComponent<SkillController>()) skills->UpdateSkillController();
  if (unit->healthManager) unit->healthManager->ScaleMarker(20);
  hero->BroadcastMessage("StartMe", {}, Engine::SendMessageOptions::DontRequireReceiver);
  // Depends on heroInfo being set above; otherwise the range would come out as 0.
  UpdateJoystickRangeFeedback(curHeroAttackRange());
  for (const auto& member : myHeroes) {
    if (member) member->ChangeUI();
  }
  FillPortraits();
  NGHealthBar::RefreshRoleIndicators();
  if (unit->selection) unit->selection->SetActive(true);
  // Each hero's way down the lane is its own, measured from where it is bound.
  laneBasesLooked_ = false;
  laneBases_.reset();
  laneTenths_.reset();
  LogHero("bound");
}

// The player's graph takes over with the state of the graph that was in charge; the lane AI, its
// sensors and the brain stand down, and the attack trigger of the player takes their place.
void InputController::HandOverToPlayer(AttributesController& unit) {
  // Taken before SetBehavior below changes what behavior() returns, as it is the source of the
  // copied state.
  Engine::BehaviourGraph* inCharge = unit.behavior();
  Engine::BehaviourGraph* player = unit.behaviorPlayer.get();
  // A unit without a player graph keeps its current one, but the steps after this block still
  // stand the AI down and mark it as the player's.
  if (player) {
    player->SetEnabled(true);
    if (inCharge) {
      CopyVariable(*inCharge, *player, "target");
      for (const char* name : {"timeToRespawn", "SpawnPoint", "started", "isDead"}) CopyVariable(*inCharge, *player, name);
    }
    player->SetObject("characterModel", unit.characterModel.get());
    player->SetObject("statistics", Engine::GameObject::Find("AIStats"));
    player->SetInt("myLayer", unit.myLayer);
    unit.SetBehavior(player);
  }
  // If both references name the same graph, disabling it would switch off the one just enabled for
  // the player.
  if (unit.behaviorAI && unit.behaviorAI.get() != player) unit.behaviorAI->SetEnabled(false);
  if (auto* brain = unit.GetComponent<Brain>()) {
    brain->isStarted = false;
    brain->SetEnabled(false);
  }
  EnableRangeComponents(unit, true);
  unit.isPlayer = true;
}

// Lane sensing belongs to the AI: the range volumes and the sensor. The player's hero has only its
// attack-range trigger.
void InputController::EnableRangeComponents(AttributesController& unit, bool player) {
  // The player's trigger and the AI's components get opposite states, so one call with the other
  // flag reverses them all.
  EnableChild<TriggerPlayer>(unit, "AttackRange", player);
  for (const char* child : {"AttackRange", "ViewRange"}) {
    EnableChild<TriggerControllers>(unit, child, !player);
  }
  EnableChild<AISensor>(unit, "AISensor", !player);
  if (!player) return;
  Engine::Transform* range = unit.transform()->Find("AttackRange");
  // A hero without the "AttackRange" child clears the reference, so the trigger of a hero bound
  // earlier is not kept.
  m_playerTrigger = range ? range->GetComponent<TriggerPlayer>() : nullptr;
}

void InputController::AttachHeroFollowers(AttributesController& unit) {
  if (audioListener && unit.cameraTarget) {
    audioListener->SetParent(unit.cameraTarget.get(), false);
    // Position and rotation are set after the new parent because they are relative to it: the
    // listener sits one unit above the camera target.
    audioListener->SetLocalPosition({0, 1, 0});
    audioListener->SetLocalRotation(Engine::Quaternion::identity());
  }
  if (setas && unit.target) {
    Engine::Transform* marker = setas->transform();
    marker->SetParent(unit.target->transform(), false);
    marker->SetLocalPosition({0, 0, 0});
    marker->SetLocalRotation(Engine::Quaternion::identity());
    marker->SetLocalScale({0.1f, 0.1f, 0.1f});
    // The marker follows the hero's target object from now on but stays undrawn until its
    // renderers are enabled.
    for (auto* renderer : setas->GetComponentsInChildren<Engine::RenderComponent>(true)) renderer->SetEnabled(false);
  }
}

void InputController::LogHero(const char* what) const {
  const AttributesController* unit = heroInfo.get();
  // With no hero bound nothing is logged, so OnDestroy can call this even if heroInfo has gone.
  if (!unit) return;
  Engine::Debug::Log("Player hero " + unit->sName + " " + what + " at " + PositionText(unit->transform()->position()),
                     kLogContext);
}
