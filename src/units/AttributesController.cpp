/*
 * Sets a unit up and answers questions about it. Awake collects components and layer numbers;
 * AwakeCharacter then does the one-time work that depends on them, from the character type and
 * projectile pool to the choice of the behaviour graph that drives the unit. The graph helpers
 * near the end read and write that chosen graph and cope with there being none. Of finds the unit
 * of an object through a table shared by all units.
 */
#include "units/AttributesController.h"

#include "units/SteeringAgentComponent.h"

#include <algorithm>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "units/Ammunition.h"
#include "units/GameRandom.h"
#include "units/HealthManager.h"
#include "units/SkillSlots.h"
#include "units/SkinAttributes.h"
#include "units/UnitServices.h"
#include "units/UnitRules.h"

namespace {

// The whole id is kept, not just the index, so a row left by an earlier object in the same slot
// does not match a later one.
struct FoundUnit {
  Engine::ObjectId object;
  Engine::Ref<AttributesController> unit;
};

// By the object's slot; an entry counts only for the object it was found on.
std::vector<FoundUnit>& FoundUnits() {
  static std::vector<FoundUnit> found;  // emptied by the units resets
  return found;
}

}  // namespace

// Remembers what GetComponent found, so a repeated lookup costs one index and one id test. A row
// counts only while its id matches and its unit exists and is not being destroyed; otherwise the
// component is searched again and the row rewritten if one is found.
AttributesController* AttributesController::Of(const Engine::GameObject* object) {
  if (!object) return nullptr;
  const Engine::ObjectId id = object->objectId();
  std::vector<FoundUnit>& found = FoundUnits();
  if (id.index < found.size() && found[id.index].object == id) {
    // GetComponent passes over a component on its way out, and so does a kept one.
    AttributesController* kept = found[id.index].unit.get();
    if (kept && !kept->isDestroying()) return kept;
  }
  AttributesController* unit = object->GetComponent<AttributesController>();
  if (!unit) return nullptr;  // one added later must be found
  if (id.index >= found.size()) found.resize(id.index + 1);
  found[id.index] = {id, unit};
  return unit;
}

void AttributesController::ForgetFound() { FoundUnits().clear(); }

// A few names differ from their members: heroStats fills the path that LoadHeroStats loads from,
// and projectile and fxDeath fill templates that are copied later.
void AttributesController::Reflect(Engine::Reflector& r) {
  r.Field("sName", sName);
  r.Field("heroStats", heroStatsPath);
  r.Field("heroSlot", heroSlot);
  r.Field("isPlayer", isPlayer);
  r.Field("LaneNumber", LaneNumber);
  r.Field("minionSide", minionSide);
  r.Field("isRanged", isRanged);
  r.Field("skinIndex", m_skinIndex);
  r.Field("hpMax", hpMax);
  r.Field("hpMaxIncreasePerLevel", hpMaxIncreasePerLevel);
  r.Field("hpCurrent", hpCurrent);
  r.Field("damage", damage);
  r.Field("damageIncreasePerLevel", damageIncreasePerLevel);
  r.Field("armor", armor);
  r.Field("armorIncreasePerLevel", armorIncreasePerLevel);
  r.Field("movement", movement);
  r.Field("movementIncreasePerLevel", movementIncreasePerLevel);
  r.Field("movementCap", movementCap);
  r.Field("abilityRegeneration", abilityRegeneration);
  r.Field("abilityRegenerationIncreasePerLevel", abilityRegenerationIncreasePerLevel);
  r.Field("attackRange", attackRange);
  r.Field("attackIncreasePerLevel", attackIncreasePerLevel);
  r.Field("viewRange", viewRange);
  r.Field("chaseRange", chaseRange);
  r.Field("xpPowerPerLevel", xpPowerPerLevel);
  r.Field("levelCurrent", levelCurrent);
  r.Field("respawnHero", respawnHero);
  r.Field("totalAmmunition", totalAmmunition);
  r.Field("projectile", projectileTemplate);
  r.Field("fxDeath", fxDeathTemplate);
  r.Field("MeleeAttackEffects", MeleeAttackEffects);
  r.Field("soundEffect", soundEffect);
  r.Field("attackSound1", attackSound1);
  r.Field("attackSound2", attackSound2);
  r.Field("levelUpAudio", levelUpAudio);
  r.Field("respawAudio", respawAudio);
  r.Field("spawnPoint", spawnPoint);
  r.Field("feedbackTowerSourceAttackedInterval", feedbackTowerSourceAttackedInterval);
  r.Field("minimapAlertEnabled", minimapAlertEnabled);
}

