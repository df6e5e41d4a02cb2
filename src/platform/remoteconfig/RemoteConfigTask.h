#pragma once

#include <memory>
#include <string>

#include "platform/base/AsyncOperation.h"

namespace Engine {

// An asynchronous operation of the remote-configuration service. It completes on the main
// thread (inside Http::Poll for a network fetch) and is read there only.
class RemoteConfigTask : public AsyncOperation {
 public:
  enum class State { Running, Succeeded, Faulted, Canceled };

  static std::shared_ptr<RemoteConfigTask> Completed();
  static std::shared_ptr<RemoteConfigTask> Failed(std::string error);

  bool isDone() const override { return state_ != State::Running; }
  State state() const { return state_; }
  bool isCompletedSuccessfully() const { return state_ == State::Succeeded; }
  bool isFaulted() const { return state_ == State::Faulted; }
  bool isCanceled() const { return state_ == State::Canceled; }
  const std::string& error() const { return error_; }

  void Succeed();
  void Fail(std::string error);
  void Cancel();

 private:
  State state_ = State::Running;
  std::string error_;
};

}  // namespace Engine
