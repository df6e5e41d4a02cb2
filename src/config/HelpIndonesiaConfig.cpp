/*
 * Builds the event's settings from four comma-separated values and decides whether the event may
 * be shown now. Build gives a record only if the switch, both dates and the interval can be read.
 * isValid works on the record kept in Constants and on the time of the last showing, stored in
 * PlayerPrefs.
 */
#include "config/HelpIndonesiaConfig.h"

#include <string>

#include "config/Constants.h"
#include "config/TextParse.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace RemoteConfig {

std::optional<HelpIndonesiaConfig> HelpIndonesiaConfig::Build(std::string_view remoteConfig) {
  if (remoteConfig.empty()) return std::nullopt;
  const auto elements = TextParse::Split(remoteConfig, ",");
  // Elements after the fourth are ignored.
  if (elements.size() < 4) {
    Engine::Debug::LogWarning(std::string(kRemoteKey) + ": fewer than four elements", "RemoteConfig");
    return std::nullopt;
  }
  const auto enabled = TextParse::ParseInt(elements[0]);
  const auto eventEnd = TextParse::ParseLong(elements[1]);
  const auto announceEnd = TextParse::ParseLong(elements[2]);
  const auto interval = TextParse::ParseInt(elements[3]);
  if (!enabled || !eventEnd || !announceEnd || !interval) {
    Engine::Debug::LogWarning(std::string(kRemoteKey) + ": an element is not a number", "RemoteConfig");
    return std::nullopt;
  }
  const auto eventEndDate = BinaryDateTime::FromBinary(*eventEnd);
  const auto announceEndDate = BinaryDateTime::FromBinary(*announceEnd);
  if (!eventEndDate || !announceEndDate) {
    Constants::LogException(std::string(kRemoteKey) + ": a date is outside the representable years");
    return std::nullopt;
  }
  HelpIndonesiaConfig config;
  config.enabled = *enabled == 1;
  config.eventEndDate = *eventEndDate;
  config.announceEndDate = *announceEndDate;
  config.interval = *interval;
  return config;
}

// From the record it uses only the switch and the interval, not the two end dates.
bool HelpIndonesiaConfig::isValid(int64_t nowUtcTicks, bool synced) {
  const auto& config = Constants::helpIndonesiaConfig;
  if (!config) return false;
  std::optional<int64_t> elapsedTicks;
  // This runs before the switch is checked, so a bad stored date is logged even while the event is
  // off.
  if (const auto shownAt = TextParse::ParseLong(Engine::PlayerPrefs::GetString(kShownAtKey))) {
    if (const auto shown = BinaryDateTime::FromBinary(*shownAt))
      elapsedTicks = nowUtcTicks - shown->utcTicks;
    else
      Engine::Debug::LogWarning(std::string(kShownAtKey) + ": not a date; taken as never shown",
                                "RemoteConfig");
  }
  if (!config->enabled || !synced) return false;
  if (!elapsedTicks) return true;
  // The interval is in hours: with 24, a showing 23.5 hours ago gives false and one exactly 24
  // hours ago gives true.
  return static_cast<double>(*elapsedTicks) / BinaryDateTime::kTicksPerHour >= config->interval;
}

}  // namespace RemoteConfig
