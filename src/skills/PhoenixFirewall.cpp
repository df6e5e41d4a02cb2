/*
 * Sends a volley of shots at set spots and puts a fire and a floor mark where each one lands.
 * Shots, targets, fires, marks and trails are parallel lists, so one index names the same place in
 * each. SkillPass1 queues the DoShot calls, Update flies the shots, and each landing reaches
 * DeactiveShot, which schedules RemoveWall. DismissFireplace then fades the marks, and its tween
 * ends in FinishSkill and the reset.
 */
#include "skills/PhoenixFirewall.h"

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "skills/HomingShot.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/UnitServices.h"

void PhoenixFirewall::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("duration", duration);
  r.Field("shots", shots);
  r.Field("targets", targets);
  r.Field("fireplace", fireplace);
  r.Field("burnFloor", burnFloor);
  r.Field("speed", speed);
  r.Field("minDistance", minDistance);
}

void PhoenixFirewall::OnStartMe() {
  disposePosition = {0, -5000, 0};
  parking = disposePosition;
  didShots.fill(false);
  trails.clear();
  // A shot without a trail still adds a null entry, so trails keeps the same indices as shots.
  for (const auto& shot : shots) trails.emplace_back(shot ? shot->Find("ShotPivot/phoenix_shot/trail") : nullptr);
}

