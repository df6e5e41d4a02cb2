#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Animation;
class GameObject;
}

// A melee hit's effect: each "Activate" shows the graphics and plays the clip from its start, and
// the graphics hide one clip length after the last "Activate".
class GenericMeleeAttackEffect : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;

  void Activate();
  void Finish();

  Engine::Ref<Engine::Animation> m_animation;
  std::string m_animationName;
  Engine::Ref<Engine::GameObject> m_graphics;
  float m_animationLength = 0;
};
