/*
 * Moves a task out of Running exactly once: the first of Succeed, Fail and Cancel decides, and
 * later calls change neither state nor error, so a task canceled during a request stays canceled
 * when the answer arrives.
 */
#include "platform/remoteconfig/RemoteConfigTask.h"

#include <utility>

namespace Engine {

std::shared_ptr<RemoteConfigTask> RemoteConfigTask::Completed() {
  auto task = std::make_shared<RemoteConfigTask>();
  task->Succeed();
  return task;
}

std::shared_ptr<RemoteConfigTask> RemoteConfigTask::Failed(std::string error) {
  auto task = std::make_shared<RemoteConfigTask>();
  task->Fail(std::move(error));
  return task;
}

void RemoteConfigTask::Succeed() {
  if (state_ == State::Running) state_ = State::Succeeded;
}

void RemoteConfigTask::Fail(std::string error) {
  if (state_ != State::Running) return;
  state_ = State::Faulted;
  error_ = std::move(error);
}

void RemoteConfigTask::Cancel() {
  if (state_ == State::Running) state_ = State::Canceled;
}

}  // namespace Engine
