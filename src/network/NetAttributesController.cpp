/*
 * Brings a networked unit into a playable state and keeps the simple values and look-ups its other
 * methods lean on. Awake resolves layers, skins and the kind of unit; AwakeCharacter relies on
 * those results, does the heavy wiring on its first call and on later calls repeats just the
 * closing steps. The tag sets the kind of unit, and that kind together with isPlayer steers most
 * later branches. Everything that talks to the behaviour graph goes through graph(), which stays
 * empty until ChooseGraph has picked one, so the order inside FirstAwake matters. A child or
 * component that is not found generally leaves its reference empty and its step skipped.
 */
#include "network/NetAttributesController.h"

#include <algorithm>

#include "network/NetAmmunition.h"
#include "network/NetFSMWrapper.h"
#include "network/NetHealthBar.h"
#include "network/NetHealthManager.h"
#include "network/NetLaneWaypointController.h"
#include "network/NetSceneInitializer.h"
#include "network/NetSkillController.h"
#include "network/Network.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/ui/UIProgressBar.h"
#include "units/SkinAttributes.h"
#include "units/SteeringAgentComponent.h"
#include "units/UnitRules.h"

namespace {

constexpr const char* kLogContext = "NetAttributesController";
// Disconnection moves the unit here, thousands of units from the origin; the object itself stays
// alive and active.
constexpr Engine::Vector3 kDisconnected{-5000, 2000, 8000};
// Gap between repeated pings. With the longer first delay below, a client's pings come round 15,
// 20, 25 seconds after FirstAwake, and so on.
constexpr float kPingSeconds = 5;
constexpr float kFirstPingSeconds = 15;
// Counted from FirstAwake on the server, for units with isPlayer set.
constexpr float kDisconnectionSeconds = 30;

// Accepts null so that callers can hand on a ChildSound result without checking it first.
void SetUpSound(Engine::AudioSource* source) {
  if (!source) return;
  source->dopplerLevel = 1;
  source->minDistance = 3;
  source->maxDistance = 22;
}

// A child that is not there and a child without an audio source give the same answer, null.
Engine::AudioSource* ChildSound(Engine::Transform& unit, const char* child) {
  Engine::Transform* found = unit.Find(child);
  return found ? found->GetComponent<Engine::AudioSource>() : nullptr;
}

}  // namespace

// The strings are the keys under which stored values are matched to fields, so renaming a member
// is harmless while renaming a key loses its value. Most keys equal the member name; the
// exceptions are noted below.
void NetAttributesController::Reflect(Engine::Reflector& r) {
  r.Field("lstAmmunition", lstAmmunition);
  r.Field("totalAmmunition", totalAmmunition);
  r.Field("hpMax", hpMax);
  r.Field("hpMaxIncreasePerLevel", hpMaxIncreasePerLevel);
  r.Field("hpCurrent", hpCurrent);
  r.Field("XpPowerPerLevel", XpPowerPerLevel);
  r.Field("abilityRegeneration", abilityRegeneration);
  r.Field("abilityRegenerationIncreasePerLevel", abilityRegenerationIncreasePerLevel);
  r.Field("damage", damage);
  r.Field("damageIncreasePerLevel", damageIncreasePerLevel);
  r.Field("isRanged", isRanged);
  r.Field("movement", movement);
  r.Field("movementIncreasePerLevel", movementIncreasePerLevel);
  r.Field("armor", armor);
  r.Field("armorIncreasePerLevel", armorIncreasePerLevel);
  r.Field("levelCurrent", levelCurrent);
  r.Field("isPlayer", isPlayer);
  r.Field("isNetworkPlayer", isNetworkPlayer);
  r.Field("cooldownSkills", cooldownSkills);
  r.Field("cooldownToCast", cooldownToCast);
  r.Field("Wrapper", Wrapper);
  r.Field("attackRange", attackRange);
  r.Field("viewRange", viewRange);
  r.Field("chaseRange", chaseRange);
  r.Field("minionSide", minionSide);
  r.Field("playable", playable);
  r.Field("crystals", crystals);
  r.Field("gold", gold);
  r.Field("crystalLevelUp", crystalLevelUp);
  // The key fills the template; the member called fxDeath is the live copy Awake makes from it.
  r.Field("fxDeath", fxDeathTemplate);
  // What is read is a description. Awake turns it into the actual minimapAlertMaterial.
  r.Field("minimapAlertMaterial", minimapAlertDescription_);
  r.Field("heroRenderer", heroRenderer);
  r.Field("spawnPoint", spawnPoint);
  r.Field("levelUpAudio", levelUpAudio);
  r.Field("respawAudio", respawAudio);
  r.Field("deathAudio", deathAudio);
  // The key fills the path, from which LoadHeroStats later loads the record held in the member
  // heroStats.
  r.Field("heroStats", heroStatsPath);
  r.Field("isBoss", isBoss);
  r.Field("attackSound1", attackSound1);
  r.Field("attackSound2", attackSound2);
  r.Field("skinIndex", skinIndex);
  r.Field("feedbackTowerSourceAttackedInterval", feedbackTowerSourceAttackedInterval);
  r.Field("movementCap", movementCap);
  r.Field("minimapFeedbackTimes", minimapFeedbackTimes);
}