void AttributesController::Awake() {
  if (!myTransform) myTransform = transform();
  rigidbody_ = GetComponent<Engine::Rigidbody>();
  skillController = GetComponent<SkillSlots>();
  // The side and Morto tests compare with these numbers, so Awake has to run before AwakeCharacter
  // and SetLayers.
  redLayer = Engine::LayerMask::NameToLayer("RedSide");
  blueLayer = Engine::LayerMask::NameToLayer("BlueSide");
  redStructureLayer = Engine::LayerMask::NameToLayer("RedStructures");
  blueStructureLayer = Engine::LayerMask::NameToLayer("BlueStructures");
  mortoLayer = Engine::LayerMask::NameToLayer("Morto");
  myLayer = gameObject()->layer();
  if (Engine::Transform* sel = transform()->Find("Graphics/_high/selection")) {
    selection = sel->gameObject();
    Engine::Transform* parent = sel->parent();
    // Detached first, so the scale of 0.1 is set in world terms; the last call puts it back under
    // its parent with that size kept, whatever the unit's own scale.
    sel->SetParent(nullptr);
    sel->SetLocalScale({0.1f, 0.1f, 0.1f});
    sel->SetParent(parent, true);
  }
  if (Engine::Transform* skinsRoot = transform()->Find("Skins")) {
    for (auto* skin : skinsRoot->gameObject()->GetComponentsInChildren<SkinAttributes>(true)) skinsList.push_back(skin);
  }
  FindAnchors(*gameObject(), true);
  if (fxDeathTemplate) {
    if (Engine::GameObject* copy = CopyAtHead(fxDeathTemplate.get(), *transform())) fxDeath = copy;
  }
}

void AttributesController::Start() {}

// Needs the layer numbers from Awake. The order inside matters: the graph is chosen before the
// calls that write its variables, the target marker is found before it is placed on a lane, and a
// minion's layer is set before the feedback lookup.
void AttributesController::AwakeCharacter() {
  // The bootstrap wakes heroes itself and again with every unit: the rest is done once, so a hero
  // gets one "StartMe", one bind to player control and one raise of its camera target.
  if (bAwakened) return;
  {
    Engine::GameObject* self = gameObject();
    auto findSound = [&] {
      // A SoundEffect child replaces the reflected source; without that child the reflected one
      // stays.
      if (Engine::Transform* child = transform()->Find("SoundEffect")) {
        soundEffect = child->GetComponent<Engine::AudioSource>();
      }
      if (soundEffect) {
        soundEffect->dopplerLevel = 1;
        soundEffect->minDistance = 3;
        soundEffect->maxDistance = 22;
      }
    };
    if (self->CompareTag(TAG_MINION)) {
      characterType = CharacterType::Minion;
      findSound();
    } else if (self->CompareTag(TAG_HERO)) {
      if (heroSlot == 1 || (Constants::USE_MULTI_HEROES && onBlueLayer())) {
        // The saved skin choice is kept (and validated), never reset to 0 at every match.
        if (Profile* profile = Profile::instance()) {
          SetSkinIndex(profile->RestoreInt(sName + SaveKey::SKIN_ID, m_skinIndex));
          // Saving after SetSkinIndex writes back the checked value: a stored 5 with three skins
          // becomes 0 in the profile as well.
          profile->Save(sName + SaveKey::SKIN_ID, m_skinIndex, true);
        }
      }
      SetSkin();
      characterType = CharacterType::Hero;
      findSound();
    } else if (self->CompareTag("Tower")) {
      characterType = CharacterType::Tower;
    } else if (self->CompareTag("Nexus")) {
      characterType = CharacterType::Source;
    }
    BuildAmmunitionPool();
    if (!myTransform) myTransform = transform();
    healthManager = GetComponent<HealthManager>();
    steeringAgent = GetComponent<SteeringAgentComponent>();
    pathAgent = GetComponent<Engine::PathAgent>();
    skillController = GetComponent<SkillSlots>();
    CollectGraphs();
    BindGraphVariables();
    if (Engine::Transform* child = transform()->Find("AttackRange")) myAttackRange = child->GetComponent<Engine::SphereCollider>();
    if (Engine::Transform* child = transform()->Find("ViewRange")) myViewRange = child->GetComponent<Engine::SphereCollider>();
    if (Engine::Transform* child = transform()->Find("ancora1")) ancora1 = child;
    if (Engine::Transform* child = transform()->Find("Graphics/stun")) stunEffect = child->gameObject();
    StartCharacterModel();
    SetCharacterModelPlayMaker();
    xpNextLevel = ExperienceThreshold(levelCurrent, xpPowerPerLevel);
    totalDead = 0;
    if (skillController) skillController->StartSkillController();
    hpCurrent = hpMax + hpMaxBuff;
    if (Engine::Transform* child = transform()->Find("target")) {
      target = child->gameObject();
      SetGraphObject("target", child->gameObject());
      // The marker leaves the unit's hierarchy, or it would move along with the unit instead of
      // holding a place on the map.
      if (Engine::GameObject* targets = Engine::GameObject::Find("Targets")) child->SetParent(targets->transform());
      else child->SetParent(nullptr);
    }
    if (isHero()) {
      if (Engine::Transform* sensor = transform()->Find("AISensor")) sensor->SetLocalScale({25, 25, 25});
      PlaceTargetOnLaneStart(LaneNumber);
      if (onRedLayer()) SpendRedSkillPoints();
    }
    UnitRules::RefreshStats(*this);
    if (characterType == CharacterType::Minion) {
      // Minions take their side from minionSide, 1 for red and anything else for blue, whatever
      // layer the object had. The graph, myLayer and the object then get the same number.
      const int side = minionSide == 1 ? redLayer : blueLayer;
      if (behavior_) behavior_->SetInt("myLayer", side);
      myLayer = side;
      self->SetLayer(side);
    } else if (behavior_) {
      behavior_->SetInt("myLayer", myLayer);
    }
    // Set before the broadcast, so a receiver of StartMe that calls this method again returns at
    // once.
    bAwakened = true;
  }
  gameObject()->BroadcastMessage("StartMe", {}, Engine::SendMessageOptions::DontRequireReceiver);
  if (isPlayer) UnitServices::playerControl().startHero();
  if (Engine::Transform* feedback = transform()->Find("Feedback")) {
    feedbackTransform = feedback;
    // A minion has its final layer by now. The markers looked up are named for the other side: a
    // blue unit gets the red ones.
    const bool blue = onBlueLayer();
    enemyFeedback = feedback->Find(blue ? "SelectionRed" : "SelectionBlue");
    towerFeedback = feedback->Find(blue ? "SelectionRedTower" : "SelectionBlueTower");
    sourceFeedback = feedback->Find(blue ? "SelectionRedSource" : "SelectionBlueSource");
  }
  disableFeedbackPosition = {0, -5000, 0};
  if (isHero() && cameraTarget) cameraTarget->SetPosition(cameraTarget->position() + Engine::Vector3::up() * 0.84f);
}

