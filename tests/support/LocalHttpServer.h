#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

// A tiny HTTP/1.1 server on 127.0.0.1 and a free port, one thread per connection, one request per
// connection. Handlers answer by path; every request is recorded.
class LocalHttpServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string reason = "OK";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int delayMs = 0;         // waits this long (or until the server stops) before answering
    bool withLength = true;  // without, the body ends when the connection closes
  };
  using Handler = std::function<Reply(const Request&)>;

  LocalHttpServer();
  ~LocalHttpServer();

  void On(const std::string& path, Handler handler);
  int port() const { return port_; }
  std::string Url(const std::string& path) const;
  std::vector<Request> requests();

 private:
  void AcceptLoop();
  void Serve(int client);
  bool WaitOrStop(int delayMs);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable stopped_;
  std::map<std::string, Handler> handlers_;
  std::vector<Request> requests_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace TestSupport
