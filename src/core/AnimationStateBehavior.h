#pragma once

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

namespace Vantiry {

// A component that wants to hear about the states of the animator on its object.
class IAnimationController {
 public:
  virtual ~IAnimationController() = default;
  virtual void OnStateEnter(const Engine::AnimatorStateInfo& stateInfo, int layerIndex) = 0;
  virtual void OnStateExit(const Engine::AnimatorStateInfo& stateInfo, int layerIndex) = 0;
  virtual void OnStateUpdate(const Engine::AnimatorStateInfo& stateInfo, int layerIndex) = 0;
};

// Attached to animation states: relays entry, update and exit to the animator object's
// components that implement IAnimationController, collected once, on the first call.
class AnimationStateBehavior {
 public:
  void OnStateEnter(Engine::GameObject* animatorObject, const Engine::AnimatorStateInfo& stateInfo,
                    int layerIndex);
  void OnStateUpdate(Engine::GameObject* animatorObject, const Engine::AnimatorStateInfo& stateInfo,
                     int layerIndex);
  void OnStateExit(Engine::GameObject* animatorObject, const Engine::AnimatorStateInfo& stateInfo,
                   int layerIndex);

  int controllersCount() const { return m_controllersCount; }

 private:
  void Cache(Engine::GameObject* animatorObject);

  std::vector<Engine::Ref<Engine::Component>> m_controllers;
  bool m_cached = false;
  int m_controllersCount = 0;
};

}  // namespace Vantiry
