/*
 * Runs HTTP transfers on a thread of its own through libcurl's multi interface. A submitted job
 * waits in a queue until the loop in Run picks it up, Start gives it an easy handle, libcurl's
 * callbacks fill its response, and Finish moves it to the list that TakeFinished empties. The
 * mutex guards the two job lists and the stop flag; the running transfers need no guard of their
 * own while the loop runs, since the worker thread alone uses them. Submit and Stop wake the loop
 * out of its wait.
 */
#include "platform/net/HttpWorker.h"

#include <algorithm>
#include <mutex>
#include <string_view>

#include "platform/base/Application.h"

namespace Engine {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
constexpr int kIdleWaitMs = 1000;

// The result is a view into the given text and lives no longer than it. Blank text returns early,
// which keeps npos out of the length arithmetic.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

void InitialiseCurlOnce() {
  // Kept by design: the library is set up once per process.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// What one transfer needs until it ends. libcurl holds raw pointers to this object, its error
// buffer and its header list, so it lives on the heap and must keep its address while the handle
// is in use.
struct HttpWorker::Transfer {
  std::unique_ptr<HttpJob> job;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string statusLine;
  bool bodyTooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The handle goes first because it still refers to the header list freed next.
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    std::string& body = transfer.job->response.body;
    const size_t bytes = size * count;
    // The whole chunk is refused, not cut: with a limit of 10 and 8 bytes held, a chunk of 3 is
    // dropped. libcurl then reports a write error, and the flag lets Finish name the real cause.
    if (body.size() + bytes > transfer.job->request->options().maxBodyBytes) {
      transfer.bodyTooLarge = true;
      return 0;  // stops the transfer
    }
    body.append(data, bytes);
    return bytes;
  }

  // Called once per header line; a status line starts the headers of a new answer (redirects,
  // interim answers), so only the final answer's headers remain.
  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    HttpHeaders& headers = transfer.job->response.headers;
    const size_t bytes = size * count;
    const std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
      headers.clear();
      transfer.statusLine = Trim(line);
    } else if ((line.starts_with(' ') || line.starts_with('\t')) && !headers.empty()) {
      // A line that begins with a blank continues the header before it: "X-Note: one" followed by
      // "  two" is stored as "one two".
      headers.back().value += " ";
      headers.back().value += Trim(line);
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      headers.push_back(
          {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    }
    return bytes;
  }
};

HttpWorker::HttpWorker() {
  InitialiseCurlOnce();
  multi_ = curl_multi_init();
  // Started last, because Run uses multi_ at once.
  thread_ = std::thread([this] { Run(); });
}

// Jobs that Stop() returns here are dropped without completing their requests; a caller that needs
// them must call Stop() itself first.
HttpWorker::~HttpWorker() { Stop(); }

void HttpWorker::Submit(std::unique_ptr<HttpJob> job) {
  {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(job));
  }
  // Ends a curl_multi_poll in progress, or makes the next one return at once, so a job queued just
  // after Run emptied the queue does not sit through the idle wait.
  curl_multi_wakeup(multi_);
}

std::vector<std::unique_ptr<HttpJob>> HttpWorker::TakeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

// Relies on the join: by then Run has put its unfinished jobs back into queued_ and removed their
// handles, so the multi handle can be freed and the two lists hold all that is left. A second call
// finds no thread and no jobs and returns an empty list. stopping_ stays set, so a stopped worker
// is not used again.
std::vector<std::unique_ptr<HttpJob>> HttpWorker::Stop() {
  if (thread_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
  }
  if (multi_) curl_multi_cleanup(multi_);
  multi_ = nullptr;

  std::lock_guard lock(mutex_);
  std::vector<std::unique_ptr<HttpJob>> undelivered = std::exchange(finished_, {});
  for (auto& job : queued_) undelivered.push_back(std::move(job));
  queued_.clear();
  return undelivered;
}

