// Skill and item orders from the HUD, the joystick scheme's press, hold, aim and release of a skill
// button, and the aim the skill framework reads when the player lets go.
#include "control/InputController.h"
#include "control/UICircleSlider.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UISystem.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/UnitServices.h"

namespace {

Skill* SkillOf(const AttributesController* unit, int slot) {
  if (!unit || !unit->skillController) return nullptr;
  Engine::GameObject* object = unit->skillController->skill(slot);
  return object ? object->GetComponent<Skill>() : nullptr;
}

}  // namespace

SkillController* InputController::heroSkills() const {
  return heroInfo ? heroInfo->GetComponent<SkillController>() : nullptr;
}

bool InputController::curSkillJoystickTaped() const {
  return m_currentSkillJoystickTapDelay >= 0 && m_currentSkillJoystickTapDelay < m_skillJoystickTapDelay;
}

Engine::Vector2 InputController::SkillJoystickPosition() const {
  return RotateVectorOnCamera(m_currentJoystickSkillLastValue.x, m_currentJoystickSkillLastValue.y) * 0.9f;
}

void InputController::UseSkill(int n) {
  if (!EnableInputs || !heroInfo || !heroGraph || n <= 0 || n > 4) return;
  if (heroInfo->disableSkills || heroGraph->IsInState("Stun") || heroGraph->IsInState(SKILL)) return;
  if (heroGraph->IsInState("ChaseSkill")) {
    SendToGraph("OnSkillCancel");
    return;
  }
  SkillController* skills = heroSkills();
  if (!skills) return;
  const int i = n - 1;
  // A second press on the slot that aims cancels it.
  if (skills->state(i) == SkillSlotState::Anticipation || (i < 4 && cancelShown_[i])) {
    if (Skill* skill = SkillOf(heroInfo.get(), i)) skill->FailSKill();
    return;
  }
  if (skills->state(i) != SkillSlotState::Ready || skills->level(i) < 1) return;
  heroInfo->returningToAltar = false;
  bool failedOther = false;
  for (int slot = 0; slot < 4; ++slot) {
    if (skills->state(slot) != SkillSlotState::Anticipation) continue;
    if (Skill* skill = SkillOf(heroInfo.get(), slot)) skill->FailSKill();
    failedOther = true;
  }
  if (failedOther || skills->state(i) != SkillSlotState::Ready) return;
  onSkillUsed.Invoke(i);
  skills->UseSkill(i);
}

// An unlearnt skill's button takes no press: its aim and "Cancel" would offer a skill that never goes off.
void InputController::OnPressSkill(int n) {
  SkillController* skills = heroSkills();
  if (!skills || n < 1 || n > 4 || skills->state(n - 1) != SkillSlotState::Ready || m_currentSkillJoystick) return;
  if (skills->level(n - 1) < 1) return;
  const Skill* skill = SkillOf(heroInfo.get(), n - 1);
  if (skill && skill->isInstantCast()) {
    UseSkill(n);
    return;
  }
  m_currentSkillIndex = n;
  m_currentSkillJoystick = m_joystickSkill[n - 1];
  m_currentSkillJoystickTapDelay = 0;
}

void InputController::OnDragSkill() {
  if (m_currentSkillIndex > 0 && curSkillJoystickTaped()) m_currentSkillJoystickTapDelay = m_skillJoystickTapDelay;
}

void InputController::OnPressSkillOverDelay() {
  if (m_curSkillReleased || m_currentSkillIndex == 0) return;
  const Skill* skill = SkillOf(heroInfo.get(), m_currentSkillIndex - 1);
  if (skill && skill->isAimable() && m_currentSkillJoystick && m_currentSkillJoystick->m_body) {
    m_currentSkillJoystick->m_body->SetActive(true);
  }
  if (m_cancelButton) m_cancelButton->SetActive(true);
  UseSkill(m_currentSkillIndex);
}

void InputController::OnReleaseSkill(int n) {
  if (n < 1 || n > 4) return;
  UICircleSlider* stick = m_joystickSkill[n - 1].get();
  if (stick && stick->m_body) stick->m_body->SetActive(false);
  if (!stick || stick != m_currentSkillJoystick.get()) return;
  const Skill* skill = SkillOf(heroInfo.get(), n - 1);
  if (curSkillJoystickTaped() && skill && skill->isQuickCastable) UseSkill(n);
  m_curSkillReleased = true;
}

