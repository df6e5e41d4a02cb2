/*
 * Drives one tab: it holds a copy of its event, and a click makes it the shared current tab and
 * sends that event to the panel. The current tab and the next free x position are shared by all
 * tabs, so the panel has to reset the position before it lays the row out again. Init must come
 * before a click, since it supplies the panel and the event.
 */
#include "economy/NGEventsTabItem.h"

#include <string>

#include "economy/NGEventsTabPanel.h"
#include "economy/StoreHooks.h"
#include "platform/base/Color.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {
const Engine::Color kSelectedOrange{0.9607843f, 0.6862745f, 0, 1};
constexpr const char* kLogContext = "NGEventsTabItem";
}  // namespace

void NGEventsTabItem::Reflect(Engine::Reflector& r) {
  r.Field("m_label", m_label);
  r.Field("m_icon", m_icon);
  r.Field("m_button", m_button);
}

NGEventsTabItem* NGEventsTabItem::Init(NGEventsTabPanel* panel, const NGEvents::Event& event) {
  m_panel = panel;
  m_event = event;
  // Init runs again when a tab is reused for another event. The handler is bound once and reads
  // m_event at click time, so it needs no rebinding. It holds a Ref and checks it, so a click
  // after the tab is gone does nothing.
  if (!bound_) {
    bound_ = true;
    if (!m_button) m_button = gameObject()->GetComponent<Engine::UIButton>();
    if (m_button) {
      const Engine::Ref<NGEventsTabItem> self = this;
      Engine::EventDelegate::Set(m_button->onClick, [self] {
        if (NGEventsTabItem* live = self.get()) live->OnClick();
      });
    }
  }
  if (m_label) m_label->SetText(event.Title());
  UpdateItem();
  return this;
}

bool NGEventsTabItem::activeSelf() const { return gameObject()->activeSelf(); }
// A tab without a button counts as enabled, so its title stays white even when it is the current
// one.
bool NGEventsTabItem::enabled() const { return !m_button || m_button->isEnabled(); }

void NGEventsTabItem::SetEnabled(bool value) {
  if (m_button) m_button->SetIsEnabled(value);
  UpdateItem();
}

void NGEventsTabItem::UpdateItem() {
  if (m_label) m_label->SetColor(enabled() ? Engine::Color::white() : kSelectedOrange);
}

void NGEventsTabItem::OnClick() {
  Engine::Debug::Log("ON CLICK", kLogContext);
  if (current_.get() == this) return;
  // The old tab is re-enabled before current_ moves on; afterwards nothing would remember which
  // button to release.
  if (NGEventsTabItem* previous = current_.get()) previous->SetEnabled(true);
  current_ = this;
  SetEnabled(false);
  if (NGEventsTabPanel* panel = m_panel.get()) panel->DisplayEvent(m_event);
  StoreHooks::menus().playClickSound();
}

void NGEventsTabItem::SetActive(bool value) {
  const float x = transform()->localPosition().x;
  Engine::Debug::Log("TAB ACTIVE: " + std::to_string(activeSelf()) + " TAB VALUE: " + std::to_string(value) +
                         " TAB X POSITION: " + std::to_string(x),
                     kLogContext);
  gameObject()->SetActive(value);
  Engine::Transform* parent = transform()->parent();
  Engine::UIGrid* grid = parent ? parent->gameObject()->GetComponent<Engine::UIGrid>() : nullptr;
  if (!value || !grid) return;
  grid->Reposition();
  Engine::Debug::Log("TAB X CELL WIDTH: " + std::to_string(cellWidth_), kLogContext);
  const Engine::Vector3 at = transform()->localPosition();
  // Placed after Reposition, which would otherwise overwrite x; y is kept from the grid. With a
  // cell width of 200, successive shown tabs land at 0, 200 and 400. Hiding a tab returns earlier
  // and leaves the running position alone.
  transform()->SetLocalPosition({cellWidth_, at.y, 0});
  cellWidth_ += grid->cellWidth;
}