void HttpWorker::Run() {
  for (;;) {
    std::vector<std::unique_ptr<HttpJob>> incoming;
    {
      std::lock_guard lock(mutex_);
      // Leaving the loop also releases the lock, which CancelRunning must take again; the mutex is
      // not recursive.
      if (stopping_) break;
      incoming.swap(queued_);
    }
    // Started outside the lock, since Start locks the mutex itself when it cannot get a handle.
    for (auto& job : incoming) Start(std::move(job));

    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    int messagesLeft = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &messagesLeft)) {
      // The handle and result are copied out as arguments before Finish removes the handle, after
      // which the message is no longer valid.
      if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
    // The timeout is only an upper bound: socket activity, libcurl's own timers and a wakeup end
    // the wait sooner.
    curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
  }
  CancelRunning();
}

void HttpWorker::Start(std::unique_ptr<HttpJob> job) {
  auto transfer = std::make_unique<Transfer>();
  transfer->job = std::move(job);
  const HttpRequest& request = *transfer->job->request;
  CURL* easy = transfer->easy = curl_easy_init();
  if (!easy) {
    // Without a handle there is nothing to run, so the job goes straight to finished_ and its
    // request still gets an answer through Poll.
    transfer->job->response.networkError = true;
    transfer->job->response.error = "cannot start an HTTP transfer";
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(transfer->job));
    return;
  }
  static const std::string userAgent = "Brightmarch/" + Application::version();
  curl_easy_setopt(easy, CURLOPT_URL, request.url().c_str());
  // Keeps libcurl from using signals for timeouts, which does not suit a process with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 requires the certificate to match the host name.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  // Turns down an answer whose announced length is over the limit; OnBody counts the bytes that
  // really arrive, so it also covers answers that announce none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.options().maxBodyBytes));
  if (request.options().timeoutSeconds > 0) {
    // libcurl takes 0 as no timeout, so a tiny limit is raised to 1 ms: 0.0004 s would otherwise
    // be cut to 0.
    const long timeoutMs = std::max(1L, static_cast<long>(request.options().timeoutSeconds * 1000.0));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  }
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  if (request.method() == HttpRequest::Method::Post) {
    transfer->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.requestBody().size()));
    // libcurl keeps this pointer without copying the data. The body stays alive because the job
    // holds the request by shared_ptr for as long as the transfer runs.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.requestBody().c_str());
  }
  curl_multi_add_handle(multi_, easy);
  running_.push_back(std::move(transfer));
}

void HttpWorker::Finish(CURL* easy, CURLcode result) {
  const auto found = std::find_if(running_.begin(), running_.end(),
                                  [easy](const auto& transfer) { return transfer->easy == easy; });
  if (found == running_.end()) return;
  // Taken out of running_ but kept alive to the end of the function, so the handle leaves the
  // multi handle before the destructor frees it.
  std::unique_ptr<Transfer> transfer = std::move(*found);
  running_.erase(found);
  curl_multi_remove_handle(multi_, easy);

  HttpResponse& response = transfer->job->response;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
  if (result != CURLE_OK) {
    response.networkError = true;
    // A partial body is not handed out; the status code and headers received before the failure
    // stay.
    response.body.clear();
    if (transfer->bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      response.error = "response body larger than " +
                       std::to_string(transfer->job->request->options().maxBodyBytes) + " bytes";
    } else {
      response.error = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(result);
    }
  } else if (response.statusCode >= 400) {
    // A complete answer with an error status is not a network error, so its body is kept. The text
    // is the status line, such as "HTTP/1.1 404 Not Found", or "HTTP 404" when none was seen.
    response.error =
        transfer->statusLine.empty() ? "HTTP " + std::to_string(response.statusCode) : transfer->statusLine;
  }
  std::lock_guard lock(mutex_);
  finished_.push_back(std::move(transfer->job));
}

// Runs on the worker thread as its last act. The jobs return to queued_ so that Stop(), waiting in
// join, collects them with those never started.
void HttpWorker::CancelRunning() {
  std::lock_guard lock(mutex_);
  for (auto& transfer : running_) {
    curl_multi_remove_handle(multi_, transfer->easy);
    queued_.push_back(std::move(transfer->job));
  }
  running_.clear();
}

}  // namespace Engine
