/*
 * Keeps a health bar above its unit and colours it by side and role. SetTarget has to come before
 * AwakeHealth, which reads the unit to choose the sprite and role colour and then lets LateUpdate
 * work. From there LateUpdate applies the shared visibility switch and either follows the unit or
 * destroys the bar once the unit is gone.
 */
#include "control/NGHealthBar.h"

#include "control/HudOverlay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "units/AttributesController.h"
#include "units/DamageTableData.h"
#include "units/HealthManager.h"
#include "units/UnitServices.h"

void NGHealthBar::Reflect(Engine::Reflector& r) {
  r.Field("m_slider", m_slider);
  r.Field("m_label", m_label);
  r.Field("m_roleIndicator", m_roleIndicator);
  r.Field("offSetY", offSetY);
}

void NGHealthBar::Awake() { m_holder = transform(); }

void NGHealthBar::SetTarget(Engine::Transform* unit) { m_target = unit; }

Engine::Transform* NGHealthBar::target() const { return m_target.get(); }

// Looked up on first use and again whenever the stored reference is empty, so the bar picks up a
// new main camera after the old one is gone.
Engine::Camera* NGHealthBar::cam() {
  if (!m_cam) m_cam = Engine::Camera::main();
  return m_cam.get();
}

void NGHealthBar::AwakeHealth() {
  bAwaked = true;
  if (!m_holder) m_holder = transform();
  if (HudOverlay::screenSize().x <= kNarrowScreen) m_holder->SetLocalScale(Engine::Vector3::one() * kNarrowScale);
  ChooseSide();
  if (m_slider) m_sliderWidget = m_slider->gameObject()->GetComponent<Engine::UIWidget>();
  look = true;
  RoleAgainstPlayer();
}

void NGHealthBar::RoleAgainstPlayer() {
  const AttributesController* player = UnitServices::playerControl().controlledUnit();
  const auto* unit = m_target ? m_target->GetComponent<AttributesController>() : nullptr;
  // Only heroes on the red layer are rated against the player. For other units the indicator is
  // left exactly as it was.
  if (!player || !unit || !unit->isHero() || !unit->onRedLayer()) return;
  UpdateRoleIndicator(DamageTableData::GetModifier(player->characterRole(), unit->characterRole()));
}

void NGHealthBar::ChooseSide() {
  if (!m_slider || !m_slider->foregroundWidget || !m_target) return;
  auto* sprite = m_slider->foregroundWidget->GetComponent<Engine::UISprite>();
  if (!sprite) return;
  const Engine::GameObject* unit = m_target->gameObject();
  const std::string layer = Engine::LayerMask::LayerToName(unit->layer());
  // The object name is a second way to be red, for a minion whose layer name doesn't say so.
  // Everything else gets the blue sprite.
  const bool red = layer.find("Red") != std::string::npos || unit->name() == "MinionRed";
  sprite->SetSpriteName(std::string("HealthBar") + (red ? "Red" : "Blue"));
}

void NGHealthBar::LateUpdate() {
  if (!bAwaked) return;
  if (!dead) ObeyStaticSwitch();
  Engine::Camera* camera = look ? cam() : nullptr;
  if (!camera) return;
  const Engine::Transform* unit = m_target.get();
  if (!unit) {
    Destroy(gameObject());
    return;
  }
  HudOverlay::Place(*m_holder, *camera, unit->position() + Engine::Vector3::up() * offSetY, m_placement);
}

// Writes the alpha only when it disagrees with the switch. With the switch off, an alpha of 0.5 is
// raised to 1; with it on, only a full alpha is set to 0.
void NGHealthBar::ObeyStaticSwitch() {
  if (!m_sliderWidget) return;
  const float alpha = m_sliderWidget->alpha();
  if (deactiveBar && alpha >= 1) m_sliderWidget->SetAlpha(0);
  if (!deactiveBar && alpha < 1) m_sliderWidget->SetAlpha(1);
}

void NGHealthBar::SetHP(float fraction) {
  if (m_slider) m_slider->SetValue(fraction);
}

void NGHealthBar::SetLevelText(const std::string& text) {
  if (m_label) m_label->SetText(text);
}

std::string NGHealthBar::levelText() const { return m_label ? m_label->text() : std::string(); }

bool NGHealthBar::visible() const { return m_sliderWidget && m_sliderWidget->alpha() >= 1; }

// LateUpdate runs the switch while dead is unset, so on an awakened bar a hidden state lasts only
// if dead is set or deactiveBar is on.
void NGHealthBar::SetVisible(bool shown) {
  // May be called before AwakeHealth has cached the widget, so it is fetched here if needed.
  if (!m_sliderWidget && m_slider) m_sliderWidget = m_slider->gameObject()->GetComponent<Engine::UIWidget>();
  if (m_sliderWidget) m_sliderWidget->SetAlpha(shown ? 1.0f : 0.0f);
}

Engine::UISprite* NGHealthBar::circleWidget() const {
  return m_roleIndicator.empty() ? nullptr : m_roleIndicator.front().get();
}

// A multiplier of 1.25 gives the buff colour, 0.8 the danger colour and exactly 1 the neutral one.
// No multiplier gives no colour, which makes SetColors switch the indicator sprites off.
std::optional<Engine::Color> NGHealthBar::RoleColor(std::optional<float> multiplier) {
  if (!multiplier) return std::nullopt;
  if (*multiplier > 1) return BUFF_COLOR;
  if (*multiplier < 1) return DANGER_COLOR;
  return NEUTRAL_COLOR;
}

void NGHealthBar::UpdateRoleIndicator(std::optional<float> multiplier) { SetColors(RoleColor(multiplier)); }

void NGHealthBar::SetColors(std::optional<Engine::Color> color) {
  for (const Engine::Ref<Engine::UISprite>& sprite : m_roleIndicator) {
    if (!sprite) continue;
    sprite->gameObject()->SetActive(color.has_value());
    if (color) sprite->SetColor(*color);
  }
}

// The player leads the blue side; a hero parked dead is coloured again at the next switch.
void NGHealthBar::RefreshRoleIndicators() {
  for (AttributesController* unit : Engine::GameObject::FindObjectsOfType<AttributesController>(true)) {
    const HealthManager* health = unit->healthManager.get();
    if (!health || !health->healthBarNG) continue;
    // The cast yields null for a bar of another type, and that unit is skipped.
    if (auto* bar = dynamic_cast<NGHealthBar*>(health->healthBarNG.get())) bar->RoleAgainstPlayer();
  }
}
