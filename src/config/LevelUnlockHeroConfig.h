#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace RemoteConfig {

// Heroes unlocked by clearing a campaign stage: hero id -> stage.
struct LevelUnlockHeroConfig {
  static constexpr const char* kRemoteKey = "levelUnlockHeroConfig";
  static constexpr const char* kDefaultText = "1,0|7,2";

  std::map<uint8_t, uint8_t> value;

  // "hero,stage|hero,stage..."; the first entry for a hero wins. Empty or malformed: no record.
  static std::optional<LevelUnlockHeroConfig> Build(std::string_view remoteConfig);
};

}  // namespace RemoteConfig
