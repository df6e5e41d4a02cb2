#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventDelegate.h"

namespace Engine {

class UITweener;

// Plays the tweens of one group on a target (its own object by default, its children with it when
// `includeChildren`) together from their start, and calls `onFinished` once all of them ended.
class UIPlayTween : public Behaviour {
 public:
  void Reflect(Reflector& reflector) override;
  void Update() override;

  void Play(bool forward);
  bool isPlaying() const { return playing_; }

  Ref<GameObject> tweenTarget;
  int tweenGroup = 0;
  bool includeChildren = true;
  std::vector<EventDelegate> onFinished;

 private:
  std::vector<Ref<UITweener>> tweens_;
  bool playing_ = false;
};

}  // namespace Engine
