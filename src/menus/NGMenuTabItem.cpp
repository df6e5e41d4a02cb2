/*
 * Keeps one tab selected for the whole menu. A click, or the default flag at start, enables the
 * tab held in the shared static again, puts this tab in its place and disables this one. Button
 * state, touch handling and label colour change together in one setter.
 */
#include "menus/NGMenuTabItem.h"

#include "localization/Strings.h"
#include "platform/base/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"

namespace {
const Engine::Color kSelectedOrange{245 / 255.0f, 175 / 255.0f, 0, 1};
}

void NGMenuTabItem::Reflect(Engine::Reflector& r) {
  r.Field("label_localization_key", label_localization_key);
  r.Field("defaultClicked", defaultClicked);
  r.Field("m_label", m_label);
  r.Field("m_icon", m_icon);
}

void NGMenuTabItem::Awake() {
  if (Engine::UIButton* own = button()) Engine::EventDelegate::Add(own->onClick, [this] { OnTabClick(); });
  if (!label_localization_key.empty()) SetText(Strings::Get(label_localization_key).str());
  SetTabEnabled(true);
}

// Waits for Start because Awake ends by enabling the tab, which would undo a selection made before
// it.
void NGMenuTabItem::Start() {
  if (defaultClicked) OnTabClick();
}

Engine::UIButton* NGMenuTabItem::button() {
  if (!_button) _button = gameObject()->GetComponent<Engine::UIButton>();
  return _button.get();
}

bool NGMenuTabItem::activeSelf() const { return gameObject()->activeSelf(); }

std::string NGMenuTabItem::text() const { return m_label ? m_label->text() : std::string(); }

void NGMenuTabItem::SetText(const std::string& text) {
  if (m_label) m_label->SetText(text);
}

void NGMenuTabItem::OnTabClick() {
  if (currentTab_.get() == this) return;
  // Empty until the first selection. With tab A selected, a click on B enables A, stores B and
  // disables B.
  if (NGMenuTabItem* previous = currentTab_.get()) previous->SetTabEnabled(true);
  currentTab_ = this;
  SetTabEnabled(false);
}

void NGMenuTabItem::SetTabEnabled(bool value) {
  enabled_ = value;
  if (Engine::UIButton* own = button()) own->SetIsEnabled(value);
  // A disabled button lets touches through to whatever lies behind; the selected tab still takes
  // them, and does nothing with them.
  TakeTouches(gameObject());
  if (m_label) m_label->SetColor(value ? Engine::Color::white() : kSelectedOrange);
}

void NGMenuTabItem::TakeTouches(Engine::GameObject* tab) {
  if (auto* widget = tab ? tab->GetComponent<Engine::UIWidget>() : nullptr) widget->raycastTarget = true;
}

void NGMenuTabItem::SetActive(bool value) {
  if (gameObject()->activeSelf() == value) return;
  gameObject()->SetActive(value);
  Engine::Transform* parent = transform()->parent();
  if (!parent) return;
  // The siblings are laid out again only when the visibility really changed; without a grid on the
  // parent nothing moves.
  if (Engine::UIGrid* grid = parent->gameObject()->GetComponent<Engine::UIGrid>()) grid->Reposition();
}
