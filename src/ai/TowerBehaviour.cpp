/*
 * Picks targets for a tower and fires pooled shots at them. AwakeCharacter has to run first: it
 * reads the side and range, subscribes to damage changes and builds the pool. The trigger handlers
 * then fill a minion queue and a hero queue, and FixedUpdate moves units between those queues and
 * mainTarget and fires at the result. The towers share a static list and a per-frame flag, through
 * which one of them reports whether the player's hero is aimed at. DestroyTower clears bActive,
 * which stops both the handlers and the firing.
 */
#include "ai/TowerBehaviour.h"

#include <algorithm>

#include "ai/AiHooks.h"
#include "config/MapInfoLoader.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "units/Ammunition.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/UnitServices.h"

namespace {

constexpr const char* kLogContext = "TowerBehaviour";
constexpr float kIndicatorAlpha = 210.0f / 255.0f;
// Where the copies are created; they are deactivated at once and wait there until they are fired.
constexpr Engine::Vector3 kPoolPosition{5000, 5000, 5000};

void SetUpSound(Engine::AudioSource* sound) {
  if (!sound) return;
  sound->dopplerLevel = 1;
  sound->minDistance = 3;
  sound->maxDistance = 22;
}

void ShowRenderers(Engine::GameObject* root, bool shown) {
  if (!root) return;
  for (auto* renderer : root->GetComponentsInChildren<Engine::RenderComponent>(true)) renderer->SetEnabled(shown);
}

}  // namespace

void TowerBehaviour::Reflect(Engine::Reflector& r) {
  r.Field("heroAttackerTarget", heroAttackerTarget);
  r.Field("lstAmmunition", lstAmmunition);
  r.Field("totalAmmunition", totalAmmunition);
  r.Field("Shooter", Shooter);
  r.Field("targetCheckoutInterval", targetCheckoutInterval);
  r.Field("shootingInterval", shootingInterval);
  r.Field("radial", radial);
  r.Field("towerStatic", towerStatic);
  r.Field("towerAnim", towerAnim);
  r.Field("healthBar", healthBar);
  r.Field("rangeIndicator", rangeIndicator);
  r.Field("destroyTower", destroyTower);
  r.Field("isUndestructible", isUndestructible);
  r.Field("m_collider", m_collider);
}

bool TowerBehaviour::targetingHero() {
  // The entries are references that may have gone empty, so each is tested before its flag is
  // read.
  return std::any_of(allTowers.begin(), allTowers.end(),
                     [](const Engine::Ref<TowerBehaviour>& tower) { return tower && tower->m_targetingHero; });
}

void TowerBehaviour::AwakeCharacter() {
  myLayer = gameObject()->layer();
  // Read before MakeRangeIndicator, which scales the disc by it. Without a sphere the range stays
  // 0.
  if (auto* sphere = GetComponent<Engine::SphereCollider>()) maxRange = sphere->radius;
  if (Engine::LayerMask::LayerToName(myLayer) == "TriggerBlue") {
    enemyLayer = Engine::LayerMask::NameToLayer("RedSide");
  } else {
    // Any layer other than "TriggerBlue" counts as the red side, and only towers of that side show
    // a range disc.
    enemyLayer = Engine::LayerMask::NameToLayer("BlueSide");
    MakeRangeIndicator();
  }
  mortoLayer = Engine::LayerMask::NameToLayer("Morto");
  // Starts full, so the first target is shot at without a wait.
  shootTimer = shootingInterval;
  Engine::Transform* parent = transform()->parent();
  attributes = parent ? parent->GetComponent<AttributesController>() : nullptr;
  // A subscription number below 0 means none is held, so a repeated call does not add a second
  // handler. The direct call to OnRefreshDamage fetches the present value, since the event only
  // tells of later changes.
  if (AttributesController* unit = attributes.get(); unit && damageSubscription_ < 0) {
    damageSubscription_ = unit->onRefreshDamage.Add([this] { OnRefreshDamage(); });
    OnRefreshDamage();
  }
  MakeAmmunitionPool();
  attackSound = GetComponent<Engine::AudioSource>();
  SetUpSound(attackSound.get());
  // A sound on the ruin replaces the one set through Reflect.
  if (Engine::GameObject* anim = towerAnim.get()) {
    if (auto* sound = anim->GetComponent<Engine::AudioSource>()) destroyTower = sound;
  }
  SetUpSound(destroyTower.get());
  // Each tower rebuilds the whole list, so the order in which they wake does not matter and no
  // tower is listed twice.
  allTowers.clear();
  for (TowerBehaviour* tower : Engine::Object::FindObjectsOfType<TowerBehaviour>()) allTowers.emplace_back(tower);
}

