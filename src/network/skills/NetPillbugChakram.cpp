/*
 * Moves one ring along a queue of units and plays a sound and a hit effect at each one it reaches.
 * SetTargets fills `targets` and launches through SkillPass2; Step then calls Fly while
 * `chakramMoving` is set, and Fly, Hit and NextTarget pass control on until the queue or the count
 * runs out. `timeToSkill` runs beside the flight and can end the use first. Both of these ends
 * meet in Finished, whose reset brings the ring and the hit effects back.
 */
#include "network/skills/NetPillbugChakram.h"

#include "flow/TimeManager.h"
#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AudioManager.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr int kFlightLoop = 1;
}  // namespace

NetPillbugChakram::NetPillbugChakram() { cooldownAt = CooldownAt::Reset; }

void NetPillbugChakram::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("speed", speed);
  r.Field("targetNumbers", targetNumbers);
  r.Field("numberOfTargets", numberOfTargets);
}

void NetPillbugChakram::OnStartMe() {
  disposePosition = {0, -5000, 0};
  HearAimSourceNear();
  if (hero) heroAnimation = hero->GetComponentInChildren<Engine::Animation>(true);
  FindRing(heroTransform.get(), transform());
  chakramMoving = false;
  if (trail) trail->gameObject()->SetActive(false);
  if (chakramRenderer) chakramRenderer->SetEnabled(false);
  if (chakram) chakram->SetPosition(disposePosition);
  targets.clear();
  hitIndex = 0;
}

void NetPillbugChakram::OnActivate() {
  didPass1 = didPass2 = didFinish = false;
  timeToSkill = 0;
  totalTargets = 0;
  // Starts at -1 because SetTargets increments before it tests, so the first hand-in of a use is
  // number 0.
  countTargets = -1;
  targets.clear();
  chakramTimerTimeout = 0;
  chakramMoving = false;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  if (heroAnimation) heroAnimation->Play("chakram");
  // Without a parent, a hit effect stays where it was placed, whatever moves the skill object.
  // ReturnHitEffects attaches them again.
  for (const auto& hit : chakramHit) {
    if (hit) hit->SetParent(nullptr);
  }
}

// The list keeps at most `numberOfTargets` units: no more are ever reached.
void NetPillbugChakram::SetTargets(Engine::GameObject* myTarget, int numTargets) {
  ++countTargets;
  if (countTargets == 0) {
    targets.clear();
  } else if (static_cast<int>(targets.size()) < numberOfTargets) {
    targets.emplace_back(myTarget);
  }
  totalTargets = numTargets;
  // With `numTargets` at 3, the third call brings countTargets to 2 and launches the throw.
  if (countTargets == numTargets - 1) SkillPass2();
}

// Each outer pass moves the farthest remaining unit to slot i. Distances 5, 9, 2 become 2, 9, 5
// and then 2, 5, 9 in the first pass. A unit that is gone counts as distance 0 and so sorts to the
// front; without a hero the list is left as it is.
std::vector<Engine::Ref<Engine::GameObject>>& NetPillbugChakram::BubbleSort(
    std::vector<Engine::Ref<Engine::GameObject>>& vetor) const {
  if (!hero) return vetor;
  const Engine::Vector3 from = hero->transform()->position();
  auto distance = [&from](const Engine::Ref<Engine::GameObject>& unit) {
    return unit ? Engine::Vector3::Distance(unit->transform()->position(), from) : 0.0f;
  };
  for (size_t i = vetor.size(); i-- > 1;) {
    for (size_t j = 0; j < i; ++j) {
      if (distance(vetor[i]) < distance(vetor[j])) std::swap(vetor[i], vetor[j]);
    }
  }
  return vetor;
}

void NetPillbugChakram::Step() {
  if (isUsed) {
    timeToSkill += Engine::Time::deltaTime();
    if (!didPass1 && timeToSkill > timeToPass1) SkillPass1();
    if (!didFinish && timeToSkill > timeToFinish) Finished();
  }
  // Stands outside the `isUsed` test, so the flight depends on `chakramMoving` alone. A reset made
  // by Finished just above clears that flag, and the ring doesn't move again in the same frame.
  if (chakramMoving && !TimeManager::paused()) Fly();
}

void NetPillbugChakram::SkillPass1() {
  didPass1 = true;
  if (holdingChakram) holdingChakram->SetEnabled(true);
}

