#pragma once

#include <cstdint>

namespace Engine {

class Transform;

// Whoever poses transforms without working the pose out until it is needed (a model's clips): a
// transform owed a pose asks its owner for it before anything reads or writes it, or works out a
// world value of one below it. Headless, where nothing draws a model, most of a pose is never read.
class OwedPose {
 public:
  // Gives `part` its owed pose now; the transform has already marked the debt paid. `slot` is the
  // one the owner named when it made the debt.
  virtual void Settle(const Transform& part, uint32_t slot) = 0;
  // Moves on with every pose the owner owes: a transform it owes one has paid the debt once it took
  // the pose of this stamp, so the owner owes its parts a new pose without visiting them.
  uint32_t poseStamp() const { return poseStamp_; }

 protected:
  ~OwedPose() = default;
  void OweNextPose() { ++poseStamp_; }

 private:
  uint32_t poseStamp_ = 1;
};

}  // namespace Engine