// Asks for at least one projectile, even when totalAmmunition is 0 or negative, and parks the
// copies inactive and far from the origin. A copy without an Ammunition component does not enter
// the list, and a failed copy ends the loop, so the pool can be smaller than asked.
void AttributesController::BuildAmmunitionPool() {
  if (!projectileTemplate) return;
  lstAmmunition.clear();
  const int count = std::max(1, totalAmmunition);
  for (int i = 0; i < count; ++i) {
    Engine::GameObject* copy = Engine::Object::Instantiate(projectileTemplate.get(), {5000, 5000, 5000}, Engine::Quaternion::identity());
    if (!copy) break;
    copy->SetActive(false);
    if (auto* ammo = copy->GetComponent<Ammunition>()) lstAmmunition.push_back(ammo);
  }
}

// A single graph is used whatever its name, and then no brain is switched. With several, fsmName
// decides: a player's unit runs Player, others run AI, and for heroes the other graph is disabled
// and the computer brain switched to match. If no graph fits, behavior_ is null.
void AttributesController::CollectGraphs() {
  const auto graphs = gameObject()->GetComponentsInChildren<Engine::BehaviourGraph>(true);
  if (graphs.size() == 1) {
    behavior_ = graphs.front();
    return;
  }
  for (auto* graph : graphs) {
    if (graph->fsmName() == "AI") behaviorAI = graph;
    if (graph->fsmName() == "Player") behaviorPlayer = graph;
  }
  if (isPlayer) {
    behavior_ = behaviorPlayer;
    if (isHero()) {
      if (behaviorAI) behaviorAI->SetEnabled(false);
      UnitServices::computerHeroes().brainEnable(*this, false);
    }
  } else {
    behavior_ = behaviorAI;
    if (isHero()) {
      if (behaviorPlayer) behaviorPlayer->SetEnabled(false);
      UnitServices::computerHeroes().brainEnable(*this, true);
    }
  }
}

