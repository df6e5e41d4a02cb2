// The remote configuration document, then the records it feeds: the ladder's settings and a
// hero's stat record.
#include <string>

#include "FuzzInput.h"
#include "config/ArenaPVPConfig.h"
#include "config/HeroStats.h"
#include "platform/remoteconfig/JsonRemoteConfigService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzText(data, size);
  std::string reason;
  if (const auto values = Engine::JsonRemoteConfigService::ParseDocument(text, reason)) {
    for (const auto& [key, value] : *values) {
      RemoteConfig::ArenaPVPConfig config;
      (void)RemoteConfig::ArenaPVPConfig::TryParse(value, config, reason);
      (void)HeroStats::FromJson(value, key);
    }
  }
  RemoteConfig::ArenaPVPConfig config;
  (void)RemoteConfig::ArenaPVPConfig::TryParse(text, config, reason);
  (void)HeroStats::FromJson(text, "fuzz input");
  return 0;
}
