#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/render/AdaptiveRenderScale.h"

using Engine::AdaptiveRenderScale;

namespace {

void Frames(AdaptiveRenderScale& scale, size_t count, double ms) {
  for (size_t i = 0; i < count; ++i) scale.Record(ms);
}

// Slow frames take the scale down after a run of frames; a stray slow frame or a broken reading
// changes nothing; fast frames bring it back up, once full resolution would still be well within
// the budget.
TEST(AdaptiveRenderScaleTest, FollowsRunsOfSlowAndFastFrames) {
  AdaptiveRenderScale scale;
  Frames(scale, 200, 8);
  scale.Record(80);
  scale.Record(std::numeric_limits<double>::quiet_NaN());
  scale.Record(-3);
  EXPECT_EQ(scale.scale(), 1.0f);

  Frames(scale, AdaptiveRenderScale::kFramesBeforeDown, 30);
  EXPECT_EQ(scale.scale(), 0.5f);
  Frames(scale, 4 * AdaptiveRenderScale::kFramesBeforeDown, 30);
  EXPECT_EQ(scale.scale(), 0.5f);  // the last step holds however slow

  // At 6.5 ms the frame is well inside the budget, but at full resolution it would not be: it stays.
  Frames(scale, 3 * AdaptiveRenderScale::kFramesBeforeUp, 6.5);
  EXPECT_EQ(scale.scale(), 0.5f);
  // Fast frames after a long run at this step: up as soon as the recent ones say so.
  int fast = 0;
  while (scale.scale() == 0.5f && fast < 1000) {
    scale.Record(4);
    ++fast;
  }
  EXPECT_EQ(scale.scale(), 1.0f);
  EXPECT_LT(fast, 60);

  // Just arrived at a step: a full run of frames there first.
  Frames(scale, AdaptiveRenderScale::kFramesBeforeDown, 30);
  ASSERT_EQ(scale.scale(), 0.5f);
  Frames(scale, AdaptiveRenderScale::kFramesBeforeUp - 1, 4);
  EXPECT_EQ(scale.scale(), 0.5f);
  scale.Record(4);
  EXPECT_EQ(scale.scale(), 1.0f);
}

}  // namespace
