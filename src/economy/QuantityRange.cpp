/*
 * Parses drop quantities from text and rolls them. TryParse stores either a fixed number or a pair
 * of bounds, SetChange adds the chance separately, and quantity() rolls the chance first and the
 * amount after it.
 */
#include "economy/QuantityRange.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/base/Random.h"

namespace Loot {
namespace {

std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The number must fill the whole text: "2-4" stops after the 2, fails here and goes on to the
  // range parsing.
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// A decimal number that fills the whole text (blanks around it allowed).
std::optional<float> Decimal(std::string text) {
  text.erase(0, text.find_first_not_of(" \t"));
  // For text of blanks only, the first erase has emptied it and npos + 1 wraps to 0 here, so the
  // empty check below catches it.
  text.erase(text.find_last_not_of(" \t") + 1);
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(text.c_str(), &end);
  // errno catches values out of float's range such as "1e99", while isfinite turns away "inf" and
  // "nan", which strtof accepts.
  if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

bool QuantityRange::TryParse(const std::string& value, QuantityRange& quantity) {
  // The reset also drops an earlier chance, so SetChange has to come after TryParse.
  quantity = QuantityRange();
  if (const auto whole = WholeNumber(value)) {
    quantity.m_absoluteQuantity = *whole;
    return true;
  }
  std::string pair = value;
  // Dash and comma both separate the bounds, so a bound cannot be negative: "-5-2" becomes ",5,2",
  // whose first part is empty, and fails. Text after a second separator is ignored.
  std::replace(pair.begin(), pair.end(), '-', ',');
  const size_t comma = pair.find(',');
  if (comma == std::string::npos) return false;
  const size_t second = pair.find(',', comma + 1);
  const auto x = Decimal(pair.substr(0, comma));
  const auto y = Decimal(pair.substr(comma + 1, second == std::string::npos ? std::string::npos : second - comma - 1));
  if (!x || !y) return false;
  quantity.m_rageQuantity = std::make_pair(*x, *y);
  return true;
}

int QuantityRange::quantity() const {
  if (m_chance) {
    const float roll = Engine::Random::Range(0.0f, 100.0f * MULTIPLIER) / MULTIPLIER;
    // A chance of 25 passes rolls up to 25 and gives nothing above that.
    if (*m_chance < roll) return 0;
  }
  if (m_absoluteQuantity) return *m_absoluteQuantity;
  if (m_rageQuantity) {
    const int lo = static_cast<int>(std::floor(m_rageQuantity->first * MULTIPLIER));
    // The + 1 gives the top number a full share. "2-4" draws from 2460 up to 6150, so 2, 3 and 4
    // own 1230 steps each; a draw of 4919 still gives 3, and 4920 gives 4.
    const int hi = static_cast<int>(std::floor((m_rageQuantity->second + 1.0f) * MULTIPLIER));
    const int n = Engine::Random::Range(lo, hi);
    return static_cast<int>(std::floor(static_cast<double>(n) / MULTIPLIER));
  }
  return 0;
}

void QuantityRange::SetChange(const std::string& value) {
  std::string text = value;
  text.erase(std::remove(text.begin(), text.end(), '%'), text.end());
  if (const auto number = Decimal(text)) m_chance = *number;
}

std::string QuantityRange::ToString() const {
  std::string text = "Quantity: ";
  if (m_rageQuantity)
    text += std::to_string(m_rageQuantity->first) + "-" + std::to_string(m_rageQuantity->second);
  else if (m_absoluteQuantity)
    text += std::to_string(*m_absoluteQuantity);
  return text + " " + (m_chance ? std::to_string(*m_chance) : std::string());
}

}  // namespace Loot
