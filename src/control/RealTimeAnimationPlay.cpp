/*
 * Advances an animation clip by the wall clock instead of game time. The behaviour starts the
 * routine for its own clip, and the routine samples the pose once per frame until the clip ends.
 */
#include "control/RealTimeAnimationPlay.h"

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"

Engine::Routine RealTimeAnimationExtension::PlayRealTime(Engine::Ref<Engine::Animation> animation,
                                                         std::string clipName, std::function<void()> onComplete) {
  if (!animation || !animation->Play(clipName)) co_return;
  Engine::AnimationState* state = animation->GetState(clipName);
  if (!state) co_return;
  // The routine drives the clip's time; the scaled clock must not move it as well.
  state->speed = 0;
  float progress = 0;
  // Kept as double, and only the difference is narrowed to float, so short frames stay accurate
  // after a long run time.
  double last = Engine::Time::realtimeAsDouble();
  while (true) {
    const double now = Engine::Time::realtimeAsDouble();
    progress += static_cast<float>(now - last);
    last = now;
    // The animation can be destroyed while the routine waits, so it is checked on each pass before
    // the state taken from it is read.
    if (!animation) co_return;
    const float length = state->length();
    // Sample takes a fraction: 0.5 s into a 2 s clip is 0.25. A clip of no length goes straight to
    // its end pose.
    animation->Sample(clipName, length > 0 ? progress / length : 1);
    if (progress >= length) {
      if (!state->loop()) break;
      // Time past the end is dropped, so a loop restarts exactly at its first pose.
      progress = 0;
    }
    co_await Engine::EndOfFrame{};
  }
  animation->Stop(clipName);
  co_await Engine::NextFrame{};
  if (onComplete) onComplete();
}

void RealTimeAnimationPlay::Reflect(Engine::Reflector& r) { r.Field("m_clipName", m_clipName); }

void RealTimeAnimationPlay::Awake() { animation = GetComponent<Engine::Animation>(); }

void RealTimeAnimationPlay::Start() {
  if (!m_clipName.empty()) StartCoroutine(RealTimeAnimationExtension::PlayRealTime(animation, m_clipName));
}
