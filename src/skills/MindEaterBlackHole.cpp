/*
 * Drags enemies toward the hero with physics forces, then applies the skill's effect once.
 * OnRunning starts the pull at timeToPass1, repeats it every frame, and finishes shortly after the
 * brain's animation time. Pull changes the bodies it touches, so pulled_ remembers their earlier
 * state until GiveBackBodies restores it. That happens in Finish and again in OnReset, which
 * covers a use that ends early.
 */
#include "skills/MindEaterBlackHole.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "skills/MindEaterSound.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
// Below this distance the direction has no usable length to divide by, so PullOn returns no force.
constexpr float kOnTheHero = 0.00001f;
}  // namespace

void MindEaterBlackHole::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("suckingForce", suckingForce);
  r.Field("timeToPass1", timeToPass1);
  brainDisplay.Reflect(r);
}

void MindEaterBlackHole::OnStartMe() {
  SetPlacementAudio3D();
  if (!hero) return;
  blackholeWaves = hero->transform()->Find("Graphics/root/blackhole_waves");
  brainDisplay.Find(hero->transform());
}

void MindEaterBlackHole::OnActivate() {
  // The flags given to Once are cleared so that both steps can fire again in this use.
  didPass1 = didDeactivateBrain = suckingEnemies = false;
  if (hero && skillPosition) hero->transform()->LookAt(skillPosition->tmpLocation);
  brainDisplay.Take();
  if (blackholeWaves) EffectKit::SwitchEffect(blackholeWaves->gameObject(), true);
  PlaySound(1, SoundSource::HeroEffect);
}

void MindEaterBlackHole::OnRunning() {
  if (Once(didPass1, timeToSkill >= timeToPass1)) {
    PlaySound(0, SoundSource::PlacementChild);
    suckingEnemies = true;
    // The aim is fixed here; the hero keeps facing this point for the rest of the pull.
    if (skillPosition) targetPosition = skillPosition->tmpLocation;
  }
  if (suckingEnemies) Pull();
  // With a brain time of 3 s the finish comes at 3.2 s. Without a clip animDuration is 0, so it
  // comes at 0.2 s.
  if (Once(didDeactivateBrain, timeToSkill >= brainDisplay.animDuration + 0.2f)) Finish();
}

Engine::Vector3 MindEaterBlackHole::PullOn(Engine::Vector3 unit) const {
  const Engine::Vector3 away = unit - hero->transform()->position();
  const float distance = away.magnitude();
  if (distance <= kOnTheHero) return {};
  // The vector points away from the hero and the negative factor turns it round. With force 2.2
  // and a frame of 0.02 s the strength is 2.2 * 100 * 0.02 = 4.4, whatever the distance.
  return away * (1.0f / distance) * (suckingForce * -100.0f * Engine::Time::smoothDeltaTime());
}

void MindEaterBlackHole::Pull() {
  if (!hero || !skillTargets || !heroAttributes) return;
  hero->transform()->LookAt(targetPosition);
  for (const auto& unit : skillTargets->GetEnemyTargets(hero->layer())) {
    auto* attributes = unit ? unit->GetComponent<AttributesController>() : nullptr;
    if (!attributes || attributes->isInvincible) continue;
    Engine::Rigidbody* body = attributes->rigidbody();
    if (!body) continue;
    // A body is recorded only the first time. On later frames its flag is already cleared and its
    // velocity changed by the pull, so recording again would lose the original state. A unit that
    // leaves the area stays listed until the use ends.
    const bool known = std::any_of(pulled_.begin(), pulled_.end(), [body](const Pulled& p) { return p.body.get() == body; });
    if (!known) pulled_.push_back({body, body->isKinematic, body->velocity});
    // A kinematic body does not respond to forces.
    body->isKinematic = false;
    body->AddForce(PullOn(unit->transform()->position()));
  }
}

void MindEaterBlackHole::Finish() {
  brainDisplay.Release();
  SetPlacementDepth(1);
  suckingEnemies = false;
  // The bodies get their state back before the effect is applied, so anything the effect does to
  // them is not overwritten by this call.
  GiveBackBodies();
  if (skill) skill->ApplyEffectCurrent();
  ReleaseHero();
  ResetScript();
}

void MindEaterBlackHole::OnReset() {
  SetPlacementDepth(1.5f);
  brainDisplay.Release();
  if (skill && skill->sounds.size() > 1) StopSoundOf(AudioOf(SoundSource::HeroEffect), skill->sounds[1]);
  Engine::AudioSource* placementAudio = AudioOf(SoundSource::PlacementChild);
  if (skill && !skill->sounds.empty() && !skill->sounds[0].empty() && placementAudio && AudioManager::instance) {
    AudioManager::instance->Stop(placementAudio, true);
  }
  SetHeroKinematic(false);
  suckingEnemies = false;
  // After Finish the list is already empty and this does nothing.
  GiveBackBodies();
  if (blackholeWaves) blackholeWaves->gameObject()->SendMessage("Deactivate", kOptional);
}

void MindEaterBlackHole::SetPlacementDepth(float z) {
  Engine::GameObject* placement = placementChild();
  if (!placement) return;
  Engine::Vector3 local = placement->transform()->localPosition();
  local.z = z;
  placement->transform()->SetLocalPosition(local);
}

void MindEaterBlackHole::GiveBackBodies() {
  for (const Pulled& p : pulled_) {
    // A body may have vanished with its unit during the pull.
    if (!p.body) continue;
    p.body->isKinematic = p.wasKinematic;
    p.body->velocity = p.velocity;
  }
  pulled_.clear();
}
