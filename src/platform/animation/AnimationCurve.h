#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Reflector.h"

namespace Engine {

// What a curve moves on its object, always away from the pose the object was built with: its
// rotation by euler degrees, its position by an offset, its scale by a factor.
enum class CurveProperty { Rotation, Position, Scale };

template <>
struct EnumNames<CurveProperty> {
  static constexpr std::pair<std::string_view, CurveProperty> values[] = {
      {"rotation", CurveProperty::Rotation}, {"position", CurveProperty::Position}, {"scale", CurveProperty::Scale}};
};

// A key of a curve: the value at `t`, a fraction of the clip's length from 0 to 1, so that one curve
// serves clips of any length.
struct CurveKey {
  float t = 0;
  Vector3 v;

  void Reflect(Reflector& r) {
    r.Field("t", t);
    r.Field("v", v);
  }
};

// How one object below the animated one moves during a clip: `path` from the animated object
// ("Rig/Hips/Torso/ArmR"), eased between its keys (each stretch starts and ends at rest speed).
struct AnimationCurve {
  std::string path;
  CurveProperty property = CurveProperty::Rotation;
  std::vector<CurveKey> keys;

  // Before the first key the first value, after the last the last; no keys, no change (zero, or a
  // factor of one for a scale).
  Vector3 Evaluate(float t) const;
  Vector3 rest() const { return property == CurveProperty::Scale ? Vector3::one() : Vector3::zero(); }

  void Reflect(Reflector& r) {
    r.Field("path", path);
    r.Field("property", property);
    r.Field("keys", keys);
  }
};

// Motions: curves kept in content/resources/PATH.json ({"curves": [...]}) that many models' clips
// share by name, since models of one rig move alike. Loaded once; a file that is missing or broken
// is reported with its path and gives no curves.
class MotionLibrary {
 public:
  using Curves = std::shared_ptr<const std::vector<AnimationCurve>>;
  static Curves Load(const std::string& path);
  static void Clear();
};

}  // namespace Engine