void NetAttributesController::Awake() {
  skillController = GetComponent<NetSkillController>();
  // Unlike the skill cooldowns, which the class sizes on construction, the item cooldowns are
  // empty vectors until here, so no item slot may be indexed earlier.
  cooldownItems.assign(kItemSlots, 0.0f);
  cooldownToUseItem.assign(kItemSlots, 0.0f);
  // With no description read, the alert material stays null, and FirstAwake then does not record
  // the marker's original material either.
  if (minimapAlertDescription_.read) minimapAlertMaterial = Engine::MaterialLibrary::Get(minimapAlertDescription_);
  if (Engine::Transform* skins = transform()->Find("Skins")) {
    // The order found here is the numbering skinIndex refers to.
    for (auto* skin : skins->gameObject()->GetComponentsInChildren<SkinAttributes>(true)) skinsList.emplace_back(skin);
  }
  // Layers are resolved from names once and compared as numbers afterwards. They hold -1 before
  // this, so SetLayers and the on...Layer tests need Awake to have run.
  redLayer = Engine::LayerMask::NameToLayer("RedSide");
  blueLayer = Engine::LayerMask::NameToLayer("BlueSide");
  redStructureLayer = Engine::LayerMask::NameToLayer("RedStructures");
  blueStructureLayer = Engine::LayerMask::NameToLayer("BlueStructures");
  mortoLayer = Engine::LayerMask::NameToLayer("Morto");
  myLayer = gameObject()->layer();
  if (Engine::Transform* blob = transform()->Find("Graphics/_high/shadow")) shadow = blob->GetComponent<Engine::RenderComponent>();
  // Goes by isPlayer as it stands at this moment; setting the flag later does not fetch the skill
  // and item widgets.
  if (isPlayer) FindLocalPlayerSlots();
  FindAnchors(*gameObject(), false);
  TakeKindFromTag();
  if (fxDeathTemplate) fxDeath = CopyAtHead(fxDeathTemplate.get(), *transform());
}

// The player slot of a unit that is no player's: -1 a minion, -2 a tower, -3 a base.
void NetAttributesController::TakeKindFromTag() {
  const Engine::GameObject* self = gameObject();
  if (self->CompareTag(TAG_MINION)) {
    characterType = CharacterType::Minion;
    matchIndex = -1;
  } else if (self->CompareTag(TAG_HERO)) {
    // A hero's matchIndex is left alone, since its slot is handed in through SetMatchIndex. A unit
    // with none of the four tags keeps both values, and characterType starts out as Hero.
    characterType = CharacterType::Hero;
  } else if (self->CompareTag("Tower")) {
    characterType = CharacterType::Tower;
    matchIndex = -2;
  } else if (self->CompareTag("Nexus")) {
    characterType = CharacterType::Source;
    matchIndex = -3;
  }
}

