#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

namespace Engine {
class Transform;
}

// The HUD's overlay bar as the unit's health owner drives it: the owner pushes hit points, level
// and life state in, and the bar follows the unit on screen by itself. The match HUD implements it.
class OverlayHealthBar : public Engine::Behaviour {
 public:
  virtual void SetTarget(Engine::Transform* unit) = 0;
  virtual Engine::Transform* target() const = 0;
  virtual void AwakeHealth() = 0;
  virtual void SetHP(float fraction) = 0;
  virtual void SetLevelText(const std::string& text) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetDead(bool dead) = 0;
};
