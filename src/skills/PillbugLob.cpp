/*
 * Builds a lob from independent tweens: two vertical moves on the body and one ground tween on the
 * owner, which the owner's update method must apply to x and z.
 */
#include "skills/PillbugLob.h"

void PillbugLob::Start(Engine::GameObject* owner, Engine::GameObject* body, Engine::Vector3 from, Engine::Vector3 to,
                       float height, float time, const std::string& update, const std::string& complete) {
  Start(owner, body, from, to, height, Engine::TweenPlan::Over(time).Updating(update).Completing(complete));
}

void PillbugLob::Start(Engine::GameObject* owner, Engine::GameObject* body, Engine::Vector3 from, Engine::Vector3 to,
                       float height, const Engine::TweenPlan& path) {
  // Without a body just the arc is dropped; the ground tween still runs with its callbacks.
  Arc(body, height, path.time, kEarlyFall);
  Engine::ValueTween::ValueTo(owner, from, to, path);
}

void PillbugLob::Arc(Engine::GameObject* body, float height, float time, float early) {
  if (!body) return;
  const float half = time / 2;
  Engine::ValueTween::MoveBy(body, {0, height, 0}, Engine::TweenPlan::Over(half).Eased(Engine::TweenEase::EaseOutCubic));
  // With a time of 0.6 and 0.03 early, the fall starts at 0.27 s and ends at 0.57 s; the two moves
  // cancel out.
  Engine::ValueTween::MoveBy(body, {0, -height, 0},
                             Engine::TweenPlan::Over(half).After(half - early).Eased(Engine::TweenEase::EaseInCubic));
}
