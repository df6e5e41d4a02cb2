#include "control/ControlComponents.h"

#include "control/BackButtonManager.h"
#include "control/HudComponents.h"
#include "control/InGamePause.h"
#include "control/InputController.h"
#include "control/NGTargetInfo.h"
#include "control/NGInGameHeroIcon.h"
#include "control/ParticleSystemsController.h"
#include "control/SceneHeroTeams.h"
#include "control/SideMarker.h"
#include "control/SimpleSpriteAnimator.h"
#include "control/SmoothFollow.h"
#include "control/UICircleSlider.h"
#include "control/UnitClipDriver.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

void RegisterControlComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ParticleSystemsController>("ParticleSystemsController")
      .Method("Activate", &ParticleSystemsController::Activate)
      .Method("Deactivate", &ParticleSystemsController::Deactivate);
  registry.Register<SimpleSpriteAnimator>("SimpleSpriteAnimator")
      .Method("Activate", &SimpleSpriteAnimator::Activate)
      .Method("Deactivate", &SimpleSpriteAnimator::Deactivate)
      .Method("Stop", &SimpleSpriteAnimator::Stop);
  registry.Register<InputController>("InputController")
      .Method("UpdateReturningToAltar", &InputController::UpdateReturningToAltar)
      .Method("UseSkill", &InputController::UseSkill)
      .Method("IncreaseSkillLevel", &InputController::IncreaseSkillLevel)
      .Method("UseItem", &InputController::UseItem)
      .Method("ToggleAutoMode", &InputController::ToggleAutoMode)
      .Method("NearDeath", &InputController::NearDeath);
  registry.Register<SmoothFollow>("SmoothFollow");
  registry.Register<SideMarker>("SideMarker");
  registry.Register<UnitClipDriver>("UnitClipDriver");
  registry.Register<BackButtonManager>("BackButtonManager");
  registry.Register<InGamePause>("InGamePause");
  RegisterHudComponents(registry);
  registry.Register<SceneHeroTeams>("SceneHeroTeams");
  registry.Register<NGInGameHeroIcon>("NGInGameHeroIcon");
  registry.Register<UICircleSlider>("UICircleSlider")
      .Method("OnPress", &UICircleSlider::OnPress)
      .Method("OnDrag", &UICircleSlider::OnDrag);
}

namespace {

// Runs `action` on the live input control, when there is one.
template <typename F>
void OnInput(F&& action) {
  if (InputController* input = InputController::instance()) action(*input);
}

}  // namespace

void InstallControlServices() {
  PlayerControlServices services;
  services.controlledUnit = []() -> AttributesController* {
    InputController* input = InputController::instance();
    return input ? input->heroInfo.get() : nullptr;
  };
  services.firstPlayerHero = []() -> AttributesController* {
    InputController* input = InputController::instance();
    return input ? input->firstHero() : nullptr;
  };
  services.startHero = [] { OnInput([](InputController& input) { input.startHero(); }); };
  services.joystickInput = [] {
    InputController* input = InputController::instance();
    return input && input->m_joystickInput;
  };
  services.clearPlayerOpponent = [] { OnInput([](InputController& input) { input.m_myOpponent = nullptr; }); };
  services.nearDeath = [] { OnInput([](InputController& input) { input.NearDeath(); }); };
  services.feedbackLevelUp = [] { OnInput([](InputController& input) { input.FeedbackLevelUp(); }); };
  services.setSkillLevelUpButton = [](int slot, bool on) {
    OnInput([=](InputController& input) { input.SetSkillLevelUpButton(slot, on); });
  };
  services.setSkillCooldownBar = [](int slot, float fill) {
    OnInput([=](InputController& input) { input.SetSkillCooldownBar(slot, fill); });
  };
  services.setSkillCancelIcon = [](int slot, bool on) {
    OnInput([=](InputController& input) { input.SetSkillCancelIcon(slot, on); });
  };
  services.setSkillLevelBar = [](int slot, float fill) {
    OnInput([=](InputController& input) { input.SetSkillLevelBar(slot, fill); });
  };
  services.setSkillCastIcon = [](int slot, bool gray, bool changeSheet) {
    OnInput([=](InputController& input) { input.SetSkillCastIcon(slot, gray, changeSheet); });
  };
  services.framePortrait = [](int heroSlot, bool selected) {
    OnInput([=](InputController& input) {
      if (NGInGameHeroIcon* icon = input.Portrait(heroSlot - 1)) icon->SetFrameSelected(selected);
    });
  };
  services.heroPortrait = [](int heroSlot, bool dead, const std::string& label) {
    OnInput([&](InputController& input) {
      if (NGInGameHeroIcon* icon = input.Portrait(heroSlot - 1)) icon->SetDead(dead, label);
    });
  };
  services.attackTarget = []() -> Engine::GameObject* {
    InputController* input = InputController::instance();
    return input ? input->m_myOpponent.get() : nullptr;
  };
  services.playerAimPoint = []() -> std::optional<Engine::Vector3> {
    InputController* input = InputController::instance();
    return input ? input->PlayerAimPoint() : std::nullopt;
  };
  services.updateTargetPanel = &NGTargetInfo::UpdateTargetPanel;
  services.setPlayerOpponent = [](Engine::GameObject* opponent) {
    OnInput([opponent](InputController& input) { input.m_myOpponent = opponent; });
  };
  services.autoAttackTarget = [](AutoAttackPriority) {
    OnInput([](InputController& input) { input.AutoAttackTarget(InputController::TargetPriority::HeroLowestHealth); });
  };
  UnitServices::Install(std::move(services));
}
