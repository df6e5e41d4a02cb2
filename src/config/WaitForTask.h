#pragma once

#include <memory>
#include <utility>

#include "platform/engine/Routine.h"
#include "platform/remoteconfig/RemoteConfigTask.h"

// A routine wait over a task of the remote-configuration service: `co_await wait;` keeps the
// routine waiting while the task runs; afterwards isSuccess() tells how it ended.
class WaitForTask {
 public:
  explicit WaitForTask(std::shared_ptr<Engine::RemoteConfigTask> task) : task_(std::move(task)) {}

  const std::shared_ptr<Engine::RemoteConfigTask>& Task() const { return task_; }
  bool keepWaiting() const { return task_ && !task_->isDone(); }
  // Completed, and neither cancelled nor faulted.
  bool isSuccess() const { return task_ && task_->isCompletedSuccessfully(); }

  friend Engine::WaitForOperation operator co_await(const WaitForTask& wait) {
    return {wait.task_, wait.task_.get()};
  }

 private:
  std::shared_ptr<Engine::RemoteConfigTask> task_;
};
