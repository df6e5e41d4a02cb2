/*
 * Runs coroutines for behaviours as stacks of frames, resuming the top frame once its wait is
 * over. Start runs the first part at once; after that Run, called for a phase, passes stacks to
 * Step unless StillWaiting shows the wait can't be over. Awaiting a Routine pushes its frame on
 * the current stack, and Step pops it when done and goes on with the parent. While current_ is set
 * no stack is erased; Compact does that later.
 */
#include "platform/engine/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "platform/base/Log.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Returning the child's handle makes it run at once, inside the resume call Step made for the
// parent. Release hands the frame to the runner's stack. If PushNested refuses, the child is
// already destroyed and the no-op handle just gives control back to the resumer.
std::coroutine_handle<> Routine::await_suspend(Handle parent) {
  parent.promise().wait = {};
  parent.promise().wait.kind = RoutineWait::Kind::Nested;
  Handle child = Release();
  if (!RoutineRunner::instance().PushNested(child)) return std::noop_coroutine();
  return child;
}

bool Coroutine::await_ready() const noexcept { return !RoutineRunner::instance().IsRunning(id); }

void Coroutine::await_suspend(Routine::Handle handle) const {
  RoutineWait& wait = handle.promise().wait;
  wait = {};
  wait.kind = RoutineWait::Kind::Coroutine;
  wait.coroutineId = id;
}

namespace {
std::string OwnerName(const RoutineRunner::Stack& stack) {
  const Behaviour* owner = stack.owner.get();
  return owner ? owner->name() : std::string("destroyed behaviour");
}
}  // namespace

RoutineRunner& RoutineRunner::instance() {
  static RoutineRunner runner;
  return runner;
}

RoutineRunner::~RoutineRunner() { StopEverything(); }

// A null owner or empty routine gives an empty Coroutine. The stack lives on the heap, so raw
// stays valid when the first step starts further routines and stacks_ grows.
Coroutine RoutineRunner::Start(Behaviour* owner, Routine routine) {
  if (!owner || !routine.valid()) return {};
  auto stack = std::make_unique<Stack>();
  stack->id = nextId_++;
  stack->owner = owner;
  stack->ownerAddress = owner;
  stack->frames.push_back(routine.Release());
  Stack* raw = stack.get();
  stacks_.push_back(std::move(stack));
  const Coroutine started{raw->id};
  Step(*raw, Phase::Update, true);
  return started;
}

bool RoutineRunner::PushNested(Routine::Handle child) {
  if (!current_) {
    child.destroy();  // awaited outside any running routine: nothing could resume it
    return false;
  }
  current_->frames.push_back(child);
  return true;
}

// A running stack is only marked, because a coroutine can't be destroyed while it executes; Step
// calls this again after clearing running, and the frames go then.
void RoutineRunner::Finish(Stack& stack) {
  stack.stopped = true;
  needsCompaction_ = true;
  if (stack.running) return;
  // Innermost first: a parent frame's locals outlive its children's.
  while (!stack.frames.empty()) {
    stack.frames.back().destroy();
    stack.frames.pop_back();
  }
}

// A null owner matches any stack with the id. Waiters on a stack stopped from outside its own step
// aren't resumed here: Ready lets them go in a later Run, once IsRunning is false.
void RoutineRunner::Stop(Coroutine coroutine, const Behaviour* owner) {
  for (auto& stack : stacks_) {
    if (stack->id == coroutine.id && !stack->stopped && (!owner || stack->ownerAddress == owner)) Finish(*stack);
  }
}

void RoutineRunner::StopAll(const Behaviour* owner) {
  for (auto& stack : stacks_) {
    if (stack->ownerAddress == owner && !stack->stopped) Finish(*stack);
  }
}

void RoutineRunner::StopEverything() {
  for (auto& stack : stacks_) {
    if (!stack->stopped) Finish(*stack);
  }
  Compact();
}

bool RoutineRunner::IsRunning(uint64_t id) const {
  for (const auto& stack : stacks_) {
    if (stack->id == id) return !stack->stopped;
  }
  return false;
}

size_t RoutineRunner::count() const {
  return static_cast<size_t>(std::count_if(stacks_.begin(), stacks_.end(), [](auto& s) { return !s->stopped; }));
}

// Fixes the wait's end at the moment the routine suspends: 2 seconds asked for at time 10 gives
// until = 12. Pass waits store the current count, which Ready needs to see exceeded.
void RoutineRunner::Stamp(RoutineWait& wait) const {
  wait.frame = static_cast<uint64_t>(Time::frameCount());
  switch (wait.kind) {
    case RoutineWait::Kind::Seconds: wait.until = Time::timeAsDouble() + wait.seconds; break;
    case RoutineWait::Kind::SecondsRealtime: wait.until = Time::realtimeAsDouble() + wait.seconds; break;
    case RoutineWait::Kind::SecondsWallClock: wait.until = Time::wallClockAsDouble() + wait.seconds; break;
    case RoutineWait::Kind::FixedStep: wait.pass = fixedPasses_; break;
    case RoutineWait::Kind::EndOfFrame: wait.pass = endOfFramePasses_; break;
    default: break;
  }
}