void NetAttributesController::FindLocalPlayerSlots() {
  for (int i = 0; i < kSkillSlots; ++i) {
    // Slot names count from 1 while the arrays count from 0: i = 0 looks up "Skill01Slot", i = 3
    // "Skill04Slot".
    Engine::Transform* slot = sceneObjects_.Find("Skill0" + std::to_string(i + 1) + "Slot");
    skillSlots[i] = slot;
    // The three look-ups below search under this slot, so without it the bar, button and level bar
    // of this index are left as they were.
    if (!slot) continue;
    cooldownBar[i] = sceneObjects_.FindComponent<Engine::UIProgressBar>("Cooldown", slot);
    levelUpButton[i] = sceneObjects_.FindObject("LevelUp", slot);
    skillLevelBar[i] = sceneObjects_.FindComponent<Engine::UIProgressBar>("SkillLevelBar", slot);
  }
  for (int j = 0; j < kItemSlots; ++j) {
    // Items need just their cooldown bar, so one path covers slot and bar: j = 4 gives
    // "Item05Slot/Cooldown".
    itemCooldownBar[j] = sceneObjects_.FindComponent<Engine::UIProgressBar>("Item0" + std::to_string(j + 1) + "Slot/Cooldown");
  }
}

void NetAttributesController::Start() {
  // This test goes by the object's name, whereas TakeKindFromTag goes by its tag; a minion whose
  // name lacks "Minion" gets no attack sound here.
  if (gameObject()->name().find("Minion") == std::string::npos) return;
  if (Engine::AudioSource* sound = ChildSound(*transform(), "SoundEffect")) soundEffect = sound;
  // One source serves as both attack sounds, and both keep their earlier values when the child is
  // not found.
  if (Engine::AudioSource* attack = ChildSound(*transform(), "AttackMinion")) attackSound1 = attackSound2 = attack;
  SetUpSound(soundEffect.get());
}

// The first call runs both halves. Later calls leave hit points, ammunition pool and timers as
// they are and only announce the unit again and refresh its labels and markers.
void NetAttributesController::AwakeCharacter() {
  if (!bAwakened) FirstAwake();
  FinishAwake();
}

