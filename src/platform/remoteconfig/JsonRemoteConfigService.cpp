/*
 * Loads configuration values from a JSON file or URL and serves them as text, falling back to
 * defaults. FetchAsync hands the document to Accept, which parses it and parks it in the state's
 * fetched values; they stay invisible to GetValue until ActivateAsync moves them to active_.
 * Failures to fetch or parse go through Refuse, which records the error and leaves the values
 * alone. Accept and Refuse each settle the task last, after the fetch info is up to date.
 */
#include "platform/remoteconfig/JsonRemoteConfigService.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"

namespace Engine {

namespace {

constexpr const char* kLogContext = "RemoteConfig";

// Strings come out without their quotes; numbers, arrays and objects come out as JSON text, so
// [1,2] becomes "[1,2]".
std::string ValueText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  return value.dump();
}

// "120" gives 120. Zero, a negative number, the header's date form or a number too big for int
// gives the fallback, as std::stoi throws on the last two.
int RetryAfterSeconds(const HttpRequest& request, int fallback) {
  const auto header = request.GetResponseHeader("Retry-After");
  if (!header) return fallback;
  try {
    const int seconds = std::stoi(*header);
    return seconds > 0 ? seconds : fallback;
  } catch (const std::exception&) {
    return fallback;
  }
}

}  // namespace

JsonRemoteConfigService::JsonRemoteConfigService(RemoteConfigSource source) : source_(std::move(source)) {}

// Replaces the whole set of defaults; keys missing from the new map are gone.
std::shared_ptr<RemoteConfigTask> JsonRemoteConfigService::SetDefaultsAsync(
    std::map<std::string, std::string> defaults) {
  defaults_ = std::move(defaults);
  return RemoteConfigTask::Completed();
}

