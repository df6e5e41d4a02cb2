/*
 * Keeps one playback state per clip name and moves these states through time, weights and poses.
 * Reading the fields just marks the states stale; Awake, or the first lookup or added clip,
 * rebuilds them from the clip list. Play, CrossFade and Blend set targets and fade rates, and
 * Update then steps the weights, advances the playheads and hands the weighted clips to the pose.
 * Two revision counters tell readers when the clips or the set of playing clips changed, so code
 * that swaps a clip or flips a state's enabled flag must also move them on.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Engine {

void Animation::Reflect(Reflector& r) {
  r.Field("clips", clips_);
  r.Field("playAutomatically", playAutomatically_);
  r.Field("clip", defaultClip_);
  if (r.reading()) {
    built_ = false;
    ++playingRevision_;
  }
}

// Drops the old states, so pointers handed out by GetState do not outlive a rebuild. Until the
// next read of the fields, further calls return at once.
void Animation::BuildStates() {
  if (built_) return;
  built_ = true;
  pose_.SettleAll();  // the pose owed reads the states' curves
  ++clipsRevision_;
  ++playingRevision_;
  states_.clear();
  for (const AnimationClip& clip : clips_) AddState(clip);
}

void Animation::Awake() { BuildStates(); }

// A model that stops animating keeps the pose it was owed, as if taken when it was due.
void Animation::OnDisable() { pose_.SettleAll(); }

void Animation::Start() {
  // Play would take an empty name as the default clip, so with no default set it would log an
  // error here.
  if (playAutomatically_ && !defaultClip_.empty()) Play(defaultClip_);
}

void Animation::AddClip(AnimationClip clip) {
  // Built first, because a later rebuild would clear the state added below and leave callers with
  // a dead pointer.
  BuildStates();
  auto same = std::find_if(clips_.begin(), clips_.end(), [&](const auto& c) { return c.name == clip.name; });
  // Copied, not moved: the clip is still needed for its state below.
  if (same != clips_.end()) *same = clip;
  else clips_.push_back(clip);
  AddState(std::move(clip));
}

void Animation::AddState(AnimationClip clip) {
  pose_.SettleAll();  // the pose owed reads the curves replaced here
  ++clipsRevision_;
  ++playingRevision_;
  // Loaded before the clip is moved from, since its motion path is read here.
  MotionLibrary::Curves motion = clip.motion.empty() ? nullptr : MotionLibrary::Load(clip.motion);
  for (auto& state : states_) {
    if (state->name() == clip.name) {
      // Replaced in place, so pointers to the state stay valid and a clip in play keeps its time,
      // weight and fade.
      state->clip_ = std::move(clip);
      state->motion_ = std::move(motion);
      return;
    }
  }
  states_.push_back(std::make_unique<AnimationState>(std::move(clip)));
  states_.back()->motion_ = std::move(motion);
}

AnimationState* Animation::GetState(const std::string& name) {
  BuildStates();
  for (auto& state : states_) {
    if (state->name() == name) return state.get();
  }
  return nullptr;
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
  for (const auto& clip : clips_) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

AnimationState* Animation::FindOrReport(const std::string& name) {
  const std::string& wanted = name.empty() ? defaultClip_ : name;
  AnimationState* state = GetState(wanted);
  if (!state) Debug::LogError("The animation state " + wanted + " could not be played because it couldn't be found!", this->name());
  return state;
}

void Animation::StopState(AnimationState& state) {
  // Counted for a real stop alone, so stopping an already stopped clip does not disturb what
  // readers of the revision worked out.
  if (state.enabled_) ++playingRevision_;
  state.enabled_ = false;
  state.weight_ = 0.0f;
  state.targetWeight_ = 0.0f;
  state.fadeRate_ = 0.0f;
  state.playhead_.SetTime(0.0f);
}

// A clip started at a negative speed from its beginning plays backwards from its end instead.
// A model that had left the frame passes takes them up again.
void Animation::StartState(AnimationState& state, float weight, bool rewind) {
  if (!state.enabled_) ++playingRevision_;
  state.enabled_ = true;
  Wake();
  state.weight_ = weight;
  if (rewind) state.playhead_.SetTime(0.0f);
  // With length 2 and speed -1, a clip at time 0 starts at 2; one already placed at 1.5 without a
  // rewind starts there.
  if (state.speed < 0.0f && state.time() <= 0.0f) state.playhead_.SetTime(state.length());
}

bool Animation::Play(const std::string& name, PlayMode mode) {
  AnimationState* target = FindOrReport(name);
  if (!target) return false;
  for (auto& state : states_) {
    if (state.get() != target) StopState(*state);
  }
  // Not rewound, so a stopped clip given a time by Sample starts from it. A clip already in play
  // keeps its time, but any fade ends and its weight jumps to 1.
  if (!target->enabled_) StartState(*target, 1.0f, false);
  target->weight_ = target->targetWeight_ = 1.0f;
  target->fadeRate_ = 0.0f;
  return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength, PlayMode mode) {
  if (fadeLength <= 0.0f) return Play(name, mode);
  AnimationState* target = FindOrReport(name);
  if (!target) return false;
  // The rate is for a full swing between 0 and 1: over 0.5 seconds it is 2 per second, so a clip
  // at weight 0.5 is gone after 0.25 seconds.
  const float rate = 1.0f / fadeLength;
  for (auto& state : states_) {
    if (state.get() == target || !state->enabled_) continue;
    state->targetWeight_ = 0.0f;
    state->fadeRate_ = rate;
  }
  if (!target->enabled_) StartState(*target, 0.0f, true);
  target->targetWeight_ = 1.0f;
  target->fadeRate_ = rate;
  return true;
}

bool Animation::Blend(const std::string& name, float targetWeight, float fadeLength) {
  AnimationState* target = FindOrReport(name);
  if (!target) return false;
  if (!target->enabled_) StartState(*target, 0.0f, true);
  target->targetWeight_ = std::max(0.0f, targetWeight);
  // Unlike CrossFade, the rate is fitted to the distance left: from 0.2 to 1 over 0.4 seconds it
  // is 2 per second, which takes the whole fade length.
  const float change = std::abs(target->targetWeight_ - target->weight_);
  if (fadeLength <= 0.0f || change == 0.0f) {
    target->weight_ = target->targetWeight_;
    target->fadeRate_ = 0.0f;
    // Without this a clip blended to nothing at once would stay enabled at weight 0, since Update
    // ends a clip on weight only while it fades.
    if (target->weight_ == 0.0f) StopState(*target);
  } else {
    target->fadeRate_ = change / fadeLength;
  }
  return true;
}

void Animation::Stop() {
  for (auto& state : states_) StopState(*state);
}

void Animation::Stop(const std::string& name) {
  if (AnimationState* state = GetState(name)) StopState(*state);
}

void Animation::Rewind() {
  for (auto& state : states_) state->playhead_.SetTime(0.0f);
}

void Animation::Rewind(const std::string& name) {
  if (AnimationState* state = GetState(name)) state->playhead_.SetTime(0.0f);
}

void Animation::Sample(const std::string& name, float normalizedTime) {
  // Changes the time alone: the clip is not started, and the parts follow at the next ApplyPose if
  // it is enabled with some weight.
  if (AnimationState* state = FindOrReport(name)) state->SetNormalizedTime(normalizedTime);
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->enabled_; });
}

bool Animation::AnyPlaying(bool (*test)(const AnimationState&)) const {
  return std::any_of(states_.begin(), states_.end(),
                     [test](const auto& state) { return state->enabled_ && test(*state); });
}

bool Animation::IsPlaying(const std::string& name) const {
  for (const auto& state : states_) {
    if (state->name() == name) return state->enabled_;
  }
  return false;
}

void Animation::Update() {
  const float delta = Time::deltaTime();
  // By index: an event may add a clip.
  for (size_t i = 0; i < states_.size(); ++i) {
    // The state lives behind its own pointer, so it stays put when an event adds a clip and the
    // list grows.
    AnimationState* state = states_[i].get();
    if (!state->enabled_) continue;
    // Taken before the step, which may reach the target and clear the rate; the stop below would
    // then miss the end of the fade. A blend down to 0.5 counts as fading out too.
    const bool fadingOut = state->targetWeight_ < state->weight_ && state->fadeRate_ > 0.0f;
    if (state->fadeRate_ > 0.0f) {
      const float step = state->fadeRate_ * delta;
      // The clamp returns the target itself, so the exact comparison below holds. At weight 0.1, a
      // rate of 2 and a frame of 0.1 seconds, the step of 0.2 lands on 0, not -0.1.
      state->weight_ = state->weight_ < state->targetWeight_ ? std::min(state->targetWeight_, state->weight_ + step)
                                                             : std::max(state->targetWeight_, state->weight_ - step);
      if (state->weight_ == state->targetWeight_) state->fadeRate_ = 0.0f;
    }
    if (fadingOut && state->weight_ <= 0.0f) {
      StopState(*state);
      continue;
    }
    const WrapMode wrap = state->clip_.wrapMode != WrapMode::Default ? state->clip_.wrapMode : wrapMode;
    const bool running = state->playhead_.Advance(state->clip_, delta * state->speed, fadingOut ? nullptr : gameObject(), wrap);
    if (!running) StopState(*state);
  }
  ApplyPose();
  // With no clip playing, every frame after this one owes the parts the pose this one did: the
  // model leaves the frame passes until a clip starts.
  if (!isPlaying()) Idle();
}

void Animation::ApplyPose() {
  poseInputs_.clear();
  for (const auto& state : states_) {
    if (!state->enabled_ || state->weight_ <= 0.0f || !state->clip_.movesParts()) continue;
    // Holds bare pointers into the state, which is why pending poses are settled before a clip or
    // its curves are replaced.
    poseInputs_.push_back(ClipPose::Input{&state->clip_, state->motion_.get(), state->normalizedTime(), state->weight_});
  }
  pose_.Apply(*transform(), poseInputs_, clipsRevision_);
}

}  // namespace Engine
