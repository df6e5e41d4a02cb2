// Scripted runs (--input-script, --match-script, --menu-script).
#include <string>

#include "FuzzInput.h"
#include "platform/script/ScriptedRun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  (void)Engine::ScriptedRun::Parse(FuzzText(data, size), "fuzz input", {}, error);
  // Zero is returned for a refused script too, so only a crash or an escaping exception counts as
  // failure.
  return 0;
}
