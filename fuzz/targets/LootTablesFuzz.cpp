// The loot and drop tables, packaged and as the remote loot configuration. A text the tables
// refuse throws std::invalid_argument, which their callers catch and report; anything else is a
// fault.
#include <stdexcept>
#include <string>

#include "FuzzInput.h"
#include "economy/LootDropTableData.h"
#include "economy/LootTableData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzText(data, size);
  try {
    Loot::LootTableData tables;
    tables.FromJson(text);
  } catch (const std::invalid_argument&) {
  }
  try {
    Loot::LootDropTableData drops;
    drops.FromJson(text);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
