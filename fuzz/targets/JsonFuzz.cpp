// Every JSON file and remote document goes through this parser first.
#include "FuzzInput.h"
#include "platform/base/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Engine::Json json = Engine::ParseJson(FuzzText(data, size), "fuzz input");
  if (!json.is_discarded()) (void)json.dump();
  return 0;
}
