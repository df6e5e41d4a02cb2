#include <stdexcept>

#include "config/Constants.h"
#include "config/TextParse.h"
#include "core/DebugU.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/storage/PlayerPrefs.h"

// The three sources of a remote key, in order: the value activated in this run, the copy an
// earlier run stored, the built-in default.
//
// Copies are stored as text. A 64-bit number is kept whole as its decimal text (the store's
// integers are 32-bit); copies stored as integers by older builds are still read.

namespace {

using Engine::PlayerPrefs;
using Engine::RemoteConfigService;

// Not a text any store write produces, so it tells a copy stored as an integer apart.
const std::string kNotAText = "\x1f<not a text>";

std::string StoreKey(const std::string& key) { return Constants::kRemoteValuePrefix + key; }

bool RemoteIsLive() { return Constants::remoteFetched && RemoteConfigService::instance().isAvailable(); }

std::optional<RemoteConfigService::ConfigValue> RemoteValue(const std::string& key) {
  if (!RemoteIsLive()) return std::nullopt;
  return RemoteConfigService::instance().GetValue(key);
}

// The stored copy as text, whichever form it was stored in; empty when there is none.
std::optional<std::string> StoredCopy(const std::string& key) {
  const std::string storeKey = StoreKey(key);
  if (!PlayerPrefs::HasKey(storeKey)) return std::nullopt;
  const std::string text = PlayerPrefs::GetString(storeKey, kNotAText);
  if (text != kNotAText) return text;
  return std::to_string(PlayerPrefs::GetInt(storeKey));
}

void Trace(const std::string& key, const char* source, const std::string& value) {
  Constants::SetStep(key + ":" + value);
  if (Vantiry::DebugU::enabled())
    Vantiry::DebugU::Log("getRemote[" + key + ", from " + source + "]:" + value);
}

void ReportMissing(const std::string& key) {
  Constants::LogException("Dafults key[" + key + "] not found in defaults dictionary.");
}

}  // namespace

std::optional<std::string> Constants::GetRemoteString(const std::string& key) {
  if (const auto remote = RemoteValue(key)) {
    const std::string value = TextParse::Trim(remote->text);
    Trace(key, "remote service", value);
    PlayerPrefs::SetString(StoreKey(key), value);
    return value;
  }
  if (const auto stored = StoredCopy(key)) {
    Trace(key, "stored copy", *stored);
    return stored;
  }
  const auto& defaults = remoteDefaults();
  if (const auto it = defaults.find(key); it != defaults.end()) {
    Trace(key, "defaults dict", it->second);
    return it->second;
  }
  ReportMissing(key);
  return std::nullopt;
}

int64_t Constants::GetRemoteLong(const std::string& key) {
  if (const auto remote = RemoteValue(key)) {
    if (const auto value = remote->LongValue()) {
      Trace(key, "remote service", std::to_string(*value));
      PlayerPrefs::SetString(StoreKey(key), std::to_string(*value));
      return *value;
    }
    LogException(RemoteConfigService::instance().sourceName() + ": value of " + key +
                 " is not an integer: \"" + remote->text + "\"; the stored copy or the default is used");
  }
  if (const auto stored = StoredCopy(key)) {
    if (const auto value = TextParse::ParseLong(*stored)) {
      Trace(key, "stored copy", std::to_string(*value));
      return *value;
    }
    LogException("stored copy " + StoreKey(key) + " is not an integer: \"" + *stored +
                 "\"; the default is used");
  }
  const auto& defaults = remoteDefaults();
  if (const auto it = defaults.find(key); it != defaults.end()) {
    const auto value = TextParse::ParseInt(it->second);
    if (!value)
      throw std::invalid_argument("default of " + key + " is not an integer: \"" + it->second + "\"");
    Trace(key, "defaults dict", std::to_string(*value));
    return *value;
  }
  ReportMissing(key);
  return 0;
}
