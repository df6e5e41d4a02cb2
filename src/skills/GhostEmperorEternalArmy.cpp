/*
 * Raises an army where the skill was placed and walks the skill object, with the army following
 * its position, from target to target until the duration runs out. OnActivate places the skill and
 * lowers the leader, and OnRunning drives the timed passes and the march. SetArmyTarget and
 * UnsetArmyTarget keep the shared queue, from which March takes the next unit through NextTarget
 * once the current one is reached and dead. A unit leaves the queue when it becomes the current
 * target. OnReset puts the army and the skill object back for the next use.
 */
#include "skills/GhostEmperorEternalArmy.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"
#include "units/UnitServices.h"

GhostEmperorEternalArmy::GhostEmperorEternalArmy() {
  parking = disposePosition;
  // The army leaves the skill object before the skill is placed and its area filled.
  placeOnStart = false;
  targetsOnStart = false;
}

void GhostEmperorEternalArmy::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("speed", speed);
  r.Field("armyDuration", armyDuration);
  r.Field("army", army);
  r.Field("handGlow", handGlow);
}

void GhostEmperorEternalArmy::OnStartMe() {
  targets.clear();
  transform()->SetPosition(parking);
  if (hero) {
    heroTransform = hero->transform();
    if (!heroAnimation) heroAnimation = hero->GetComponentInChildren<Engine::Animation>(true);
  }
  handGlow = CopyEffect(handGlow.get(), parking, Engine::Quaternion::identity());
  glow.clear();
  if (handGlow) {
    for (auto* animation : handGlow->GetComponentsInChildren<Engine::Animation>(true)) glow.emplace_back(animation);
  }
  army = CopyEffect(army.get(), parking, Engine::Quaternion::identity());
  if (!army) return;
  ReattachToSkill(army->transform());
  if (Engine::Transform* leader = army->transform()->Find("leader_army")) {
    leaderArmyTransform = leader;
    leaderArmy = leader->GetComponent<Engine::Animation>();
    if (leaderArmy) leaderArmy->Stop();
  }
}

void GhostEmperorEternalArmy::Update() {
  if (UnitServices::matchPause().paused()) return;
  SkillScript::Update();
}

void GhostEmperorEternalArmy::OnActivate() {
  targets.clear();
  if (handGlow && heroGraphics()) {
    handGlow->transform()->SetParent(heroGraphics()->transform());
    handGlow->transform()->SetLocalPosition({});
    handGlow->transform()->SetLocalRotation(Engine::Quaternion::identity());
  }
  didPass1 = didFinish = false;
  damageTickTimer = armyDurationTimer = 0;
  armyMoving = false;
  skillIndex = skill ? skill->indexSkill : -1;
  if (army) {
    // Without a parent the army takes only the position that OnRunning hands it, and not the turns
    // March gives the skill object.
    army->transform()->SetParent(nullptr);
    army->transform()->SetPosition(parking);
  }
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  CrossFade("skill4");
  for (const auto& animation : glow) {
    if (animation) animation->Play();
  }
  armyStarted = false;
  PlaySound(0, SoundSource::HeroEffect);
  // Puts the leader at height -1, where the rise in SkillPass1 begins, so that it does not jump
  // when the tween starts.
  UpdateArmyPosition(-1);
}

void GhostEmperorEternalArmy::OnRunning() {
  // The flags cleared in OnActivate let each step run one time in a use: by default the army rises
  // at 1.2 s and the hero is released at 2 s.
  if (Once(didPass1, timeToSkill >= timeToPass1)) SkillPass1();
  if (Once(didFinish, timeToSkill >= timeToFinish)) {
    SetHeroKinematic(false);
    ReleaseHero();
  }
  if (!armyStarted) return;
  armyMoving = static_cast<bool>(currTarget);
  // The duration counts from SkillPass1 and not from the activation: with the defaults the march
  // ends about 9.2 s into the use and the reset follows 0.7 s later.
  armyDurationTimer += Engine::Time::deltaTime();
  if (armyDurationTimer >= armyDuration) {
    armyDurationTimer = 0;
    armyMoving = false;
    FinishedSkill();
  }
  if (army) army->transform()->SetPosition(transform()->position());
  if (armyMoving) March();
}

void GhostEmperorEternalArmy::SkillPass1() {
  if (leaderArmy) leaderArmy->Play();
  armyStarted = true;
  Engine::ValueTween::ValueTo(gameObject(), -1.0f, 0.0f, Engine::TweenPlan::Over(1).Updating("UpdateArmyPosition"));
  PlaySound(1, SoundSource::PlacementChild, true);
}

