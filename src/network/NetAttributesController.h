/*
 * Holds the complete state of one networked unit in public fields, which the sources implementing
 * its methods share directly instead of passing values along. Some fields are filled from stored
 * data through Reflect, some by look-ups in Awake and AwakeCharacter, and the rest change during
 * play. Stats are mostly kept in separate parts, a base value, a gain per level and a buff, which
 * are combined where they are used. Many references can be empty, because a unit has only the
 * children, widgets and graph its kind needs, so code using them has to test them first.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/HeroStats.h"
#include "network/NetSceneObjects.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/graph/GraphVariable.h"
#include "platform/rendering/MaterialDescription.h"
#include "units/UnitAnchors.h"
#include "units/UnitTypes.h"

namespace Engine {
class AudioSource;
class BehaviourGraph;
class GameObject;
class RenderComponent;
class SphereCollider;
class SpriteText;
class Transform;
class UIProgressBar;
class UITexture;
}  // namespace Engine
class NetAmmunition;
class NetFSMWrapper;
class NetHealthManager;
class NetLaneWaypointController;
class NetSkillController;
class SkinAttributes;
class SteeringAgentComponent;

// The component of every unit of a networked match (hero, minion, tower, base), the networked twin
// of AttributesController. Damage, death and respawn are decided on the server: on a client every
// change of hit points is ignored. It has no damage table, pays no gold and shows no floating
// numbers; a level gain plays its effects but raises no stat, and the cooldown setters only log.
class NetAttributesController : public Engine::Behaviour, public UnitAnchors {
 public:
  using CharacterType = ::CharacterType;
  // The values are written out so that each state keeps its number if the lines are reordered.
  // Disconnection sets the separate disconnected flag and leaves this status alone.
  enum class Connection_Status { CONNECTED = 0, QUIT = 1, BACKGROUNDED = 2, LOST_CONNECTION = 3 };
  using BuffType = ::BuffType;
  using EffectManagement = ::EffectManagement;

  // One timed stat change, its caster named by player slot and object.
  struct BuffAttributes : BuffEntry {
    int casterIndex = 0;
    // The object that gave the buff, not a block of memory.
    Engine::Ref<Engine::GameObject> buffer;
  };
  // One heal or damage over time, its caster (passed on as the attacker) by player slot and object.
  struct EffectHealthOverTime : OverTimeEntry {
    // Matches the casterIndex argument of SetHealthOverTime.
    int casterIndex = 0;
    Engine::Ref<Engine::GameObject> caster;
  };

  // Both tags are compared in TakeKindFromTag, next to the literal tags "Tower" and "Nexus"; an
  // object's tag has to match exactly for its kind to be recognised.
  static constexpr const char* TAG_MINION = "Minion";
  static constexpr const char* TAG_HERO = "Hero";
  static constexpr int kMaxLevel = 40;
  // Sizes the skill arrays and cooldown vectors. The HUD names are built as "Skill0" plus a
  // number, so above 9 the pattern would give "Skill010Slot".
  static constexpr int kSkillSlots = 4;
  // Sizes the item bars here and the item cooldown vectors in Awake; the item widget names follow
  // the same single-digit pattern.
  static constexpr int kItemSlots = 5;
  // Given in FirstAwake, so currOrbs is 0 until the unit is first awakened.
  static constexpr float kStartingOrbs = 300;
  static constexpr float kRespawnStep = 5;
  // The account id text the lobby sends: account id, this separator, nickname.
  static constexpr const char* kAccountSeparator = "_||||||_";

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Set-up and layers (NetAttributesController.cpp).
  void AwakeCharacter();
  // Expects the name of a layer, not its number, and needs Awake to have resolved the side layers.
  void SetLayers(std::string sLayer);
  void LoadHeroStats();
  void SetSkin();
  void StartCharacterModel();
  void SetCharacterModelGraph();
  void StartHP();
  void RefreshViewAndChaseRange();
  void RefreshAttackRange();
  void RefreshLevelLabel();
  void RefreshBuffs();
  void StartLane(Engine::GameObject* lane);
  void SetReadyToSpawn();
  void DisableNet();
  void PingToServer();
  void Disconnection();
  // Meant to stick for heroes: on a minion, tower or base, Awake and FirstAwake write the negative
  // number of its kind over it.
  void SetMatchIndex(int index) { matchIndex = index; }
  void SetAccountID(std::string ID);
  void SetTowerAttributes(int index);
  void SetSourceAttributes(int index);
  // The experience the next level needs, from the unit's level and exponent.
  static float ExperienceFor(int level, float exponent);

  // The local player's HUD (NetAttributesHud.cpp).
  void RefreshHPLabel();
  void RefreshXPLabel();
  void RefreshOrbLabel();
  void ChangeUI();
  void SetOrbs(float Orbs, bool overwrite);
  void BuyItemClient(int indexStoreItem, int price);
  bool DecreaseFreeMatchOrCrystal();

  // Combat, health, death and respawn (NetAttributesCombat.cpp).
  void SetCurrentHealth(int hpValue, int aggressorIndex, bool ignoreArmor, bool ignoreInvincibility);
  float GetPercentualHP() const;
  void Attack(int idxSound, bool isRangedObsolete);
  void RangedAttack();
  void ServerShot();
  void PlayAttackSound(int index);
  bool GetCanUseSkill(int skill) const;
  void RefreshHpMax();
  void RefreshDamage();
  void RefreshMovement();
  void CheckDeathMessages();
  void CheckDamagedMessages();
  void MinimapAttackedFeedback();
  void DeathFX();
  void MoveFarAway();
  void DisableOpponentFeedback();
  void ReturnToAltar(bool showMessage);
  void OnSteeringRequestSucceeded();
  void OnPathRequestSucceeded();

  // Levels, respawn and cooldowns (NetAttributesLevels.cpp).
  void SetLevel(int level);
  void IncreaseLevel();
  void IncreaseStats();
  void IncreaseAttributes();
  void DebuffAll();
  void CheckLevelUpMessages();
  void SetCurrentXP(float bonusXP);
  void RespawnHero();
  void NetRespawnHero();
  void SetClientDeadTime();
  void ActiveHeroRenderer(bool active);
  void SetCooldown(int indexSkill, float coollingTime);
  void SetCooldownItem(int indexItem, float coollingTime);

  // Buffs and effects over time (NetAttributesBuffs.cpp).
  void SetBuff(int ID, int casterIndex, Engine::GameObject* buffer, BuffType buffType, float buffValue,
               EffectManagement buffManagement, float buffDuration, int applicationTimes, float applicationInterval,
               bool applyBeforeFirstInterval, bool isStackable);
  void SetHealthOverTime(int ID, int casterIndex, Engine::GameObject* caster, EffectManagement effectManagement,
                         float effectValue, float effectIncrease, int applicationTimes, float applicationInterval,
                         float effectDuration, bool ignoreArmor, bool ignoreInvincibility,
                         bool applyBeforeFirstInterval, bool isStackable);
  void OutOfEffectRange(int ID);
  void RemoveBuff(int ID);
  // A second name for RemoveHealthOverTime; the two behave the same.
  void RemoveHOT(int ID) { RemoveHealthOverTime(ID); }
  void RemoveHealthOverTime(int ID);
  void BuffBehaviour();
  void HealthOverTimeBehaviour();
  void RefreshBuffList();
  void RefreshHealthOverTimeList();
  void RefreshBuffValues();

  float xpPowerPerLevel() const { return XpPowerPerLevel; }
  // Changes the exponent alone. xpNextLevel keeps its old value until ExperienceFor is applied
  // again.
  void SetXpPowerPerLevel(float value) { XpPowerPerLevel = value; }
  // In the order Awake found them, which is the order skinIndex counts in.
  const std::vector<Engine::Ref<SkinAttributes>>& skins() const { return skinsList; }
  // Null until AwakeCharacter has chosen a graph, and afterwards too for a unit with none that
  // suits it.
  Engine::BehaviourGraph* graph() const;
  // Gives an empty name when there is no graph.
  const std::string& activeStateName() const;
  bool onBlueLayer() const;
  bool onRedLayer() const;
  bool onMortoLayer() const;
  // True before Awake for every unit, as characterType starts as Hero and is corrected from the
  // tag there.
  bool isHero() const { return characterType == CharacterType::Hero; }

  // Handle on the graph's "damage" variable, bound in FirstAwake if the unit has a graph.
  Engine::GraphInt FSMDamage;
  CharacterType characterType = CharacterType::Hero;
  std::vector<Engine::Ref<NetAmmunition>> lstAmmunition;
  // Read when FirstAwake builds the pool, so a later change does not resize it.
  int totalAmmunition = 10;
  int shootIndex = 0;
  // The full amount of hit points is hpMax + hpMaxBuff, the sum that StartHP and FirstAwake put
  // into hpCurrent.
  int hpMax = 100, hpMaxIncreasePerLevel = 0, hpMaxBuff = 0, hpCurrent = 100;
  // xpNextLevel is 0 until FirstAwake derives it from levelCurrent and XpPowerPerLevel.
  float xpCurrent = 0, xpTotalAmount = 0, xpNextLevel = 0;
  float XpPowerPerLevel = 1.4f;
  float abilityRegeneration = 1, abilityRegenerationIncreasePerLevel = 0, abilityRegenerationBuff = 0,
        abilityCurrent = 0;
  float damage = 10, damageIncreasePerLevel = 0;
  // A whole number although damage is fractional; armour is split between the two types in the
  // same way.
  int damageBuff = 0;
  bool isRanged = false;
  float movement = 140, movementIncreasePerLevel = 0, movementBuff = 0;
  float armor = 0, armorIncreasePerLevel = 0;
  int armorBuff = 0;
  // RefreshAttackRange adds attackRangeBuff to attackRange for the collider's radius.
  float attackIncreasePerLevel = 0, attackRangeBuff = 0;
  int levelCurrent = 1;
  int LaneNumber = 1;
  // Read in Awake to fetch the HUD slots, so it has to be set by then.
  bool isPlayer = false;
  // Either this or isPlayer is enough for ChooseGraph to take the "Player" graph, while StartLane
  // stands aside only when both are set.
  bool isNetworkPlayer = false;
  // The unit's own movement marker, found as its "target" child and then moved under the scene's
  // "Targets" object if there is one.
  Engine::Ref<Engine::GameObject> target;
  std::vector<float> cooldownSkills = std::vector<float>(kSkillSlots, 0.0f);
  std::vector<float> cooldownToCast = std::vector<float>(kSkillSlots, 0.0f);
  // Empty until Awake gives them kItemSlots entries, so indexing them earlier is out of range.
  std::vector<float> cooldownItems, cooldownToUseItem;
  std::array<Engine::Ref<Engine::UIProgressBar>, kSkillSlots> cooldownBar{};
  std::array<Engine::Ref<Engine::UIProgressBar>, kItemSlots> itemCooldownBar{};
  std::array<Engine::Ref<Engine::GameObject>, kSkillSlots> levelUpButton{};
  std::array<Engine::Ref<Engine::UIProgressBar>, kSkillSlots> skillLevelBar{};
  // -1 means not resolved yet; Awake looks them up by name.
  int blueLayer = -1, redLayer = -1, blueStructureLayer = -1, redStructureLayer = -1, mortoLayer = -1;
  // A stored copy, not the live layer. For a minion FirstAwake derives it from minionSide, and
  // SetLayers reads it back from the object.
  int myLayer = 0;
  std::string myStringLayer;
  // The member has the same name as its class and hides it inside this class, which is why the
  // type is written with a leading :: here and in the sources.
  Engine::Ref<::NetHealthManager> NetHealthManager;
  // behavior is the graph in use. behaviorPlayer is filled only when the unit carries several
  // graphs and one is named "Player".
  Engine::Ref<Engine::BehaviourGraph> behavior, behaviorPlayer;
  Engine::Ref<NetFSMWrapper> Wrapper;
  Engine::Ref<SteeringAgentComponent> steeringAgent;
  Engine::GraphBool isValid;
  Engine::Ref<Engine::SphereCollider> myAttackRange, myViewRange;
  // attackRange and viewRange become collider radii through the Refresh methods, which must be
  // called after a change for it to reach the colliders.
  float attackRange = 2, viewRange = 8, chaseRange = 12;
  bool readyToSpawn = false;
  float respawnHero = 10, nextRespawnHero = 10;
  // 1 is red; every other value, the default 0 included, counts as blue in FirstAwake.
  int minionSide = 0;
  std::string sName;
  bool playable = false;
  int crystals = 0;
  float gold = 0;
  int crystalLevelUp = 0;
  Engine::Ref<Engine::Transform> feedbackTransform;
  Engine::Vector3 disableFeedbackPosition{0, -5000, 0};
  int laneWayPoint = 0;
  // bAwakened separates the first AwakeCharacter call, which wires the unit, from later ones.
  bool bLeveledUp = false, bAwakened = false;
  int totalDead = 0;
  Engine::Ref<NetLaneWaypointController> laneA, laneB;
  Engine::Ref<Engine::Transform> myTransform;
  // Counts from 1 for a hero, with 0 meaning none given yet; subtract 1 before using it as a HUD
  // index.
  int heroSlot = 0;
  // Negative for units that belong to no player: -1 minion, -2 tower, -3 base. Check the sign
  // before using it as a player index.
  int matchIndex = 0;
  int tmpHeroSlot = 0;
  bool returningToAltar = false;
  // The source to copy from, bound under the key "fxDeath"; the member fxDeath below is the copy
  // made in Awake and stays empty without a template.
  Engine::TemplateRef fxDeathTemplate;
  Engine::Ref<Engine::GameObject> fxDeath;
  // The original is recorded in FirstAwake, and only when an alert material exists, so both can be
  // null.
  Engine::MaterialPtr minimapAlertMaterial, minimapOriginalMaterial;
  std::array<Engine::Ref<Engine::Transform>, 3> heroIcons{};
  std::array<Engine::Ref<Engine::UITexture>, 3> heroIconsMaterial{};
  Engine::Ref<Engine::Transform> stunEffect;
  std::array<Engine::Ref<Engine::SpriteText>, 3> levelSprite{};
  std::array<Engine::Ref<Engine::GameObject>, 3> levelSpriteParent{};
  Engine::Ref<Engine::SpriteText> nameSprite, hpText, xpText;
  Engine::Ref<Engine::UIProgressBar> hpBar, xpBar;
  std::array<Engine::Ref<Engine::Transform>, kSkillSlots> skillSlots{};
  Engine::Ref<Engine::GameObject> characterModel;
  int nextUltimateSkill = 5;
  int skillPoints = 0;
  Engine::Ref<NetSkillController> skillController;
  int random = 0;
  std::vector<Engine::Ref<Engine::RenderComponent>> heroRenderer;
  bool cannotAttack = false, isInvincible = false, isInvisible = false, disableSkills = false, mantainOpponent = false;
  Engine::Ref<Engine::GameObject> myLastOpponent;
  Engine::Ref<Engine::Transform> ancora1;
  Engine::Ref<Engine::GameObject> targetOpponent;
  Engine::Ref<Engine::Transform> enemyFeedback, sourceFeedback, towerFeedback;
  // The prefix is the side of the unit owning the marker, not of the one marked: blueEnemyFeedback
  // holds "SelectionRed".
  Engine::Ref<Engine::Transform> blueEnemyFeedback, blueSourceFeedback, blueTowerFeedback;
  Engine::Ref<Engine::Transform> redEnemyFeedback, redSourceFeedback, redTowerFeedback;
  // A value set in the editor wins; on a client SetLayers fills an empty one with the spawn of the
  // unit's side.
  Engine::Ref<Engine::Transform> spawnPoint;
  float feedbackTowerSourceAttackedInterval = 15;
  float lastTowerSourceAttackedTime = 0;
  Engine::Ref<Engine::AudioSource> soundEffect;
  std::string levelUpAudio, respawAudio, deathAudio;
  std::string heroStatsPath;  // the "HeroesStats/..." record the editor names
  // Kept after the first load, so LoadHeroStats can apply it again without reading the file.
  std::shared_ptr<HeroStats> heroStats;
  Engine::Ref<Engine::RenderComponent> shadow;
  bool isBoss = false;
  std::vector<bool> resetSkill = std::vector<bool>(kSkillSlots, false);
  Engine::Ref<Engine::AudioSource> attackSound1, attackSound2;
  bool isDead = false;
  float spawnContClient = 10, nextTimeContClient = 10;
  // Index into skinsList; SetSkin resets it to 0 when it lies outside the list.
  int skinIndex = 0;
  std::vector<Engine::Ref<SkinAttributes>> skinsList;
  Engine::Ref<Engine::SpriteText> orbsText;
  float currOrbs = 0;
  bool demonRain = false;
  Engine::Ref<Engine::GameObject> netOpponent;
  std::string accountID, userName;
  bool waitForShopResponse = false;
  float movementTotal = 0;
  float movementCap = 175;
  bool hasShot = false;
  int minimapFeedbackTimes = 12;
  int minimapFeedbackRepeated = 0;
  Connection_Status connection_status = Connection_Status::CONNECTED;
  bool disconnected = false;
  // Amounts added to the stats, hence the negative numbers. TowerHp and TowerDamage must stay
  // equally long, because SetTowerAttributes checks the index against TowerHp alone.
  std::array<int, 3> TowerHp{-120, -60, 0};
  std::array<int, 3> TowerDamage{-4, -2, 0};
  std::array<int, 3> SourceHp{-200, -100, 0};
  std::vector<BuffAttributes> listBuffAttributes, tmpListBuffAttributes;
  bool refreshBuffs = false, refreshBuffList = false;
  std::vector<EffectHealthOverTime> listHealthOverTime, tmpListHealthOverTime;
  bool refreshHealthOverTimeList = false;

 private:
  // The closing steps of every AwakeCharacter.
  void FinishAwake();
  // Runs once per unit: AwakeCharacter tests bAwakened, and this method sets it near its end.
  void FirstAwake();
  void TakeKindFromTag();
  void FindLocalPlayerSlots();
  void FindLocalPlayerHud();
  void FillHudSlot(int slot);
  void BuildAmmunitionPool();
  void ChooseGraph();
  void FindSelectionMarkers();
  void Die(int aggressorIndex);
  void TargetValidity();
  void PositionFixes();
  // What one physics step's slot upkeep goes by.
  struct SlotStep {
    // A reference, so a SlotStep must not outlive the skill controller and cannot be reassigned;
    // it suits a value built for one step and passed down.
    NetSkillController& slots;
    bool busy;   // the graph is in a state that greys every slot
    bool local;  // the local player's hero, on a client: its HUD follows
    float dt;
  };
  void SkillSlotUpkeep(const SlotStep& step);
  void ItemSlotUpkeep(const SlotStep& step);
  void RespawnWait();
  void ReturnToAltarStep();
  void CameraFollow();
  bool FireFromPool(Engine::GameObject* opponent, int hitDamage);
  // Does nothing until NetHealthManager and its map marker are available.
  void SetMinimapMarkerShown(bool shown);
  void ParkMarker(Engine::Transform* marker);
  bool InState(const char* state) const;
  Engine::GameObject* GraphObject(const char* name) const;
  // Skips variables the graph does not declare, and does nothing without a graph.
  void SetGraphObject(const char* name, Engine::GameObject* value);
  void SendGraphEvent(const std::string& event);
  void Relay(const std::string& event);
  void ShowMessage(const std::string& message);
  bool LocalHud() const;

  // The stored form of the alert material, turned into minimapAlertMaterial in Awake if it was
  // read.
  Engine::MaterialDescription minimapAlertDescription_;
  // Used both for scene-wide names such as "Targets" and, with a parent passed in, for names below
  // a given object.
  NetSceneObjects sceneObjects_{"NetAttributesController"};
};
