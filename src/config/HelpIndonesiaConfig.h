#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "config/BinaryDateTime.h"

namespace RemoteConfig {

// The window of the charity-event popup and how often it may show.
struct HelpIndonesiaConfig {
  static constexpr const char* kRemoteKey = "helpIndonesiaPopupConfigs";
  static constexpr const char* kShownAtKey = "helpIndonesiaInterval";  // direct store key

  bool enabled = false;
  BinaryDateTime eventEndDate;
  BinaryDateTime announceEndDate;
  int interval = 0;  // hours between two showings

  // "enabled,eventEnd,announceEnd,interval" with both dates in the binary form. Empty or
  // malformed: no record.
  static std::optional<HelpIndonesiaConfig> Build(std::string_view remoteConfig);

  // Whether the popup may show now, by the record in Constants and the moment it last showed.
  // `nowUtcTicks` and `synced` come from the trusted clock.
  static bool isValid(int64_t nowUtcTicks, bool synced);
};

}  // namespace RemoteConfig
