// The store's files: the catalogue (XML), the daily-reward plan as the save freezes it, and the
// event list with each event's validity.
#include <string>

#include "FuzzInput.h"
#include "config/StoreCatalogue.h"
#include "core/DateTime.h"
#include "economy/DailyRewardPlanJson.h"
#include "economy/NGEvents.h"
#include "economy/NGEventsTabPanel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzText(data, size);
  for (const StoreCatalogue::Item& item : StoreCatalogue::Read(text, "fuzz input").items)
    for (int language = 0; language <= static_cast<int>(Constants::LANGUAGES::PERSIAN); ++language)
      (void)item.Description(static_cast<Constants::LANGUAGES>(language));
  (void)DailyRewardPlanJson::FromJson(text, "fuzz input");
  // A fixed moment, so that an input behaves the same at every replay.
  const Vantiry::DateTime now = Vantiry::DateTime::FromUnixMilliseconds(1798761600000);
  for (const NGEvents::Event& event : NGEvents::Parse(text, "fuzz input").events)
    (void)NGEventsTabPanel::IsEventValid(event, now);
  return 0;
}