void TowerBehaviour::OnDestroy() {
  // The handler captures this and must not outlive the tower. If the unit is already gone there is
  // nothing left to unsubscribe from.
  if (AttributesController* unit = attributes.get(); unit && damageSubscription_ >= 0) {
    unit->onRefreshDamage.Remove(damageSubscription_);
  }
  std::erase_if(allTowers, [this](const Engine::Ref<TowerBehaviour>& tower) { return tower.get() == this; });
}

void TowerBehaviour::OnRefreshDamage() {
  // Held with its sign turned: a unit damage of 40 is stored here as -40.
  if (const AttributesController* unit = attributes.get()) damage = -unit->damage;
}

void TowerBehaviour::MakeRangeIndicator() {
  // The renderer doubles as the mark that the disc exists, so a second call does not make another.
  if (!rangeIndicator || rangeIndicatorRenderer) return;
  Engine::GameObject* disc = Engine::Object::Instantiate(rangeIndicator.get());
  Engine::Transform* parent = transform()->parent();
  if (!disc || !parent) return;
  Engine::Transform* node = disc->transform();
  node->SetParent(parent, false);
  node->SetLocalPosition({0, 0, 0});
  node->SetLocalRotation(Engine::Quaternion::identity());
  // Twice the range because the scale works on the diameter: for a range of 6 a disc one unit
  // across becomes 12 wide.
  node->SetLocalScale({2 * maxRange, 1, 2 * maxRange});
  rangeIndicatorRenderer = disc->GetComponentInChildren<Engine::RenderComponent>(true);
  RefreshIndicator();
}

// The editor's projectile never flies: the pool is made of copies of it, parked far away.
void TowerBehaviour::MakeAmmunitionPool() {
  if (lstAmmunition.empty() || !lstAmmunition.front()) return;
  // A plain pointer taken before the list changes: it stays good when emplace_back moves the
  // list's storage and when the front entry is replaced.
  const Ammunition* original = lstAmmunition.front().get();
  const auto copy = [original] {
    Ammunition* shot = Engine::Object::Instantiate(original, kPoolPosition, Engine::Quaternion::identity());
    if (shot) shot->gameObject()->SetActive(false);
    return shot;
  };
  // With the default total of 10 and one entry in the list, this adds nine copies and the line
  // after it swaps the editor's projectile for the tenth.
  for (int i = 1; i < totalAmmunition; ++i) lstAmmunition.emplace_back(copy());
  lstAmmunition.front() = copy();
}

void TowerBehaviour::OnTriggerEnter(Engine::Collider* other) {
  if (!enabled() || !bActive || !other) return;
  Engine::GameObject* object = other->gameObject();
  otherLayer = object->layer();
  if (otherLayer != enemyLayer || !object->GetComponent<AttributesController>()) return;
  (object->CompareTag("Hero") ? heroesTargets : minionsTargets).emplace_back(object->transform());
  // A full clock makes the next FixedUpdate check the aim at once instead of waiting out the
  // interval.
  checkoutTimer = targetCheckoutInterval;
}

void TowerBehaviour::OnTriggerExit(Engine::Collider* other) {
  if (!enabled() || !bActive || !other) return;
  Engine::Transform* node = other->transform();
  const auto drop = [this, node](std::vector<Engine::Ref<Engine::Transform>>& queue) {
    // A unit that is the main target was taken out of its queue, so leaving the range has to be
    // handled in both places. The clock is filled only if something was removed.
    if (std::erase_if(queue, [node](const auto& entry) { return entry.get() == node; }) > 0) {
      checkoutTimer = targetCheckoutInterval;
    }
  };
  if (mainTarget.get() == node) {
    // Clearing the aim makes NeedsRetarget true, so the next check picks a successor.
    mainTarget = nullptr;
    checkoutTimer = targetCheckoutInterval;
  }
  drop(minionsTargets);
  drop(heroesTargets);
  if (heroAttackerTarget.get() == node) {
    heroAttackerTarget = nullptr;
    checkoutTimer = targetCheckoutInterval;
  }
}

bool TowerBehaviour::Invisible(const Engine::Transform* unit) {
  const auto* attributes = unit ? unit->GetComponent<AttributesController>() : nullptr;
  return attributes && attributes->isInvisible;
}

