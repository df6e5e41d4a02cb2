/*
 * Reads a file under the streaming folder on another thread, for callers that poll instead of
 * waiting. Get starts the read or, for a refused path, returns a request already finished with an
 * error; isDone collects the result, and text and error go through it.
 */
#include "platform/net/FileRequest.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/base/Application.h"

namespace Engine {

FileRequest::FileRequest(std::string path) : path_(std::move(path)) {}

std::shared_ptr<FileRequest> FileRequest::Get(const std::string& path) {
  std::shared_ptr<FileRequest> request(new FileRequest(path));
  if (!IsSafePath(path)) {
    request->result_.error = "refused path \"" + path + "\": it could leave the streaming folder";
    request->done_ = true;
    return request;
  }
  // A future from std::async waits in its destructor, so dropping the last reference to an
  // uncollected request blocks until the read ends.
  request->pending_ = std::async(std::launch::async, &FileRequest::Read, streamingAssetsPath() + "/" + path);
  return request;
}

std::string FileRequest::streamingAssetsPath() { return Application::contentPath() + "/StreamingAssets"; }

bool FileRequest::IsSafePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  std::istringstream parts(path);
  // Only a whole component of two dots is refused: "a/../b" fails, "a..b" passes.
  for (std::string part; std::getline(parts, part, '/');)
    if (part == "..") return false;
  return true;
}

FileRequest::Result FileRequest::Read(const std::string& fullPath) {
  std::ifstream file(fullPath, std::ios::binary);
  if (!file) return {{}, "cannot open \"" + fullPath + "\""};
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return {{}, "cannot read \"" + fullPath + "\""};
  return {text.str(), {}};
}

bool FileRequest::isDone() const {
  // The zero wait only polls. get() empties the future, so the result is stored and done_ prevents
  // a second call.
  if (!done_ && pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    result_ = pending_.get();
    done_ = true;
  }
  return done_;
}

// Both strings are empty while the read is pending, just as after reading an empty file; isDone()
// tells the two apart.
const FileRequest::Result& FileRequest::Settled() const {
  static const Result kNone;
  return isDone() ? result_ : kNone;
}

const std::string& FileRequest::text() const { return Settled().text; }
const std::string& FileRequest::error() const { return Settled().error; }

}  // namespace Engine
