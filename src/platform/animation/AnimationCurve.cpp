/*
 * Turns a curve's keys into a value for a given time, and loads motion files into curve lists
 * cached by path. Load asks Read only for a path not yet in the cache, and what Read gives, good
 * or failed, stays there until Clear.
 */
#include "platform/animation/AnimationCurve.h"

#include <map>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/engine/Resources.h"

namespace Engine {

namespace {

struct MotionFile {
  std::vector<AnimationCurve> curves;
  void Reflect(Reflector& r) { r.Field("curves", curves); }
};

std::map<std::string, MotionLibrary::Curves>& Motions() {
  static std::map<std::string, MotionLibrary::Curves> motions;
  return motions;
}

// A failure gives a shared empty list, not null, so Load keeps it and neither reads nor reports
// that path again before Clear.
MotionLibrary::Curves Read(const std::string& path) {
  static const auto none = std::make_shared<const std::vector<AnimationCurve>>();
  const std::shared_ptr<const TextAsset> text = Resources::LoadText(path);
  if (!text) {
    Debug::LogError("no motion " + path, "Animation");
    return none;
  }
  const Json json = ParseJson(text->text, path);
  MotionFile file;
  Reflector reader(json, nullptr);
  if (json.is_object()) file.Reflect(reader);
  if (!json.is_object() || reader.failed()) {
    Debug::LogError("motion " + path + " is broken: " + (json.is_object() ? reader.error() : "not a JSON object"),
                    "Animation");
    return none;
  }
  return std::make_shared<const std::vector<AnimationCurve>>(std::move(file.curves));
}

}  // namespace

Vector3 AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return rest();
  if (t <= keys.front().t) return keys.front().v;
  // Keys at 0.2 and 0.6 with t 0.3 give f 0.25, eased to 0.15625 of the way.
  for (size_t i = 1; i < keys.size(); ++i) {
    const CurveKey& a = keys[i - 1];
    const CurveKey& b = keys[i];
    if (t > b.t) continue;
    const float span = b.t - a.t;
    const float f = span > 0 ? (t - a.t) / span : 1.0f;
    return Vector3::LerpUnclamped(a.v, b.v, f * f * (3 - 2 * f));
  }
  return keys.back().v;
}

MotionLibrary::Curves MotionLibrary::Load(const std::string& path) {
  Curves& curves = Motions()[path];
  if (!curves) curves = Read(path);
  return curves;
}

// Lists already handed out live on with their holders.
void MotionLibrary::Clear() { Motions().clear(); }

}  // namespace Engine
