/*
 * Each LateUpdate measures the body's ground speed from how far it moved, and SameAsJudged ends
 * the frame there when nothing it compares has changed. Otherwise Wanted turns the unit's state,
 * then any clip of its own, then the speed into a pose, and Show starts that pose's clip. The
 * animation and the unit are reached through raw pointers that KeepAlive refreshes.
 */
#include "control/UnitClipDriver.h"

#include <string>
#include <string_view>

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTable.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/AttributesController.h"

namespace {

using namespace std::string_view_literals;  // names of known length: most compare by their size alone

// Made once: the animation is asked about its clip every frame.
const std::string& ClipOf(int pose) {
  // Indexed by Pose, so the order here must follow that enum; None gives the empty name.
  static const std::string names[] = {"", "idle", "run", "stun", "death"};
  return names[pose];
}

bool IsDriven(std::string_view clip) {
  return clip == "idle"sv || clip == "run"sv || clip == "stun"sv || clip == "death"sv;
}

}  // namespace

void UnitClipDriver::Reflect(Engine::Reflector& r) { r.Field("runSpeed", runSpeed); }

void UnitClipDriver::Start() {
  animation_ = GetComponent<Engine::Animation>();
  unit_ = GetComponentInParent<AttributesController>();
  readAtReleases_ = ~uint64_t{0};
}

// The raw pointers hold only as long as no object has been released; a changed count means either
// may be gone.
void UnitClipDriver::KeepAlive() const {
  if (Engine::ObjectTable::releases() == readAtReleases_) return;
  readAtReleases_ = Engine::ObjectTable::releases();
  animationAt_ = animation_.get();
  unitAt_ = unit_.get();
}

Engine::Animation* UnitClipDriver::animation() const {
  KeepAlive();
  return animationAt_;
}

const AttributesController* UnitClipDriver::unit() const {
  KeepAlive();
  return unitAt_;
}

// The order decides: a fallen or stunned unit overrides a clip still playing, while idle and run
// by speed wait for it. Without a unit the state is empty, and only clips and speed count.
UnitClipDriver::Pose UnitClipDriver::Wanted(float speed) const {
  const AttributesController* unit = this->unit();
  const std::string_view state = unit ? std::string_view(unit->activeStateName()) : std::string_view();
  if (state == "ZeroHP"sv || state == "Dead"sv || state == "Waiting Respawn"sv) return Pose::Death;
  if (state == "Parked"sv) return Pose::Idle;
  if (state == "Stun"sv) return Pose::Stun;
  // An attack and a cast play the clips their graph and script chose.
  if (state == "Attack"sv || state == "Skill"sv || state == "Skill Anticipation"sv) return Pose::None;
  if (OwnClipPlaying()) return Pose::None;
  return speed > runSpeed ? Pose::Run : Pose::Idle;
}

// A clip that does not loop (a skill's, a hit's) plays out before the body goes back to moving.
bool UnitClipDriver::OwnClipPlaying() const {
  const Engine::Animation* animation = this->animation();
  if (!animation) return false;
  // The driver's own names are left out, so a death clip that does not loop cannot keep the unit
  // from idle once it stands again.
  return animation->AnyPlaying(
      [](const Engine::AnimationState& state) { return !state.loop() && !IsDriven(state.name()); });
}

void UnitClipDriver::Show(Pose pose) {
  Engine::Animation* animation = this->animation();
  if (!animation || pose == Pose::None) return;
  const std::string& clip = ClipOf(static_cast<int>(pose));
  // Asks the animation too, so a clip that has stopped is started again though the pose is the
  // same.
  if (shown_ == pose && animation->IsPlaying(clip)) return;
  if (!animation->GetClip(clip)) return;
  shown_ = pose;
  if (pose == Pose::Death) animation->Play(clip);
  else animation->CrossFade(clip, 0.2f);
}

void UnitClipDriver::LateUpdate() {
  const Engine::Vector3 here = transform()->position();
  const float dt = Engine::Time::deltaTime();
  Engine::Vector3 moved = here - last_;
  moved.y = 0;
  // A move of 0.01 in 0.02 s is 0.5 a second, above the default runSpeed of 0.35. The first frame
  // has no earlier position and counts as standing.
  const float speed = placed_ && dt > 0 ? moved.magnitude() / dt : 0.0f;
  // Noted even when dt is zero, so a move made while time stands still does not show up as speed
  // afterwards.
  last_ = here;
  placed_ = true;
  if (dt <= 0) return;
  if (SameAsJudged(speed > runSpeed)) return;
  Show(Wanted(speed));
}

// Noted before the clips are shown: what Show starts or stops is judged again the next frame.
bool UnitClipDriver::SameAsJudged(bool running) {
  const AttributesController* unit = this->unit();
  const std::string& state = unit ? unit->activeStateName() : ClipOf(0);
  const Engine::Animation* animation = this->animation();
  const uint64_t playing = animation ? animation->playingRevision() : 0;
  if (judged_ && running == judgedRunning_ && playing == judgedPlaying_ && animation == judgedAnimation_ &&
      state == judgedState_)
    return true;
  judged_ = true;
  judgedRunning_ = running;
  judgedPlaying_ = playing;
  judgedAnimation_ = animation;
  judgedState_ = state;
  return false;
}
