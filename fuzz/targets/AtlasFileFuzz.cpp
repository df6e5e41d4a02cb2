// The UI atlas files (content/atlases/NAME.json): the sprite list over a picture.
#include "FuzzInput.h"
#include "platform/base/Json.h"
#include "platform/ui/UIAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)Engine::UIAtlas::ReadDocument(Engine::ParseJson(FuzzText(data, size), "fuzz input"));
  return 0;
}
