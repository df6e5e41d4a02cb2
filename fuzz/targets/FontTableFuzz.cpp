// The font table (content/fonts.json).
#include "FuzzInput.h"
#include "platform/base/Json.h"
#include "platform/text/FontTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Engine::Json json = Engine::ParseJson(FuzzText(data, size), "fuzz input");
  // A discarded value is the result of a failed parse and holds no document, so it never reaches
  // FromJson.
  if (!json.is_discarded()) (void)Engine::FontTable::FromJson(json, "fuzz input", "/nonexistent");
  return 0;
}
