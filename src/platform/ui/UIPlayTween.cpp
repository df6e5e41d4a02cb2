/*
 * Starts a group of tweens together and checks each frame whether one is still running; when none
 * is, it calls the finish list once per Play.
 */
#include "platform/ui/UIPlayTween.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "platform/ui/UITweener.h"

namespace Engine {

void UIPlayTween::Reflect(Reflector& reflector) {
  reflector.Field("tweenTarget", tweenTarget);
  reflector.Field("tweenGroup", tweenGroup);
  reflector.Field("includeChildren", includeChildren);
  reflector.Field("onFinished", onFinished);
}

void UIPlayTween::Play(bool forward) {
  GameObject* target = tweenTarget ? tweenTarget.get() : gameObject();
  const std::vector<UITweener*> found =
      includeChildren ? target->GetComponentsInChildren<UITweener>(true) : target->GetComponents<UITweener>();
  tweens_.clear();
  for (UITweener* tween : found) {
    if (tween->tweenGroup != tweenGroup) continue;
    tween->Play(forward);
    tween->ResetToBeginning();
    tweens_.emplace_back(tween);
  }
  // With no matching tween the list stays empty, and the next Update calls onFinished at once.
  playing_ = true;
}

// A finish seen in the frame after the last tween ended, so the tweens' own lists have run.
void UIPlayTween::Update() {
  if (!playing_) return;
  const bool running = std::any_of(tweens_.begin(), tweens_.end(), [](const Ref<UITweener>& tween) {
    return tween && tween->enabled() && tween->gameObject()->activeInHierarchy();
  });
  if (running) return;
  // Cleared before the callbacks so that one of them may call Play again; clearing it afterwards
  // would lose that new run.
  playing_ = false;
  EventDelegate::Execute(onFinished);
}

}  // namespace Engine
