/*
 * Adds a callback to the plain price checks: the two-argument overload decides, and the result is
 * handed to onCheck through ActionExtensions::Fire before it is returned.
 */
#include "core/Monetary.h"

#include "core/ActionExtensions.h"

namespace Vantiry {

bool Monetary::SuficientAmount(int price, int value, const std::function<void(bool)>& onCheck) {
  const bool sufficient = SuficientAmount(price, value);
  ActionExtensions::Fire(onCheck, sufficient);
  return sufficient;
}

bool Monetary::SuficientAmount(float price, float value, const std::function<void(bool)>& onCheck) {
  const bool sufficient = SuficientAmount(price, value);
  ActionExtensions::Fire(onCheck, sufficient);
  return sufficient;
}

}  // namespace Vantiry
