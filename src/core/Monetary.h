/*
 * Compares a price with the amount at hand, in whole or fractional units; an amount equal to the
 * price is enough.
 */
#pragma once

#include <functional>

namespace Vantiry {

// Price checks: is there enough, and what is left.
class Monetary {
 public:
  static bool SuficientAmount(int price, int value) { return value >= price; }
  static bool SuficientAmount(float price, float value) { return price <= value; }
  static bool SuficientAmount(int price, int value, const std::function<void(bool)>& onCheck);
  static bool SuficientAmount(float price, float value, const std::function<void(bool)>& onCheck);
  // Negative when the amount falls short: price 100 with value 30 gives -70.
  static int CalcChange(int price, int value) { return value - price; }
  static float CalcChange(float price, float value) { return value - price; }
};

}  // namespace Vantiry
