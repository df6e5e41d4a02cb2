#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Loot {

// The quantity of a drop-list entry: a fixed number ("5", "-5"), or a whole number drawn from a
// range ("2-4"), with an optional chance in percent that the entry gives anything at all.
class QuantityRange {
 public:
  static constexpr float MULTIPLIER = 1230.0f;  // granularity of the draws

  static bool TryParse(const std::string& value, QuantityRange& quantity);
  // Rolled afresh on every read.
  int quantity() const;
  // Reads the chance from text with or without "%"; anything else leaves it as it was.
  void SetChange(const std::string& value);

  bool isRange() const { return m_rageQuantity.has_value(); }
  std::optional<float> chance() const { return m_chance; }
  std::string ToString() const;

 private:
  std::optional<int> m_absoluteQuantity;
  std::optional<std::pair<float, float>> m_rageQuantity;
  std::optional<float> m_chance;
};

}  // namespace Loot