void GhostEmperorEternalArmy::UpdateArmyPosition(float height) { SetLocalHeight(leaderArmyTransform.get(), height); }

void GhostEmperorEternalArmy::March() {
  if (!currTarget) return;
  const Engine::Vector3 goal = currTarget->position();
  if (Engine::Vector3::Distance(transform()->position(), goal) <= kArrival) {
    // A living target holds the army in place; the next one is taken only when its health has
    // fallen below 1 or its attributes are gone.
    if (currTargetAtt && currTargetAtt->hpCurrent >= 1) return;
    currTarget = nullptr;
    currTargetAtt = nullptr;
    NextTarget();
    return;
  }
  transform()->LookAt(goal);
  // One unit a second, whatever the template's speed says.
  transform()->SetPosition(transform()->position() + transform()->forward() * (kMarchSpeed * Engine::Time::smoothDeltaTime()));
}

void GhostEmperorEternalArmy::FinishedSkill() {
  // With this flag cleared OnRunning returns early, so the army stands still until the delayed
  // reset.
  armyStarted = false;
  Invoke("ResetScript", 0.7f);
  targets.clear();
}

bool GhostEmperorEternalArmy::OnOwnSide(const Engine::GameObject* unit) const {
  // Without a hero no unit counts as being on the own side.
  return hero && unit->layer() == hero->layer();
}

void GhostEmperorEternalArmy::SetArmyTarget(Engine::Collider* collider) {
  if (!collider) return;
  Engine::GameObject* unit = collider->gameObject();
  // Only units march the army; the volume's layers are meant to keep anything else out.
  auto* attributes = unit->GetComponent<AttributesController>();
  if (!attributes || OnOwnSide(unit) || unit->layer() == Engine::LayerMask::NameToLayer("Morto")) return;
  // The same collider may be reported again while it waits; the queue holds it once.
  const bool pending = std::any_of(targets.begin(), targets.end(), [&](const auto& t) { return t.get() == collider; });
  if (!pending) targets.emplace_back(collider);
  // While there is a current target the new unit just waits its turn. Otherwise it becomes the
  // target at once, even before the army has risen, since the march itself waits for armyStarted.
  if (currTarget) return;
  currTarget = unit->transform();
  currTargetAtt = attributes;
  targets.erase(std::remove_if(targets.begin(), targets.end(), [&](const auto& t) { return t.get() == collider; }),
                targets.end());
}

void GhostEmperorEternalArmy::UnsetArmyTarget(Engine::Collider* collider) {
  if (!collider || OnOwnSide(collider->gameObject())) return;
  // Only the queue is changed: a unit that is already the current target is still followed after
  // it leaves the volume.
  targets.erase(std::remove_if(targets.begin(), targets.end(), [&](const auto& t) { return t.get() == collider; }),
                targets.end());
}

void GhostEmperorEternalArmy::NextTarget() {
  const int morto = Engine::LayerMask::NameToLayer("Morto");
  // The unit that has waited longest comes first. Entries whose collider is gone are dropped, and
  // the search goes on past units that died or moved to the Morto layer while they waited.
  while (!targets.empty()) {
    Engine::Ref<Engine::Collider> next = targets.front();
    targets.erase(targets.begin());
    if (!next) continue;
    currTarget = next->transform();
    currTargetAtt = next->GetComponent<AttributesController>();
    if (currTargetAtt && currTargetAtt->hpCurrent >= 1 && next->gameObject()->layer() != morto) return;
  }
}

void GhostEmperorEternalArmy::OnReset() {
  // The march's end and the rise of this use reach no later one.
  CancelInvoke();
  StopTweens();
  if (leaderArmy) leaderArmy->Stop();
  didPass1 = didFinish = armyStarted = false;
  if (Engine::AudioSource* source = AudioOf(SoundSource::PlacementChild); source && AudioManager::instance) {
    AudioManager::instance->Stop(source, false, true, 0.5f);
  }
  currTarget = nullptr;
  currTargetAtt = nullptr;
  armyMoving = false;
  damageTickTimer = armyDurationTimer = 0;
  // OnActivate took the army off its parent; attaching it again gives the next use the same
  // starting point.
  if (army) ReattachToSkill(army->transform());
  // The march moved the skill object through the world; zero puts it back on its parent's origin.
  transform()->SetLocalPosition({});
  targets.clear();
}
