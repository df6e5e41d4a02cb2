// Behaviour graph files.
#include <string>

#include "FuzzInput.h"
#include "platform/graph/GraphDefinition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // ParseText needs a place for its error text; neither that nor the result is checked.
  std::string error;
  (void)Engine::GraphLoader::ParseText(FuzzText(data, size), "fuzz input", error);
  return 0;
}
