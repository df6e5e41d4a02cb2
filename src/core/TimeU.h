#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "platform/engine/Routine.h"

namespace Engine {
class Component;
}

namespace Vantiry {

// The result of a server-time request. A failure carries the device's local time.
struct ServerTimeResponse {
  ServerTimeResponse(bool succeeded, std::optional<DateTime> serverDate);
  bool success;
  DateTime date;
};

class TimeU {
 public:
  using Callback = std::function<void(const ServerTimeResponse&)>;

  static constexpr const char* PP_LASTDATE_KEY = "PP_LastDate";
  static constexpr const char* PP_LASTTODAY_KEY = "PP_LastToday";

  // The two default endpoints, the first and second of the server-time settings.
  static std::string googleURL();
  static std::string baiduURL();

  // The routine tag of the clock's lookups and of the waits between them. Its host is made at the
  // first lookup and kept: the loaded scenes hold the same objects whether a lookup is under way or
  // the next one is due, which the network's timing decides.
  static constexpr const char* kRoutineTag = "getServerTime";

  // Asks the URLs in order for their "Date" header, under the routine tag kRoutineTag.
  static void GetServerTime(Callback callback, std::vector<std::string> urls);
  static void GetServerTime(Callback callback, const std::string& url);
  // The component is not used; kept for callers that pass their own.
  static void GetServerTime(const Engine::Component*, Callback callback, std::vector<std::string> urls) {
    GetServerTime(std::move(callback), std::move(urls));
  }
  static void GetServerTime(const Engine::Component*, Callback callback, const std::string& url) {
    GetServerTime(std::move(callback), url);
  }

  // Day checks over the preference store (day numbers since 1899-12-30).
  static bool CheckForTomorrow(bool save);
  static bool CheckForTomorrow(int serverDate, bool save);
  static bool CheckToday(bool save);

  // The local time a server's "Date" value names, or empty when it is not an HTTP date.
  static std::optional<DateTime> ParseDateHeader(const std::string& url, std::string value);

 private:
  static Engine::Routine RequestServerTime(Callback callback, std::vector<std::string> urls);
};

}  // namespace Vantiry
