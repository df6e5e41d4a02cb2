// The stage file, packaged and as the remote "stages3060" value.
#include <exception>

#include "FuzzInput.h"
#include "config/StagesXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    (void)XML::StagesXML::FromXML(FuzzText(data, size));
  } catch (const std::exception&) {
    // A value the file format does not allow: the loader's callers report it and fall back.
  }
  return 0;
}