// On failure returns nullopt and fills reason, which is left untouched on success. Size is checked
// first, so an overlong text is never parsed.
std::optional<std::map<std::string, std::string>> JsonRemoteConfigService::ParseDocument(
    const std::string& text, std::string& reason) {
  if (text.size() > kMaxDocumentBytes) {
    reason = "larger than " + std::to_string(kMaxDocumentBytes) + " bytes";
    return std::nullopt;
  }
  const Json document = ParseJson(text, "remote configuration");
  if (document.is_discarded()) {
    reason = "not valid JSON";
    return std::nullopt;
  }
  if (!document.is_object()) {
    reason = "not a JSON object of key to value";
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  // A null value is left out, so GetValue falls through to the default for that key.
  for (const auto& [key, value] : document.items())
    if (!value.is_null()) values[key] = ValueText(value);
  return values;
}

// The order of the checks matters: throttling is tested before the cache, so a throttled call
// fails even when recent values exist. That refusal also records a failure, so the first call
// after the throttle ends goes to the source again.
std::shared_ptr<RemoteConfigTask> JsonRemoteConfigService::FetchAsync(std::chrono::seconds cacheExpiration) {
  auto task = std::make_shared<RemoteConfigTask>();
  State& state = *state_;
  const auto now = Clock::now();
  if (!isAvailable()) {
    Refuse(state, sourceName(), FetchFailureReason::Error, "no remote-configuration source is set", *task);
  } else if (state.requestInFlight) {
    // Skips Refuse so that the recorded result of the last fetch stays as it was.
    task->Fail("a fetch is already under way");
  } else if (now < state.info.throttledEndTime) {
    // With an expiration of 3600 s, a success 600 s ago answers at once, while one exactly 3600 s
    // ago fetches again. An expiration of zero always fetches.
    Refuse(state, sourceName(), FetchFailureReason::Throttled, "fetching is throttled", *task);
  } else if ((state.fetched || active_) && state.info.lastFetchStatus == LastFetchStatus::Success &&
             now - state.info.fetchTime < cacheExpiration) {
    task->Succeed();  // the last fetch is recent enough
  } else if (source_.kind == RemoteConfigSource::Kind::File) {
    FetchFile(*task);
  } else {
    FetchUrl(task);
  }
  return task;
}

// Reads in place, so the task is already settled when FetchAsync returns.
void JsonRemoteConfigService::FetchFile(RemoteConfigTask& task) {
  std::ifstream in(source_.location, std::ios::binary);
  if (!in) {
    Refuse(*state_, sourceName(), FetchFailureReason::Error, "cannot be read", task);
    return;
  }
  // One byte over the limit, so that ParseDocument sees an overlong file as too large instead of
  // getting a cut-off text.
  std::string document(kMaxDocumentBytes + 1, '\0');
  in.read(document.data(), static_cast<std::streamsize>(document.size()));
  document.resize(static_cast<std::size_t>(in.gcount()));
  Accept(*state_, sourceName(), document, task);
}

void JsonRemoteConfigService::FetchUrl(const std::shared_ptr<RemoteConfigTask>& task) {
  state_->requestInFlight = true;
  HttpOptions options;
  options.timeoutSeconds = kRequestTimeoutSeconds;
  options.maxBodyBytes = kMaxDocumentBytes;
  // The callback captures the state, task and name but not this, so it never reaches through the
  // service object; Accept and Refuse take all they need as arguments for the same reason.
  Http::Get(
      source_.location,
      [state = state_, task, name = sourceName()](const HttpRequest& request) {
        // Cleared before any branch, so that every outcome lets the next fetch start.
        state->requestInFlight = false;
        if (request.isNetworkError()) {
          Refuse(*state, name, FetchFailureReason::Error, "no answer: " + request.error(), *task);
        } else if (request.statusCode() == 429) {
          const int seconds = RetryAfterSeconds(request, kDefaultThrottleSeconds);
          // With an answer of 30 s, FetchAsync refuses every call until 30 s from now.
          state->info.throttledEndTime = Clock::now() + std::chrono::seconds(seconds);
          Refuse(*state, name, FetchFailureReason::Throttled,
                 "throttled for " + std::to_string(seconds) + " s", *task);
        } else if (request.statusCode() != 200) {
          Refuse(*state, name, FetchFailureReason::Error,
                 "answered status " + std::to_string(request.statusCode()), *task);
        } else {
          Accept(*state, name, request.text(), *task);
        }
      },
      options);
}

void JsonRemoteConfigService::Accept(State& state, const std::string& sourceName, const std::string& document,
                                     RemoteConfigTask& task) {
  std::string reason;
  auto values = ParseDocument(document, reason);
  if (!values) {
    Refuse(state, sourceName, FetchFailureReason::Error, reason, task);
    return;
  }
  // Replaces an earlier fetch that was never activated; active_ is not touched.
  state.fetched = std::move(values);
  state.info.lastFetchStatus = LastFetchStatus::Success;
  state.info.lastFetchFailureReason = FetchFailureReason::None;
  state.info.lastFetchError.clear();
  state.info.fetchTime = Clock::now();
  task.Succeed();
}

void JsonRemoteConfigService::Refuse(State& state, const std::string& sourceName, FetchFailureReason reason,
                                     const std::string& error, RemoteConfigTask& task) {
  const std::string message = sourceName + ": " + error + "; keeping the values in use";
  Debug::LogError(message, kLogContext);
  state.info.lastFetchStatus = LastFetchStatus::Failure;
  state.info.lastFetchFailureReason = reason;
  // The info keeps the bare error, while the log and the task get the full message with the source
  // name.
  state.info.lastFetchError = error;
  task.Fail(message);
}

std::shared_ptr<RemoteConfigTask> JsonRemoteConfigService::ActivateAsync() {
  if (state_->fetched) {
    active_ = std::move(state_->fetched);
    // A moved-from optional still counts as holding a value, so without the reset the next call
    // would overwrite active_ with the leftover map.
    state_->fetched.reset();
    return RemoteConfigTask::Completed();
  }
  // Activating again with nothing new succeeds; only a call before any successful fetch fails.
  if (active_) return RemoteConfigTask::Completed();
  return RemoteConfigTask::Failed("nothing was fetched to activate");
}

// Activation swaps the whole map, so a key the newest document lacks goes back to its default, not
// to its earlier remote value.
std::optional<RemoteConfigService::ConfigValue> JsonRemoteConfigService::GetValue(
    const std::string& key) const {
  if (active_)
    if (const auto it = active_->find(key); it != active_->end())
      return ConfigValue{it->second, ValueSource::Remote};
  if (const auto it = defaults_.find(key); it != defaults_.end())
    return ConfigValue{it->second, ValueSource::Default};
  return std::nullopt;
}

}  // namespace Engine
