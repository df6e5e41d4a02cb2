#pragma once

#include <vector>

#include "core/DateTime.h"
#include "economy/NGEvents.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class NGEventPopup;
class NGEventsTabItem;
namespace Engine {
class UILabel;
}

// The events screen's tab row: one tab per event whose window holds the trusted clock's time, in
// file order, the first one shown at once in the popup.
class NGEventsTabPanel : public Engine::Behaviour {
 public:
  // start <= now < end on the trusted clock, both read as UTC; an empty or unreadable date, or a
  // clock not yet synchronised, is never valid.
  static bool IsEventValid(const NGEvents::Event& event);
  static bool IsEventValid(const NGEvents::Event& event, Vantiry::DateTime utcNow);

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  void LoadEvents();
  void DisplayEvent(const NGEvents::Event& event);

  Engine::Ref<NGEventsTabItem> m_eventItemTemplate;
  Engine::Ref<NGEventPopup> m_offerPopup;
  std::vector<Engine::Ref<NGEventsTabItem>> m_eventItemsTab;
  Engine::Ref<NGEvents> events;
  // Says why the screen has no event to show: no trusted time, or none running now.
  Engine::Ref<Engine::UILabel> m_noEventsLabel;

 private:
  void ShowNoEvents(bool shown);
};
