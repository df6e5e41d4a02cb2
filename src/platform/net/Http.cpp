/*
 * A send wraps the request in a job for a worker created on first use, and Poll takes the finished
 * jobs back, completes their requests and runs the callbacks. The worker and the count of
 * undelivered jobs sit in one function-local state without a lock, so sending, polling and
 * shutting down belong on one thread. Shutdown drops the worker, and the next send creates
 * another.
 */
#include "platform/net/Http.h"

#include "platform/net/HttpWorker.h"

namespace Engine {

namespace {

struct HttpState {
  std::unique_ptr<HttpWorker> worker;
  int pending = 0;
};

HttpState& State() {
  static HttpState state;
  return state;
}

std::shared_ptr<HttpRequest> Send(std::shared_ptr<HttpRequest> request, Http::Callback onDone) {
  HttpState& state = State();
  if (!state.worker) state.worker = std::make_unique<HttpWorker>();
  auto job = std::make_unique<HttpJob>();
  job->request = request;
  job->onDone = std::move(onDone);
  ++state.pending;
  state.worker->Submit(std::move(job));
  return request;
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '*';
}

// Works byte by byte, so "é" in UTF-8 becomes "%C3%A9". The unsigned type keeps c >> 4 within 0 to
// 15 for bytes above 127.
void AppendEscaped(std::string& out, const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const unsigned char c : text) {
    if (IsUnreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
}

}  // namespace

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, Callback onDone, const HttpOptions& options) {
  return Send(std::make_shared<HttpRequest>(HttpRequest::Method::Get, url, std::string(), options),
              std::move(onDone));
}

std::shared_ptr<HttpRequest> Http::PostForm(const std::string& url, const HttpFormFields& fields,
                                            Callback onDone, const HttpOptions& options) {
  return Send(std::make_shared<HttpRequest>(HttpRequest::Method::Post, url, EncodeForm(fields), options),
              std::move(onDone));
}

int Http::Poll() {
  HttpState& state = State();
  if (!state.worker) return 0;
  std::vector<std::unique_ptr<HttpJob>> finished = state.worker->TakeFinished();
  // Lowered before the callbacks run, so pendingCount() read inside one no longer counts this
  // batch.
  state.pending -= static_cast<int>(finished.size());
  for (auto& job : finished) job->request->Complete(std::move(job->response));
  // Every request is done before any callback runs, so a callback may send or poll again.
  for (auto& job : finished) {
    if (job->onDone) job->onDone(*job->request);
  }
  return static_cast<int>(finished.size());
}

int Http::pendingCount() { return State().pending; }

void Http::Shutdown() {
  HttpState& state = State();
  if (!state.worker) return;
  // Stop() joins the thread first, so nothing writes to a job while its request is completed here.
  // A transfer that had finished but was not polled is reported as cancelled too.
  for (auto& job : state.worker->Stop()) {
    HttpResponse cancelled;
    cancelled.networkError = true;
    cancelled.error = "request cancelled: the HTTP client shut down";
    job->request->Complete(std::move(cancelled));
  }
  state.worker.reset();
  state.pending = 0;
}

std::string Http::EncodeForm(const HttpFormFields& fields) {
  std::string encoded;
  for (const auto& [name, value] : fields) {
    // Even an empty name and value leave "=", so this holds back the separator for the first field
    // only: {a, "1 2"}, {b, "x&y"} gives "a=1+2&b=x%26y".
    if (!encoded.empty()) encoded += '&';
    AppendEscaped(encoded, name);
    encoded += '=';
    AppendEscaped(encoded, value);
  }
  return encoded;
}

}  // namespace Engine
