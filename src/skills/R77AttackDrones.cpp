/*
 * Keeps a pool of drones and sends as many as the level grants to fight around the hero. Set-up
 * makes the drones together with ring points under a pivot that is a child of the hero, so the
 * ring travels with it. OnRunning summons, later releases the hero, turns the pivot each frame and
 * resets the skill when the level's time is over. Drone and ring point share one index in their
 * two lists, so both lists must grow together.
 */
#include "skills/R77AttackDrones.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/animation/Animation.h"
#include "platform/base/Mathf.h"
#include "platform/base/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AttributesController.h"
#include "units/HealthManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillSlots.h"
#include "units/SkillTargets.h"
#include "units/UnitServices.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr Engine::Vector3 kDroneParking{10000, -10000, 10000};

// Decides whether a hit makes a spot unusable: structures of both sides do, and so does the
// Obstaculo layer unless the collider is called "ground" in any letter case. "Ground" lets the
// spot pass, while "Ground01" blocks it.
bool BlocksSpot(const Engine::RaycastHit& hit) {
  const Engine::GameObject* object = hit.collider->gameObject();
  const std::string layer = Engine::LayerMask::LayerToName(object->layer());
  if (layer == "RedStructures" || layer == "BlueStructures") return true;
  if (layer != "Obstaculo") return false;
  std::string name = hit.collider->name();
  // The unsigned char parameter matters, since tolower is undefined for negative char values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name != "ground";
}

// Pads the index to two digits, so 3 gives "chaseTarget03"; snprintf cuts a longer name to the
// buffer instead of overrunning it.
std::string RingPointName(size_t index) {
  char name[24];
  std::snprintf(name, sizeof name, "chaseTarget%02zu", index);
  return name;
}
}  // namespace

void R77AttackDrones::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("m_template", m_template);
  r.Field("ammount", ammount);
  r.Field("timeToFinish", timeToFinish);
  r.Field("m_chaseCircleRadius", m_chaseCircleRadius);
  r.Field("m_rotationSpeed", m_rotationSpeed);
  r.Field("FX", FX);
  r.Field("timeToPass1", timeToPass1);
  r.Field("timeToPass2", timeToPass2);
}

void R77AttackDrones::OnStartMe() {
  // A layer index, not a bit mask. It is read before MakePool, which puts it into the drones'
  // names, and it is turned back into a layer name at each summon.
  if (hero) m_heroMask = hero->layer();
  MakePool();
  // Slot 3 is kept for the sky mesh found below the hero, so the list needs exactly four entries
  // even when fewer were loaded.
  FX.resize(4);
  if (Engine::Transform* sky = hero ? hero->transform()->Find("Graphics/blinding_meshsky") : nullptr) {
    FX[3] = sky->GetComponent<Engine::RenderComponent>();
    skyLight = sky->GetComponent<Engine::Animation>();
  }
}

void R77AttackDrones::MakePool() {
  if (!hero || !m_template) return;
  // The pool is sized for the most generous level, so no summon has to create drones: amounts of
  // 2, 3 and 4 make four.
  const int size = ammount.empty() ? 0 : *std::max_element(ammount.begin(), ammount.end());
  Engine::GameObject* centre = Engine::GameObject::Create("droneChasePos");
  centre->transform()->SetParent(hero->transform());
  centre->transform()->SetLocalPosition({});
  m_droneChasePivotTransform = centre->transform();
  for (int i = 0; i < size; ++i) {
    Engine::GameObject* copy = Engine::Object::Instantiate(m_template.get(), kDroneParking, Engine::Quaternion::identity());
    if (Engine::Transform* graphics = copy->transform()->Find("Graphics")) {
      // Scales just the Graphics child, so the collider on the drone's root keeps its size.
      graphics->SetLocalScale(graphics->localScale() * 1.21f);
    }
    if (auto* collider = copy->GetComponent<Engine::Collider>()) UnitServices::matchSetup().addIgnoreCollision(collider);
    copy->SetName("Drone" + std::to_string(m_heroMask));
    auto* drone = copy->GetComponent<AttributesController>();
    // Made after the match woke its units: the drone's own one-time set-up runs here.
    if (drone && !drone->bAwakened) drone->AwakeCharacter();
    if (drone && heroAttributes) drone->SetLevel(heroAttributes->levelCurrent);
    UnitServices::matchSetup().applyGlobalBuff(copy);
    // Added even when the component is missing, which keeps the index in step with the ring
    // points; Summon skips the null entry.
    m_summons.emplace_back(drone);
    Engine::GameObject* point = Engine::GameObject::Create(RingPointName(static_cast<size_t>(i)));
    point->transform()->SetParent(centre->transform());
    point->transform()->SetLocalPosition({});
    m_droneChaseTransforms.emplace_back(point);
  }
}

void R77AttackDrones::OnActivate() {
  // What the last use left goes first: the cooldown counts from here, the slot is Using again.
  CleanUp();
  if (heroAttributes && skill) heroAttributes->SetCooldown(skill->indexSkill, CurrentCooldown());
  if (heroAttributes && heroAttributes->skillController && skill) {
    heroAttributes->skillController->SetState(skill->indexSkill, SkillSlotState::Using);
  }
  CrossFade("blinding");
}

void R77AttackDrones::CleanUp() {
  ShowFX(false);
  timer = 0;
  transform()->SetPosition(kParking);
  didPass1 = didPass2 = exitingSkill = false;
  // The two timed passes compare against this clock, so clearing it together with their flags
  // makes them run again from the start.
  timeToSkill = 0;
  if (skillPosition) skillPosition->updatePosition = false;
}

