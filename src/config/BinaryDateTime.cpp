/*
 * Packs a tick count and its kind into one 64-bit integer and unpacks it again, checking the range
 * only when unpacking.
 */
#include "config/BinaryDateTime.h"

namespace {
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr uint64_t kUtcFlag = 0x4000'0000'0000'0000ull;
constexpr uint64_t kLocalFlag = 0x8000'0000'0000'0000ull;
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
}  // namespace

std::optional<BinaryDateTime> BinaryDateTime::FromBinary(int64_t data) {
  const uint64_t bits = static_cast<uint64_t>(data);
  int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  Kind kind = Kind::Unspecified;
  // The local bit is tested first, so a value with both top bits set reads as Local.
  if (bits & kLocalFlag) {
    kind = Kind::Local;
    // A local time just after year 1 is stored wrapped below the ceiling.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    // Local values get a day of slack at both ends, since a zone offset can carry their UTC ticks
    // past the year limits.
    if (ticks < -kTicksPerDay || ticks > kMaxTicks + kTicksPerDay) return std::nullopt;
  } else {
    if (bits & kUtcFlag) kind = Kind::Utc;
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  }
  return BinaryDateTime{ticks, kind};
}

int64_t BinaryDateTime::ToBinary() const {
  switch (kind) {
    case Kind::Local: {
      // Ticks of -1 are stored as the ceiling minus 1, and FromBinary subtracts the ceiling to get
      // -1 back.
      const int64_t stored = utcTicks < 0 ? kTicksCeiling + utcTicks : utcTicks;
      return static_cast<int64_t>(static_cast<uint64_t>(stored) | kLocalFlag);
    }
    case Kind::Utc: return static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | kUtcFlag);
    case Kind::Unspecified: break;
  }
  return utcTicks;
}

BinaryDateTime BinaryDateTime::FromUnixSeconds(int64_t seconds, Kind kind) {
  return BinaryDateTime{kUnixEpochTicks + seconds * kTicksPerSecond, kind};
}
