#pragma once

namespace Engine {

// The bounce both tween families ease with, for v in 0..1: four arcs that touch 1 at 0.363636,
// 0.727272 and 0.90909 and fall back less each time (to 0.75, 0.9375, 0.984375) before ending at 1.
float BounceCurve(float v);

}  // namespace Engine