// Needs Awake to have run, because it uses the layer numbers, the skin list and the alert material
// found there.
void NetAttributesController::FirstAwake() {
  currOrbs = kStartingOrbs;
  TakeKindFromTag();
  if (characterType == CharacterType::Minion) {
    if (Engine::AudioSource* sound = ChildSound(*transform(), "SoundEffect")) soundEffect = sound;
    SetUpSound(soundEffect.get());
  } else if (gameObject()->CompareTag(TAG_HERO)) {
    // heroSlot counts from 1, so the FillHudSlot(heroSlot - 1) further down receives 0.
    heroSlot = 1;
    SetSkin();
    // Unlike the minion branch, this stores even a failed look-up, leaving soundEffect empty for a
    // hero without that child.
    soundEffect = ChildSound(*transform(), "SoundEffect");
    SetUpSound(soundEffect.get());
  }
  ancora1 = transform()->Find("ancora1");
  stunEffect = transform()->Find("Graphics/stun");
  BuildAmmunitionPool();
  // The leading :: names the class; without it the name would mean the member being assigned.
  NetHealthManager = GetComponent<::NetHealthManager>();
  steeringAgent = GetComponent<SteeringAgentComponent>();
  // Has to come before every graph access below: with no graph chosen, SetGraphObject quietly does
  // nothing and the values would be lost.
  ChooseGraph();
  if (Engine::BehaviourGraph* own = graph()) {
    isValid = own->BoolVariable("isValid");
    FSMDamage = own->IntVariable("damage");
    if (Engine::GameObject* stats = sceneObjects_.FindObject("AIStats")) SetGraphObject("statistics", stats);
  }
  myTransform = transform();
  if (Engine::Transform* range = transform()->Find("AttackRange")) myAttackRange = range->GetComponent<Engine::SphereCollider>();
  if (Engine::Transform* range = transform()->Find("ViewRange")) myViewRange = range->GetComponent<Engine::SphereCollider>();
  StartCharacterModel();
  SetCharacterModelGraph();
  // Worked out from the level and exponent as they are now. LoadHeroStats can replace both without
  // redoing this sum, so a record has to be loaded beforehand to count here.
  xpNextLevel = ExperienceFor(levelCurrent, XpPowerPerLevel);
  if (Engine::GameObject* lane = Engine::GameObject::Find("LaneA")) laneA = lane->GetComponent<NetLaneWaypointController>();
  if (Engine::GameObject* lane = Engine::GameObject::Find("LaneB")) laneB = lane->GetComponent<NetLaneWaypointController>();
  totalDead = 0;
  if (auto* slots = GetComponent<NetSkillController>()) {
    skillController = slots;
    slots->StartSkillController();
  }
  if (isPlayer) FindLocalPlayerHud();
  hpCurrent = hpMax + hpMaxBuff;
  if (Engine::Transform* marker = sceneObjects_.Find("target", transform())) {
    target = marker->gameObject();
    SetGraphObject("target", target.get());
    // Once reparented the marker no longer follows the unit, and a search under the unit would not
    // find it again, so this belongs in the part that runs once.
    if (Engine::Transform* targets = sceneObjects_.Find("Targets")) marker->SetParent(targets, true);
  }
  if (isHero()) {
    if (Engine::Transform* sensor = transform()->Find("AISensor")) sensor->SetLocalScale({25, 25, 25});
    if (isPlayer) FillHudSlot(heroSlot - 1);
  }
  UnitRules::RefreshStats(*this);
  // Side 1 is red and any other value blue. This sets the stored number alone; the object's own
  // layer, which onBlueLayer and onRedLayer read, is changed by SetLayers.
  if (characterType == CharacterType::Minion) myLayer = minionSide == 1 ? redLayer : blueLayer;
  // Follows the minion correction above so that the graph receives the corrected number.
  if (Engine::BehaviourGraph* own = graph()) own->SetInt("myLayer", myLayer);
  if (minimapAlertMaterial && NetHealthManager && NetHealthManager->mapX) {
    if (auto* marker = NetHealthManager->mapX->GetComponent<Engine::RenderComponent>()) {
      minimapOriginalMaterial = marker->sharedMaterial();
    }
  }
  // Stops later AwakeCharacter calls from repeating this method, and lets SetReadyToSpawn show the
  // minimap marker.
  bAwakened = true;
  // Invoke finds its method by this text, so a renamed method needs the string changed with it.
  if (isPlayer && Network::isClient()) Invoke("PingToServer", kFirstPingSeconds);
  if (isPlayer && Network::isServer()) Invoke("Disconnection", kDisconnectionSeconds);
}

void NetAttributesController::FinishAwake() {
  // Reaches this object and its children; the option makes it acceptable that none of them handles
  // "StartMe".
  gameObject()->BroadcastMessage("StartMe", {}, Engine::SendMessageOptions::DontRequireReceiver);
  if (isPlayer) {
    RefreshXPLabel();
    RefreshOrbLabel();
  }
  FindSelectionMarkers();
  if (isHero() && NetHealthManager) {
    if (NetHealthBar* bar = NetHealthManager->bar()) bar->SetLayerSide();
  }
  disableFeedbackPosition = {0, -5000, 0};
}

// A blue unit marks its red enemies and the reverse.
void NetAttributesController::FindSelectionMarkers() {
  Engine::Transform* feedback = sceneObjects_.Find("Feedback", transform());
  // Without the parent object the marker references keep whatever they held before.
  if (!feedback) return;
  feedbackTransform = feedback;
  blueEnemyFeedback = sceneObjects_.Find("SelectionRed", feedback);
  blueTowerFeedback = sceneObjects_.Find("SelectionRedTower", feedback);
  blueSourceFeedback = sceneObjects_.Find("SelectionRedSource", feedback);
  redEnemyFeedback = sceneObjects_.Find("SelectionBlue", feedback);
  redTowerFeedback = sceneObjects_.Find("SelectionBlueTower", feedback);
  redSourceFeedback = sceneObjects_.Find("SelectionBlueSource", feedback);
}

