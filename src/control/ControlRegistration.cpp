/*
 * Fills a PlayerControlServices table with small functions that forward to the live
 * InputController, then installs it, so that units can query and drive the player control without
 * knowing its class. The forwarding functions look the instance up when called rather than when
 * installed, so the table may be installed before an InputController exists and keeps working if
 * it is replaced. With no instance, queries answer null, false or no value, and commands do
 * nothing.
 */
#include "control/ControlRegistration.h"

#include "control/InputController.h"
#include "control/NGInGameHeroIcon.h"
#include "control/NGTargetInfo.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

namespace {

// Runs `action` on the live input control, when there is one.
template <typename F>
void OnInput(F&& action) {
  // The action runs before OnInput returns and is not stored, so a caller may capture its own
  // arguments by reference.
  if (InputController* input = InputController::instance()) action(*input);
}

}  // namespace

void InstallControlServices() {
  PlayerControlServices services;
  services.controlledUnit = []() -> AttributesController* {
    InputController* input = InputController::instance();
    // Null has two causes that the caller cannot tell apart: there is no input control, or it has
    // no hero at the moment.
    return input ? input->heroInfo.get() : nullptr;
  };
  services.cameraUnit = []() -> AttributesController* {
    InputController* input = InputController::instance();
    return input ? input->cameraHero() : nullptr;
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
    // Skill slots are passed on unchanged, unlike the hero slots further down, which are shifted
    // by one.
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
      // Hero slots count from 1 here while Portrait is indexed from 0, so slot 1 asks for
      // Portrait(0). A slot without an icon is skipped. The other two portrait hooks use the same
      // shift.
      if (NGInGameHeroIcon* icon = input.Portrait(heroSlot - 1)) icon->SetFrameSelected(selected);
    });
  };
  services.heroPortrait = [](int heroSlot, bool dead, const std::string& label) {
    // Capturing by reference avoids copying the label; it must not be kept beyond this call,
    // because the string belongs to the caller.
    OnInput([&](InputController& input) {
      if (NGInGameHeroIcon* icon = input.Portrait(heroSlot - 1)) icon->SetDead(dead, label);
    });
  };
  services.portraitLevel = [](int heroSlot, int level) {
    OnInput([=](InputController& input) {
      if (NGInGameHeroIcon* icon = input.Portrait(heroSlot - 1)) icon->SetLevel(level);
    });
  };
  services.attackTarget = []() -> Engine::GameObject* {
    InputController* input = InputController::instance();
    // Reads the same field that setPlayerOpponent writes and clearPlayerOpponent empties, so the
    // player's target is held in one place.
    return input ? input->m_myOpponent.get() : nullptr;
  };
  services.playerAimPoint = [](bool forItem) -> std::optional<Engine::Vector3> {
    InputController* input = InputController::instance();
    // An empty result covers both a missing input control and an aim point that PlayerAimPoint
    // could not give. The ground and aiming hooks below answer in the same way.
    return input ? input->PlayerAimPoint(forItem) : std::nullopt;
  };
  services.quickTapped = [] {
    InputController* input = InputController::instance();
    return input && input->QuickTapped();
  };
  services.skillGroundBelow = [](Engine::Vector3 from) -> std::optional<Engine::Vector3> {
    InputController* input = InputController::instance();
    return input ? input->GroundBelow(from) : std::nullopt;
  };
  services.aimingPoint = [](float range, bool forItem) -> std::optional<Engine::Vector3> {
    InputController* input = InputController::instance();
    return input ? input->AimingPoint(range, forItem) : std::nullopt;
  };
  services.aimTakenUp = [](bool forItem) {
    InputController* input = InputController::instance();
    return input && input->AimTakenUp(forItem);
  };
  services.touchStarted = [] {
    InputController* input = InputController::instance();
    return input && input->TouchStart();
  };
  services.touchOnHud = [] {
    InputController* input = InputController::instance();
    return input && input->OnHudObject();
  };
  // Bound directly instead of through OnInput, so this hook makes no check for a live
  // InputController.
  services.updateTargetPanel = &NGTargetInfo::UpdateTargetPanel;
  services.setPlayerOpponent = [](Engine::GameObject* opponent) {
    // A null opponent has the same effect as clearPlayerOpponent.
    OnInput([opponent](InputController& input) { input.m_myOpponent = opponent; });
  };
  services.autoAttackTarget = [](AutoAttackPriority) {
    // The requested priority is left unnamed because it is not used: whichever one the unit
    // passes, the search runs with HeroLowestHealth.
    OnInput([](InputController& input) { input.AutoAttackTarget(InputController::TargetPriority::HeroLowestHealth); });
  };
  // The table is moved away here, so a new hook has to be set above this line.
  UnitServices::Install(std::move(services));
}
