// The saved chest slots and card inventory, as the store holds their texts.
#include <string>

#include "FuzzInput.h"
#include "config/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzText(data, size);
  std::string reason;
  (void)Profile::ChestInventory::ChestStats::FromJson(text, reason);
  (void)Profile::CardInventory::FromJson(text, reason);
  return 0;
}
