/*
 * Evaluates a keyed curve by finding the two keys around a time and blending their values and
 * slopes. Keys must be in ascending time order, which nothing here enforces.
 */
#include "core/TweenCurve.h"

#include "platform/engine/Reflector.h"

namespace Vantiry {

void TweenCurve::Key::Reflect(Engine::Reflector& reflector) {
  reflector.Field("time", time);
  reflector.Field("value", value);
  reflector.Field("inTangent", inTangent);
  reflector.Field("outTangent", outTangent);
}

void TweenCurve::Reflect(Engine::Reflector& reflector) { reflector.Field("keys", keys); }

float TweenCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The end checks above guarantee that this search stops at the last key or before.
  size_t next = 1;
  while (keys[next].time < time) ++next;
  const Key& a = keys[next - 1];
  const Key& b = keys[next];
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float t = (time - a.time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  // Slopes are per unit of time, so span scales them to the segment. Linear() at 0.25 gives 0.1406
  // + 0.1563 - 0.0469 = 0.25.
  return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
         (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
}

}  // namespace Vantiry
