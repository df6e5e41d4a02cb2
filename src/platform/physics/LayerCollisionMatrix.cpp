/*
 * Holds a bit mask for each layer that says which layers it collides with, and fills it from a
 * JSON list of pairs to ignore. Load reads the file and hands the text to Parse, which starts from
 * a matrix where everything collides and switches off the listed pairs. Any failure on the way
 * ends in a logged error and the default matrix.
 */
#include "platform/physics/LayerCollisionMatrix.h"

#include <fstream>
#include <sstream>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace Engine {

LayerCollisionMatrix::LayerCollisionMatrix() {
  for (uint32_t& mask : masks_) mask = 0xFFFFFFFFu;
}

// Changes both layers' masks so that the relation stays symmetric. Ignoring 4 and 5 in a fresh
// matrix leaves masks_[4] at 0xFFFFFFDF and masks_[5] at 0xFFFFFFEF. An invalid layer changes
// nothing.
void LayerCollisionMatrix::SetCollides(int layerA, int layerB, bool collides) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
  if (collides) {
    masks_[layerA] |= 1u << layerB;
    masks_[layerB] |= 1u << layerA;
  } else {
    masks_[layerA] &= ~(1u << layerB);
    masks_[layerB] &= ~(1u << layerA);
  }
}

uint32_t LayerCollisionMatrix::CollisionMask(int layer) const {
  // An invalid layer collides with nothing, and the check keeps the index within the array.
  return ValidLayer(layer) ? masks_[layer] : 0u;
}

// Stops at the first bad entry and returns nothing, so a half-filled matrix does not get out.
// `error` is written only on failure.
std::optional<LayerCollisionMatrix> LayerCollisionMatrix::Parse(std::string_view text,
                                                                const std::string& source,
                                                                const LayerLookup& layerOf,
                                                                std::string& error) {
  const Json document = ParseJson(text, source);
  if (document.is_discarded()) {
    error = source + ": not valid JSON";
    return std::nullopt;
  }
  // The order matters: each test makes the next one valid, and the key is known to exist before it
  // is indexed.
  if (!document.is_object() || !document.contains("ignoredPairs") || !document["ignoredPairs"].is_array()) {
    error = source + ": expected an object with an array \"ignoredPairs\"";
    return std::nullopt;
  }
  LayerCollisionMatrix matrix;
  const Json& pairs = document["ignoredPairs"];
  for (size_t i = 0; i < pairs.size(); ++i) {
    const Json& pair = pairs[i];
    const std::string where = source + ": ignoredPairs[" + std::to_string(i) + "]";
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      error = where + " is not a pair of layer names";
      return std::nullopt;
    }
    int layers[2];
    for (int side = 0; side < 2; ++side) {
      const std::string name = pair[side].get<std::string>();
      // An empty lookup cannot be called, so the name gets -1 and goes through the same validity
      // check as a real answer.
      layers[side] = layerOf ? layerOf(name) : -1;
      if (!ValidLayer(layers[side])) {
        error = where + " names the unknown layer \"" + name + "\"";
        return std::nullopt;
      }
    }
    // An empty list never gets here and leaves all layers colliding. A layer paired with itself
    // stops colliding with its own kind.
    matrix.SetCollides(layers[0], layers[1], false);
  }
  return matrix;
}

// Does not report failure to the caller, only to the log. The empty braces run the default
// constructor, so the fallback has all bits set rather than none.
LayerCollisionMatrix LayerCollisionMatrix::Load(const std::string& path, const LayerLookup& layerOf) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Debug::LogError("Layer collision matrix " + path + " could not be opened; every layer collides",
                    "Physics");
    return {};
  }
  std::ostringstream text;
  text << file.rdbuf();
  std::string error;
  if (auto matrix = Parse(text.str(), path, layerOf, error)) return *matrix;
  Debug::LogError("Layer collision matrix " + error + "; every layer collides", "Physics");
  return {};
}

std::string LayerCollisionMatrix::DefaultPath() { return Application::contentPath() + "/physics.json"; }

}  // namespace Engine
