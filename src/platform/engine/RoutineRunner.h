#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {

class Behaviour;

// Runs every started routine. Each one is a stack of coroutine frames (the innermost nested
// routine on top); a stack never resumes once its behaviour is gone, and a stopped stack that is
// running right now is destroyed as soon as its step returns.
class RoutineRunner {
 public:
  enum class Phase { Update, FixedStep, EndOfFrame };

  ~RoutineRunner();

  Coroutine Start(Behaviour* owner, Routine routine);
  void Stop(Coroutine coroutine, const Behaviour* owner);
  void StopAll(const Behaviour* owner);
  void StopEverything();
  bool IsRunning(uint64_t id) const;
  size_t count() const;

  // One pass over the routines whose wait belongs to this phase of the frame.
  void Run(Phase phase);

  // The routine being stepped now, for nested awaits.
  bool PushNested(Routine::Handle child);

  static RoutineRunner& instance();

  struct Stack {
    uint64_t id = 0;
    Ref<Behaviour> owner;
    const Behaviour* ownerAddress = nullptr;
    std::vector<Routine::Handle> frames;
    bool running = false;
    bool stopped = false;
  };

 private:

  void Step(Stack& stack, Phase phase, bool fresh = false);
  bool Ready(const RoutineWait& wait, Phase phase) const;
  bool StillWaiting(const Stack& stack, Phase phase) const;
  void Stamp(RoutineWait& wait) const;
  void Finish(Stack& stack);
  void ResumeWaitersOf(uint64_t id, Phase phase);
  void Compact();

  std::vector<std::unique_ptr<Stack>> stacks_;
  Stack* current_ = nullptr;
  uint64_t nextId_ = 1;
  uint64_t fixedPasses_ = 0;
  uint64_t endOfFramePasses_ = 0;
  bool needsCompaction_ = false;
};

}  // namespace Engine
