/*
 * Keeps the process's one service in a function-local slot and turns configuration texts and enum
 * values into numbers and names. instance() fills the slot from the settings when it is empty;
 * SetInstance, UseLocalFile and ResetInstance replace or empty it. Replacing or emptying it
 * destroys the service held until then, so a reference taken from instance() earlier must not be
 * used afterwards.
 */
#include "platform/remoteconfig/RemoteConfigService.h"

#include <cctype>
#include <charconv>

#include "platform/base/Application.h"
#include "platform/remoteconfig/JsonRemoteConfigService.h"

namespace Engine {

namespace {

std::unique_ptr<RemoteConfigService>& Installed() {
  static std::unique_ptr<RemoteConfigService> service;
  return service;
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::optional<int64_t> RemoteConfigService::ConfigValue::LongValue() const {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsSpace(text[first])) ++first;
  while (last > first && IsSpace(text[last - 1])) --last;
  // from_chars takes a minus sign but no plus, so the plus is stepped over here: " +42 " is read
  // as "42".
  if (first < last && text[first] == '+') ++first;
  int64_t value = 0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // The number must use up the whole text: "42x" stops at the x and gives empty, as do blank text
  // and a value beyond 64 bits.
  if (begin == end || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

RemoteConfigService& RemoteConfigService::instance() {
  auto& service = Installed();
  if (!service)
    service = std::make_unique<JsonRemoteConfigService>(
        RemoteConfigSource::FromSettings(Application::contentPath()));
  return *service;
}

void RemoteConfigService::SetInstance(std::unique_ptr<RemoteConfigService> service) {
  Installed() = std::move(service);
}

void RemoteConfigService::UseLocalFile(const std::string& path) {
  SetInstance(std::make_unique<JsonRemoteConfigService>(RemoteConfigSource::File(path)));
}

void RemoteConfigService::ResetInstance() { Installed().reset(); }

const char* RemoteConfigService::StatusName(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success: return "success";
    case LastFetchStatus::Failure: return "failure";
    case LastFetchStatus::Pending: return "pending";
  }
  return "unknown";
}

const char* RemoteConfigService::ReasonName(FetchFailureReason reason) {
  switch (reason) {
    case FetchFailureReason::None: return "none";
    case FetchFailureReason::Error: return "error";
    case FetchFailureReason::Throttled: return "throttled";
  }
  return "unknown";
}

}  // namespace Engine
