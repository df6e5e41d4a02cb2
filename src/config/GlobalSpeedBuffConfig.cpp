/*
 * Reads the speed bonus from a remote text and falls back to the built-in value, so callers need
 * no check for a missing record.
 */
#include "config/GlobalSpeedBuffConfig.h"

#include <string>

#include "config/TextParse.h"
#include "platform/base/Log.h"

namespace RemoteConfig {

GlobalSpeedBuffConfig GlobalSpeedBuffConfig::Build(std::string_view remoteConfig) {
  GlobalSpeedBuffConfig config;
  // An empty text keeps 0.5 without the warning below.
  if (remoteConfig.empty()) return config;
  if (const auto value = TextParse::ParseFloat(remoteConfig, true))
    config.m_value = *value;
  else
    Engine::Debug::LogWarning(std::string(kRemoteKey) + ": \"" + std::string(remoteConfig) +
                                  "\" is not a number; the speed bonus stays 0.5",
                              "RemoteConfig");
  return config;
}

}  // namespace RemoteConfig
