#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Which physics layers make contacts with which. Every pair collides unless the matrix says
// otherwise; content/physics.json lists the pairs that do not, by layer name:
//   {"ignoredPairs": [["TriggerBlue", "TriggerRed"], ...]}
class LayerCollisionMatrix {
 public:
  static constexpr int kLayerCount = 32;
  // The layer number of a name, -1 for a name no layer has.
  using LayerLookup = std::function<int(std::string_view name)>;

  LayerCollisionMatrix();

  // False for a layer number outside 0..31. Inline: a step asks it for every candidate pair.
  bool Collides(int layerA, int layerB) const {
    return ValidLayer(layerA) && ValidLayer(layerB) && (masks_[layerA] >> layerB & 1u) != 0;
  }
  void SetCollides(int layerA, int layerB, bool collides);
  // Bit n set when `layer` collides with layer n.
  uint32_t CollisionMask(int layer) const;
  bool operator==(const LayerCollisionMatrix&) const = default;

  static std::optional<LayerCollisionMatrix> Parse(std::string_view text, const std::string& source,
                                                   const LayerLookup& layerOf, std::string& error);
  // A missing or broken file is logged with its name and the reason; every layer then collides.
  static LayerCollisionMatrix Load(const std::string& path, const LayerLookup& layerOf);
  // content/physics.json under the application's content folder.
  static std::string DefaultPath();

 private:
  static bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

  uint32_t masks_[kLayerCount];
};

}  // namespace Engine
