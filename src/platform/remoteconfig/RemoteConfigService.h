#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/remoteconfig/RemoteConfigTask.h"

namespace Engine {

// The remote-configuration service: defaults, a fetch with a cache expiration, the status of the
// last fetch, activation of the fetched values, and values by key. Everything runs on the main
// thread; the asynchronous operations return tasks that routines await.
class RemoteConfigService {
 public:
  using Clock = std::chrono::system_clock;
  enum class LastFetchStatus { Success, Failure, Pending };
  enum class FetchFailureReason { None, Error, Throttled };
  enum class ValueSource { Default, Remote };

  struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    std::string lastFetchError;
    Clock::time_point fetchTime{};         // of the last successful fetch
    Clock::time_point throttledEndTime{};  // fetching is refused until then
  };

  struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::Default;
    // The whole text as a 64-bit decimal integer (surrounding white space allowed); empty when
    // it is not one.
    std::optional<int64_t> LongValue() const;
  };

  virtual ~RemoteConfigService() = default;

  // False when no source is configured: every fetch then fails at once.
  virtual bool isAvailable() const = 0;
  // Where values come from, for log lines ("https://...", "file ...", "none").
  virtual std::string sourceName() const = 0;

  virtual std::shared_ptr<RemoteConfigTask> SetDefaultsAsync(std::map<std::string, std::string> defaults) = 0;
  // Skips the request when the last successful fetch is younger than the expiration.
  virtual std::shared_ptr<RemoteConfigTask> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
  virtual ConfigInfo info() const = 0;
  // Makes the fetched values the ones GetValue answers; fails when nothing was ever fetched.
  virtual std::shared_ptr<RemoteConfigTask> ActivateAsync() = 0;
  // The activated value, else the default given; empty when the key has neither.
  virtual std::optional<ConfigValue> GetValue(const std::string& key) const = 0;

  // The process's service. Until one is installed it is the JSON back-end configured by
  // "settings/remote-config.json" in the content folder.
  static RemoteConfigService& instance();
  static void SetInstance(std::unique_ptr<RemoteConfigService> service);
  // Reads the values from a local JSON file instead (the --remote-config option).
  static void UseLocalFile(const std::string& path);
  // Forgets the installed service; the next instance() reads the settings again.
  static void ResetInstance();

  static const char* StatusName(LastFetchStatus status);
  static const char* ReasonName(FetchFailureReason reason);
};

}  // namespace Engine
