#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Vantiry {

// A screen transition of the scene loader: a routine that covers the screen and one that
// uncovers it. Playing again cuts off the one still running; its callback never runs.
class SceneLoaderTransition : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;

  virtual float duration() const { return m_duration; }
  void SetDuration(float seconds) { m_duration = seconds; }

  void PlayForward(std::function<void()> onFinish = {}) { Play(true, std::move(onFinish)); }
  void PlayBackward(std::function<void()> onFinish = {}) { Play(false, std::move(onFinish)); }

 protected:
  virtual Engine::Routine ForwardUpdate() = 0;
  virtual Engine::Routine BackwardUpdate() = 0;
  void Play(bool forward, std::function<void()> onFinish);

 private:
  Engine::Routine PlayRoutine(bool forward, std::function<void()> onFinish);

  float m_duration = 0;
};

}  // namespace Vantiry