void AttributesController::BindGraphVariables() {
  if (!behavior_) return;
  if (Engine::GameObject* stats = Engine::GameObject::Find("AIStats")) SetGraphObject("statistics", stats);
}

void AttributesController::StartCharacterModel() {
  if (auto* animation = gameObject()->GetComponentInChildren<Engine::Animation>(true)) {
    characterModel = animation->gameObject();
  }
}

void AttributesController::SetCharacterModelPlayMaker() { SetGraphObject("characterModel", characterModel.get()); }

void AttributesController::PlaceTargetOnLaneStart(int lane) {
  if (!target) return;
  if (Engine::GameObject* waypoint = UnitServices::lanes().laneWaypoint(lane, onBlueLayer(), 0)) {
    target->transform()->SetPosition(waypoint->transform()->position());
  }
}

// Each attempt tries skill 3 first and falls back to one drawn with Range(0, 3); if that one
// cannot level up, the attempt passes without effect.
void AttributesController::SpendRedSkillPoints() {
  if (!skillController) return;
  for (int attempt = 0; attempt < skillPoints; ++attempt) {
    if (skillController->CheckLevelUp(3)) {
      skillController->LevelUpSkill(3);
      continue;
    }
    random = GameRandom::Range(0, 3);
    if (skillController->CheckLevelUp(random)) skillController->LevelUpSkill(random);
  }
}

// Stats are loaded from the path once and then reused. If there are none, the error is logged and
// the unit's fields stay as they were. Saved experience and level are read for the player only,
// with floors of 0 and 1; other units start at 0 experience.
void AttributesController::LoadHeroStats(bool player) {
  if (!heroStats && !heroStatsPath.empty()) heroStats = HeroStats::LoadPackaged(heroStatsPath);
  if (!heroStats) {
    Engine::Debug::LogError("Missing HeroStats Prefab", gameObject()->name());
    return;
  }
  heroStats->CopyStatsTo(*this);
  hpCurrent = hpMax;
  xpPowerPerLevel = heroStats->xpPowerPerLevel;
  Profile* profile = Profile::instance();
  xpCurrent = 0;
  if (player && !Constants::CARDS_SYSTEM && profile) {
    xpCurrent = std::max(0.0f, static_cast<float>(profile->RestoreInt(sName + SaveKey::HERO_CURRENT_EXPERIENCE)));
  }
  if (player && profile) levelCurrent = std::max(1, profile->RestoreInt(sName + SaveKey::HERO_CURRENT_LEVEL));
}

// Adds the bonus within limits: health has only a floor, so 60 plus 5 becomes 70, while damage 50
// plus 5 stops at 52. Ability and range are not limited. The unit is filled up to its new hpMax.
void AttributesController::AddHeroAttributes(const HeroAttributesBonus& bonus) {
  hpMax = std::max(hpMax + static_cast<int>(bonus.HP), 70);
  hpCurrent = hpMax;
  damage = std::clamp(damage + bonus.Damage, 7.0f, 52.0f);
  armor = std::clamp(armor + bonus.Armor, 0.0f, 22.0f);
  movement = std::clamp(movement + bonus.Move, 75.0f, 160.0f);
  abilityRegeneration += bonus.Ability;
  attackRange += bonus.Range;
  RefreshBuffs();
}

// Any name other than BlueSide or RedSide leaves the layers alone, though myStringLayer still
// takes it. The ranges are looked up again only if they are already set, as AwakeCharacter does;
// before that, just the unit's own layer changes.
void AttributesController::SetLayers(std::string sLayer) {
  myStringLayer = sLayer;
  if (myAttackRange) {
    if (Engine::Transform* child = transform()->Find("AttackRange")) myAttackRange = child->GetComponent<Engine::SphereCollider>();
  }
  if (myViewRange) {
    if (Engine::Transform* child = transform()->Find("ViewRange")) myViewRange = child->GetComponent<Engine::SphereCollider>();
  }
  const bool blue = sLayer == "BlueSide";
  const bool red = sLayer == "RedSide";
  if (blue || red) {
    gameObject()->SetLayer(blue ? blueLayer : redLayer);
    const int trigger = Engine::LayerMask::NameToLayer(blue ? "TriggerBlue" : "TriggerRed");
    if (myViewRange) {
      myViewRange->gameObject()->SetLayer(trigger);
      myViewRange->gameObject()->SetActive(true);
    }
    if (myAttackRange) {
      const bool joystick = blue && isPlayer && UnitServices::playerControl().joystickInput();
      myAttackRange->gameObject()->SetLayer(joystick ? Engine::LayerMask::NameToLayer("TriggerBoth") : trigger);
      myAttackRange->gameObject()->SetActive(true);
    }
  }
  myLayer = gameObject()->layer();
}

