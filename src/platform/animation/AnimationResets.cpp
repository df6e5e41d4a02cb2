/*
 * Hooks the motion cache's Clear into the reset list, so motions reload afterwards.
 */
#include "platform/animation/AnimationResets.h"

#include "platform/animation/AnimationCurve.h"

namespace Engine {

void RegisterAnimationResets(ProcessResets& resets) { resets.Register("Animation.Motions", &MotionLibrary::Clear); }

}  // namespace Engine
