#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/AsyncOperation.h"

namespace Engine {

// What a suspended routine waits for. Filled by the awaitables below; the routine runner stamps
// the moment of suspension and decides when the wait is over.
struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, SecondsRealtime, SecondsWallClock, EndOfFrame, FixedStep, Until,
                    While, Operation, Coroutine, Nested };
  Kind kind = Kind::None;
  double seconds = 0;
  std::function<bool()> predicate;
  const AsyncOperation* operation = nullptr;
  std::shared_ptr<const AsyncOperation> keepAlive;
  uint64_t coroutineId = 0;
  // Stamped at suspension.
  double until = 0;
  uint64_t frame = 0;
  uint64_t pass = 0;
};

// A frame-stepped routine written as a C++20 coroutine returning Routine. Start it on a
// behaviour (StartCoroutine) or await it from another routine. Member routines may use `this`
// freely: a routine never resumes once its behaviour is destroyed. Lambdas with captures must
// not be routines (the lambda object dies before the routine does); pass values as parameters.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it at once as a nested step of the awaiting one.
  bool await_ready() const noexcept { return !handle_; }
  std::coroutine_handle<> await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// A started routine, to stop it or to wait for it to end.
struct Coroutine {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const Coroutine&) const = default;

  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

namespace RoutineDetail {
inline void Suspend(Routine::Handle handle, RoutineWait::Kind kind, double seconds = 0,
                    std::function<bool()> predicate = {}) {
  RoutineWait& wait = handle.promise().wait;
  wait = {};
  wait.kind = kind;
  wait.seconds = seconds;
  wait.predicate = std::move(predicate);
}

template <RoutineWait::Kind kind>
struct FrameWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const { Suspend(handle, kind); }
  void await_resume() const noexcept {}
};
}  // namespace RoutineDetail

// The waits a routine can await: co_await WaitForSeconds{0.5f}; co_await NextFrame{};

// Scaled game time: stands still while the time scale is 0.
struct WaitForSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const {
    RoutineDetail::Suspend(handle, RoutineWait::Kind::Seconds, seconds);
  }
  void await_resume() const noexcept {}
};

// Real time (the simulated clock in headless runs): passes during a pause.
struct WaitForSecondsRealtime {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const {
    RoutineDetail::Suspend(handle, RoutineWait::Kind::SecondsRealtime, seconds);
  }
  void await_resume() const noexcept {}
};

// The machine's own clock, headless too: for what waits on the outside world (a network retry), which
// a simulated second does not give time to answer.
struct WaitForSecondsWallClock {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const {
    RoutineDetail::Suspend(handle, RoutineWait::Kind::SecondsWallClock, seconds);
  }
  void await_resume() const noexcept {}
};

using NextFrame = RoutineDetail::FrameWait<RoutineWait::Kind::NextFrame>;
using EndOfFrame = RoutineDetail::FrameWait<RoutineWait::Kind::EndOfFrame>;
using WaitForEndOfFrame = EndOfFrame;
using WaitForFixedUpdate = RoutineDetail::FrameWait<RoutineWait::Kind::FixedStep>;

// Checked once a frame, from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const {
    RoutineDetail::Suspend(handle, RoutineWait::Kind::Until, 0, condition);
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const {
    RoutineDetail::Suspend(handle, RoutineWait::Kind::While, 0, condition);
  }
  void await_resume() const noexcept {}
};

// Waits until an asynchronous operation is done. The shared form keeps the operation alive;
// the reference form needs the caller to keep it alive while the routine waits.
struct WaitForOperation {
  std::shared_ptr<const AsyncOperation> keepAlive;
  const AsyncOperation* operation = nullptr;
  bool await_ready() const noexcept { return !operation || operation->isDone(); }
  void await_suspend(Routine::Handle handle) {
    RoutineWait& wait = handle.promise().wait;
    wait = {};
    wait.kind = RoutineWait::Kind::Operation;
    wait.operation = operation;
    wait.keepAlive = std::move(keepAlive);
  }
  void await_resume() const noexcept {}
};

inline WaitForOperation operator co_await(const AsyncOperation& operation) { return {nullptr, &operation}; }
template <typename T, typename = std::enable_if_t<std::is_base_of_v<AsyncOperation, T>>>
WaitForOperation operator co_await(std::shared_ptr<T> operation) {
  const AsyncOperation* raw = operation.get();
  return {std::move(operation), raw};
}

}  // namespace Engine
