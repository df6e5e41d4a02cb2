#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"

namespace Engine {

class Behaviour;

// Delayed and repeated calls by method name, on scaled time. Due calls run in the order they
// fall due; a call whose object is inactive waits until the object is active again.
class InvokeScheduler {
 public:
  static InvokeScheduler& instance();

  void Schedule(Behaviour* owner, const std::string& method, float delaySeconds, float repeatSeconds);
  void Cancel(const Behaviour* owner);
  void Cancel(const Behaviour* owner, const std::string& method);
  bool IsScheduled(const Behaviour* owner) const;
  bool IsScheduled(const Behaviour* owner, const std::string& method) const;
  void Run();
  void Clear() { calls_.clear(); }
  size_t count() const { return calls_.size(); }

 private:
  struct Call {
    Ref<Behaviour> owner;
    const Behaviour* ownerAddress;
    std::string method;
    double due;
    double repeat;  // 0 for a single call
    uint64_t sequence;
    bool cancelled = false;
  };
  std::vector<Call> calls_;
  uint64_t nextSequence_ = 1;
};

}  // namespace Engine
