/*
 * Answers UTC time as an anchor pair, a UTC time and the monotonic reading taken with it, plus the
 * monotonic time elapsed since. The constructor fills the pair from the store or, failing that,
 * from the device clock; Anchor replaces it and writes it back for RestoreAnchor. Both halves must
 * change together, since a pair from two different moments gives a wrong sum.
 */
#include "config/TrustedTime.h"

#include <fstream>

#include "config/TextParse.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

constexpr const char* kLogContext = "TrustedTime";
constexpr const char* kBootIdFile = "/proc/sys/kernel/random/boot_id";

// An unreadable file leaves the string empty, which the callers take as an unknown boot.
std::string ReadBootId() {
  std::ifstream in(kBootIdFile);
  std::string id;
  std::getline(in, id);
  return TextParse::Trim(id);
}

}  // namespace

TrustedTime& TrustedTime::instance() {
  // Kept by design: an anchor is this boot's clock, as true for the store a later start opens.
  static TrustedTime trusted(SystemSources());
  return trusted;
}

TrustedTime::Sources TrustedTime::SystemSources() {
  return {Vantiry::DateTime::DeviceUtcNow,
          [] {
            return std::chrono::duration_cast<Monotonic>(std::chrono::steady_clock::now().time_since_epoch());
          },
          ReadBootId};
}

TrustedTime::TrustedTime(Sources sources) : sources_(std::move(sources)) {
  if (RestoreAnchor()) return;
  anchorUtc_ = sources_.deviceUtcNow();
  anchorMonotonic_ = sources_.monotonicNow();
}

Vantiry::DateTime TrustedTime::UtcNow() const {
  const auto elapsed = sources_.monotonicNow() - anchorMonotonic_;
  // Ticks are 100 ns, so 1.5 s elapsed is 1,500,000,000 / 100 = 15,000,000 ticks.
  return anchorUtc_ + Vantiry::TimeSpan::FromTicks(elapsed.count() / 100);
}

void TrustedTime::Anchor(Vantiry::DateTime trustedUtc) {
  anchorUtc_ = trustedUtc.ToUniversalTime();
  anchorMonotonic_ = sources_.monotonicNow();
  onSystemTime_ = false;
  const std::string bootId = sources_.bootId();
  // Without a boot id a later run could not tell whether the monotonic reading still applies, so
  // the anchor stays in memory.
  if (bootId.empty()) return;
  Engine::PlayerPrefs::SetString(kAnchorKey, bootId + "|" + std::to_string(anchorUtc_.ticks()) + "|" +
                                                 std::to_string(anchorMonotonic_.count()));
}

// "boot id|UTC ticks|monotonic nanoseconds", usable only in the boot it was written in.
bool TrustedTime::RestoreAnchor() {
  const std::string stored = Engine::PlayerPrefs::GetString(kAnchorKey);
  if (stored.empty()) return false;
  const auto parts = TextParse::Split(stored, "|");
  const auto ticks = parts.size() == 3 ? TextParse::ParseLong(parts[1]) : std::nullopt;
  const auto monotonic = parts.size() == 3 ? TextParse::ParseLong(parts[2]) : std::nullopt;
  if (!ticks || !monotonic || *ticks < 0 || *ticks > Vantiry::DateTime::kMaxTicks) {
    Engine::Debug::LogWarning(
        std::string(kAnchorKey) + ": not an anchor (\"" + stored + "\"); using system time", kLogContext);
    return false;
  }
  const std::string bootId = sources_.bootId();
  // A reading ahead of the clock cannot come from this boot and would make the elapsed time
  // negative. A mismatch is normal after a restart, so it is not logged, unlike malformed text.
  if (bootId.empty() || parts[0] != bootId || Monotonic(*monotonic) > sources_.monotonicNow()) return false;
  anchorUtc_ = Vantiry::DateTime(*ticks, Vantiry::DateTimeKind::Utc);
  anchorMonotonic_ = Monotonic(*monotonic);
  onSystemTime_ = false;
  return true;
}