// The pool holds totalAmmunition switched-off copies of the template, and no longer the template.
void NetAttributesController::BuildAmmunitionPool() { NetAmmunition::FillPool(lstAmmunition, totalAmmunition); }

// A lone graph is taken whatever its name, and behaviorPlayer then stays unset. Among several,
// only one named "Player" is considered, and only for a local or network player. In other cases
// behavior keeps its previous value, so a minion with two graphs and nothing assigned beforehand
// has no graph.
void NetAttributesController::ChooseGraph() {
  const auto graphs = gameObject()->GetComponentsInChildren<Engine::BehaviourGraph>(true);
  if (graphs.size() == 1) {
    behavior = graphs.front();
    return;
  }
  for (auto* candidate : graphs) {
    if (candidate->fsmName() == "Player") behaviorPlayer = candidate;
  }
  if (behaviorPlayer && (isPlayer || isNetworkPlayer)) behavior = behaviorPlayer;
}

// The object carrying the animation that is found counts as the model; SetCharacterModelGraph then
// passes it to the graph, so it has to run second.
void NetAttributesController::StartCharacterModel() {
  if (auto* animation = gameObject()->GetComponentInChildren<Engine::Animation>(true)) characterModel = animation->gameObject();
}

void NetAttributesController::SetCharacterModelGraph() { SetGraphObject("characterModel", characterModel.get()); }

// The curve every unit and hero record share.
float NetAttributesController::ExperienceFor(int level, float exponent) { return HeroStats::XpForLevel(level, exponent); }

// Takes a layer name. "BlueSide" puts the unit on the blue layer and its range volumes on
// "TriggerBlue"; "RedSide" does the same for red. Any other name is stored in myStringLayer but
// moves nothing.
void NetAttributesController::SetLayers(std::string sLayer) {
  myStringLayer = sLayer;
  // Looked up here as well as in FirstAwake, so the layers can be set before the unit is awakened.
  if (Engine::Transform* range = transform()->Find("AttackRange")) myAttackRange = range->GetComponent<Engine::SphereCollider>();
  if (Engine::Transform* range = transform()->Find("ViewRange")) myViewRange = range->GetComponent<Engine::SphereCollider>();
  const bool blue = sLayer == Engine::LayerMask::LayerToName(blueLayer);
  const bool red = sLayer == Engine::LayerMask::LayerToName(redLayer);
  if (blue || red) {
    gameObject()->SetLayer(blue ? blueLayer : redLayer);
    const int trigger = Engine::LayerMask::NameToLayer(blue ? "TriggerBlue" : "TriggerRed");
    for (Engine::SphereCollider* volume : {myAttackRange.get(), myViewRange.get()}) {
      if (!volume) continue;
      volume->gameObject()->SetLayer(trigger);
      volume->gameObject()->SetActive(true);
    }
  }
  // Read back from the object, so after an unknown name it still holds the layer the unit is
  // really on.
  myLayer = gameObject()->layer();
  if (!isPlayer && NetHealthManager) {
    if (NetHealthBar* bar = NetHealthManager->bar()) bar->SetLayerSide();
  }
  if (Network::isClient() && !spawnPoint) {
    // An assigned spawn point is kept. Otherwise anything not on the blue layer takes the red
    // spawn, so the layer must be set above first.
    if (Engine::GameObject* spawn = sceneObjects_.FindObject(onBlueLayer() ? "BlueSpawn1" : "RedSpawn1")) {
      spawnPoint = spawn->transform();
    }
  }
}