void R77AttackDrones::OnRunning() {
  if (Once(didPass1, timeToSkill >= timeToPass1)) Summon();
  if (Once(didPass2, timeToSkill >= timeToPass2)) {
    ReleaseHero();
    exitingSkill = true;
    if (FX.size() > 3 && FX[3]) FX[3]->SetEnabled(false);
  }
  // The timer counts from activation, not from the summon: with a level time of 10 and the default
  // first pass at 0.5 s, the drones get about 9.5 s.
  if (timer > LevelValue(timeToFinish)) {
    ResetScript();
    return;
  }
  timer += Engine::Time::deltaTime();
  if (m_droneChasePivotTransform) {
    // Scaled by the frame time, so the default 90 degrees per second makes a full turn in four
    // seconds at any frame rate.
    m_droneChasePivotTransform->Rotate({0, m_rotationSpeed * Engine::Time::deltaTime(), 0});
  }
}

void R77AttackDrones::ShowFX(bool on) {
  for (const auto& renderer : FX) {
    if (!renderer) continue;
    renderer->SetEnabled(on);
    if (on) EffectKit::SwitchEffect(renderer->gameObject(), true, true);
  }
}

int R77AttackDrones::LevelCount() const {
  if (ammount.empty() || !skill) return 0;
  // Clamps the level into the list: with amounts 2, 3 and 4, level index 5 gives 4 and -1 gives 2.
  return ammount[std::clamp(skill->indexLevel, 0, static_cast<int>(ammount.size()) - 1)];
}

void R77AttackDrones::Summon() {
  ShowFX(true);
  if (skyLight) skyLight->Play("blinding_sky_anima");
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  // Undoes the turn left by the last use, so the ring starts at the same angle to the hero each
  // time.
  if (m_droneChasePivotTransform) m_droneChasePivotTransform->SetLocalRotation(Engine::Quaternion::identity());
  // Limited by the pool, which is empty when set-up had no hero or template. At zero the loop is
  // skipped, so the division by count is never reached.
  const int count = std::min(LevelCount(), static_cast<int>(m_summons.size()));
  for (int i = 0; i < count; ++i) {
    // Spreads the points evenly: four drones get 0, 90, 180 and 270 degrees, which at radius 2
    // puts the first at x 2 and the second at z 2.
    const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(count) * Engine::Mathf::Deg2Rad;
    Engine::GameObject* point = m_droneChaseTransforms[static_cast<size_t>(i)].get();
    if (point) {
      point->transform()->SetLocalPosition(
          {std::cos(angle) * m_chaseCircleRadius, 0, std::sin(angle) * m_chaseCircleRadius});
    }
    if (AttributesController* drone = m_summons[static_cast<size_t>(i)].get()) SpawnDrone(*drone, point);
  }
  Invoke("PlaySound", 0.1f);
}

// Brings a pooled drone back for a new use: health, debuffs, lane state and layer are renewed and
// it is placed near the hero before its graph gets the Spawn event. The ring point is then handed
// over twice, as a message and as the graph's target.
void R77AttackDrones::SpawnDrone(AttributesController& drone, Engine::GameObject* ringPoint) {
  if (Engine::Rigidbody* body = drone.rigidbody()) body->isKinematic = false;
  drone.LaneNumber = 1;
  drone.hpCurrent = drone.hpMax;
  drone.RefreshHpMax();
  drone.DebuffAll();
  drone.laneWayPoint = 0;
  if (drone.healthManager) drone.healthManager->ShowHealthBar();
  drone.SetLayers(Engine::LayerMask::LayerToName(m_heroMask));
  const auto* capsule = drone.GetComponent<Engine::CapsuleCollider>();
  drone.transform()->SetPosition(FindSpot(hero->transform()->position(), capsule ? capsule->radius : 0.5f));
  if (Engine::BehaviourGraph* graph = drone.behavior()) graph->SendEvent("Spawn");
  drone.readyToSpawn = false;
  drone.gameObject()->SendMessage("SetChaseTarget", ringPoint, kOptional);
  if (Engine::BehaviourGraph* graph = drone.behavior()) graph->SetObject("target", ringPoint);
}

Engine::Vector3 R77AttackDrones::FindSpot(Engine::Vector3 center, float radius) {
  for (int draw = 0; draw < kSpotDraws; ++draw) {
    const Engine::Vector2 offset = Engine::Random::insideUnitCircle();
    // The offset lies within the unit circle, so a spot is at most 2 units from the centre and at
    // the same height.
    const Engine::Vector3 spot{center.x + 2 * offset.x, center.y, center.z + 2 * offset.y};
    // Sweeps a sphere from 1 above the spot to 1 below it, half as wide again as the drone: a
    // capsule radius of 0.5 tests with 0.75.
    const auto hits = Engine::Physics::SphereCastAll(spot + Engine::Vector3{0, 1, 0}, 1.5f * radius, {0, -1, 0}, 2,
                                                     Engine::Physics::kAllLayers);
    if (std::none_of(hits.begin(), hits.end(), BlocksSpot)) return spot;
  }
  return center;
}

// Gives Invoke a method without arguments. It hides the base overloads, hence the qualified call,
// and stays silent if the use has ended during the delay.
void R77AttackDrones::PlaySound() {
  if (isUsed) SkillScript::PlaySound(0, SoundSource::TargetsChild);
}

void R77AttackDrones::OnReset() {
  CancelInvoke("PlaySound");
  ShowFX(false);
  exitingSkill = false;
  didPass1 = didPass2 = false;
  timer = 0;
  // Goes through the whole pool, not just this level's count, and passes over drones already on
  // the morto layer.
  for (const auto& drone : m_summons) {
    if (drone && !drone->onMortoLayer()) drone->SetCurrentHealth(-999999, true, true, nullptr);
  }
}
