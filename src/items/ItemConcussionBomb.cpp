/*
 * Sets off one blast shortly after use and tidies up in two later steps. OnAwake measures the
 * blast radius and collects the particle systems; SkillPass1 then plays sound, particles and
 * camera shake and sends each enemy found through KnockBack, which applies the effects and tweens
 * the unit outwards. SkillPass2 parks the item, and ResetScript finally frees it for another use.
 */
#include "items/ItemConcussionBomb.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/ParticleSystem.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr float kBlast = 0.25f;
constexpr float kClearDelay = 0.15f;
// With timeToFinish 2 the blast comes at 0.25 s, parking at 2.25 s and the reset at 2.4 s; the
// reported 2.45 s lies just after it.
constexpr float kCooldownMargin = 0.45f;
constexpr float kShakeAmount = 0.6f;
constexpr float kShakeTime = 0.5f;
}  // namespace

void ItemConcussionBomb::Reflect(Engine::Reflector& r) {
  ItemScript::Reflect(r);
  r.Field("collisionDetectionLayer", collisionDetectionLayer);
  r.Field("easeType", easeType);
  r.Field("explosionImpulseTime", explosionImpulseTime);
}

void ItemConcussionBomb::OnAwake() {
  if (skill) hero = skill->hero;
  if (skillPosition) {
    auto* sphere = skillPosition->GetComponent<Engine::SphereCollider>();
    // A scale of 4 and a collider radius of 0.5 give 2. Only x is read, so the area is taken to be
    // evenly scaled.
    radius = skillPosition->transform()->localScale().x * (sphere ? sphere->radius : 0.0f);
  }
  // When this is false the list stays empty and the particle loop of SkillPass1 does nothing.
  if (!withParticles()) return;
  for (Engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
    particles.emplace_back(system);
  }
}

void ItemConcussionBomb::SetUserHero(Engine::GameObject* userHero) {
  hero = userHero;
  SideLayers(userHero, allyLayer, enemyLayer);
}

void ItemConcussionBomb::ActivateSkill(int indexSkill) {
  if (isUsed) return;
  skillIndex = indexSkill;
  isUsed = true;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  Invoke(SKILL_PASS_1, kBlast);
  Invoke(SKILL_PASS_2, timeToFinish + kBlast);
  ReleaseHero();
  Report(skillIndex, indexSkill, timeToFinish + kCooldownMargin);
}

void ItemConcussionBomb::SkillPass1() {
  if (!isUsed) return;
  // The blast uses the second sound, so a skill with a single sound stays silent here.
  if (skill && skill->sounds.size() > 1 && !skill->sounds[1].empty() && AudioManager::instance) {
    AudioManager::instance->Play(AudioManager::LoadClip(skill->sounds[1]));
  }
  for (const auto& system : particles) {
    if (!system) continue;
    // The blast's effect object starts switched off by its own controller: unseen until switched on.
    if (!system->gameObject()->activeSelf()) system->gameObject()->SetActive(true);
    system->Play();
  }
  if (Engine::Camera* camera = Engine::Camera::main()) {
    Engine::ValueTween::ShakePosition(camera->gameObject(), {kShakeAmount, kShakeAmount, 0}, Engine::TweenPlan::Over(kShakeTime));
  }
  if (!skillTargets) return;
  // Held as a local copy, so the loop does not depend on the collector's list while effects are
  // applied.
  const auto enemies = skillTargets->GetEnemyTargets(allyLayer);
  for (const auto& unit : enemies) {
    if (unit) KnockBack(unit.get());
  }
}

void ItemConcussionBomb::KnockBack(Engine::GameObject* unit) {
  if (skill) skill->ApplyEffectCurrentAgent(unit);
  if (auto* body = unit->GetComponent<Engine::Rigidbody>()) body->isKinematic = false;
  const Engine::Vector3 from = unit->transform()->position();
  const Engine::Vector3 offset = from - transform()->position();
  const float distance = offset.magnitude();
  // A unit at the very centre has no direction: the zero vector avoids a division by almost
  // nothing and leaves the unit in place.
  destinationDir = distance <= 0.00001f ? Engine::Vector3::zero() : offset / distance;
  // With radius 5, a unit 3 from the centre moves (5 - 3) * 0.9 = 1.8 and ends at 4.8, still
  // inside the edge.
  moveAmount = (radius - distance) * kPushShare;
  destinationPos = from + destinationDir * moveAmount;
  moveAmount = std::fabs(moveAmount);
  Engine::RaycastHit hit;
  if (destinationDir != Engine::Vector3::zero() && moveAmount > 0 &&
      Engine::Physics::Raycast(Engine::Ray(from, destinationDir), moveAmount, collisionDetectionLayer, hit)) {
    // An obstacle on the way shortens the move to the point where the ray meets it.
    destinationPos = hit.point;
  }
  Engine::ValueTween::MoveTo(unit, destinationPos, Engine::TweenPlan::Over(explosionImpulseTime).Eased(easeType));
}

void ItemConcussionBomb::SkillPass2() {
  Park();
  ReleaseHero();
  // isUsed stays true during this delay, so ActivateSkill still refuses a new use.
  Invoke(RESET_SCRIPT, kClearDelay);
}

void ItemConcussionBomb::ResetScript() {
  if (!isUsed) return;
  if (skillPosition) skillPosition->updatePosition = false;
  Park();
  isUsed = false;
  if (skill) skill->ResetScriptz();
}
