// Switching the controlled hero between the team's heroes, the hand-over of a hero to its AI and
// back, and the portraits' press and hold.
#include "ai/Brain.h"
#include "ai/Interaction_Chase.h"
#include "control/InputController.h"
#include "control/NGHealthBar.h"
#include "control/NGInGameHeroIcon.h"
#include "control/SmoothFollow.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UISprite.h"
#include "units/AttributesController.h"
#include "units/HealthManager.h"
#include "config/HeroStats.h"
#include "localization/Strings.h"
#include "units/SkillController.h"
#include "units/TutorialHintServices.h"
#include "units/UnitServices.h"

namespace {

constexpr const char* kLogContext = "InputController";
constexpr const char* kAutoModeButton = "AutoModeBtn";
constexpr const char* kPauseObject = "UI Root/Pause";
constexpr float kHoldToFlee = 1.1f;
constexpr float kReturnHandOverDelay = 0.15f;

void CopyFrom(const Engine::BehaviourGraph& from, Engine::BehaviourGraph& to, const char* name) {
  if (&from == &to) return;
  if (const Engine::GraphVariable* variable = from.FindVariable(name)) to.SetVariable(name, variable->value());
}

// The graph about to take charge gets the state of the one in charge, as both graphs name it.
void FillGraph(AttributesController& unit, Engine::BehaviourGraph& graph, bool player) {
  if (Engine::BehaviourGraph* inCharge = unit.behavior()) {
    for (const char* name : {"damage", "isDead", "isValid", "myGameObject", "Opponent", "SpawnPoint", "started",
                             "timeToRespawn"}) {
      CopyFrom(*inCharge, graph, name);
    }
  }
  graph.SetObject("characterModel", unit.characterModel.get());
  graph.SetInt("myLayer", unit.myLayer);
  graph.SetObject("statistics", Engine::GameObject::Find("AIStats"));
  graph.SetObject("target", unit.target.get());
  graph.SetBool("isPlayer", player);
}

void SetBrain(AttributesController& unit, bool ai) {
  if (auto* brain = unit.GetComponent<Brain>()) {
    if (!ai) brain->isStarted = false;
    brain->SetEnabled(ai);
  }
}

void SetMarkerScale(AttributesController& unit, float scale) {
  if (unit.healthManager) unit.healthManager->ScaleMarker(scale);
}

// The move marker on the unit itself: it stands where it is.
void StandStill(AttributesController& unit) {
  if (!unit.target) return;
  unit.target->transform()->SetPosition(unit.transform()->position());
  if (auto* chase = unit.GetComponent<Interaction_Chase>()) chase->SetChaseTarget(unit.target.get());
}

}  // namespace

AttributesController* InputController::TeamHero(int i) const {
  return i >= 0 && i < static_cast<int>(myHeroes.size()) ? myHeroes[i].get() : nullptr;
}

void InputController::Switch(int i) {
  const AttributesController* unit = TeamHero(i);
  if (!EnableInputs || !unit || !unit->behavior() || unit->behavior()->GetBool("isDead")) return;
  heroIndex = i;
  selectedHero = true;
  selectedHeroTimer = 0;
}

void InputController::SwitchRelease() {
  const AttributesController* unit = TeamHero(heroIndex);
  if (!EnableInputs || !unit || !unit->behavior() || unit->behavior()->GetBool("isDead")) return;
  if (selectedHero) changingHero = true;
  selectedHero = false;
  selectedHeroTimer = 0;
}

void InputController::PortraitHoldStep() {
  if (!selectedHero) return;
  selectedHeroTimer += Engine::Time::fixedDeltaTime();
  if (selectedHeroTimer < kHoldToFlee) return;
  selectedHero = false;
  selectedHeroTimer = 0;
  ReturnToAltar();
}

void InputController::PortraitQuickRelease() {
  if (selectedHero && selectedHeroTimer < kHoldToFlee) SwitchRelease();
}

void InputController::PendingSwitch() {
  if (!changingHero) return;
  AttributesController* unit = TeamHero(heroIndex);
  if (heroIndex == curIndexHero || !unit || (unit->behavior() && unit->behavior()->IsInState("Dead"))) {
    changingHero = false;
    return;
  }
  ChangeHero(heroIndex);
}

