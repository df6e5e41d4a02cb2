#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/base/AsyncOperation.h"

namespace Engine {

// A read of a file packaged in the streaming folder (content/StreamingAssets), done off the main
// thread so that a package that must be unpacked to be read does not stall a frame. Read its
// answer on the main thread once isDone() is true.
class FileRequest : public AsyncOperation {
 public:
  // `path` is relative to the streaming folder; one that could leave it fails with an error.
  static std::shared_ptr<FileRequest> Get(const std::string& path);
  static std::string streamingAssetsPath();

  bool isDone() const override;
  const std::string& path() const { return path_; }
  const std::string& text() const;   // the whole file; empty until done or on an error
  const std::string& error() const;  // empty on success
  bool isConnectionError() const { return !error().empty(); }

 private:
  struct Result {
    std::string text;
    std::string error;
  };
  explicit FileRequest(std::string path);
  static Result Read(const std::string& path);
  static bool IsSafePath(const std::string& path);
  const Result& Settled() const;

  const std::string path_;
  mutable std::future<Result> pending_;
  mutable Result result_;
  mutable bool done_ = false;
};

}  // namespace Engine