Engine::Transform* PhoenixFirewall::At(const std::vector<Engine::Ref<Engine::Transform>>& list, int index) const {
  // An index out of range gives null just like an empty entry, so callers need one check and the
  // lists may differ in length.
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

void PhoenixFirewall::OnActivate() {
  skillIndex = skill->indexSkill;
  didPass1 = didFinished = false;
  PlaySound(0, SoundSource::TargetsChild);
  if (Engine::GameObject* placement = placementChild(); placement && hero) {
    // The placement takes the hero's facing before DoShot hangs the shots on it.
    placement->transform()->SetRotation(hero->transform()->rotation());
  }
  CrossFade("firewall");
  shotIndex = 0;
  dismissWall = false;
  ShowEffect(gameObject(), true);
  Park(fireplace, disposePosition);
  Park(burnFloor, disposePosition);
  for (int i = 0; i < static_cast<int>(shots.size()); ++i) ParkShot(i);
}

void PhoenixFirewall::OnRunning() {
  if (Once(didPass1, timeToSkill > timeToPass1)) SkillPass1();
  if (Once(didFinished, timeToSkill > timeToFinish)) Finished();
}

void PhoenixFirewall::SkillPass1() {
  PlaySound(1, SoundSource::TargetsChild);
  // The calls come at 0, 0.1, 0.2, 0.3 and 0.4 s, and each takes the next shotIndex.
  for (int i = 0; i < kShots; ++i) Invoke("DoShot", 0.1f * static_cast<float>(i));
  didIt = true;
}

void PhoenixFirewall::DoShot() {
  if (!isUsed) return;
  const int i = shotIndex;
  Engine::Transform* shot = At(shots, i);
  Engine::Transform* spot = At(targets, i);
  // Moved on before the null check, so a missing shot or spot doesn't hold up the rest. After 4 it
  // wraps to 0, which also keeps didShots[i] within its five entries.
  shotIndex = (shotIndex + 1) % kShots;
  if (!shot || !spot || !hero) return;
  didShots[i] = true;
  if (Engine::GameObject* placement = placementChild()) shot->SetParent(placement->transform());
  const Engine::Vector3 at = hero->transform()->position();
  shot->SetPosition({at.x, 0.7f, at.z});
  shot->LookAt(spot->position());
  shot->SetPosition(shot->position() + shot->forward() * 0.3f);
  if (Engine::Transform* trail = At(trails, i)) ShowEffect(trail->gameObject(), true);
}

void PhoenixFirewall::Update() {
  SkillScript::Update();
  if (didIt && !UnitServices::matchPause().paused()) FlyShots();
}

void PhoenixFirewall::FlyShots() {
  const HomingShot flight{speed, minDistance, false};
  flight.StepVolley(shots, targets, didShots, [this](int i) { DeactiveShot(i); });
}

void PhoenixFirewall::DeactiveShot(int index) {
  PlaySound(2, SoundSource::TargetsChild, true);
  Engine::Transform* spot = At(targets, index);
  Engine::Transform* fire = At(fireplace, index);
  Engine::Transform* mark = At(burnFloor, index);
  // Fire and mark go to the spot itself rather than to the shot, which may stop a little short of
  // it.
  if (spot && fire) fire->SetPosition(spot->position());
  if (spot && mark) mark->SetPosition(spot->position());
  Fade(mark, 0, 1, 0);
  PlayFire(fire, 1);
  didShots[index] = false;
  Engine::Transform* shot = At(shots, index);
  if (Engine::Transform* trail = At(trails, index); trail && shot) trail->SetPosition(shot->position());
  ParkShot(index);
  // The burning time counts from the landing, not from the cast.
  Invoke("RemoveWall", LevelValue(duration));
}

void PhoenixFirewall::RemoveWall() {
  if (!isUsed) return;
  for (const auto& trail : trails) {
    if (!trail) continue;
    HideEffect(trail->gameObject());
    trail->SetPosition(disposePosition);
  }
  for (const auto& fire : fireplace) PlayFire(fire.get(), -1);
  dismissWall = true;
}

void PhoenixFirewall::DismissFireplace() {
  PlaySound(3, SoundSource::TargetsChild);
  // Until RemoveWall has set dismissWall the fires must stay up, so the call ends here.
  if (!dismissWall) return;
  Engine::AudioSource* audio = AudioOf(SoundSource::TargetsChild);
  if (audio && audio->clip() && AudioManager::instance) AudioManager::instance->Stop(audio, true);
  Park(fireplace, disposePosition);
  // Each mark waits 1 s and then fades for 2 s. The tween below has the same timing, so
  // FinishSkill parks the marks at 3 s, once they have faded.
  for (const auto& mark : burnFloor) Fade(mark.get(), 1, 0, 1);
  // The wall is gone when the first mark has faded out.
  TweenValue({}, {}, Engine::TweenPlan::Over(2).After(1).Completing("FinishSkill"));
}

void PhoenixFirewall::Finished() {
  // Frees the hero only; the script stays in use for the wall until FinishSkill.
  SetHeroKinematic(false);
  ReleaseHero();
}

void PhoenixFirewall::FinishSkill() {
  if (!isUsed) return;
  Park(burnFloor, disposePosition);
  ResetScript();
}

void PhoenixFirewall::PlayFire(Engine::Transform* fire, float clipSpeed) {
  auto* animation = fire ? fire->GetComponent<Engine::Animation>() : nullptr;
  Engine::AnimationState* state = animation ? animation->GetState(kFireClip) : nullptr;
  if (!state) return;
  animation->Stop(kFireClip);
  // The speed belongs to the clip's state and is set before the clip starts again: 1 when a shot
  // lands, -1 when the wall is removed.
  state->speed = clipSpeed;
  animation->Play(kFireClip);
}

void PhoenixFirewall::Fade(Engine::Transform* mark, float from, float to, float delay) {
  if (!mark) return;
  // A fade-in still running would work against the new fade, as when the wall is dismissed less
  // than 2 s after a landing.
  Engine::ValueTween::Stop(mark->gameObject());
  Engine::ValueTween::ValueTo(mark->gameObject(), from, to, Engine::TweenPlan::Over(2).After(delay).Updating("UpdateAlpha"));
}

void PhoenixFirewall::ParkShot(int index) {
  Engine::Transform* shot = At(shots, index);
  if (!shot) return;
  shot->SetParent(transform());
  shot->SetPosition(disposePosition);
  shot->SetLocalScale({1, 1, 1});
}

void PhoenixFirewall::Park(const std::vector<Engine::Ref<Engine::Transform>>& objects, Engine::Vector3 at) {
  for (const auto& object : objects) {
    if (object) object->SetPosition(at);
  }
}

void PhoenixFirewall::OnReset() {
  if (skill->sounds.size() > 2 && !skill->sounds[2].empty()) {
    if (Engine::AudioSource* audio = AudioOf(SoundSource::TargetsChild); audio && AudioManager::instance) {
      AudioManager::instance->Stop(audio, true);
    }
  }
  // Left pending, these calls could fire in a later use, where their isUsed checks would pass
  // again.
  CancelInvoke("DoShot");
  CancelInvoke("RemoveWall");
  StopTweens();
  // Shots still in flight belong to this use: they are parked with everything else.
  didShots.fill(false);
  for (int i = 0; i < static_cast<int>(shots.size()); ++i) ParkShot(i);
  // The fades run on the marks' own objects, so each is stopped there before the marks are parked.
  for (const auto& mark : burnFloor) {
    if (mark) Engine::ValueTween::Stop(mark->gameObject());
  }
  Park(fireplace, disposePosition);
  Park(burnFloor, disposePosition);
  HideEffect(gameObject());
  dismissWall = false;
  didPass1 = didFinished = false;
}
