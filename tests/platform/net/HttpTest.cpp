/*
 * Runs the HTTP client against a small server on the loopback address. Requests travel in the
 * background, but results and callbacks are handed over only inside Http::Poll, on the thread that
 * calls it. Tests therefore send, poll until done and then inspect the shared request object. The
 * client's state is static, so each test ends with Http::Shutdown.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "support/LocalHttpServer.h"
#include "platform/net/Http.h"

namespace Engine {
namespace {

using TestSupport::LocalHttpServer;
using Reply = LocalHttpServer::Reply;

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A proxy named in the environment could draw the loopback requests away from the test server.
    for (const char* name :
         {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
      unsetenv(name);
    }
    server_.On("/hello", [](const auto&) {
      return Reply{200,
                   "OK",
                   {{"X-Custom-Header", "custom value"}, {"Date", "Sat, 26 Dec 2026 09:00:00 GMT"}},
                   "hello world"};
    });
    // This answer is held back well beyond the 0.3 s limit of the timeout test, and it keeps a
    // request in flight for the shutdown test.
    server_.On("/slow", [](const auto&) { return Reply{200, "OK", {}, "late", 5000}; });
  }
  // Callbacks capture locals of the test by reference. Shutdown drops undelivered requests without
  // calling them, so a test that ended early leaves no callback behind to touch those locals.
  void TearDown() override { Http::Shutdown(); }

  // Polls as the main loop would, once a "frame", until the condition holds or 10 s pass.
  static bool PollUntil(const std::function<bool()>& condition) {
    // The steady clock keeps the limit right even if the system time is changed meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Http::Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  static bool WaitWithoutPolling(const std::function<bool()>& condition) {
    // 5000 waits of 2 ms give about 10 s. Poll is left out on purpose, so that a caller can show
    // what happens without it.
    for (int i = 0; i < 5000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return condition();
  }
  static bool PollUntilDone(const HttpRequest& request) {
    return PollUntil([&] { return request.isDone(); });
  }

  // Every test has its own fixture object, so the list of received requests starts empty and at(0)
  // is the test's first request.
  LocalHttpServer server_;
};

TEST_F(HttpTest, GetDeliversBodyAndHeadersOnlyInsidePoll) {
  int callbacks = 0;
  std::thread::id callbackThread;
  auto request = Http::Get(server_.Url("/hello"), [&](const HttpRequest& done) {
    ++callbacks;
    callbackThread = std::this_thread::get_id();
    EXPECT_TRUE(done.isDone());
  });
  EXPECT_EQ(Http::pendingCount(), 1);
  ASSERT_TRUE(WaitWithoutPolling([&] { return !server_.requests().empty(); }));
  // The server has the request by now; the pause lets its answer arrive, so a request still not
  // done shows that delivery waits for Poll.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(request->isDone()) << "nothing is delivered outside Poll";
  EXPECT_EQ(callbacks, 0);

  ASSERT_TRUE(PollUntilDone(*request));
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  EXPECT_EQ(Http::pendingCount(), 0);
  EXPECT_EQ(request->progress(), 1.0f);
  EXPECT_EQ(request->statusCode(), 200);
  EXPECT_EQ(request->text(), "hello world");
  EXPECT_FALSE(request->isNetworkError());
  EXPECT_FALSE(request->isHttpError());
  EXPECT_EQ(request->error(), "");
  // Header names match in any letter case, but the whole name has to match: the prefix X-Custom
  // finds nothing.
  EXPECT_EQ(request->GetResponseHeader("x-custom-header"), "custom value");
  EXPECT_EQ(request->GetResponseHeader("X-CUSTOM-HEADER"), "custom value");
  EXPECT_EQ(request->GetResponseHeader("DATE"), "Sat, 26 Dec 2026 09:00:00 GMT");
  EXPECT_EQ(request->GetResponseHeader("X-Custom"), std::nullopt);
  // Ends the test before the indexing below could run past the list. The server may add headers of
  // its own, hence at least two.
  ASSERT_GE(request->responseHeaders().size(), 2u);
  EXPECT_EQ(request->responseHeaders()[0].name, "X-Custom-Header");
  EXPECT_EQ(request->responseHeaders()[1].name, "Date");
  EXPECT_EQ(server_.requests().at(0).method, "GET");
}

TEST_F(HttpTest, CallbackMaySendTheNextRequest) {
  // Declared outside the callback so that the new request outlives it. It is null until the first
  // answer is delivered, which is why the wait tests the pointer first.
  std::shared_ptr<HttpRequest> second;
  auto first = Http::Get(server_.Url("/missing"),
                         [&](const HttpRequest&) { second = Http::Get(server_.Url("/hello")); });
  ASSERT_TRUE(PollUntil([&] { return second && second->isDone(); }));
  EXPECT_EQ(first->statusCode(), 404);
  EXPECT_EQ(second->text(), "hello world");
}

TEST_F(HttpTest, NotFoundIsAnHttpErrorWithItsStatus) {
  auto request = Http::Get(server_.Url("/missing"));
  ASSERT_TRUE(PollUntilDone(*request));
  EXPECT_EQ(request->statusCode(), 404);
  EXPECT_TRUE(request->isHttpError());
  EXPECT_FALSE(request->isNetworkError());
  EXPECT_NE(request->error().find("404"), std::string::npos) << request->error();
  // An error status still carries its body, unlike the network errors, whose text is empty.
  EXPECT_EQ(request->text(), "no such page");
}

TEST_F(HttpTest, RefusedConnectionIsANetworkError) {
  // A port bound but not listening refuses at once.
  const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is left at 0, so the system picks a free one, and getsockname then reads back which.
  ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t size = sizeof address;
  getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &size);

  auto request = Http::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
  ASSERT_TRUE(PollUntilDone(*request));
  // Closed only after the request is done; until then no other program can take the port and
  // answer.
  close(socketFd);
  EXPECT_TRUE(request->isNetworkError());
  EXPECT_FALSE(request->isHttpError());
  // No answer arrived, so there is no status to report.
  EXPECT_EQ(request->statusCode(), 0);
  EXPECT_FALSE(request->error().empty());
}

TEST_F(HttpTest, PostFormFieldsArriveEscaped) {
  server_.On("/form", [](const auto& request) { return Reply{200, "OK", {}, request.body}; });
  const HttpFormFields fields = {
      {"entry.1", "a b&c=d+e/\xc3\xa9"}, {"name with space", "100%"}, {"empty", ""}};
  auto request = Http::PostForm(server_.Url("/form"), fields);
  ASSERT_TRUE(PollUntilDone(*request));
  ASSERT_EQ(request->statusCode(), 200) << request->error();

  // A space becomes +, so a real + must become %2B, and & and = inside a value are escaped to keep
  // them from splitting fields. The two UTF-8 bytes C3 A9 are escaped one by one, and a field
  // without a value keeps its equals sign.
  const std::string expected = "entry.1=a+b%26c%3Dd%2Be%2F%C3%A9&name+with+space=100%25&empty=";
  EXPECT_EQ(Http::EncodeForm(fields), expected);
  const LocalHttpServer::Request received = server_.requests().at(0);
  EXPECT_EQ(received.method, "POST");
  EXPECT_EQ(received.body, expected);
  // Looked up in lower case, as the test server stores header names.
  EXPECT_EQ(received.headers.at("content-type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpTest, TimeoutIsReportedAsAnError) {
  HttpOptions options;
  options.timeoutSeconds = 0.3;
  auto request = Http::Get(server_.Url("/slow"), {}, options);
  ASSERT_TRUE(PollUntilDone(*request));
  EXPECT_TRUE(request->isNetworkError());
  EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
  EXPECT_EQ(request->text(), "");
}

TEST_F(HttpTest, BodyOverTheLimitIsAnError) {
  // An announced length gives the size away before the body comes; without one, only the bytes
  // received can show that the limit is passed.
  for (const bool withLength : {true, false}) {
    SCOPED_TRACE(withLength ? "announced length" : "length unknown until the end");
    server_.On("/big", [withLength](const auto&) {
      Reply reply{200, "OK", {}, std::string(50000, 'b')};
      reply.withLength = withLength;
      return reply;
    });
    HttpOptions options;
    // The body of 50,000 bytes is far over this limit, and none of it may be handed out as text.
    options.maxBodyBytes = 1000;
    auto request = Http::Get(server_.Url("/big"), {}, options);
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_NE(request->error().find("larger than 1000 bytes"), std::string::npos) << request->error();
    EXPECT_EQ(request->text(), "");
  }
}

TEST_F(HttpTest, RedirectsAreFollowedWithinHttpOnly) {
  // The relative Location has to be resolved against the address of the request.
  server_.On("/moved", [](const auto&) { return Reply{302, "Found", {{"Location", "/hello"}}, ""}; });
  server_.On("/to-file", [](const auto&) {
    return Reply{302, "Found", {{"Location", "file:///etc/hostname"}}, ""};
  });
  server_.On("/to-ftp", [this](const auto&) {
    // Points at the test server's own port, so a client that did follow the redirect would find
    // something listening there.
    return Reply{301, "Moved", {{"Location", "ftp://127.0.0.1:" + std::to_string(server_.port()) + "/"}}, ""};
  });

  auto moved = Http::Get(server_.Url("/moved"));
  ASSERT_TRUE(PollUntilDone(*moved));
  EXPECT_EQ(moved->statusCode(), 200);
  EXPECT_EQ(moved->text(), "hello world");
  EXPECT_EQ(moved->GetResponseHeader("x-custom-header"), "custom value");
  EXPECT_EQ(moved->GetResponseHeader("location"), std::nullopt) << "only the final answer's headers";

  // Two redirects that leave HTTP and one file address asked for directly; all must fail without
  // handing out any content.
  for (const std::string& url :
       {server_.Url("/to-file"), server_.Url("/to-ftp"), std::string("file:///etc/hostname")}) {
    SCOPED_TRACE(url);
    auto request = Http::Get(url);
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->text(), "");
  }
}

TEST_F(HttpTest, ShutdownCancelsEveryRequestNotDelivered) {
  bool called = false;
  // Three stages are covered: answered but not yet polled, waiting for its answer, and sent just
  // before the shutdown.
  auto answered = Http::Get(server_.Url("/hello"), [&](const HttpRequest&) { called = true; });
  auto inFlight = Http::Get(server_.Url("/slow"), [&](const HttpRequest&) { called = true; });
  ASSERT_TRUE(WaitWithoutPolling([&] { return server_.requests().size() == 2; }));
  // Gives the first answer time to come back, so that it is waiting for delivery when Shutdown
  // runs.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  auto justSent = Http::Get(server_.Url("/slow"), [&](const HttpRequest&) { called = true; });
  Http::Shutdown();

  for (const auto& request : {answered, inFlight, justSent}) {
    EXPECT_TRUE(request->isDone());
    // Even the request whose answer had arrived counts as cancelled, because Poll never delivered
    // it.
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_NE(request->error().find("cancelled"), std::string::npos);
  }
  EXPECT_FALSE(called);
  EXPECT_EQ(Http::pendingCount(), 0);
  EXPECT_EQ(Http::Poll(), 0);

  // A new request after Shutdown must start the client again without any extra call.
  auto after = Http::Get(server_.Url("/hello"));
  ASSERT_TRUE(PollUntilDone(*after));
  EXPECT_EQ(after->text(), "hello world");
}

}  // namespace
}  // namespace Engine