void InputController::ReturnToAltar() {
  AttributesController* unit = TeamHero(heroIndex);
  if (!unit || !unit->behavior()) return;
  if (unit->isPlayer) {
    unit->behavior()->SendEvent("InvalidOpponent");
    unit->ReturnToAltar(true);
    return;
  }
  unit->behavior()->SendEvent(Brain::AI_IDLE);
  unit->gameObject()->SendMessage("ReturnToAltar", true, Engine::SendMessageOptions::DontRequireReceiver);
}

// The refusals both forms of the switch share: a stunned or casting hero is retried next frame.
bool InputController::CanChangeHero(int i) const {
  const AttributesController* next = TeamHero(i);
  const AttributesController* current = heroInfo.get();
  if (i < 0 || !EnableInputs || !next || !current || i == curIndexHero) return false;
  const Engine::BehaviourGraph* nextInCharge = next->behavior();
  const Engine::BehaviourGraph* currentInCharge = current->behavior();
  if (!nextInCharge || !currentInCharge) return false;
  for (const Engine::BehaviourGraph* graph : {nextInCharge, currentInCharge}) {
    if (graph->IsInState("Stun") || graph->IsInState(SKILL)) return false;
  }
  return true;
}

void InputController::ChangeHero(int i) {
  if (!CanChangeHero(i)) return;
  AttributesController* next = TeamHero(i);
  AttributesController* current = heroInfo.get();
  const Engine::Quaternion facing = current->transform()->rotation();
  const std::string currentState = current->behavior()->activeStateName();
  const std::string nextState = next->behavior()->activeStateName();
  const Brain* nextBrain = next->GetComponent<Brain>();
  selectedIsReturningToAltar = nextBrain && nextBrain->returningToAltar;
  currentIsReturningToAltar = current->returningToAltar;
  returnHandOver_ = {i, curIndexHero};

  HandToPlayer(*next);
  next->transform()->SetRotation(facing);
  HandToAi(*current);
  TakeControlOf(*next);
  // Auto mode is the player's, not a hero's: its AI goes on playing the hero switched to.
  if (autoMode) HandOver(*next, true, nextState);
  else ContinueAsPlayer(*next, nextState);
  ContinueUnderAi(*current, currentState);
  EndSwitch(*next, *current, i);
}

// The same switch through SetHeroAI for both heroes; nothing calls it but its name.
void InputController::ChangeHeroTest(int i) {
  if (!CanChangeHero(i)) return;
  AttributesController* next = TeamHero(i);
  AttributesController* current = heroInfo.get();
  const Brain* nextBrain = next->GetComponent<Brain>();
  selectedIsReturningToAltar = nextBrain && nextBrain->returningToAltar;
  currentIsReturningToAltar = current->returningToAltar;
  returnHandOver_ = {i, curIndexHero};
  SetHeroAI(*next, false);
  SetHeroAI(*current, true);
  TakeControlOf(*next);
  if (autoMode) SetHeroAI(*next, true);
  EndSwitch(*next, *current, i);
}

void InputController::TakeControlOf(AttributesController& next) {
  hero = next.gameObject();
  heroInfo = &next;
  heroGraph = next.behavior();
  interaction_Chase = next.GetComponent<Interaction_Chase>();
  AttachHeroFollowers(next);
  if (auto* skills = next.GetComponent<SkillController>()) skills->UpdateSkillController();
  if (cam) cam->target = next.cameraTarget ? next.cameraTarget.get() : next.transform();
  for (const auto& member : myHeroes) {
    if (member) member->ChangeUI();
  }
}

void InputController::EndSwitch(AttributesController& next, AttributesController& current, int i) {
  if (next.skillPoints > 0) {
    UnitServices::hud().showMessage(std::to_string(next.skillPoints) + Strings::EVENT_FEEDBACK_INCREASE_SKILL_LEVEL.str());
  }
  Invoke("UpdateReturningToAltar", kReturnHandOverDelay);
  current.DisableOpponentFeedback();
  if (current.selection) current.selection->SetActive(false);
  if (next.selection) next.selection->SetActive(true);
  lastSelected = curIndexHero;
  curIndexHero = i;
  UpdateJoystickRangeFeedback(curHeroAttackRange());
  changingHero = false;
  UnitServices::items().setPlayerHero(&next);
  NearDeath();
  NGHealthBar::RefreshRoleIndicators();
  onCharacterChanged.Invoke(i);
  TutorialHints::hints().onHeroChanged();
  Engine::Debug::Log("Player hero switched to " + next.sName + (autoMode ? " (auto mode)" : ""), kLogContext);
}

