#include "skills/PillbugLob.h"

#include "platform/animation/ValueTween.h"

void PillbugLob::Start(Engine::GameObject* owner, Engine::GameObject* body, Engine::Vector3 from, Engine::Vector3 to,
                       float height, float time, const std::string& update, const std::string& complete) {
  const float half = time / 2;
  if (body) {
    Engine::ValueTween::MoveBy(body, {0, height, 0}, Engine::TweenPlan::Over(half).Eased(Engine::TweenEase::EaseOutCubic));
    Engine::ValueTween::MoveBy(body, {0, -height, 0},
                               Engine::TweenPlan::Over(half).After(half - 0.03f).Eased(Engine::TweenEase::EaseInCubic));
  }
  Engine::ValueTween::ValueTo(owner, from, to, Engine::TweenPlan::Over(time).Updating(update).Completing(complete));
}