// Points a computer-controlled unit at the entry of a lane by moving its target marker. A unit on
// neither side's layer, for instance on Morto, is left alone.
void AttributesController::StartLane(Engine::GameObject* lane) {
  if (isPlayer || !target || !lane) return;
  const bool blue = onBlueLayer();
  if (!blue && !onRedLayer()) return;
  if (Engine::GameObject* entry = UnitServices::lanes().laneEntry(lane, blue)) {
    target->transform()->SetPosition(entry->transform()->position());
  }
}

void AttributesController::StartHP() { hpCurrent = hpMax + hpMaxBuff; }

// Clamps instead of resetting: a reflected index of 5 with three skins picks the last one, while
// SetSkinIndex would fall back to 0. InitSkin gets the unit's object only for a player with
// SKIN_BUFF on, otherwise null.
void AttributesController::SetSkin() {
  if (skinsList.empty()) return;
  SkinAttributes* skin = skinsList[std::clamp(m_skinIndex, 0, static_cast<int>(skinsList.size()) - 1)].get();
  if (!skin) return;
  skin->InitSkin(isPlayer && Constants::SKIN_BUFF ? gameObject() : nullptr);
}

void AttributesController::SetSkinIndex(int value) {
  if (value >= 0 && value < static_cast<int>(skinsList.size())) {
    m_skinIndex = value;
    return;
  }
  m_skinIndex = 0;
  // A hero with no skin models wears its default look; only a real out-of-range index is reported.
  if (!skinsList.empty() || value != 0) {
    Engine::Debug::LogWarning("Trying to set an invalid skin index[" + std::to_string(value) + "] for " +
                                  (isPlayer ? "" : "AI ") + (heroStats ? heroStats->displayName : sName),
                              "AttributesController");
  }
}

CharacterSynergy AttributesController::characterRole() const {
  return heroStats ? heroStats->characterRole : CharacterSynergy::Neutral;
}

Engine::BehaviourGraph* AttributesController::behavior() const { return behavior_.get(); }

void AttributesController::SetBehavior(Engine::BehaviourGraph* graph) { behavior_ = graph; }

Engine::Rigidbody* AttributesController::rigidbody() const { return rigidbody_.get(); }

// Returns a reference, so the empty name for a unit without a graph needs static storage.
const std::string& AttributesController::activeStateName() const {
  static const std::string kNone;
  const Engine::BehaviourGraph* graph = behavior_.get();
  return graph ? graph->activeStateName() : kNone;
}

bool AttributesController::InState(const Engine::GraphStateSet& states) const {
  const Engine::BehaviourGraph* graph = behavior_.get();
  return graph && states.HasActive(*graph);
}

// False without a graph, so such a unit never joins an altar's team.
bool AttributesController::graphIsValid() const {
  const Engine::BehaviourGraph* graph = behavior_.get();
  return graph && Engine::ValueOf<bool>(isValid_.Get(graph->variables()));
}

// These read the object's present layer, not the stored myLayer, so they follow a layer change
// made elsewhere.
bool AttributesController::onBlueLayer() const { return gameObject()->layer() == blueLayer; }
bool AttributesController::onRedLayer() const { return gameObject()->layer() == redLayer; }
bool AttributesController::onMortoLayer() const { return gameObject()->layer() == mortoLayer; }

bool AttributesController::isControlled() const {
  return UnitServices::playerControl().controlledUnit() == this;
}

// A variable the graph does not have is skipped, so units with different graphs can share these
// calls; a null value is passed on.
void AttributesController::SetGraphObject(const char* name, Engine::GameObject* value) {
  if (behavior_ && behavior_->HasVariable(name)) behavior_->SetObject(name, value);
}

Engine::GameObject* AttributesController::GraphObject(const char* name) const {
  const Engine::BehaviourGraph* graph = behavior_.get();
  return graph ? graph->GetObject(name) : nullptr;
}

bool AttributesController::GraphBool(const char* name) const {
  const Engine::BehaviourGraph* graph = behavior_.get();
  return graph && graph->GetBool(name);
}

// Events sent while there is no graph are lost, not queued.
void AttributesController::SendGraphEvent(const std::string& event) {
  if (behavior_) behavior_->SendEvent(event);
}
