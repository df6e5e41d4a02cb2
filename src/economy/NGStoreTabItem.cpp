/*
 * Handles the press of a tab button and the selection shared by the whole process. A press either
 * runs the entry's event or moves the selection, which closes the previous tab's panel and opens
 * this one's. The enabled flag doubles as "not selected": SetEnabled passes it to the button and
 * then redraws the caption.
 */
#include "economy/NGStoreTabItem.h"

#include "economy/NGStore.h"
#include "economy/NGStoreTabPanel.h"
#include "economy/StoreHooks.h"
#include "localization/Strings.h"
#include "platform/base/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {
const Engine::Color kSelectedAmber{245 / 255.0f, 175 / 255.0f, 0, 1};
}

void NGStoreTabItem::Data::Reflect(Engine::Reflector& r) {
  r.Field("label_localization_key", label_localization_key);
  r.Field("enabled", enabled);
  r.Field("icon_sprite_name", icon_sprite_name);
  r.Field("targetTab", targetTab);
  r.Field("targetEvent", targetEvent);
}

void NGStoreTabItem::Reflect(Engine::Reflector& r) {
  r.Field("m_label", m_label);
  r.Field("m_icon", m_icon);
}

NGStoreTabItem* NGStoreTabItem::Init(NGStore* store, Data* data) {
  m_data = data;
  // The entry points back to its button, which is how the panel finds it through tabButton().
  data->tabButton = this;
  m_store = store;
  if (!bound_) {
    bound_ = true;
    m_btn = gameObject()->GetComponent<Engine::UIButton>();
    if (m_btn) Engine::EventDelegate::Set(m_btn->onClick, [this] { OnClick(); });
  }
  SetText(Strings::Get(data->label_localization_key).str());
  if (m_icon) m_icon->SetSpriteName(data->icon_sprite_name);
  // SetEnabled returns early on an unchanged value, and enabled_ starts as true. Clearing it first
  // makes the call below really reach the button and the caption.
  enabled_ = false;
  SetEnabled(true);
  return this;
}

std::string NGStoreTabItem::text() const { return m_label ? m_label->text() : std::string(); }

void NGStoreTabItem::SetText(const std::string& text) {
  if (m_label) m_label->SetText(text);
}

bool NGStoreTabItem::activeSelf() const { return gameObject()->activeSelf(); }

void NGStoreTabItem::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (m_btn) m_btn->SetIsEnabled(value);
  UpdateTabItem();
}

void NGStoreTabItem::UpdateTabItem() {
  if (m_label) m_label->SetColor(enabled_ ? Engine::Color::white() : kSelectedAmber);
}

void NGStoreTabItem::OnClick() {
  if (!m_data) return;
  // A tab without a panel is a plain action: the selection, the visible panel and the click sound
  // are left alone.
  if (!m_data->targetTab) {
    Engine::EventDelegate::Execute(m_data->targetEvent);
    return;
  }
  // The previous tab is closed before this one opens. When both are the same tab, as when code
  // presses the current one again, this order still ends with the button disabled and the panel
  // shown; the reverse would leave the panel hidden.
  if (NGStoreTabItem* previous = current_.get()) {
    previous->SetEnabled(true);
    if (previous->m_data && previous->m_data->targetTab) previous->m_data->targetTab->Display(false);
  }
  current_ = this;
  SetEnabled(false);
  m_data->targetTab->Display(true);
  StoreHooks::menus().playClickSound();
}

void NGStoreTabItem::SetActive(bool value) {
  if (gameObject()->activeSelf() == value) return;
  gameObject()->SetActive(value);
  Engine::Transform* parent = transform()->parent();
  if (!parent) return;
  // The number of active buttons has changed, so the strip is laid out again. The early return
  // above spares this when nothing changed.
  if (Engine::UIGrid* grid = parent->gameObject()->GetComponent<Engine::UIGrid>()) grid->Reposition();
}