void NetAttributesController::LoadHeroStats() {
  // The record is loaded once and kept; a later call copies the same record onto the unit again.
  if (!heroStats && !heroStatsPath.empty()) heroStats = HeroStats::LoadPackaged(heroStatsPath);
  if (!heroStats) {
    Engine::Debug::LogError("Missing HeroStats Prefab", kLogContext);
    return;
  }
  const HeroStats& record = *heroStats;
  record.CopyStatsTo(*this);
  // Current hit points come straight from the record, not from the maximum. A later first
  // AwakeCharacter overwrites them with hpMax + hpMaxBuff.
  hpCurrent = record.hpCurrent;
  xpCurrent = record.xpCurrent;
  XpPowerPerLevel = record.xpPowerPerLevel;
  levelCurrent = record.levelCurrent;
}

void NetAttributesController::SetSkin() {
  if (skinsList.empty()) return;
  // Valid indexes run from 0 to the count less one: with three skins, 3 is already out. The field
  // itself is corrected to 0, so the warning does not come back on the next call.
  if (skinIndex < 0 || skinIndex >= static_cast<int>(skinsList.size())) {
    Engine::Debug::LogWarning("skin " + std::to_string(skinIndex) + " of " + gameObject()->name() + " is not one of its " +
                                  std::to_string(skinsList.size()) + " skins: the first is worn",
                              kLogContext);
    skinIndex = 0;
  }
  if (SkinAttributes* skin = skinsList[skinIndex].get()) skin->InitSkin(nullptr);
}

void NetAttributesController::StartHP() { hpCurrent = hpMax + hpMaxBuff; }

void NetAttributesController::RefreshViewAndChaseRange() {
  // chaseRange has no collider of its own here, so only the view radius is written.
  if (myViewRange) myViewRange->radius = viewRange;
}

void NetAttributesController::RefreshAttackRange() {
  // The buff is added at this point and attackRange stays the base value: 2 with a buff of 1.5
  // gives a radius of 3.5.
  if (myAttackRange) myAttackRange->radius = attackRange + attackRangeBuff;
}

void NetAttributesController::RefreshLevelLabel() {
  if (NetHealthManager) NetHealthManager->UpdateLevel(levelCurrent);
}

void NetAttributesController::RefreshBuffs() {
  UnitRules::RefreshStats(*this);
}

// Moves the target marker, not the unit, to the first waypoint of its side's path. It does nothing
// before FirstAwake has found the marker, or when both player flags are set; a unit not on the
// blue layer uses the red path.
void NetAttributesController::StartLane(Engine::GameObject* lane) {
  if ((isPlayer && isNetworkPlayer) || !target || !lane) return;
  const auto* waypoints = lane->GetComponent<NetLaneWaypointController>();
  if (!waypoints) return;
  const auto& walk = onBlueLayer() ? waypoints->blueWaypoints : waypoints->redWaypoints;
  if (!walk.empty() && walk.front()) target->transform()->SetPosition(walk.front()->transform()->position());
}

void NetAttributesController::SetReadyToSpawn() {
  readyToSpawn = true;
  // The flag is stored in any case, but the marker is reached through NetHealthManager, which
  // FirstAwake looks up.
  if (bAwakened && NetHealthManager) SetMinimapMarkerShown(true);
}

void NetAttributesController::DisableNet() {
  Engine::Debug::Log(gameObject()->name() + " turning off statesync.", kLogContext);
}

// What a ping carries belongs to the absent transport: it only comes round again.
void NetAttributesController::PingToServer() { Invoke("PingToServer", kPingSeconds); }

void NetAttributesController::Disconnection() {
  disconnected = true;
  // Drops a timer still pending when this is called directly, so the unit is not moved a second
  // time.
  CancelInvoke("Disconnection");
  transform()->SetPosition(kDisconnected);
}

// Splits the text at the separator, which is 8 characters long. "42_||||||_Fox" has its first
// separator at 2, so the nickname starts at 2 + 8 = 10: the account is "42", the name "Fox". A
// text without a separator becomes both.
void NetAttributesController::SetAccountID(std::string ID) {
  const std::string separator = kAccountSeparator;
  const size_t first = ID.find(separator);
  if (first == std::string::npos) {
    accountID = userName = ID;
    return;
  }
  accountID = ID.substr(0, first);
  const size_t start = first + separator.size();
  const size_t second = ID.find(separator, start);
  // Anything after a second separator is dropped; without one the name runs to the end of the
  // text.
  userName = ID.substr(start, second == std::string::npos ? std::string::npos : second - start);
}

