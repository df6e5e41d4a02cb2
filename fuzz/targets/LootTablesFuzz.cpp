// The loot and drop tables, packaged and as the remote loot configuration.
#include <string>

#include "FuzzInput.h"
#include "economy/LootDropTableData.h"
#include "economy/LootTableData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzText(data, size);
  Loot::LootTableData tables;
  tables.FromJson(text);
  Loot::LootDropTableData drops;
  drops.FromJson(text);
  return 0;
}