void TowerBehaviour::Requeue(std::vector<Engine::Ref<Engine::Transform>>& queue, Engine::Transform* unit) {
  queue.emplace_back(unit);
}

bool TowerBehaviour::NeedsRetarget() const {
  const Engine::Transform* aim = mainTarget.get();
  // A waiting minion is reason enough to change. That makes the tower take minions in turn and
  // drop a hero as soon as a minion comes into range.
  if (!aim || aim->gameObject()->layer() == mortoLayer || !minionsTargets.empty()) return true;
  // Measured between the two positions, while the trigger reacts to colliders, so a unit can touch
  // the range and still count as too far.
  return (aim->position() - transform()->position()).magnitude() > maxRange;
}

void TowerBehaviour::RequeueMainTarget() {
  Engine::Transform* aim = mainTarget.get();
  if (!aim) return;
  // The old aim goes to the back of its queue: aiming at A with B and C waiting gives B, C, A, and
  // B is taken next.
  Requeue(aim->gameObject()->CompareTag("Hero") ? heroesTargets : minionsTargets, aim);
  mainTarget = nullptr;
}

void TowerBehaviour::Retarget() {
  // Done before the queues are looked at, so that a lone unit can be picked again.
  RequeueMainTarget();
  // Units that died or left without an exit (a deactivated collider) are gone from the queues.
  const auto gone = [](const Engine::Ref<Engine::Transform>& entry) { return !entry; };
  std::erase_if(minionsTargets, gone);
  std::erase_if(heroesTargets, gone);
  // Heroes are considered only when no minion is left after the sweep.
  auto& queue = !minionsTargets.empty() ? minionsTargets : heroesTargets;
  if (queue.empty()) {
    target = Target::None;
  } else {
    // The aim is removed from its queue while it is aimed at; RequeueMainTarget puts it back.
    mainTarget = queue.front();
    queue.erase(queue.begin());
    // Compares addresses to tell which queue was used, because the minion queue may be empty after
    // the erase.
    target = &queue == &minionsTargets ? Target::Minion : Target::Hero;
  }
  // Has to follow the choice of target, which decides the colour.
  RefreshIndicator();
  const AttributesController* hero = UnitServices::playerControl().controlledUnit();
  // Looks at mainTarget alone; a shot at heroAttackerTarget does not set the flag.
  m_targetingHero = hero && mainTarget && mainTarget.get() == hero->transform();
}

void TowerBehaviour::RefreshIndicator() {
  Engine::RenderComponent* renderer = rangeIndicatorRenderer.get();
  if (!renderer) return;
  // Yellow stands unless a case below applies: red for an aimed hero, green for an aimed minion
  // while more minions are queued.
  Engine::Color colour{1, 1, 0, kIndicatorAlpha};
  if (target == Target::Hero) colour = {1, 0, 0, kIndicatorAlpha};
  if (target == Target::Minion && !minionsTargets.empty()) colour = {0, 1, 0, kIndicatorAlpha};
  renderer->material()->SetColor(colour);
}

bool TowerBehaviour::FireAt(Engine::Transform* aim) {
  if (lstAmmunition.empty()) return hasShot = false;
  // Keeps the index inside the list even if the list or the public index was changed since the
  // last shot.
  shootIndex = std::clamp(shootIndex, 0, static_cast<int>(lstAmmunition.size()) - 1);
  Ammunition* shot = lstAmmunition[static_cast<size_t>(shootIndex)].get();
  AttributesController* origin = attributes.get();
  if (!shot || !origin) return hasShot = false;
  // Woken before Shoot is called, and put back to sleep below if the shot is refused.
  shot->gameObject()->SetActive(true);
  const Engine::Vector3 from = Shooter ? Shooter->position() : origin->transform()->position();
  hasShot = shot->Shoot(origin, from, aim);
  if (!hasShot) {
    shot->gameObject()->SetActive(false);
    return false;
  }
  if (attackSound && AudioManager::instance) AudioManager::instance->Play(attackSound.get());
  // Reset only after a shot has gone out. A refused one leaves the clock full, so the same
  // projectile is tried again on the next fixed step.
  shootTimer = 0;
  if (Engine::GameObject* muzzle = radial.get()) {
    muzzle->SendMessage("Activate", Engine::SendMessageOptions::DontRequireReceiver);
    if (auto* animation = muzzle->GetComponent<Engine::Animation>()) animation->Play();
  }
  // Goes round the pool: with 10 shots, index 9 is followed by 0, so a projectile comes up again
  // after the nine others.
  shootIndex = (shootIndex + 1) % static_cast<int>(lstAmmunition.size());
  return true;
}

