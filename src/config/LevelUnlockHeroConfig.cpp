/*
 * Parses the remote text of hero and stage pairs into a map, where one entry with too few parts
 * rejects the whole text.
 */
#include "config/LevelUnlockHeroConfig.h"

#include <string>

#include "config/Constants.h"
#include "config/TextParse.h"

namespace RemoteConfig {

std::optional<LevelUnlockHeroConfig> LevelUnlockHeroConfig::Build(std::string_view remoteConfig) {
  if (remoteConfig.empty()) return std::nullopt;
  LevelUnlockHeroConfig config;
  auto entries = TextParse::Split(remoteConfig, "|");
  // Entries past the first 255 are dropped without a report.
  if (entries.size() > 255) entries.resize(255);
  for (const std::string& entry : entries) {
    const auto elements = TextParse::Split(entry, ",");
    if (elements.size() < 2) {
      Constants::LogException(std::string(kRemoteKey) + ": entry \"" + entry + "\" is not hero,stage");
      return std::nullopt;
    }
    const auto hero = TextParse::ParseByte(elements[0]);
    const auto stage = TextParse::ParseByte(elements[1]);
    // A pair whose numbers do not parse as bytes is skipped alone, and emplace leaves an earlier
    // stage for the same hero in place.
    if (hero && stage) config.value.emplace(*hero, *stage);
  }
  return config;
}

}  // namespace RemoteConfig