// The table entries are zero or negative and are added: index 0 turns an hpMax of 1000 into 880
// and takes 4 off the damage, while index 2 changes neither. The change builds on the present
// values, so a second call would apply it again. The one range check covers both tables because
// they have equal length.
void NetAttributesController::SetTowerAttributes(int index) {
  if (index < 0 || index >= static_cast<int>(TowerHp.size())) return;
  hpMax += TowerHp[index];
  hpCurrent = hpMax;
  damage += static_cast<float>(TowerDamage[index]);
  // May run before FirstAwake, so it fetches the health manager itself if needed.
  if (!NetHealthManager) NetHealthManager = GetComponent<::NetHealthManager>();
  if (NetHealthManager) NetHealthManager->SetHp(static_cast<float>(hpMax + hpMaxBuff), static_cast<float>(hpCurrent));
}

// Works like SetTowerAttributes but leaves damage alone: index 0 takes 200 off hpMax, index 1
// takes 100, index 2 nothing.
void NetAttributesController::SetSourceAttributes(int index) {
  if (index < 0 || index >= static_cast<int>(SourceHp.size())) return;
  hpMax += SourceHp[index];
  hpCurrent = hpMax;
  if (!NetHealthManager) NetHealthManager = GetComponent<::NetHealthManager>();
  if (NetHealthManager) NetHealthManager->SetHp(static_cast<float>(hpMax + hpMaxBuff), static_cast<float>(hpCurrent));
}

Engine::BehaviourGraph* NetAttributesController::graph() const { return behavior.get(); }

const std::string& NetAttributesController::activeStateName() const {
  // The method returns a reference, so the empty answer has to outlive the call.
  static const std::string kNone;
  const Engine::BehaviourGraph* own = graph();
  return own ? own->activeStateName() : kNone;
}

// Without a graph the comparison is against an empty name, so asking for any real state gives
// false.
bool NetAttributesController::InState(const char* state) const { return activeStateName() == state; }

// These three read the object's present layer rather than myLayer, which can differ for a minion
// between FirstAwake and SetLayers.
bool NetAttributesController::onBlueLayer() const { return gameObject()->layer() == blueLayer; }
bool NetAttributesController::onRedLayer() const { return gameObject()->layer() == redLayer; }
bool NetAttributesController::onMortoLayer() const { return gameObject()->layer() == mortoLayer; }

Engine::GameObject* NetAttributesController::GraphObject(const char* name) const {
  const Engine::BehaviourGraph* own = graph();
  return own ? own->GetObject(name) : nullptr;
}

void NetAttributesController::SetGraphObject(const char* name, Engine::GameObject* value) {
  Engine::BehaviourGraph* own = graph();
  // A graph that does not declare the variable is passed over, so callers can offer the same
  // values to every kind of unit.
  if (own && own->HasVariable(name)) own->SetObject(name, value);
}

void NetAttributesController::SendGraphEvent(const std::string& event) {
  if (Engine::BehaviourGraph* own = graph()) own->SendEvent(event);
}

// Goes to the Wrapper, whereas SendGraphEvent goes to this unit's own graph.
void NetAttributesController::Relay(const std::string& event) {
  if (Wrapper) Wrapper->NetEvent(event);
}

void NetAttributesController::ShowMessage(const std::string& message) {
  if (NetSceneInitializer* scene = NetSceneInitializer::instance.get()) scene->ShowMessage(message);
}

void NetAttributesController::SetMinimapMarkerShown(bool shown) {
  if (!NetHealthManager || !NetHealthManager->mapX) return;
  // Only the renderer is switched, so the marker object itself stays active and can still be
  // found.
  if (auto* marker = NetHealthManager->mapX->GetComponent<Engine::RenderComponent>()) marker->SetEnabled(shown);
}
