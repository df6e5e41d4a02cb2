#include "platform/animation/AnimationComponents.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ValueTween.h"

namespace Engine {

// Every component type of the animation layer, with the methods callable by name.
void RegisterAnimationComponents(ComponentRegistry& registry) {
  registry.Register<Animation>("Animation")
      .Method("Play", &Animation::PlayNamed)
      .Method("CrossFade", &Animation::CrossFadeNamed)
      .Method("Stop", &Animation::StopAll)
      .Method("Rewind", &Animation::RewindAll);
  registry.Register<Animator>("Animator")
      .Method("Play", &Animator::PlayNamed)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger);
  registry.Register<ValueTween>("ValueTween");
}

}  // namespace Engine
