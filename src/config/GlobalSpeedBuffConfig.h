#pragma once

#include <string_view>

namespace RemoteConfig {

// The speed bonus given to units at the start of a match.
struct GlobalSpeedBuffConfig {
  static constexpr const char* kRemoteKey = "globalSpeedBuffConfig";
  static constexpr const char* kDefaultText = "1.1";

  float m_value = 0.5f;
  float value() const { return m_value; }

  // Always a record: a text that is not a number keeps 0.5.
  static GlobalSpeedBuffConfig Build(std::string_view remoteConfig);
};

}  // namespace RemoteConfig
