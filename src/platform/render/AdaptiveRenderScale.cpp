#include "platform/render/AdaptiveRenderScale.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Engine {

namespace {

constexpr size_t kStepCount = std::size(AdaptiveRenderScale::kSteps);
// Shares of a frame drawn at full resolution on the software rasteriser: the 3D scene's pixels grow
// with the scale's square; stretching a smaller scene over the frame, one texel fetch a pixel, costs
// about a tenth; the rest (the GUI, clears, the copy to the window) stays.
constexpr double kScenePixelShare = 0.6;
constexpr double kStretchShare = 0.1;

double FrameCost(float scale) {
  const double pixels = static_cast<double>(scale) * scale;
  return 1 - kScenePixelShare + kScenePixelShare * pixels + (scale < 1 ? kStretchShare : 0);
}

double CostAt(double ms, float from, float to) { return ms * FrameCost(to) / FrameCost(from); }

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
