/*
 * Polls axes, buttons and the mouse once per Update and raises events from what it finds. Axes and
 * buttons share InputActions, whose pressed flag turns repeated per-frame calls into single press
 * and release events. The mouse has its own path with a flag per button and no tap timing.
 */
#include "core/CrossInputHandler.h"

#include <cmath>

#include "core/ActionExtensions.h"
#include "core/DebugU.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

using Vantiry::ActionExtensions;

void CrossInputHandler::InputActions::FireOnDown(float axisInput) {
  // Runs on the first held frame; onPress handlers still see pressed as false.
  if (!pressed) {
    ActionExtensions::Fire(onPress);
    const float now = Engine::Time::time();
    // With 0.2, presses at 1.00 and 1.15 make a double tap. Clearing tapTime then lets a third
    // press at 1.30 start a new pair instead of a second double tap.
    if (now <= tapTime + m_doubleTapMinDelay) {
      ActionExtensions::Fire(onDoubleTap);
      tapTime = 0;
    } else {
      tapTime = now;
    }
    pressed = true;
  }
  ActionExtensions::Fire(OnHold);
  // Buttons pass 0, so they never raise onAxis.
  if (axisInput != 0) ActionExtensions::Fire(onAxis, axisInput);
  tapDuration += Engine::Time::deltaTime();
}

void CrossInputHandler::InputActions::FireOnRelease() {
  // An idle axis calls this every frame, so without the guard release would repeat.
  if (!pressed) return;
  // The sum of held frame times decides: with 0.02 s frames, two held frames (0.04) are a tap and
  // three (0.06) are not. OnTap comes before onRelease.
  if (tapDuration <= m_tapMinDelay) ActionExtensions::Fire(OnTap);
  ActionExtensions::Fire(onRelease);
  tapDuration = 0;
  pressed = false;
}

void CrossInputHandler::MouseActions::FireOnAxis(float x, float y) {
  ActionExtensions::Fire(onMouseAxis, x, y);
}

void CrossInputHandler::MouseActions::FireOnDown(int button) {
  (button == 1 ? rightMB : leftMB) = true;
  ActionExtensions::Fire(onPress, button);
}

void CrossInputHandler::MouseActions::FireOnRelease(int button) {
  (button == 1 ? rightMB : leftMB) = false;
  ActionExtensions::Fire(onRelease, button);
}

CrossInputHandler* CrossInputHandler::instance() {
  // Searches again whenever the stored reference is empty, for example after the handler was
  // destroyed.
  if (!m_instance) m_instance = Engine::GameObject::FindObjectOfType<CrossInputHandler>();
  if (!m_instance && Vantiry::DebugU::enabled())
    Vantiry::DebugU::LogWarning("No CrossInputHandler instanse was found");
  return m_instance.get();
}

void CrossInputHandler::Reflect(Engine::Reflector& reflector) { reflector.Field("rawAxis", m_rawAxis); }

void CrossInputHandler::Update() {
  UpdateAxis("Horizontal", m_axis_hor);
  UpdateAxis("Vertical", m_axis_ver);
  UpdateMouse();
  UpdateButton("Fire1", m_fire1);
  UpdateButton("Fire2", m_fire2);
  UpdateButton("Fire3", m_fire3);
  UpdateButton("Jump", m_jump);
  UpdateButton("Submit", m_submit);
  UpdateButton("Cancel", m_cancel);
}

void CrossInputHandler::UpdateAxis(const char* axisName, InputActions& actions) {
  const float value = m_rawAxis ? Engine::Input::GetAxisRaw(axisName) : Engine::Input::GetAxis(axisName);
  // The dead zone works on the size, so -0.5 counts as held and is passed on with its sign.
  if (std::fabs(value) >= m_minAxisInput) {
    actions.FireOnDown(value);
  } else {
    actions.FireOnRelease();
  }
}

void CrossInputHandler::UpdateMouse() {
  // Raised every frame, even when the mouse has not moved.
  m_mouse.FireOnAxis(Engine::Input::GetAxis("Mouse X"), Engine::Input::GetAxis("Mouse Y"));
  if (Engine::Input::GetMouseButtonDown(0)) m_mouse.FireOnDown(0);
  if (Engine::Input::GetMouseButtonDown(1)) m_mouse.FireOnDown(1);
  if (Engine::Input::GetMouseButtonUp(0)) m_mouse.FireOnRelease(0);
  if (Engine::Input::GetMouseButtonUp(1)) m_mouse.FireOnRelease(1);
}

void CrossInputHandler::UpdateButton(const char* buttonName, InputActions& actions) {
  if (Engine::Input::GetButton(buttonName)) {
    actions.FireOnDown(0);
  } else if (Engine::Input::GetButtonUp(buttonName)) {
    actions.FireOnRelease();
  }
}