// The hold timer of a pressed skill button: a press held past the tap delay starts the aim.
void InputController::SkillButtonTimer() {
  if (!m_joystickInput || m_currentSkillIndex == 0 || m_curSkillReleased || m_currentSkillJoystickTapDelay < 0) return;
  if (m_currentSkillJoystickTapDelay < m_skillJoystickTapDelay) {
    m_currentSkillJoystickTapDelay += Engine::Time::deltaTime();
    return;
  }
  m_currentSkillJoystickTapDelay = -1;
  OnPressSkillOverDelay();
}

void InputController::AimJoystickChanged(UICircleSlider& stick) {
  if (stick.value().magnitude() > 0.01f) m_currentJoystickSkillLastValue = stick.value();
  const Engine::GameObject* under = Engine::UISystem::RaycastObject(Engine::UICamera::lastEventPosition);
  m_hoveringCancel = under && m_cancelButton &&
                     (under == m_cancelButton.get() || under->transform()->IsChildOf(m_cancelButton->transform()));
}

void InputController::ClearReleasedSkill() {
  if (!m_curSkillReleased) return;
  if (m_cancelButton) m_cancelButton->SetActive(false);
  m_currentSkillIndex = 0;
  m_currentSkillJoystick = nullptr;
  m_curSkillReleased = false;
  m_currentJoystickSkillLastValue = {0, 0};
  m_currentSkillJoystickTapDelay = -1;
  m_hoveringCancel = false;
}

// What an aiming skill of the player's hero takes when the player lets go: none while the aim goes
// on. A release over "Cancel" fails the skill here, since a point cannot say so. After a quick tap
// the stick lies at rest, and the skill looks for its automatic target itself (QuickTapped). An
// item has no stick: it takes the ground under a touch let go off the HUD in both schemes.
std::optional<Engine::Vector3> InputController::PlayerAimPoint(bool forItem) {
  if (!heroInfo || !hero) return std::nullopt;
  if (!m_joystickInput || forItem) {
    if (!TouchEnd() || touchingGUIGO) return std::nullopt;
    return GroundUnderTouch();
  }
  if (!m_curSkillReleased || m_currentSkillIndex == 0) return std::nullopt;
  Skill* skill = SkillOf(heroInfo.get(), m_currentSkillIndex - 1);
  if (m_hoveringCancel) {
    if (skill) skill->FailSKill();
    return std::nullopt;
  }
  const Engine::Vector2 aim = SkillJoystickPosition() * (skill ? skill->skillRange : 0.0f);
  return hero->transform()->position() + Engine::Vector3{aim.x, 0, aim.y};
}

bool InputController::QuickTapped() const {
  return m_joystickInput && m_curSkillReleased && m_currentSkillIndex > 0 && curSkillJoystickTaped();
}

std::optional<Engine::Vector3> InputController::GroundUnderTouch() {
  Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return std::nullopt;
  const Engine::Vector2 at = TouchPosition();
  return SkillMaskHit(camera->ScreenPointToRay({at.x, at.y, 0}));
}

std::optional<Engine::Vector3> InputController::GroundBelow(Engine::Vector3 from) const {
  return SkillMaskHit({from, Engine::Vector3::down()});
}

std::optional<Engine::Vector3> InputController::SkillMaskHit(const Engine::Ray& ray) const {
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(ray, 1000, skillMask, hit)) return std::nullopt;
  return hit.point;
}

// The aiming markers' point while the aim goes on: the stick's point is found straight down from
// just under the hero's middle, as far out as the stick is pushed, over the skill's range.
std::optional<Engine::Vector3> InputController::AimingPoint(float range, bool forItem) {
  if (!hero) return std::nullopt;
  if (!m_joystickInput || forItem) return GroundUnderTouch();
  const Engine::Vector2 aim = SkillJoystickPosition();
  if (aim.magnitude() <= 0.01f) return std::nullopt;
  const Engine::Vector3 from = hero->transform()->position() + Engine::Vector3{aim.x * range, 0.49f, aim.y * range};
  return GroundBelow(from);
}

bool InputController::AimTakenUp(bool forItem) const {
  return m_joystickInput && !forItem ? SkillJoystickPosition().magnitude() > 0.01f : TouchStart();
}

void InputController::IncreaseSkillLevel(int n) {
  if (!EnableInputs || !heroInfo || !heroInfo->isPlayer) return;
  hero->SendMessage(LEVELUP_SKILL, n - 1, Engine::SendMessageOptions::DontRequireReceiver);
  onSkillLevelIncrease.Invoke(n - 1);
}

void InputController::UseItem(int n) {
  if (!EnableInputs || !heroInfo || !heroGraph) return;
  heroInfo->returningToAltar = false;
  if (heroGraph->IsInState("Stun") || heroGraph->IsInState(SKILL) || heroGraph->GetBool("isDead")) return;
  UnitServices::items().useItem(n - 1, hero.get(), false);
}