void InputController::HandToPlayer(AttributesController& unit) {
  Engine::BehaviourGraph* player = unit.behaviorPlayer.get();
  if (player) {
    player->SetEnabled(true);
    if (player->IsInState("Dead")) {
      for (Engine::BehaviourGraph* graph : {unit.behavior(), unit.behaviorAI.get(), player}) {
        if (graph) graph->SendEvent("EndDead");
      }
    }
    FillGraph(unit, *player, true);
    // The hero keeps the enemy it fought: its attack trigger takes this one back first.
    if (Engine::GameObject* opponent = player->GetObject(OPPONENT)) {
      unit.mantainOpponent = true;
      unit.myLastOpponent = opponent;
    }
    unit.SetBehavior(player);
  }
  if (unit.behaviorAI && unit.behaviorAI.get() != player) {
    unit.behaviorAI->SendEvent(Brain::AI_IDLE);
    unit.behaviorAI->SetEnabled(false);
  }
  SetBrain(unit, false);
  EnableRangeComponents(unit, true);
  unit.isPlayer = true;
  SetMarkerScale(unit, 20);
  unit.gameObject()->BroadcastMessage("StartMe", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

void InputController::HandToAi(AttributesController& unit) {
  Engine::BehaviourGraph* ai = unit.behaviorAI.get();
  if (ai) {
    ai->SetEnabled(true);
    FillGraph(unit, *ai, false);
    unit.SetBehavior(ai);
    // Its brain keeps the player's enemy when the hero goes on fighting it.
    if (Engine::GameObject* opponent = ai->GetObject(OPPONENT)) {
      if (auto* brain = unit.GetComponent<Brain>()) brain->myLastOpponent = opponent;
    }
  }
  if (unit.behaviorPlayer && unit.behaviorPlayer.get() != ai) unit.behaviorPlayer->SetEnabled(false);
  SetBrain(unit, true);
  EnableRangeComponents(unit, false);
  unit.isPlayer = false;
  SetMarkerScale(unit, 10);
  unit.gameObject()->BroadcastMessage("StartMe", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

void InputController::ContinueAsPlayer(AttributesController& unit, const std::string& state) {
  if (state == "Attack") {
    unit.behavior()->SendEvent("OnPlayerAttackRange");
  } else if (state == "Chase") {
    unit.behavior()->SendEvent(SET_CHASE);
  } else {
    StandStill(unit);
    unit.DisableOpponentFeedback();
  }
}

void InputController::ContinueUnderAi(AttributesController& unit, const std::string& state) {
  Brain* brain = unit.GetComponent<Brain>();
  const bool opponent = unit.behavior() && unit.behavior()->GetObject(OPPONENT);
  if (state == "Attack" || state == "Chase") {
    unit.behavior()->SendEvent(state == "Attack" ? Brain::AI_ATTACK : Brain::AI_CHASE);
    if (brain && opponent) brain->mantainOpponent = true;
    return;
  }
  StandStill(unit);
}

void InputController::SetHeroAI(AttributesController& unit, bool aiOn) {
  HandOver(unit, aiOn, unit.behavior() ? unit.behavior()->activeStateName() : std::string());
}

// `state` is what the hero was doing, which the graph taking charge carries on.
void InputController::HandOver(AttributesController& unit, bool aiOn, const std::string& state) {
  if (aiOn) {
    HandToAi(unit);
    ContinueUnderAi(unit, state);
  } else {
    HandToPlayer(unit);
    ContinueAsPlayer(unit, state);
  }
  unit.isPlayer = !aiOn;
  SetMarkerScale(unit, 20);
}

// The pause controller redraws the HUD for the new mode (no item slots, no stick while auto); a
// scene without one (a test bench) still has its stick switched here.
void InputController::ToggleAutoMode() {
  autoMode = !autoMode;
  DrawAutoModeButton();
  ShowJoystickInput(m_joystickInput && !autoMode);
  if (Engine::GameObject* pause = Engine::GameObject::Find(kPauseObject)) {
    pause->SendMessage("ShowHUD", Engine::SendMessageOptions::DontRequireReceiver);
  }
  if (heroInfo) SetHeroAI(*heroInfo, autoMode);
  // The HUD was redrawn while the AI still had the hero: its portrait frame and slots come back now.
  if (heroInfo && !autoMode) heroInfo->ChangeUI();
  Engine::Debug::Log(std::string("Auto mode ") + (autoMode ? "on" : "off") + (heroInfo ? ": " + heroInfo->sName : ""),
                     kLogContext);
}

// The toggle sits outside the stick's panel, so it stays in reach while auto hides that panel.
void InputController::WireAutoModeButton() {
  Engine::Transform* button = Require(kAutoModeButton);
  if (!button) return;
  autoModeButton_ = button->GetComponent<Engine::UISprite>();
  if (Engine::Transform* box = button->Find("Box")) autoModeBox_ = box->GetComponent<Engine::UISprite>();
  if (auto* control = button->GetComponent<Engine::UIButton>()) {
    const Engine::Ref<InputController> self = this;
    Engine::EventDelegate::Set(control->onClick, [self] {
      if (InputController* live = self.get()) live->ToggleAutoMode();
    });
  }
  DrawAutoModeButton();
}

// Green with a ticked box while the AI plays the hero, grey with an empty one otherwise.
void InputController::DrawAutoModeButton() {
  const char* body = autoMode ? "button_green" : "button_grey";
  if (autoModeButton_) Engine::UIButton::SetSpriteOf(*autoModeButton_, body);
  if (autoModeBox_) autoModeBox_->SetSpriteName(autoMode ? "activation_box_on" : "activation_box_off");
}

// Captured at the switch: a portrait pressed in the meantime must not redirect the hand-over.
void InputController::UpdateReturningToAltar() {
  const auto [selected, last] = returnHandOver_;
  if (selectedIsReturningToAltar) {
    if (AttributesController* unit = TeamHero(selected)) {
      unit->gameObject()->SendMessage("ReturnToAltar", false, Engine::SendMessageOptions::DontRequireReceiver);
    }
  }
  if (currentIsReturningToAltar) {
    if (AttributesController* unit = TeamHero(last)) {
      unit->gameObject()->SendMessage("ReturnToAltar", false, Engine::SendMessageOptions::DontRequireReceiver);
    }
  }
}

void InputController::WirePortraits() {
  Engine::Transform* grid = Require("HeroSelectPanel/Container");
  if (!grid) return;
  ingameHeroIcon.clear();
  for (Engine::Transform* child : grid->children()) {
    auto* icon = child->GetComponent<NGInGameHeroIcon>();
    if (!icon) continue;
    const int i = static_cast<int>(ingameHeroIcon.size());
    ingameHeroIcon.emplace_back(icon);
    Engine::UIEventListener::Get(child->gameObject())->onPress.Add([this, i](Engine::GameObject*, bool pressed) {
      if (pressed) Switch(i);
      else SwitchRelease();
    });
    if (icon->nearDeath) icon->nearDeath->gameObject()->SetActive(false);
  }
}

NGInGameHeroIcon* InputController::Portrait(int i) const {
  return i >= 0 && i < static_cast<int>(ingameHeroIcon.size()) ? ingameHeroIcon[i].get() : nullptr;
}

void InputController::ShowTeamUnled() {
  for (int slot = 0; slot < 4; ++slot) SetSkillCastIcon(slot, false, true);
  FillPortraits();
  // The camera watches the first hero as it would the controlled one, not the empty base.
  watchedHero_ = firstHero();
  if (cam && watchedHero_) cam->target = watchedHero_->cameraTarget ? watchedHero_->cameraTarget.get() : watchedHero_->transform();
}

// Each team hero's portrait shows its face, level and role; heroes past the portraits stay off the HUD.
void InputController::FillPortraits() {
  for (size_t i = 0; i < ingameHeroIcon.size(); ++i) {
    NGInGameHeroIcon* icon = ingameHeroIcon[i].get();
    const AttributesController* unit = i < myHeroes.size() ? myHeroes[i].get() : nullptr;
    if (icon) icon->gameObject()->SetActive(unit != nullptr);
    if (!icon || !unit) continue;
    if (unit->heroStats) icon->SetHeroSprite(unit->heroStats->AutoID);
    icon->SetLevel(unit->levelCurrent);
    icon->SetRole(unit->characterRole());
    icon->SetFrameSelected(static_cast<int>(i) == curIndexHero);
  }
}
