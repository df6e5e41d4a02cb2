#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpRequest.h"

namespace Engine {

// The HTTP client: requests run on one worker thread; the main loop calls Poll() once a frame,
// which hands finished requests over and runs their callbacks, on the main thread only.
// Only http and https are spoken (redirects included); certificates are always verified.
class Http {
 public:
  using Callback = std::function<void(const HttpRequest&)>;

  static std::shared_ptr<HttpRequest> Get(const std::string& url, Callback onDone = {},
                                          const HttpOptions& options = {});
  // Sends the fields as application/x-www-form-urlencoded.
  static std::shared_ptr<HttpRequest> PostForm(const std::string& url, const HttpFormFields& fields,
                                               Callback onDone = {}, const HttpOptions& options = {});

  // Returns how many requests it delivered.
  static int Poll();
  // Requests sent and not yet delivered.
  static int pendingCount();
  // Cancels every request not yet delivered (each is marked done with an error, its callback is not
  // run) and joins the worker. A later request starts a new worker.
  static void Shutdown();

  static std::string EncodeForm(const HttpFormFields& fields);
};

}  // namespace Engine
