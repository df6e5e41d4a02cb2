#pragma once

#include <cstdint>

namespace Engine {

class Transform;

// Whoever poses transforms without working the pose out until it is needed (a model's clips): a
// transform owed a pose asks its owner for it before anything reads or writes it, or works out a
// world value of one below it. Headless, where nothing draws a model, most of a pose is never read.
class OwedPose {
 public:
  // Gives `part` its owed pose now; the transform has already forgotten the debt. `slot` is the
  // one the owner named when it made the debt.
  virtual void Settle(const Transform& part, uint32_t slot) = 0;

 protected:
  ~OwedPose() = default;
};

}  // namespace Engine
