// The store's files: the catalogue (XML) and the daily-reward plan as the save freezes it.
#include <string>

#include "FuzzInput.h"
#include "config/StoreCatalogue.h"
#include "economy/DailyRewardPlanJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzText(data, size);
  for (const StoreCatalogue::Item& item : StoreCatalogue::Read(text, "fuzz input").items)
    for (int language = 0; language <= static_cast<int>(Constants::LANGUAGES::PERSIAN); ++language)
      (void)item.Description(static_cast<Constants::LANGUAGES>(language));
  (void)DailyRewardPlanJson::FromJson(text, "fuzz input");
  return 0;
}
