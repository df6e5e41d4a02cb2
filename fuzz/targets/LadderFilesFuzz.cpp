// The ladder's name lists (StreamingAssets) and its saved drawn teams.
#include <string>

#include "FuzzInput.h"
#include "menus/ArenaPVPTeamsSerializable.h"
#include "menus/RandomNameGen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzText(data, size);
  std::string reason;
  (void)RandomNameGen::RandomName::ParseList(text, reason);
  (void)ArenaPVP::ArenaPVPTeamsSerializable::FromJson(text, reason);
  return 0;
}
