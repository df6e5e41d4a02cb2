/*
 * Raises a wall of fire from five shots and takes it down again after the level's duration. Lists
 * are matched by index: shot i flies to target i and lights column i and floor i there, with
 * didShots[i] true while it is in the air. Launches, removal and the wait for the columns to sink
 * are delayed calls, while the frame step handles the timed passes and the flight. The way down
 * runs from RemoveWall through WallSunk and DismissFireplace to FinishSkill, which resets the
 * script.
 */
#include "network/skills/NetPhoenixFirewall.h"

#include <algorithm>

#include "flow/TimeManager.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/HomingShot.h"
#include "units/AudioManager.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
// DeactiveShot starts this sound and OnReset looks for it by the same index, so the two must
// agree.
constexpr int kWallLoop = 2;
}  // namespace

NetPhoenixFirewall::NetPhoenixFirewall() { cooldownAt = CooldownAt::Activation; }

void NetPhoenixFirewall::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("duration", duration);
  r.Field("targets", targets);
  r.Field("shots", shots);
  r.Field("fireplace", fireplace);
  r.Field("burnFloor", burnFloor);
  r.Field("speed", speed);
  r.Field("minDistance", minDistance);
}

// The lists come from reflected fields and can be shorter than kShots. An index outside the list
// gives null, just like an empty entry, so callers need a single null test.
Engine::Transform* NetPhoenixFirewall::At(const std::vector<Engine::Ref<Engine::Transform>>& list, int index) const {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

void NetPhoenixFirewall::ParkEach(const std::vector<Engine::Ref<Engine::Transform>>& list) const {
  for (int i = 0; i < kShots; ++i) {
    if (Engine::Transform* object = At(list, i)) object->SetPosition(disposePosition);
  }
}

void NetPhoenixFirewall::OnStartMe() {
  disposePosition = {0, -5000, 0};
  didIt = false;
  trails.clear();
  for (int i = 0; i < kShots; ++i) {
    didShots[i] = false;
    Engine::Transform* shot = At(shots, i);
    // A missing shot still adds a null entry, which keeps trails[i] paired with shots[i].
    trails.emplace_back(shot ? shot->Find("ShotPivot/phoenix_shot/trail") : nullptr);
  }
}

void NetPhoenixFirewall::OnActivate() {
  didPass1 = didFinish = false;
  timeToSkill = 0;
  PlaySound(0, AimSource());
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (aim() && heroTransform) aim()->SetRotation(heroTransform->rotation());
  if (heroAnimation) heroAnimation->Play("firewall");
  shotIndex = 0;
  dismissWall = burning = false;
  gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  ParkEach(fireplace);
  ParkEach(burnFloor);
  ParkEach(shots);
}

// The shots fly whether a use runs or not, once the first use has launched them.
void NetPhoenixFirewall::Step() {
  if (isUsed) {
    timeToSkill += Engine::Time::deltaTime();
    if (!didPass1 && timeToSkill > timeToPass1) SkillPass1();
    if (!didFinish && timeToSkill > timeToFinish) Finished();
  }
  if (didIt && !TimeManager::paused()) FlyShots();
}

void NetPhoenixFirewall::FlyShots() {
  const HomingShot flight{speed, minDistance, false};
  flight.StepVolley(shots, targets, didShots, [this](int i) { DeactiveShot(i); });
}

void NetPhoenixFirewall::SkillPass1() {
  PlaySound(1, AimSource());
  // The launches fall 0, 0.1, 0.2, 0.3 and 0.4 s from now. The delayed call carries no index, so
  // DoShot takes the next one from shotIndex, which activation has set to zero.
  for (int i = 0; i < kShots; ++i) Later("DoShot", 0.1f * static_cast<float>(i));
  didIt = true;
  didPass1 = true;
}

void NetPhoenixFirewall::DoShot() {
  if (!isUsed) return;
  const int i = shotIndex;
  // Wraps round after the last shot, with five shots from 4 back to 0. The lower bound of 1
  // prevents a division by zero when the list is empty.
  shotIndex = (shotIndex + 1) % std::max<int>(1, static_cast<int>(shots.size()));
  Engine::Transform* shot = At(shots, i);
  Engine::Transform* spot = At(targets, i);
  if (!shot || !heroTransform) return;
  // From here FlyShots moves this shot, until its landing clears the flag.
  didShots[i] = true;
  shot->SetParent(aim());
  const Engine::Vector3 from = heroTransform->position();
  shot->SetPosition({from.x, 0.7f, from.z});
  // Looking at a point the shot already stands on has no direction, so the turn is skipped in that
  // case; the step forward below uses whatever facing results.
  if (spot && Engine::Vector3::Distance(shot->position(), spot->position()) > 1e-4f) shot->LookAt(spot->position());
  shot->SetPosition(shot->position() + shot->forward() * 0.3f);
  if (Engine::Transform* trail = At(trails, i)) trail->gameObject()->SetActive(true);
}

// Called by the volley for a shot that has reached its target. Column and floor are moved to the
// landing point before they start to play and fade, so neither shows at its parking place.
void NetPhoenixFirewall::DeactiveShot(int index) {
  PlaySound(kWallLoop, AimSource(), true);
  Engine::Transform* spot = At(targets, index);
  Engine::Transform* fire = At(fireplace, index);
  Engine::Transform* floor = At(burnFloor, index);
  if (spot && fire) fire->SetPosition(spot->position());
  if (spot && floor) floor->SetPosition(spot->position());
  Fade(floor, 1, 0);
  PlayFire(fire, 1, false);
  didShots[index] = false;
  Engine::Transform* shot = At(shots, index);
  // Must come before ParkShot: the trail stays where the shot landed, and RemoveWall hides and
  // parks it later.
  if (Engine::Transform* trail = At(trails, index); trail && shot) trail->SetPosition(shot->position());
  ParkShot(index);
  // Each landing books its own removal, so the wall gets its full duration counted from the last
  // landing. WallSunk waits until no booking is left.
  Later("RemoveWall", LevelValue(duration));
}

void NetPhoenixFirewall::ParkShot(int index) {
  Engine::Transform* shot = At(shots, index);
  if (!shot) return;
  shot->SetPosition(disposePosition);
  shot->SetParent(myTransform.get());
  shot->SetLocalScale({1, 1, 1});
}

void NetPhoenixFirewall::PlayFire(Engine::Transform* fire, float clipSpeed, bool fromEnd) {
  auto* clips = fire ? fire->GetComponent<Engine::Animation>() : nullptr;
  Engine::AnimationState* state = clips ? clips->GetState(kFireClip) : nullptr;
  if (!state) return;
  state->speed = clipSpeed;
  // A clip played at speed -1 has to start at its end, because from time 0 there is nothing left
  // to run backwards through.
  state->SetTime(fromEnd ? state->length() : 0);
  clips->Play(fromEnd ? std::string(kFireClip) : std::string());
}

// The floors fade through their own mark component's "UpdateAlpha", as the single-player ones do.
void NetPhoenixFirewall::Fade(Engine::Transform* floor, float to, float delay) {
  if (!floor) return;
  // An earlier fade may still be running; two tweens would write the same alpha in turn.
  Engine::ValueTween::Stop(floor->gameObject());
  // The start is the opposite of the goal: to = 1 fades in from 0 to 1, to = 0 fades out from 1 to
  // 0, both over 2 s.
  Engine::ValueTween::ValueTo(floor->gameObject(), 1 - to, to, Engine::TweenPlan::Over(2).After(delay).Updating("UpdateAlpha"));
}

// The time the slowest column needs to sink, as the clip runs backwards at normal speed. Columns
// without the clip are passed over, and with none at all the result is 0.
float NetPhoenixFirewall::SinkTime() const {
  float longest = 0;
  for (const auto& fire : fireplace) {
    auto* clips = fire ? fire->GetComponent<Engine::Animation>() : nullptr;
    if (Engine::AnimationState* state = clips ? clips->GetState(kFireClip) : nullptr) longest = std::max(longest, state->length());
  }
  return longest;
}

void NetPhoenixFirewall::RemoveWall() {
  if (!isUsed) return;
  const int count = static_cast<int>(trails.size());
  for (int i = 0; i < count; ++i) {
    if (Engine::Transform* trail = At(trails, i)) {
      trail->gameObject()->SetActive(false);
      trail->SetPosition(disposePosition);
    }
    PlayFire(At(fireplace, i), -1, true);
  }
  dismissWall = true;
  // Several removals can follow one another, and each one sends all columns down. Dropping the
  // earlier booking measures the wait from the latest: removals at 4.0 and 4.1 s with a 1 s clip
  // lead to one check at 5.1 s.
  CancelLater("WallSunk");
  Later("WallSunk", SinkTime());
}

// Without an outside call the wall would stand for good and the skill could not be cast again:
// once the last column has sunk and no shot or removal is pending, the script ends the wall itself.
void NetPhoenixFirewall::WallSunk() {
  const bool flying = std::any_of(didShots.begin(), didShots.end(), [](bool f) { return f; });
  if (!isUsed || !dismissWall || flying || IsLater("RemoveWall")) return;
  DismissFireplace();
}

void NetPhoenixFirewall::DismissFireplace() {
  PlaySound(3, AimSource());
  burning = false;
  // Before the first removal a call goes no further than the sound and the flag, and the wall
  // stays up.
  if (!dismissWall) return;
  // When the call comes from outside, the script's own pending check would otherwise end the wall
  // a second time.
  CancelLater("WallSunk");
  Engine::AudioSource* source = AimSource();
  if (source && source->clip() && AudioManager::instance) AudioManager::instance->FadeOutSource(source);
  ParkEach(fireplace);
  // Each floor waits 1 s and fades for 2 s; the tween below uses the same figures, so FinishSkill
  // parks the floors after 3 s, when they can no longer be seen.
  for (int i = 0; i < kShots; ++i) Fade(At(burnFloor, i), 0, 1);
  // The wall is gone when the first floor has faded out.
  TweenValue(0.0f, 1.0f, Engine::TweenPlan::Over(2).After(1).Completing("FinishSkill"));
}

void NetPhoenixFirewall::FinishSkill() {
  if (!isUsed) return;
  ParkEach(burnFloor);
  ResetScript();
}

void NetPhoenixFirewall::Finished() {
  didFinish = true;
  ReleaseHero();
}

void NetPhoenixFirewall::OnReset() {
  if (SoundPresent(kWallLoop) && AudioManager::instance) AudioManager::instance->Stop(AimSource(), true);
  gameObject()->BroadcastMessage(DEACTIVATE, kOptional);
  // Shots still flying ride on the aim object: they leave it so the parking does not carry them off.
  for (int i = 0; i < kShots; ++i) {
    // didShots is left set for these shots, so the frame step carries them on to their landing,
    // and ParkShot then puts them back under this object.
    if (Engine::Transform* shot = At(shots, i); shot && didShots[i]) shot->SetParent(nullptr);
  }
  Park(disposePosition);
  dismissWall = false;
}