bool RoutineRunner::Ready(const RoutineWait& wait, Phase phase) const {
  using Kind = RoutineWait::Kind;
  // Run raises the count before scanning, so a wait stamped during pass 7 is refused for the rest
  // of that pass and ends in pass 8.
  if (wait.kind == Kind::FixedStep) return phase == Phase::FixedStep && fixedPasses_ > wait.pass;
  if (wait.kind == Kind::EndOfFrame) return phase == Phase::EndOfFrame && endOfFramePasses_ > wait.pass;
  if (wait.kind == Kind::Coroutine) return !IsRunning(wait.coroutineId);
  if (phase != Phase::Update) return false;
  // Every other wait lasts at least until the next frame, as a zero-second wait does.
  const bool laterFrame = static_cast<uint64_t>(Time::frameCount()) > wait.frame;
  switch (wait.kind) {
    case Kind::None:
    case Kind::NextFrame: return laterFrame;
    // The tolerance keeps a wait of whole frames from ending a frame late by rounding.
    case Kind::Seconds: return laterFrame && Time::timeAsDouble() >= wait.until - 1e-6;
    case Kind::SecondsRealtime: return laterFrame && Time::realtimeAsDouble() >= wait.until - 1e-6;
    case Kind::SecondsWallClock: return laterFrame && Time::wallClockAsDouble() >= wait.until;
    case Kind::Until: return laterFrame && (!wait.predicate || wait.predicate());
    case Kind::While: return laterFrame && (!wait.predicate || !wait.predicate());
    case Kind::Operation: return !wait.operation || wait.operation->isDone();
    default: return false;
  }
}

// Resumes a ready wait once, then loops only to unwind. When a child ends, its frame is popped and
// the parent, whose kind is Nested, resumes at once; if the parent then waits for the next frame,
// resumed is true and the kind isn't Nested, so the loop breaks.
void RoutineRunner::Step(Stack& stack, Phase phase, bool fresh) {
  Stack* const previous = current_;
  current_ = &stack;
  stack.running = true;
  bool resumed = false;
  while (!stack.stopped && !stack.frames.empty()) {
    if (!stack.owner) {
      stack.stopped = true;
      break;
    }
    Routine::Handle leaf = stack.frames.back();
    if (leaf.done()) {
      // Taken before destroy, since the promise lives in the frame. An error ends the whole stack:
      // the parents are destroyed without seeing it.
      std::exception_ptr error = leaf.promise().error;
      leaf.destroy();
      stack.frames.pop_back();
      if (error) {
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          Debug::LogError(std::string("Routine ended by an error: ") + e.what(), OwnerName(stack));
        } catch (...) {
          Debug::LogError("Routine ended by an error", OwnerName(stack));
        }
        stack.stopped = true;
      }
      continue;  // the parent, waiting on this child, goes on at once
    }
    // A fresh routine, or a parent whose nested child just ended, goes on without a wait.
    const RoutineWait::Kind kind = leaf.promise().wait.kind;
    const bool resumeNow = (fresh && !resumed) || kind == RoutineWait::Kind::Nested;
    if (!resumeNow && (resumed || !Ready(leaf.promise().wait, phase))) break;
    // Cleared before the resume, because the body writes its next wait while it runs.
    leaf.promise().wait = {};
    leaf.resume();
    resumed = true;
    if (!stack.frames.empty() && !stack.frames.back().done()) Stamp(stack.frames.back().promise().wait);
  }
  // Must be cleared before Finish, which otherwise leaves the frames alone.
  stack.running = false;
  current_ = previous;
  if (stack.stopped || stack.frames.empty()) {
    Finish(stack);
    ResumeWaitersOf(stack.id, phase);
  }
}

// Goes by index because a step may add stacks and move the list's storage. Chains unwind in one
// go: if A awaits B and B awaits C, the end of C can finish B and then A.
void RoutineRunner::ResumeWaitersOf(uint64_t id, Phase phase) {
  // A routine awaiting this one goes on in the same step, as a nested routine's parent does.
  for (size_t i = 0; i < stacks_.size(); ++i) {
    Stack& waiter = *stacks_[i];
    if (waiter.stopped || waiter.running || waiter.frames.empty()) continue;
    const RoutineWait& wait = waiter.frames.back().promise().wait;
    if (wait.kind == RoutineWait::Kind::Coroutine && wait.coroutineId == id) Step(waiter, phase);
  }
}

void RoutineRunner::Run(Phase phase) {
  if (phase == Phase::FixedStep) ++fixedPasses_;
  if (phase == Phase::EndOfFrame) ++endOfFramePasses_;
  // Routines started during this pass have already run their first step.
  const size_t count = stacks_.size();
  for (size_t i = 0; i < count; ++i) {
    Stack& stack = *stacks_[i];
    if (stack.stopped || stack.running || StillWaiting(stack, phase)) continue;
    Step(stack, phase);
  }
  Compact();
}

// What Step would find before resuming anything, for the waits that are a plain comparison: most
// routines wait on a time or another phase, and are passed over without a step.
bool RoutineRunner::StillWaiting(const Stack& stack, Phase phase) const {
  // Step must still see these, since it is what finishes a stack with no frames or no owner.
  if (stack.frames.empty() || !stack.owner) return false;
  const Routine::Handle leaf = stack.frames.back();
  if (leaf.done()) return false;
  using Kind = RoutineWait::Kind;
  const RoutineWait& wait = leaf.promise().wait;
  switch (wait.kind) {
    case Kind::Nested:
    case Kind::SecondsRealtime:
    case Kind::SecondsWallClock:  // clocks read as Step reads them, not a moment before
    case Kind::Until:
    case Kind::While:
    case Kind::Operation: return false;  // Step asks them, once
    default: return !Ready(wait, phase);
  }
}

void RoutineRunner::Compact() {
  // Step and Run hold references and indices into the list while a routine runs; the flag stays
  // set, so a later call clears up.
  if (!needsCompaction_ || current_) return;
  std::erase_if(stacks_, [](const std::unique_ptr<Stack>& s) { return s->stopped && !s->running; });
  needsCompaction_ = false;
}

}  // namespace Engine
