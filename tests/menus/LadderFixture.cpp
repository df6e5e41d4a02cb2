/*
 * Lets ladder tests choose the server's date: SetDay formats a day of December 2026 into date_,
 * and the local server's /date reply carries that text to the game clock. SetUp must run before
 * SetDay, since it registers the reply. BeforeFrame polls HTTP so that requests progress while
 * frames run.
 */
#include "LadderFixture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>

#include "config/ArenaPVPConfig.h"
#include "config/Constants.h"
#include "core/DateTimeServerU.h"
#include "platform/net/Http.h"

namespace {
// Guards date_, which SetDay writes and the reply handler reads, possibly on another thread.
std::mutex dateMutex;
}

void LadderFixture::SetUp() {
  for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) unsetenv(name);
  MenuFixture::SetUp();
  // A fresh configuration for each test, so that one test's changes do not reach the next.
  Constants::arenaPVPConfig = RemoteConfig::ArenaPVPConfig::BuiltIn();
  server_.On("/date", [this](const auto&) {
    std::lock_guard<std::mutex> lock(dateMutex);
    return TestSupport::LocalHttpServer::Reply{200, "OK", {{"Date", date_}}, ""};
  });
}

void LadderFixture::BeforeFrame() { Engine::Http::Poll(); }

void LadderFixture::SetDay(int day, int hour) {
  // tm_year counts from 1900 and tm_mon from 0, so 11 is December. The trip through timegm and
  // gmtime_r fills in the weekday that %a prints: day 10 at hour 12 becomes "Thu, 10 Dec 2026
  // 12:00:00 GMT".
  std::tm civil{};
  civil.tm_year = 2026 - 1900;
  civil.tm_mon = 11;
  civil.tm_mday = day;
  civil.tm_hour = hour;
  const std::time_t stamp = timegm(&civil);
  std::tm utc{};
  gmtime_r(&stamp, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
  {
    // The lock ends with this block, before SyncClock: held any longer, it would keep the handler
    // from answering the very request being made.
    std::lock_guard<std::mutex> lock(dateMutex);
    date_ = text;
  }
  SyncClock(server_.Url("/date"));
}

void LadderFixture::WaitForDraw(bool& drawn) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Leaves on the first frame with drawn set. After 10 seconds it gives up and the assertion
  // fails.
  while (!drawn && std::chrono::steady_clock::now() < deadline) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(drawn);
}