// False when the step ends here, the clocks held: the aim turned out invisible.
bool TowerBehaviour::Fire() {
  // This target goes before mainTarget, even when that is a minion.
  if (Engine::Transform* priority = heroAttackerTarget.get()) {
    if (Invisible(priority)) {
      // Forgotten for good, so the next step falls back to mainTarget.
      heroAttackerTarget = nullptr;
      return false;
    }
    FireAt(priority);
  } else if (Engine::Transform* aim = mainTarget.get(); aim && aim->gameObject()->layer() != mortoLayer) {
    if (Invisible(aim)) {
      // The unit stays queued and may be picked later; until the next check there is no main
      // target to fire at.
      RequeueMainTarget();
      return false;
    }
    FireAt(aim);
  }
  return true;
}

void TowerBehaviour::FixedUpdate() {
  if (!bActive) return;
  // The aim is checked before firing, so a shot in the same step goes to the new target.
  if (checkoutTimer >= targetCheckoutInterval) {
    checkoutTimer = 0;
    if (NeedsRetarget()) Retarget();
    else RefreshIndicator();
  }
  if (shootTimer >= shootingInterval && !Fire()) return;
  // Counts no further than the interval, so a tower that stood idle has one shot ready and not a
  // burst.
  if (shootTimer < shootingInterval) shootTimer += Engine::Time::fixedDeltaTime();
  checkoutTimer += Engine::Time::fixedDeltaTime();
}

// Reopens the report for this frame. It relies on the towers' Update calls coming before the first
// LateUpdate.
void TowerBehaviour::Update() { lateUpdate = false; }

void TowerBehaviour::LateUpdate() {
  // The flag is shared by all towers: the first to get here reports for the whole scene and the
  // rest return.
  if (lateUpdate) return;
  lateUpdate = true;
  AiHooks::tutorial().towerTargeted(targetingHero());
}

void TowerBehaviour::DestroyTower() {
  Engine::Transform* structure = transform()->parent();
  if (!isUndestructible && structure) {
    if (destroyTower && AudioManager::instance) AudioManager::instance->Play(destroyTower.get());
    // From here FixedUpdate and both trigger handlers return at once, so the queues and the aim
    // stay as they are.
    bActive = false;
    if (Engine::RenderComponent* indicator = rangeIndicatorRenderer.get()) indicator->SetEnabled(false);
    if (Engine::Camera* camera = Engine::Camera::main()) camera->Shake(0.5f, 0.5f);
    if (Engine::GameObject* bar = healthBar.get()) bar->SetActive(false);
    ShowRuin(towerStatic.get(), towerAnim.get());
    if (Engine::Collider* collider = m_collider.get()) collider->SetEnabled(false);
    // The dead layer on the structure is also what NeedsRetarget and Fire test on an aim.
    structure->gameObject()->SetLayer(mortoLayer);
    structure->gameObject()->BroadcastMessage("DisableFootprint", Engine::SendMessageOptions::DontRequireReceiver);
    // A map's tower unit stands in the tagged object that names its place ("RedTower1").
    Engine::Transform* holder = structure->parent();
    const bool named = holder && holder->gameObject()->CompareTag("Tower");
    Engine::Debug::Log("Tower destroyed: " + (named ? holder : structure)->name(), kLogContext);
  }
  // Stands outside the block above, so it also runs for an undestructible tower. myLayer was
  // stored by AwakeCharacter and still names the side after the fall.
  if (MapInfoLoader::primaryObjective == MapInfoLoader::PrimaryObjective::tutorial &&
      Engine::LayerMask::LayerToName(myLayer) == "TriggerRed") {
    AiHooks::tutorial().towerDestroyed();
  }
  // A fallen tower no longer retargets, so a flag left set would keep targetingHero true.
  m_targetingHero = false;
}

void TowerBehaviour::ShowRuin(Engine::GameObject* intact, Engine::GameObject* ruin) {
  // The intact model is hidden even when there is no ruin to show in its place.
  ShowRenderers(intact, false);
  if (!ruin) return;
  ShowRenderers(ruin, true);
  for (auto* animation : ruin->GetComponentsInChildren<Engine::Animation>(true)) animation->Play();
  ruin->BroadcastMessage("Activate", Engine::SendMessageOptions::DontRequireReceiver);
}

// Hides the ruin by its renderers alone; the object itself stays active.
void TowerBehaviour::Finish() { ShowRenderers(towerAnim.get(), false); }
