#pragma once

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/Http.h"

namespace Engine {

struct HttpJob {
  std::shared_ptr<HttpRequest> request;
  Http::Callback onDone;
  HttpResponse response;
};

// The thread that runs every transfer, all at once on one multi handle. Jobs go in with Submit
// and come back, finished, from TakeFinished; only the main thread writes into a request.
class HttpWorker {
 public:
  HttpWorker();
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  void Submit(std::unique_ptr<HttpJob> job);
  std::vector<std::unique_ptr<HttpJob>> TakeFinished();
  // Joins the thread and returns every job it had not handed back, finished or not.
  std::vector<std::unique_ptr<HttpJob>> Stop();

 private:
  struct Transfer;

  void Run();
  void Start(std::unique_ptr<HttpJob> job);
  void Finish(CURL* easy, CURLcode result);
  void CancelRunning();

  CURLM* multi_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  bool stopping_ = false;
  std::vector<std::unique_ptr<HttpJob>> queued_;
  std::vector<std::unique_ptr<HttpJob>> finished_;
  std::vector<std::unique_ptr<Transfer>> running_;  // worker thread only
};

}  // namespace Engine
