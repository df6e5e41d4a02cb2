/*
 * Finds the current date from the "Date" headers of web servers and keeps day checks in the
 * preference store. GetServerTime() starts a routine that tries the URLs in order until one date
 * parses, then reports through the callback. The day checks read the device clock or take a day
 * number from the caller, and compare it with the last one stored.
 */
#include "core/TimeU.h"

#include <cstdio>

#include "core/CoroutineHelper.h"
#include "core/DebugU.h"
#include "core/HttpDate.h"
#include "core/ServerTimeSettings.h"
#include "platform/net/Http.h"
#include "platform/storage/PlayerPrefs.h"

namespace Vantiry {
namespace {

// Works for an index past the configured list: with one configured endpoint, index 1 gives the
// second built-in one.
std::string EndpointAt(size_t index) {
  const auto& endpoints = ServerTimeSettings::endpoints();
  if (index < endpoints.size()) return endpoints[index];
  const auto builtIn = ServerTimeSettings::BuiltInEndpoints();
  return builtIn[index % builtIn.size()];
}

std::string HeaderDump(const std::string& url, const Engine::HttpHeaders& headers) {
  std::string text = "SERVER TIME HEADERS[" + url + "]:\n";
  int number = 0;
  for (const Engine::HttpHeader& header : headers) {
    char index[16];
    std::snprintf(index, sizeof(index), "%02d", ++number);
    text += std::string(index) + "[  {" + header.name + "}: \"" + header.value + "\"  ]\n";
  }
  return text;
}

}  // namespace

// The date is usable even on failure, so callers must test success to know whether a server
// supplied it.
ServerTimeResponse::ServerTimeResponse(bool succeeded, std::optional<DateTime> serverDate)
    : success(succeeded), date(succeeded && serverDate ? *serverDate : DateTime::DeviceNow()) {}

std::string TimeU::googleURL() { return EndpointAt(0); }
std::string TimeU::baiduURL() { return EndpointAt(1); }

void TimeU::GetServerTime(Callback callback, std::vector<std::string> urls) {
  CoroutineHelper::StartCoroutine(RequestServerTime(std::move(callback), std::move(urls)), kRoutineTag, false);
}

void TimeU::GetServerTime(Callback callback, const std::string& url) {
  GetServerTime(std::move(callback), std::vector<std::string>{url});
}

std::optional<DateTime> TimeU::ParseDateHeader(const std::string& url, std::string value) {
  // That endpoint has been seen to send two dates joined by a comma; the first one counts.
  if (url == googleURL()) {
    size_t commas = 0;
    size_t second = std::string::npos;
    for (size_t i = 0; i < value.size(); ++i) {
      if (value[i] != ',') continue;
      // An HTTP date has a comma of its own after the weekday, so the second comma is the one that
      // separates two dates. A value with a single comma is left whole.
      if (++commas == 2) second = i;
    }
    if (second != std::string::npos) value.erase(second);
  }
  const auto parsed = HttpDate::Parse(value);
  if (!parsed) return std::nullopt;
  // Local time matches what a failed response carries, so callers handle both alike.
  return parsed->ToLocalTime();
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first co_await.
Engine::Routine TimeU::RequestServerTime(Callback callback, std::vector<std::string> urls) {
  std::optional<DateTime> found;
  for (const std::string& url : urls) {
    const auto request = Engine::Http::Get(url);
    co_await request;
    if (DebugU::enabled()) DebugU::Log(HeaderDump(url, request->responseHeaders()));
    if (const auto header = request->GetResponseHeader("DATE")) {
      if (!header->empty()) {
        DebugU::Log(*header);
        DebugU::Log("");
        found = ParseDateHeader(url, *header);
        // The first readable date ends the search; a missing, empty or malformed header moves on
        // to the next URL.
        if (found) break;
        if (DebugU::enabled()) {
          DebugU::LogWarning("GetServerTime: DATE header string was malformed " + url + "[" + *header + "]; ");
        }
      }
    } else if (DebugU::enabled()) {
      // No answer is the usual offline case; an answer without the header is a server at fault.
      if (request->isNetworkError()) DebugU::Log("GetServerTime: " + url + " gave no answer: " + request->error());
      else DebugU::LogWarning("GetServerTime: " + url + " \"DATE\" header was not found;");
    }
  }
  // Reached once after the loop, also when the URL list is empty, which reports a failure with the
  // device time.
  if (callback) callback(ServerTimeResponse(found.has_value(), found));
}

// Counts days in UTC, whereas CheckToday() counts them in local time, so the two can change day at
// different moments.
bool TimeU::CheckForTomorrow(bool save) { return CheckForTomorrow(DateTime::DeviceUtcNow().UtcDayNumber(), save); }

bool TimeU::CheckForTomorrow(int serverDate, bool save) {
  // Only a later day counts: with 100 stored, 99 and 100 give false and 101 gives true. Turning
  // the clock back therefore does not bring a new day.
  if (Engine::PlayerPrefs::GetInt(PP_LASTDATE_KEY, 0) >= serverDate) return false;
  Engine::PlayerPrefs::SetInt(PP_LASTDATE_KEY, serverDate);
  return true;
}

bool TimeU::CheckToday(bool save) {
  const int today = DateTime::DeviceNow().LocalDayNumber();
  // Tests for equality, so an earlier day also counts as a different one. Until a call saves the
  // day, repeated calls keep returning false.
  if (today == Engine::PlayerPrefs::GetInt(PP_LASTTODAY_KEY, 0)) return true;
  if (save) Engine::PlayerPrefs::SetInt(PP_LASTTODAY_KEY, today);
  return false;
}

}  // namespace Vantiry
