#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "core/DateTime.h"

// A device time that changing the device clock does not move: an anchor time plus the time the
// monotonic clock counted since. Until a trusted source (the server clock) anchors it, the anchor
// is the device clock at start and the package says it runs on plain system time. A trusted
// anchor is kept in the store with the boot it was taken in, so later runs of the same boot go on
// counting from it; after a restart of the machine the monotonic clock no longer matches it.
class TrustedTime {
 public:
  using Monotonic = std::chrono::nanoseconds;
  struct Sources {
    std::function<Vantiry::DateTime()> deviceUtcNow;
    std::function<Monotonic()> monotonicNow;  // counted from the boot
    std::function<std::string()> bootId;      // empty when unknown
  };

  static constexpr const char* kAnchorKey = "trustedTimeAnchor";  // direct store key

  static TrustedTime& instance();
  static Sources SystemSources();

  explicit TrustedTime(Sources sources);

  Vantiry::DateTime UtcNow() const;
  bool isRunningOnSystemTime() const { return onSystemTime_; }
  // Takes a time known to be right as the new anchor and stores it.
  void Anchor(Vantiry::DateTime trustedUtc);

 private:
  bool RestoreAnchor();

  Sources sources_;
  Vantiry::DateTime anchorUtc_;
  Monotonic anchorMonotonic_{};
  bool onSystemTime_ = true;
};
