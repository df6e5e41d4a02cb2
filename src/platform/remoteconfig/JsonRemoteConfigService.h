#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/remoteconfig/RemoteConfigSource.h"

namespace Engine {

// The remote-configuration back-end: one JSON object of key to value, fetched over HTTPS or read
// from a local file. Texts are taken as they are, numbers and booleans as their JSON text, and
// objects or arrays as their compact JSON; null members are left out. An answer that is not such
// an object fails the fetch with a log line naming the source and keeps the values in use.
class JsonRemoteConfigService : public RemoteConfigService {
 public:
  static constexpr std::size_t kMaxDocumentBytes = 4 * 1024 * 1024;
  static constexpr double kRequestTimeoutSeconds = 10.0;
  static constexpr int kDefaultThrottleSeconds = 60;

  explicit JsonRemoteConfigService(RemoteConfigSource source);

  bool isAvailable() const override { return source_.kind != RemoteConfigSource::Kind::None; }
  std::string sourceName() const override { return source_.Describe(); }
  std::shared_ptr<RemoteConfigTask> SetDefaultsAsync(std::map<std::string, std::string> defaults) override;
  std::shared_ptr<RemoteConfigTask> FetchAsync(std::chrono::seconds cacheExpiration) override;
  ConfigInfo info() const override { return state_->info; }
  std::shared_ptr<RemoteConfigTask> ActivateAsync() override;
  std::optional<ConfigValue> GetValue(const std::string& key) const override;

  // The document's values, or empty with the reason.
  static std::optional<std::map<std::string, std::string>> ParseDocument(const std::string& text,
                                                                         std::string& reason);

 private:
  // Shared with a request in flight, which may finish after the service is gone.
  struct State {
    ConfigInfo info;
    std::optional<std::map<std::string, std::string>> fetched;
    bool requestInFlight = false;
  };

  void FetchFile(RemoteConfigTask& task);
  void FetchUrl(const std::shared_ptr<RemoteConfigTask>& task);
  static void Accept(State& state, const std::string& sourceName, const std::string& document,
                     RemoteConfigTask& task);
  static void Refuse(State& state, const std::string& sourceName, FetchFailureReason reason,
                     const std::string& error, RemoteConfigTask& task);

  const RemoteConfigSource source_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::map<std::string, std::string> defaults_;
  std::optional<std::map<std::string, std::string>> active_;
};

}  // namespace Engine
