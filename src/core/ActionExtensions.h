#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/Event.h"

namespace Vantiry {

// Raising an event or calling an action only when something listens, so a raise without
// subscribers is harmless.
class ActionExtensions {
 public:
  template <typename... Args, typename... Passed>
  static void Fire(const Event<Args...>& event, Passed&&... args) {
    if (!event.empty()) event.Invoke(std::forward<Passed>(args)...);
  }
  template <typename... Args, typename... Passed>
  static void Fire(const std::function<void(Args...)>& action, Passed&&... args) {
    if (action) action(std::forward<Passed>(args)...);
  }

  // True when flags AND flag, read as a signed 32-bit number, is above zero.
  static bool BitwiseComparisson(int32_t flags, int32_t flag) { return (flags & flag) > 0; }
};

}  // namespace Vantiry
