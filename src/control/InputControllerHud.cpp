// The joystick scheme's skill buttons and the slot displays that the skill and attribute code drives.
#include <cstdio>

#include "control/InputController.h"
#include "control/UICircleSlider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UISprite.h"

namespace {

std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

Engine::UISprite* SpriteAt(Engine::Transform* under, const char* path) {
  Engine::Transform* found = under ? under->Find(path) : nullptr;
  return found ? found->GetComponent<Engine::UISprite>() : nullptr;
}

}  // namespace

void InputController::WireSkillButtons() {
  for (int n = 1; n <= 4; ++n) {
    const int i = n - 1;
    const std::string nn = TwoDigits(n);
    Engine::Transform* button = Require("ButtonsContainer/Skill" + nn + "Btn", m_joystickPanel.get());
    if (button) {
      skillCastIconWidget[i] = SpriteAt(button, "IconPanel/Icon");
      if (skillCastIconWidget[i]) skillCastIconWidget[i]->SetSpriteName("skill" + std::to_string(n) + "b");
      skillCooldownBarWidget[i] = SpriteAt(button, "IconPanel/Icon/Cooldown");
      if (skillCooldownBarWidget[i]) skillCooldownBarWidget[i]->SetSpriteName("skill" + std::to_string(n));
      Engine::UIEventListener* listener = Engine::UIEventListener::Get(button->gameObject());
      listener->onPress.Add([this, n](Engine::GameObject*, bool pressed) {
        if (pressed) OnPressSkill(n);
        else OnReleaseSkill(n);
      });
      listener->onDragStart.Add([this](Engine::GameObject*) { OnDragSkill(); });
      m_joystickTriggers[2 + n] = button->gameObject();
      m_joystickSkill[i] = button->GetComponent<UICircleSlider>();
      if (UICircleSlider* stick = m_joystickSkill[i].get()) {
        stick->onChange.push_back([this] { OnJoystickChange(); });
        if (stick->m_body) stick->m_body->SetActive(false);
      }
    }
    if (Engine::Transform* levelUp = Require("ButtonsContainer/Skill" + nn + "LvlUpBtn", m_joystickPanel.get())) {
      skillLevelUpButton[i] = levelUp->gameObject();
      Engine::UIEventListener::Get(levelUp->gameObject())->onClick.Add([this, n](Engine::GameObject*) {
        IncreaseSkillLevel(n);
      });
    }
    const std::string border = "ButtonsContainer/SkillBorderPanel/Skill" + nn + "Border";
    if (Engine::Transform* fill = Require(border, m_joystickPanel.get())) skillLevelBarWidget[i] = fill->GetComponent<Engine::UISprite>();
  }
}

void InputController::SetSkillCooldownBar(int i, float fill) {
  if (i < 0 || i >= 4) return;
  if (Engine::UISprite* bar = skillCooldownBarWidget[i].get()) bar->SetFillAmount(fill);
}

void InputController::SetSkillLevelBar(int i, float fill) {
  if (i < 0 || i >= 4) return;
  if (Engine::UISprite* bar = skillLevelBarWidget[i].get()) bar->SetFillAmount(fill);
}

void InputController::SetSkillLevelUpButton(int i, bool on) {
  if (i < 0 || i >= 4 || !skillLevelUpButton[i]) return;
  if (skillLevelUpButton[i]->activeSelf() != on) skillLevelUpButton[i]->SetActive(on);
}

Engine::GameObject* InputController::GetSkillLevelUpButton(int i) const {
  return i >= 0 && i < 4 ? skillLevelUpButton[i].get() : nullptr;
}

// One atlas layout serves every hero: the eight names stay, the hero's icons come with its material.
void InputController::SetSkillCastIcon(int i, bool grey, bool) {
  if (i < 0 || i >= 4) return;
  if (Engine::UISprite* icon = skillCastIconWidget[i].get()) {
    icon->SetSpriteName("skill" + std::to_string(i + 1) + (grey ? "b" : ""));
  }
}

Engine::UISprite* InputController::GetSkillCastIcon(int i) const {
  return i >= 0 && i < 4 ? skillCastIconWidget[i].get() : nullptr;
}

// The joystick scheme shows the aim's state on the cancel button; the mark is remembered for the
// second press that cancels.
void InputController::SetSkillCancelIcon(int i, bool on) {
  if (i >= 0 && i < 4) cancelShown_[i] = on;
}
