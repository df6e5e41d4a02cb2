/*
 * Starts a clip on entry and either finishes at once or checks at each update until the clip
 * stops, then finishes and sends the event. OnEnter sets animation_ and playing_, which OnUpdate
 * and OnExit rely on.
 */
#include "platform/graph/actions/AnimationActions.h"

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"

namespace Engine {

void PlayAnimationAction::Read(ActionReader& r) {
  r.Object("target", target);
  r.Param("clip", clip);
  r.Param("crossFade", crossFade);
  std::string mode = "StopSameLayer";
  r.Text("playMode", mode);
  if (mode == "StopAll") playMode = PlayMode::StopAll;
  else if (mode != "StopSameLayer") r.Fail("playMode", "expected StopSameLayer or StopAll");
  r.Flag("rewind", rewind);
  r.Event("finishEvent", finishEvent);
  r.Flag("stopOnExit", stopOnExit);
}

void PlayAnimationAction::OnEnter() {
  GameObject* object = Get(target);
  animation_ = object ? object->GetComponent<Animation>() : nullptr;
  if (!animation_) {
    Debug::LogWarning("PlayAnimation: no Animation on the target", owner()->name());
    Finish();
    return;
  }
  playing_ = Get(clip);
  if (playing_.empty()) playing_ = animation_->defaultClip();
  if (rewind) animation_->Rewind(playing_);
  const float fade = Get(crossFade);
  const bool started = fade > 0.0f ? animation_->CrossFade(playing_, fade, playMode) : animation_->Play(playing_, playMode);
  // A clip that did not start finishes here too, without sending finishEvent.
  if (!started || finishEvent.empty()) Finish();
}

void PlayAnimationAction::OnUpdate() {
  if (animation_ && animation_->IsPlaying(playing_)) return;
  Finish();
  SendEvent(finishEvent);
}

void PlayAnimationAction::OnExit() {
  // Stops the name chosen on entry, since clip may be empty or its variable may have changed.
  if (stopOnExit && animation_) animation_->Stop(playing_);
}

}  // namespace Engine
