/*
 * Keeps deadlines as text in the preference store and measures the time left to them. StoreFromNow
 * writes a deadline, Read parses it back to ticks, and SecondsLeft compares it with the same clock
 * that StoreFromNow used.
 */
#include "selection/StoredUtcTime.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "config/BinaryDateTime.h"
#include "config/DateTimeLogic.h"
#include "platform/storage/PlayerPrefs.h"

int64_t StoredUtcTime::NowTicks() { return DateTimeLogic::instance().UtcNow().ticks(); }

std::optional<int64_t> StoredUtcTime::Read(const std::string& key) {
  if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
  const std::string text = Engine::PlayerPrefs::GetString(key);
  int64_t binary = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
  // The whole text must be a number: "12x" parses as 12 but leaves a character over, so it is
  // rejected, as is empty text.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const std::optional<BinaryDateTime> when = BinaryDateTime::FromBinary(binary);
  return when ? std::optional<int64_t>(when->utcTicks) : std::nullopt;
}

void StoredUtcTime::StoreFromNow(const std::string& key, int64_t seconds) {
  const BinaryDateTime end{NowTicks() + seconds * BinaryDateTime::kTicksPerSecond, BinaryDateTime::Kind::Utc};
  Engine::PlayerPrefs::SetString(key, std::to_string(end.ToBinary()));
  Engine::PlayerPrefs::Save();
}

std::optional<int64_t> StoredUtcTime::SecondsLeft(const std::string& key) {
  const std::optional<int64_t> end = Read(key);
  const int64_t now = NowTicks();
  if (!end || now >= *end) return std::nullopt;
  // Division drops the fraction, so the last second before the deadline yields 0, not an empty
  // result.
  return (*end - now) / BinaryDateTime::kTicksPerSecond;
}

std::string StoredUtcTime::Clock(int64_t seconds) {
  const long long s = std::max<int64_t>(seconds, 0);
  char text[32];
  // Hours do not wrap into days: 90000 gives "25:00:00".
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return text;
}
