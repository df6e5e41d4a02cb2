#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/AsyncOperation.h"

namespace Engine {

struct HttpHeader {
  std::string name;
  std::string value;
};
using HttpHeaders = std::vector<HttpHeader>;
using HttpFormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
  double timeoutSeconds = 10.0;  // the whole request; 0 or less waits without limit
  std::size_t maxBodyBytes = 8 * 1024 * 1024;
};

// What a finished transfer produced.
struct HttpResponse {
  long statusCode = 0;
  HttpHeaders headers;  // of the final answer, in the order received
  std::string body;
  std::string error;
  bool networkError = false;
};

// One HTTP request. It is read on the main thread only: its answer appears, and isDone() turns
// true, when Http::Poll() delivers it.
class HttpRequest : public AsyncOperation {
 public:
  enum class Method { Get, Post };

  HttpRequest(Method method, std::string url, std::string body, HttpOptions options);

  Method method() const { return method_; }
  const std::string& url() const { return url_; }
  const std::string& requestBody() const { return requestBody_; }
  const HttpOptions& options() const { return options_; }

  bool isDone() const override { return done_; }
  long statusCode() const { return response_.statusCode; }  // 0 when nothing answered
  const HttpHeaders& responseHeaders() const { return response_.headers; }
  // The first header of that name, compared without regard to case.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
  const std::string& text() const { return response_.body; }
  const std::string& error() const { return response_.error; }    // empty on success
  bool isNetworkError() const { return response_.networkError; }  // no complete answer arrived
  bool isHttpError() const { return !response_.networkError && response_.statusCode >= 400; }

 private:
  friend class Http;
  void Complete(HttpResponse response);

  const Method method_;
  const std::string url_;
  const std::string requestBody_;
  const HttpOptions options_;
  bool done_ = false;
  HttpResponse response_;
};

}  // namespace Engine
