// The desktop's keys beside the mouse as touch: the movement axes feed the movement joystick, 1 to 4
// are the skill buttons and 5 to 9 the item slots.
#include "control/InputController.h"
#include "control/UICircleSlider.h"
#include "platform/input/Input.h"

namespace {

constexpr Engine::KeyCode kSkillKeys[] = {Engine::KeyCode::Alpha1, Engine::KeyCode::Alpha2, Engine::KeyCode::Alpha3,
                                          Engine::KeyCode::Alpha4};
constexpr Engine::KeyCode kItemKeys[] = {Engine::KeyCode::Alpha5, Engine::KeyCode::Alpha6, Engine::KeyCode::Alpha7,
                                         Engine::KeyCode::Alpha8, Engine::KeyCode::Alpha9};

}  // namespace

void InputController::KeyboardControls() {
  for (int n = 1; n <= 4; ++n) {
    if (Engine::Input::GetKeyDown(kSkillKeys[n - 1])) {
      if (m_joystickInput) OnPressSkill(n);
      else UseSkill(n);
    }
    if (m_joystickInput && Engine::Input::GetKeyUp(kSkillKeys[n - 1])) OnReleaseSkill(n);
  }
  for (int n = 1; n <= 5; ++n) {
    if (Engine::Input::GetKeyDown(kItemKeys[n - 1])) UseItem(n);
  }
  UICircleSlider* stick = m_joystickMovement.get();
  if (!m_joystickInput || !stick || UICircleSlider::current() == stick) return;
  Engine::Vector2 axes{Engine::Input::GetAxisRaw("Horizontal"), Engine::Input::GetAxisRaw("Vertical")};
  if (axes.magnitude() > 1) axes = axes.normalized();
  // Held keys re-send their value so the probe keeps ahead of the walking hero.
  if (axes.sqrMagnitude() > 0 || keyAxes_.sqrMagnitude() > 0) stick->SetValue(axes);
  keyAxes_ = axes;
}
