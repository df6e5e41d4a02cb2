#pragma once

#include "platform/engine/Behaviour.h"

namespace Vantiry::Game {

// One update group of the named timers: its timers refill every `updateInterval` seconds.
class GameTimerGroup : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;

  bool canUpdate() const { return enabled() && m_interval >= updateInterval; }
  void UpdateInterval(float deltaTime) {
    if (enabled()) m_interval += deltaTime;
  }
  // The remainder carries over, so a long frame makes the group due on following frames too.
  void ResetInterval() {
    if (m_interval >= updateInterval) m_interval -= updateInterval;
  }

  float updateInterval = 0.9f;

 private:
  float m_interval = 0;
};

}  // namespace Vantiry::Game
