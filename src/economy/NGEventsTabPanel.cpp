/*
 * Builds the tab row from the loaded events and passes the chosen one to the popup. LoadEvents
 * hides the old row, filters the events by their time window, fills or creates a tab for each that
 * passes, and clicks the first. That click comes back through DisplayEvent, which checks the
 * window again before the popup is set up. With no tab to show, the row is switched off and a
 * label gives the reason.
 */
#include "economy/NGEventsTabPanel.h"

#include <cstdio>
#include <optional>
#include <string>

#include "config/DateTimeLogic.h"
#include "economy/NGEventPopup.h"
#include "economy/NGEventsTabItem.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr const char* kLogContext = "NGEventsTabPanel";

std::optional<Vantiry::DateTime> ReadDate(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // The event file's dates carry no zone (they are UTC); a zoned one is read as well.
  return DateTimeLogic::TryParse(text);
}

// Numbers start at 1 with at least two digits: index 0 gives "EventTab01", index 99 gives
// "EventTab100". The longest possible number still fits the 32 bytes.
std::string TabName(size_t index) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%02zu", NGEventsTabItem::kNamePrefix, index + 1);
  return name;
}

}  // namespace

// The device's own clock is not trusted: without the server's time no event runs.
bool NGEventsTabPanel::IsEventValid(const NGEvents::Event& event) {
  const DateTimeLogic& clock = DateTimeLogic::instance();
  if (!clock.synced()) {
    Engine::Debug::Log("event " + event.eventId + ": no trusted time, not shown", kLogContext);
    return false;
  }
  return IsEventValid(event, clock.UtcNow());
}

bool NGEventsTabPanel::IsEventValid(const NGEvents::Event& event, Vantiry::DateTime utcNow) {
  const std::optional<Vantiry::DateTime> start = ReadDate(event.startDate), end = ReadDate(event.endDate);
  Engine::Debug::Log("TIME EVENT ORDER: " + std::to_string(event.order) + " TIME EVENT START: " + event.startDate +
                         " TIME EVENT END: " + event.endDate + " TIME EVENT TIME NOW: " + utcNow.ToIso8601(),
                     kLogContext);
  if (!start || !end) {
    // A warning is given only when both dates are filled in; an event with an empty date is left
    // out without one.
    if (!event.startDate.empty() && !event.endDate.empty()) {
      Engine::Debug::LogWarning("event " + event.eventId + ": unreadable date, not shown", kLogContext);
    }
    return false;
  }
  // The end is exclusive, so an event ending at 12:00:00 is already over at 12:00:00, and one
  // starting at that moment can follow it without overlap.
  return *start <= utcNow && utcNow < *end;
}

void NGEventsTabPanel::Reflect(Engine::Reflector& r) {
  r.Field("m_eventItemTemplate", m_eventItemTemplate);
  r.Field("m_offerPopup", m_offerPopup);
  r.Field("events", events);
  r.Field("m_noEventsLabel", m_noEventsLabel);
}

void NGEventsTabPanel::Start() { LoadEvents(); }

void NGEventsTabPanel::LoadEvents() {
  if (m_eventItemTemplate) m_eventItemTemplate->SetActive(false);
  // All tabs are hidden first, because this load may need fewer than the last; the surplus ones
  // stay hidden and wait for reuse.
  for (const auto& tab : m_eventItemsTab) {
    if (tab) tab->SetActive(false);
  }
  // The running x position is shared and grows with each shown tab. Without this reset a second
  // load would place its first tab after the old row's end.
  NGEventsTabItem::SetCellWidth(0);
  if (!events || !m_eventItemTemplate) {
    Engine::Debug::LogError("events screen without its event file or tab template: no tabs", kLogContext);
    gameObject()->SetActive(false);
    ShowNoEvents(true);
    return;
  }
  const std::vector<NGEvents::Event>& all = events->events().events;
  // Counts the valid events so far and is also the index of the next tab slot. It cannot exceed
  // the vector's size, since a slot is appended whenever the two are equal. With events 0 and 3
  // valid, they take slots 0 and 1.
  size_t made = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    if (!IsEventValid(all[i])) continue;
    Engine::Debug::Log("EVENT VALID I: " + std::to_string(i) + " EVENT VALID ORDER: " + std::to_string(all[i].order),
                       kLogContext);
    // A second load reuses the tabs the first one made.
    if (made == m_eventItemsTab.size()) {
      Engine::GameObject* copy = Engine::Object::Instantiate(m_eventItemTemplate->gameObject(),
                                                             m_eventItemTemplate->transform()->parent());
      copy->SetName(TabName(made));
      m_eventItemsTab.push_back(copy->GetComponent<NGEventsTabItem>());
    }
    NGEventsTabItem* tab = m_eventItemsTab[made].get();
    ++made;
    if (!tab) continue;
    // Init goes before the click below, which reads the panel and event stored here.
    tab->Init(this, all[i]);
    tab->SetActive(true);
    Engine::Debug::Log("EVENT ITEM COUNT: " + std::to_string(made - 1), kLogContext);
    if (made == 1) {
      Engine::Debug::Log("CALLING CLICK", kLogContext);
      // On a reload the first tab may still be the current one, and OnClick returns at once for
      // that. Clearing it lets the click through, so the popup gets the event now in this slot.
      if (NGEventsTabItem::current() == tab) NGEventsTabItem::ClearCurrent();
      tab->OnClick();
    }
  }
  ShowNoEvents(made == 0);
  if (made == 0) gameObject()->SetActive(false);
}

// The tab row hides itself without an event; the screen would then be a bare frame.
void NGEventsTabPanel::ShowNoEvents(bool shown) {
  if (!m_noEventsLabel) return;
  m_noEventsLabel->gameObject()->SetActive(shown);
  if (!shown) return;
  const bool synced = DateTimeLogic::instance().synced();
  m_noEventsLabel->SetText(synced ? Strings::ADCOLONY_NOTAVAILABLE.str() : Strings::MULTIPLAYER_MSG_CANT_CONNECT.str());
  Engine::Debug::Log(std::string("no event to show: ") + (synced ? "none running now" : "no trusted time"), kLogContext);
}

void NGEventsTabPanel::DisplayEvent(const NGEvents::Event& event) {
  // The window is checked again because the event may have ended since its tab was made; the popup
  // is then left as it was.
  if (IsEventValid(event) && m_offerPopup) m_offerPopup->SetupEvent(event);
}
