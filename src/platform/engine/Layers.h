#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The 32 named layers of content/layers.json, and masks of them.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(int32_t value) : value_(value) {}
  constexpr int32_t value() const { return value_; }
  constexpr operator int32_t() const { return value_; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value_ >> layer) & 1); }

  // -1 for a name that is not a layer.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or a number out of range.
  static std::string LayerToName(int layer);
  // Unknown names add nothing.
  static int32_t GetMask(std::initializer_list<std::string_view> names);
  static int32_t FromLayer(int layer) { return layer >= 0 && layer < 32 ? int32_t(uint32_t(1) << layer) : 0; }

  // Reads the table; a missing or broken file keeps the built-in table, with a logged reason.
  static bool Load(const std::string& path);

  static constexpr int kCount = 32;

 private:
  int32_t value_ = 0;
};

}  // namespace Engine
