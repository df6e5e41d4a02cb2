// The physics layer matrix (content/physics.json).
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "platform/physics/LayerCollisionMatrix.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  // Needs no real layer table: a name's length is its layer, so "Hero" gives 4, and a name of 32
  // or more characters gives -1.
  const Engine::LayerCollisionMatrix::LayerLookup layerOf = [](std::string_view name) { return name.size() < 32 ? static_cast<int>(name.size()) : -1; };
  (void)Engine::LayerCollisionMatrix::Parse(FuzzText(data, size), "fuzz input", layerOf, error);
  return 0;
}
