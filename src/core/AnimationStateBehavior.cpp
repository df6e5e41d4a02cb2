/*
 * Passes an animation state's enter, update and exit on to components of the animator's object, in
 * the order the object lists them. Whichever of the three calls comes first fills the shared list
 * through Cache, and later calls reuse it.
 */
#include "core/AnimationStateBehavior.h"

#include "platform/engine/GameObject.h"

namespace Vantiry {

void AnimationStateBehavior::Cache(Engine::GameObject* animatorObject) {
  // Settled by the first call, even one with a null object: components added later, or another
  // object passed in, do not change the list.
  if (m_cached) return;
  m_cached = true;
  if (animatorObject == nullptr) return;
  for (const auto& component : animatorObject->components()) {
    if (dynamic_cast<IAnimationController*>(component.get()) != nullptr)
      m_controllers.emplace_back(component.get());
  }
  m_controllersCount = static_cast<int>(m_controllers.size());
}

void AnimationStateBehavior::OnStateEnter(Engine::GameObject* animatorObject,
                                          const Engine::AnimatorStateInfo& stateInfo, int layerIndex) {
  Cache(animatorObject);
  for (const auto& controller : m_controllers) {
    // The list holds component handles, so the interface is asked for again each time; a null
    // handle casts to null and is skipped.
    if (auto* receiver = dynamic_cast<IAnimationController*>(controller.get()))
      receiver->OnStateEnter(stateInfo, layerIndex);
  }
}

void AnimationStateBehavior::OnStateUpdate(Engine::GameObject* animatorObject,
                                           const Engine::AnimatorStateInfo& stateInfo, int layerIndex) {
  Cache(animatorObject);
  for (const auto& controller : m_controllers) {
    if (auto* receiver = dynamic_cast<IAnimationController*>(controller.get()))
      receiver->OnStateUpdate(stateInfo, layerIndex);
  }
}

void AnimationStateBehavior::OnStateExit(Engine::GameObject* animatorObject,
                                         const Engine::AnimatorStateInfo& stateInfo, int layerIndex) {
  Cache(animatorObject);
  for (const auto& controller : m_controllers) {
    if (auto* receiver = dynamic_cast<IAnimationController*>(controller.get()))
      receiver->OnStateExit(stateInfo, layerIndex);
  }
}

}  // namespace Vantiry
