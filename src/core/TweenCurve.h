#pragma once

#include <vector>

namespace Engine {
class Reflector;
}

namespace Vantiry {

// A keyed float function with Hermite segments between keys (time, value, in- and out-slope);
// outside the keys it holds the end values.
class TweenCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    void Reflect(Engine::Reflector& reflector);
  };

  TweenCurve() = default;
  explicit TweenCurve(std::vector<Key> keys) : keys(std::move(keys)) {}
  // The straight line from (0, 0) to (1, 1).
  static TweenCurve Linear() { return TweenCurve({{0, 0, 0, 1}, {1, 1, 1, 0}}); }

  float Evaluate(float time) const;
  void Reflect(Engine::Reflector& reflector);

  std::vector<Key> keys;
};

}  // namespace Vantiry
