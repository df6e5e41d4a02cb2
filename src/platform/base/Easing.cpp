/*
 * Picks one of four equally steep parabolas by the range of v; 0.5 gives about 0.766.
 */
#include "platform/base/Easing.h"

namespace Engine {

float BounceCurve(float v) {
  const auto arc = [](float from, float top) { return 7.5625f * from * from + top; };
  if (v < 0.363636f) return arc(v, 0);
  if (v < 0.727272f) return arc(v - 0.545454f, 0.75f);
  if (v < 0.90909f) return arc(v - 0.818181f, 0.9375f);
  return arc(v - 0.9545454f, 0.984375f);
}

}  // namespace Engine
