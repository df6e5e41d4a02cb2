#include "platform/render/AdaptiveRenderScale.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Engine {

namespace {

constexpr size_t kStepCount = std::size(AdaptiveRenderScale::kSteps);
// Most of a frame's drawing grows with its pixels; the rest (the GUI, the copy to the window) not.
constexpr double kPixelShare = 0.8;

double CostAt(double ms, float from, float to) {
  const double pixels = (static_cast<double>(to) * to) / (static_cast<double>(from) * from);
  return ms * (1 - kPixelShare + kPixelShare * pixels);
}

}  // namespace

void AdaptiveRenderScale::Record(double drawMs) {
  if (!std::isfinite(drawMs) || drawMs < 0) return;
  ++frames_;
  // About the last 30 frames count.
  meanMs_ = frames_ == 1 ? drawMs : meanMs_ + (drawMs - meanMs_) / std::min<double>(frames_, 30);
  if (frames_ >= kFramesBeforeDown && meanMs_ > kBudgetMs && step_ + 1 < kStepCount) {
    MoveTo(step_ + 1);
  } else if (frames_ >= kFramesBeforeUp && step_ > 0 &&
             CostAt(meanMs_, kSteps[step_], kSteps[step_ - 1]) < 0.75 * kBudgetMs) {
    MoveTo(step_ - 1);
  }
}

void AdaptiveRenderScale::MoveTo(size_t step) {
  step_ = step;
  frames_ = 0;
  meanMs_ = 0;
}

}  // namespace Engine