void NetPillbugChakram::SkillPass2() {
  didPass2 = true;
  if (heroAttributesController) PlaySound(0, heroAttributesController->soundEffect.get());
  PlaySound(kFlightLoop, AimSource(), true);
  if (holdingChakram) holdingChakram->SetEnabled(false);
  if (chakram && heroTransform) {
    chakram->SetParent(nullptr);
    chakram->SetPosition(heroTransform->position());
  }
  if (targets.empty()) {
    FinishedSkill();
    return;
  }
  if (!targets.front()) return;  // gone before the launch: the 1.5 s finish ends the use
  TakeNextTarget();
  if (chakram && currTarget) chakram->LookAt(currTarget->position());
  chakramMoving = true;
  if (chakramRenderer) chakramRenderer->SetEnabled(true);
  if (trail) trail->gameObject()->SetActive(true);
}

// The queue must not be empty: both callers check that first. A unit that is gone gives a null
// `currTarget`, which Fly passes over.
void NetPillbugChakram::TakeNextTarget() {
  currTarget = targets.front() ? targets.front()->transform() : nullptr;
  targets.erase(targets.begin());
}

void NetPillbugChakram::Fly() {
  chakramTimerTimeout += Engine::Time::deltaTime();
  // Bounds the flight itself, counted from the launch, where Finished is bound to the time since
  // activation.
  if (chakramTimerTimeout >= crakramTimeout) {
    chakramMoving = false;
    ResetScript();
    return;
  }
  // A unit that vanishes during the flight gets no hit, yet NextTarget still counts it towards the
  // limits.
  if (!currTarget) {
    NextTarget();
    return;
  }
  if (FlyTowards(currTarget->position(), speed)) Hit();
}

void NetPillbugChakram::Hit() {
  if (auto* attributes = currTarget->GetComponent<NetAttributesController>()) PlaySound(2, attributes->soundEffect.get());
  if (Engine::Transform* hit = PlaceHit(hitIndex)) hit->gameObject()->SendMessage(ACTIVATE, kOptional);
  NextTarget();
}

void NetPillbugChakram::NextTarget() {
  ++targetsCounter;
  hitIndex = (hitIndex + 1) % static_cast<int>(chakramHit.size());
  // The first limit reached ends the throw. With two units queued, the launch takes one, the first
  // hit raises the counter to 1 and takes the other, and the second hit finds the queue empty.
  if (targetsCounter < totalTargets && !targets.empty() && targetsCounter < numberOfTargets) {
    TakeNextTarget();
    return;
  }
  chakramMoving = false;
  FinishedSkill();
}

void NetPillbugChakram::ReturnHitEffects() {
  for (const auto& hit : chakramHit) {
    if (hit) AttachAt(hit.get(), myTransform.get());
  }
  hitIndex = 0;
  // OnActivate doesn't clear this counter, so the next throw relies on this line to count from 0.
  targetsCounter = 0;
}

void NetPillbugChakram::StopFlightSound() {
  Engine::AudioSource* source = AimSource();
  if (SoundPresent(kFlightLoop) && source && AudioManager::instance) AudioManager::instance->Stop(source, true);
}

// The throw's end also resets at once through Finished; the later reset finds the script idle and
// fails the use, which puts the owner's slot back to Ready.
void NetPillbugChakram::FinishedSkill() {
  ReturnHitEffects();
  Later("ResetScript", 0.7f);
  if (chakramRenderer) chakramRenderer->SetEnabled(false);
  targets.clear();
  StopFlightSound();
  if (!didFinish) Finished();
}

// Reached from Step after 1.5 s or from FinishedSkill, and `didFinish` keeps the second of them
// from running it again.
void NetPillbugChakram::Finished() {
  didFinish = true;
  ReleaseHero();
  ResetScript();
}

// Repeats much of FinishedSkill because the time limit and the flight timeout come to a reset
// without passing through it.
void NetPillbugChakram::OnReset() {
  ReturnHitEffects();
  targets.clear();
  chakramMoving = false;
  chakramTimerTimeout = 0;
  if (chakramRenderer) chakramRenderer->SetEnabled(false);
  if (trail) trail->gameObject()->SetActive(false);
  if (holdingChakram) holdingChakram->SetEnabled(false);
  if (chakram) AttachAt(chakram.get(), myTransform.get());
  transform()->SetPosition(disposePosition);
  StopFlightSound();
}
