#pragma once

#include <cstddef>

namespace Engine {

// The share of the screen's resolution the 3D scene is drawn at, picked from how long frames take
// to draw: a step down when the last frames ran past the budget, a step up when the frames at the
// next step up would still be well inside it. Steps wait for a run of frames at the current scale,
// so that one slow frame changes nothing and the scale never swings back and forth. Below full
// resolution the smaller scene is stretched over the frame, each of its pixels over 2 x 2 of the
// screen's (an unfiltered stretch: at a ratio that is not whole its pixels would come out of
// uneven sizes).
class AdaptiveRenderScale {
 public:
  // What drawing a frame may take for 60 frames a second, with the game's own work beside it.
  static constexpr double kBudgetMs = 12.0;
  static constexpr float kSteps[] = {1.0f, 0.5f};
  static constexpr size_t kFramesBeforeDown = 30;
  static constexpr size_t kFramesBeforeUp = 180;

  float scale() const { return kSteps[step_]; }
  // The time one frame took to draw and show, in milliseconds.
  void Record(double drawMs);

 private:
  void MoveTo(size_t step);

  size_t step_ = 0;
  size_t frames_ = 0;  // recorded at this step
  double meanMs_ = 0;  // of the frames at this step, weighted to the recent ones
};

}  // namespace Engine
