#pragma once

#include <string>

#include "platform/animation/Animation.h"
#include "platform/engine/Ref.h"
#include "platform/graph/GraphAction.h"

namespace Engine {

// Plays (or, with crossFade above 0, cross-fades to) a clip of the target's Animation. With a
// finishEvent the action lasts until the clip stops playing and then sends it.
class PlayAnimationAction : public GraphAction {
 public:
  void Read(ActionReader& r) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  ObjectParam target;
  StringParam clip;
  FloatParam crossFade{0.0f};
  PlayMode playMode = PlayMode::StopSameLayer;
  bool rewind = false;
  std::string finishEvent;
  bool stopOnExit = false;

 private:
  Ref<Animation> animation_;
  std::string playing_;
};

}  // namespace Engine
