// The XML reader under the stage and arena files.
#include "FuzzInput.h"
#include "platform/xml/XmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Engine::XmlParseError error;
  (void)Engine::XmlDocument::Parse(FuzzText(data, size), error);
  return 0;
}
