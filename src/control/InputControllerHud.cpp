// The skill buttons of both schemes and the slot displays that the skill and attribute code drives.
#include <cstdio>

#include "config/Constants.h"
#include "config/HeroStats.h"
#include "control/InputController.h"
#include "control/SkillIconAtlas.h"
#include "control/UICircleSlider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "units/AttributesController.h"

namespace {

// Finds the HUD widgets of four skill slots in two input schemes, attaches their handlers, and
// lets other code set icons, cooldowns, levels and cancel marks by slot. The two Wire functions
// fill the widget arrays, so they have to run before the setters have anything to change; a setter
// skips a widget that is missing. m_joystickInput picks between the sprites of the joystick panel
// and the textures and progress bars of the tap slots. Widget names and handlers count from 1 to
// 4, arrays and setters from 0 to 3.
std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// Looks up any component type, not just sprites, and gives null when the parent, the path or the
// component is missing, so optional parts of a layout need only a null test.
template <typename T = Engine::UISprite>
T* SpriteAt(Engine::Transform* under, const char* path) {
  Engine::Transform* found = under ? under->Find(path) : nullptr;
  return found ? found->GetComponent<T>() : nullptr;
}

constexpr const char* kSkillAtlas = "Skills";

}  // namespace

void InputController::WireSkillButtons() {
  for (int n = 1; n <= 4; ++n) {
    const int i = n - 1;
    const std::string nn = TwoDigits(n);
    Engine::Transform* button = Require("ButtonsContainer/Skill" + nn + "Btn", m_joystickPanel.get());
    if (button) {
      skillCastIconWidget[i] = SpriteAt(button, "IconPanel/Icon");
      // The "b" name is the grey picture, shown until SetSkillCastIcon picks another. The cooldown
      // sprite below takes the plain name, which SetSkillCastIcon leaves alone.
      if (skillCastIconWidget[i]) skillCastIconWidget[i]->SetSpriteName("skill" + std::to_string(n) + "b");
      skillCooldownBarWidget[i] = SpriteAt(button, "IconPanel/Icon/Cooldown");
      if (skillCooldownBarWidget[i]) skillCooldownBarWidget[i]->SetSpriteName("skill" + std::to_string(n));
      Engine::UIEventListener* listener = Engine::UIEventListener::Get(button->gameObject());
      // n is copied because the handler runs after the loop has ended; this is a bare pointer, so
      // the controller must outlive the listener.
      listener->onPress.Add([this, n](Engine::GameObject*, bool pressed) {
        if (pressed) OnPressSkill(n);
        else OnReleaseSkill(n);
      });
      // A drag moves the tap timer to its limit, so SkillButtonTimer begins the aim without
      // waiting out the delay.
      listener->onDragStart.Add([this](Engine::GameObject*) { OnDragSkill(); });
      m_joystickTriggers[2 + n] = button->gameObject();
      m_joystickSkill[i] = button->GetComponent<UICircleSlider>();
      if (UICircleSlider* stick = m_joystickSkill[i].get()) {
        stick->onChange.push_back([this] { OnJoystickChange(); });
        // Hidden until OnPressSkillOverDelay shows it for an aimable skill.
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

// The tap scheme's slots are wired in both schemes; the joystick scheme parks their panel.
void InputController::WireTapSlots() {
  for (int n = 1; n <= 4; ++n) {
    const int i = n - 1;
    Engine::Transform* slot = Require("Skill0" + std::to_string(n) + "Slot", skillPanel.get());
    if (!slot) continue;
    skillCastIconSpriteGUI[i] = SpriteAt<Engine::UITexture>(slot, "Icon");
    skillCancelIcon[i] = SpriteAt<Engine::UIWidget>(slot, "Cancel");
    skillCooldownBarSpriteGUI[i] = SpriteAt<Engine::UIProgressBar>(slot, "Cooldown");
    skillLevelBarSpriteGUI[i] = SpriteAt<Engine::UIProgressBar>(slot, "SkillLevelBar");
    // This array is shared with WireSkillButtons, so whichever runs last and finds a button keeps
    // the entry.
    if (Engine::Transform* levelUp = slot->Find("LevelUp")) skillLevelUpButton[i] = levelUp->gameObject();
    if (skillCooldownBarSpriteGUI[i]) skillCooldownBarSpriteGUI[i]->SetValue(1);
    if (skillCancelIcon[i]) skillCancelIcon[i]->SetEnabled(false);
    // In the joystick scheme the widgets are recorded but the slots get no click handlers.
    if (m_joystickInput) continue;
    Engine::UIEventListener::Get(slot->gameObject())->onClick.Add([this, n](Engine::GameObject*) { UseSkill(n); });
    if (skillLevelUpButton[i]) {
      Engine::UIEventListener::Get(skillLevelUpButton[i].get())->onClick.Add([this, n](Engine::GameObject*) {
        IncreaseSkillLevel(n);
      });
    }
  }
}

// An index outside 0 to 3 is ignored. The fill is passed on as given, with no clamping here.
void InputController::SetSkillCooldownBar(int i, float fill) {
  if (i < 0 || i >= 4) return;
  if (!m_joystickInput) {
    if (Engine::UIProgressBar* bar = skillCooldownBarSpriteGUI[i].get()) bar->SetValue(fill);
  } else if (Engine::UISprite* bar = skillCooldownBarWidget[i].get()) {
    bar->SetFillAmount(fill);
  }
}

void InputController::SetSkillLevelBar(int i, float fill) {
  if (i < 0 || i >= 4) return;
  if (!m_joystickInput) {
    if (Engine::UIProgressBar* bar = skillLevelBarSpriteGUI[i].get()) bar->SetValue(fill);
  } else if (Engine::UISprite* bar = skillLevelBarWidget[i].get()) {
    bar->SetFillAmount(fill);
  }
}

void InputController::SetSkillLevelUpButton(int i, bool on) {
  if (i < 0 || i >= 4 || !skillLevelUpButton[i]) return;
  if (skillLevelUpButton[i]->activeSelf() != on) skillLevelUpButton[i]->SetActive(on);
}

Engine::GameObject* InputController::GetSkillLevelUpButton(int i) const {
  return i >= 0 && i < 4 ? skillLevelUpButton[i].get() : nullptr;
}

// One atlas layout serves every hero: the eight names stay, the hero's icons come with its picture.
void InputController::SetSkillCastIcon(int i, bool grey, bool updateMaterial) {
  if (i < 0 || i >= 4) return;
  if (!m_joystickInput) {
    SetTapSlotIcon(i, grey, updateMaterial);
    return;
  }
  if (updateMaterial) UseHeroSkillIcons();
  if (Engine::UISprite* icon = skillCastIconWidget[i].get()) {
    // Slot 2 gives "skill3", or "skill3b" when grey.
    icon->SetSpriteName("skill" + std::to_string(i + 1) + (grey ? "b" : ""));
    icon->MarkAsChanged();
  }
}

// The icons and their cooldown fills take the controlled hero's picture when it has its own; a
// picture that cannot be read keeps the one shown.
void InputController::UseHeroSkillIcons() {
  const AttributesController* shown = IconHero();
  const HeroStats* stats = shown ? shown->heroStats.get() : nullptr;
  const std::string picture = stats ? stats->heroIconsMaterial : std::string();
  if (picture == m_skillIconMaterial) return;
  std::shared_ptr<Engine::UIAtlas> atlas = SkillIconAtlasOver(picture);
  // Leaves m_skillIconMaterial as it was, so the next call for this picture tries again instead of
  // stopping at the comparison above.
  if (!atlas) return;
  m_skillIconAtlas = atlas;
  m_skillIconMaterial = picture;
  // One call changes all four slots, so calls for the other slots with the same picture return
  // early.
  for (int slot = 0; slot < 4; ++slot) {
    for (Engine::UISprite* sprite : {skillCastIconWidget[slot].get(), skillCooldownBarWidget[slot].get()}) {
      if (sprite) sprite->SetAtlas(atlas);
    }
  }
}

// The older panel's icon: a rectangle of the hero's icon picture, shown at its pixel size. A hero
// without a picture of its own shows the shared icon of the slot.
void InputController::SetTapSlotIcon(int i, bool grey, bool updateMaterial) {
  Engine::UITexture* icon = skillCastIconSpriteGUI[i].get();
  if (!icon) return;
  const AttributesController* shown = IconHero();
  const HeroStats* stats = shown ? shown->heroStats.get() : nullptr;
  if (!stats || stats->heroIconsMaterial.empty()) {
    std::shared_ptr<Engine::UIAtlas> shared = Engine::UIAtlas::Find(kSkillAtlas);
    const Engine::UISpriteData* sprite =
        shared ? shared->GetSprite("skill" + std::to_string(i + 1) + (grey ? "b" : "")) : nullptr;
    if (!sprite) return;
    icon->SetMainTexture(shared->sharedTexture());
    icon->uvRect = shared->UvRect(static_cast<float>(sprite->x), static_cast<float>(sprite->y),
                                  static_cast<float>(sprite->width), static_cast<float>(sprite->height));
    return;
  }
  // Without updateMaterial the texture already on the slot stays and only the rectangle changes,
  // so a change of hero has to pass true.
  if (updateMaterial) icon->SetTexturePath(stats->heroIconsMaterial);
  const Engine::Rect pixels = grey ? Constants::UV_SKILL_ICONS_SEPIA[i] : Constants::UV_SKILL_ICONS[i];
  icon->SetDimensions(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  const Engine::Texture* texture = icon->mainTexture();
  // Guards the divisions below; the size has already changed, but uvRect keeps its earlier value.
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
  const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  // Pixels become fractions of the texture: a 128 pixel wide icon at x 256 in a 512 pixel wide
  // texture gets x 0.5 and width 0.25.
  icon->uvRect = {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

// With no controlled hero the first hero supplies the icons. The result can still be null, which
// both callers here test for.
const AttributesController* InputController::IconHero() const {
  return heroInfo ? heroInfo.get() : firstHero();
}

// Gives the joystick panel's sprite in either scheme; the tap slots' icons are textures in another
// array.
Engine::UISprite* InputController::GetSkillCastIcon(int i) const {
  return i >= 0 && i < 4 ? skillCastIconWidget[i].get() : nullptr;
}

// The joystick scheme shows the aim's state on the cancel button; the mark is remembered for the
// second press that cancels.
void InputController::SetSkillCancelIcon(int i, bool on) {
  if (i < 0 || i >= 4) return;
  // Recorded even when the slot has no mark widget, because UseSkill reads this flag to turn the
  // next press into a cancel.
  cancelShown_[i] = on;
  Engine::UIWidget* mark = skillCancelIcon[i].get();
  if (mark && mark->enabled() != on) mark->SetEnabled(on);
}
