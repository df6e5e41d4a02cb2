// The arena file, packaged and remote.
#include <exception>

#include "FuzzInput.h"
#include "config/Arenas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    (void)Arenas::FromXML(FuzzText(data, size));
  } catch (const std::exception&) {
    // A value the file format does not allow: the loader's callers report it and fall back.
  }
  return 0;
}
