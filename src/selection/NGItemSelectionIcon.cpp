/*
 * Fills one list entry from a MenuItem and focuses that item in the panel on a tap. Init ties the
 * entry to its item and panel and draws the fixed parts; UpdateIcon redraws the frame and the
 * stock, and the panel calls it again when focus or quantity changes.
 */
#include "selection/NGItemSelectionIcon.h"

#include "localization/Strings.h"
#include "localization/StringsRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "selection/AbsWidgetPanel.h"
#include "selection/ItemPrice.h"
#include "selection/NGItemSelectionUI.h"
#include "selection/SelectionText.h"

namespace {

NGItemSelectionUI* ItemPanel() { return dynamic_cast<NGItemSelectionUI*>(AbsWidgetPanel::current()); }

// Null past the end, so an entry with fewer widgets skips those it lacks.
template <typename T>
T* At(const std::vector<Engine::Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

}  // namespace

void NGItemSelectionIcon::Reflect(Engine::Reflector& r) {
  r.Field("m_sprites", m_sprites);
  r.Field("m_labels", m_labels);
}

void NGItemSelectionIcon::Awake() {
  m_btn = GetComponent<Engine::UIButton>();
  if (m_btn) Engine::EventDelegate::Add(m_btn->onClick, [this] { Click(); });
}

NGItemSelectionIcon& NGItemSelectionIcon::Init(const MenuItemPtr& item, NGItemSelectionUI* panel) {
  m_item = item;
  panel_ = panel;
  if (!item) return *this;
  if (Engine::UISprite* picture = At(m_sprites, 0)) picture->SetSpriteName("item" + SelectionText::TwoDigits(item->ItemAutoID));
  if (Engine::UILabel* name = At(m_labels, 0)) {
    // The bracketed prefix is a colour code in the label's markup, so passive items stand out by
    // the colour of their name.
    name->SetText((item->isPassive ? "[E28E18]" : "") + NGItemSelectionUI::ItemName(item->ItemAutoID));
  }
  const ItemPrice price = ItemPrice::Of(*item);
  if (Engine::UILabel* label = At(m_labels, 2)) label->SetText(SelectionText::Number(price.amount));
  if (Engine::UISprite* currency = At(m_sprites, 1)) currency->SetSpriteName(price.sprite());
  UpdateIcon();
  return *this;
}

void NGItemSelectionIcon::UpdateIcon() {
  if (!m_item) return;
  const NGItemSelectionUI* panel = panel_.get();
  // Compares pointers, not names: the panel and the icon have to share the same MenuItem object.
  const bool focused = panel && panel->selectedItem() == m_item;
  if (m_btn) m_btn->SetNormalSprite(focused ? "big_selected_frame" : "scroll_box");
  if (Engine::UILabel* stock = At(m_labels, 1)) stock->SetText(SelectionText::Number(m_item->itemQuantity));
}

void NGItemSelectionIcon::Click() {
  NGItemSelectionUI* panel = ItemPanel();
  // Selecting the focused item again would close and reopen its card, so that tap is dropped.
  if (panel && m_item && panel->selectedItem() != m_item) panel->SelectItem(m_item);
}
