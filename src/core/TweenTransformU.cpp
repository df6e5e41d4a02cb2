/*
 * Starts and applies tweens of an object's position, rotation and scale. Each Begin gets its
 * tweener from AbsTweener::Begin, reads the current value as the start, stores the requested end
 * and hands the tweener to FinishBegin, which completes zero-length runs on the spot. OnUpdate
 * blends the two ends by the factor and writes the result to the transform. Rotations are kept as
 * Euler angles and become quaternions only when written.
 */
#include "core/TweenTransformU.h"

#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/engine/Reflector.h"

namespace Vantiry {
namespace {

// fmod keeps the sign of its first argument, so negative results need a full turn added: -90 stays
// -90 and becomes 270, while 450 gives 90 and 360 gives 0.
float Wrap360(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

Engine::Vector3 Wrap360(Engine::Vector3 degrees) {
  return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

// A one-shot run of zero duration jumps to the end value and raises no finish event.
template <typename T>
T* FinishBegin(T* tweener) {
  if (tweener != nullptr && tweener->duration <= 0) {
    tweener->Sample(1.0f, true);
    tweener->SetEnabled(false);
  }
  return tweener;
}

}  // namespace

TweenPositionU* TweenPositionU::Begin(Engine::GameObject* object, float duration, Engine::Vector3 position) {
  TweenPositionU* tweener = AbsTweener::Begin<TweenPositionU>(object, duration);
  if (tweener == nullptr) return nullptr;
  // This overload leaves worldSpace alone, so the start is read and the end applied in whichever
  // space the tweener already has, local by default.
  tweener->from = tweener->value();
  tweener->to = position;
  return FinishBegin(tweener);
}

TweenPositionU* TweenPositionU::Begin(Engine::GameObject* object, float duration, Engine::Vector3 position,
                                      bool worldSpace) {
  TweenPositionU* tweener = AbsTweener::Begin<TweenPositionU>(object, duration);
  if (tweener == nullptr) return nullptr;
  // Must come before value(), which picks the world or local position by this flag; otherwise from
  // would be captured in the wrong space.
  tweener->worldSpace = worldSpace;
  tweener->from = tweener->value();
  tweener->to = position;
  return FinishBegin(tweener);
}

void TweenPositionU::Reflect(Engine::Reflector& reflector) {
  AbsTweener::Reflect(reflector);
  reflector.Field("from", from);
  reflector.Field("to", to);
  reflector.Field("worldSpace", worldSpace);
}

Engine::Vector3 TweenPositionU::value() const {
  return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPositionU::SetValue(Engine::Vector3 position) {
  if (worldSpace) {
    transform()->SetPosition(position);
  } else {
    transform()->SetLocalPosition(position);
  }
}

TweenRotationU* TweenRotationU::Begin(Engine::GameObject* object, float duration,
                                      Engine::Quaternion rotation) {
  TweenRotationU* tweener = AbsTweener::Begin<TweenRotationU>(object, duration);
  if (tweener == nullptr) return nullptr;
  tweener->from = tweener->value();
  // Wrapped to the same range as value(), so that both ends are comparable axis by axis in the
  // Lerp of OnUpdate.
  tweener->to = Wrap360(rotation.eulerAngles());
  return FinishBegin(tweener);
}

void TweenRotationU::Reflect(Engine::Reflector& reflector) {
  AbsTweener::Reflect(reflector);
  reflector.Field("from", from);
  reflector.Field("to", to);
  reflector.Field("quaternionLerp", quaternionLerp);
}

Engine::Vector3 TweenRotationU::value() const { return Wrap360(transform()->localEulerAngles()); }

void TweenRotationU::OnUpdate(float factor, bool isFinished) {
  // Clamped, so a rotation never overshoots its ends, unlike position and scale, which take the
  // factor as it comes.
  const float f = Engine::Mathf::Clamp01(factor);
  if (quaternionLerp) {
    SetValue(Engine::Quaternion::Slerp(Engine::Quaternion::Euler(from), Engine::Quaternion::Euler(to), f));
  } else {
    // Each axis runs straight between its two numbers and not the short way round: 350 to 10
    // passes 180 at the halfway point.
    SetValue(Engine::Quaternion::Euler(Engine::Vector3::Lerp(from, to, f)));
  }
}

TweenScaleU* TweenScaleU::Begin(Engine::GameObject* object, float duration, Engine::Vector3 scale) {
  TweenScaleU* tweener = AbsTweener::Begin<TweenScaleU>(object, duration);
  if (tweener == nullptr) return nullptr;
  tweener->from = tweener->value();
  tweener->to = scale;
  return FinishBegin(tweener);
}

void TweenScaleU::Reflect(Engine::Reflector& reflector) {
  AbsTweener::Reflect(reflector);
  reflector.Field("from", from);
  reflector.Field("to", to);
}

}  // namespace Vantiry
