#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/CharacterSynergy.h"
#include "config/HeroStats.h"
#include "core/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/graph/GraphStateSet.h"
#include "platform/graph/GraphVariableCache.h"
#include "units/UnitAnchors.h"
#include "units/UnitRules.h"
#include "units/UnitTypes.h"

namespace Engine {
class AudioSource;
class BehaviourGraph;
class GameObject;
class PathAgent;
class Reflector;
class Rigidbody;
class SphereCollider;
class Transform;
}
class Ammunition;
class HealthManager;
class SkillSlots;
class SkinAttributes;
class SteeringAgentComponent;

// The component of every match unit: heroes, minions, towers and bases. Holds kind and side,
// stats with their growth and buffs, hit points, experience and level, cooldowns, and links to
// the unit's behaviour graph. Every change of hit points goes through SetCurrentHealth.
class AttributesController : public Engine::Behaviour, public UnitAnchors {
 public:
  static constexpr const char* TAG_MINION = "Minion";
  static constexpr const char* TAG_HERO = "Hero";
  static constexpr float kGroundHeight = 0.02f;
  static constexpr int kMorePlayerLayer = 8;  // a living controlled unit found on "Morto" goes here

  // The unit of an object, as GetComponent finds it, but kept once found: the physics callbacks ask
  // it of every unit they touch each step. One destroyed, or on its way, is looked for again.
  static AttributesController* Of(const Engine::GameObject* object);
  // Forgets every unit kept (a new start of the engine's objects).
  static void ForgetFound();

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // Set-up, in two waves: the bootstrap sends "FindPathManager", then "AwakeCharacter".
  void AwakeCharacter();
  void LoadHeroStats(bool player);
  struct HeroAttributesBonus {
    float HP = 0, Damage = 0, Armor = 0, Move = 0, Ability = 0, Range = 0;
  };
  void AddHeroAttributes(const HeroAttributesBonus& bonus);
  void SetLayers(std::string sLayer);
  void StartLane(Engine::GameObject* lane);
  void StartHP();
  void SetSkin();
  int skinIndex() const { return m_skinIndex; }
  void SetSkinIndex(int value);
  CharacterSynergy characterRole() const;
  void StartCharacterModel();
  void SetCharacterModelPlayMaker();

  // Levels and stats.
  static float ExperienceThreshold(int level, float exponent);
  void SetLevel(int level);
  void IncreaseLevel();
  void IncreaseStats();
  void IncreaseAttributes();
  void SetPerLevel();
  void SetCurrentXP(float bonusXP);
  void SaveXpLevel();
  void RefreshHpMax();
  void RefreshDamage();
  void RefreshMovement();
  // The step's refresh: movement is worked out again only when what it is made of changed.
  void RefreshMovementIfChanged();
  void RefreshAttackRange();
  void RefreshViewAndChaseRange();
  void RefreshLevelLabel();
  void RefreshXPLabel() {}
  void RefreshHPLabel() {}
  void CheckLevelUpMessages();
  void ChangeUI();
  std::string GetLocalizedName();
  void IncreaseSkillLevel(int index);
  void SetCooldown(int indexSkill, float coollingTime);
  bool GetCanUseSkill(int skill) const;

  // Health, attacks, death and respawn.
  void SetCurrentHealth(int hpValue, bool ignoreArmor, bool ignoreInvincibility, AttributesController* origin);
  void SetCurrentHealth(int hpValue, bool ignoreArmor, AttributesController* origin) {
    SetCurrentHealth(hpValue, ignoreArmor, false, origin);
  }
  void Attack(int idxSound, bool obsoleteRanged);
  void RangedAttack();
  float GetPercentualHP() const;
  void RespawnHero();
  void ReturnToAltar(bool showMessage);
  void MoveFarAway();
  void DeathFX();
  void CheckDeathMessages();
  void CheckNearDeath();
  void CheckDamagedMessages();
  void MinimapAttackedFeedback();
  void SetReadyToSpawn();
  void ActiveHeroRenderer(bool active);
  void SetOpponentFeedback(Engine::Transform* opponent);
  void DisableOpponentFeedback();
  void OnSteeringRequestSucceeded();
  void OnPathRequestSucceeded();
  void CrossFadeWhileFollowing(const char* clip);
  static int ClampBasicAttack(int damage);
  // The portrait's respawn seconds: the nearest whole second, halves going up.
  static int RespawnLabel(float secondsLeft);

  // Buffs and health over time.
  void SetBuff(int ID, Engine::GameObject* buffer, BuffType buffType, BuffCalculationType calculationType,
               float buffValue, EffectManagement buffManagement, float buffDuration, int applicationTimes,
               float applicationInterval, bool applyBeforeFirstInterval, bool isStackable);
  void OutOfEffectRange(int ID);
  void RemoveBuff(int ID);
  void DebuffAll();
  void RefreshBuffList();
  void RefreshBuffValues();
  void RefreshBuffs();
  void BuffBehaviour();
  void SetHealthOverTime(int ID, AttributesController* caster, EffectManagement effectManagement,
                         float effectValue, float effectIncrease, int applicationTimes, float applicationInterval,
                         float effectDuration, bool ignoreArmor, bool ignoreInvincibility,
                         bool applyBeforeFirstInterval, bool isStackable);
  void RemoveHOT(int ID) { RemoveHealthOverTime(ID); }
  void RemoveHealthOverTime(int ID);
  void RefreshHealthOverTimeList();
  void HealthOverTimeBehaviour();

  // The graph in use; null when the unit has none.
  Engine::BehaviourGraph* behavior() const;
  // The graph in charge: the player's control and the hand-over to the AI switch it.
  void SetBehavior(Engine::BehaviourGraph* graph);
  const std::string& activeStateName() const;
  bool graphIsValid() const;
  bool isHero() const { return characterType == CharacterType::Hero; }
  bool onBlueLayer() const;
  bool onRedLayer() const;
  bool onMortoLayer() const;
  bool isControlled() const;
  Engine::Rigidbody* rigidbody() const;
  const std::vector<Engine::Ref<SkinAttributes>>& skins() const { return skinsList; }
  const std::vector<Engine::Ref<Ammunition>>& ammunition() const { return lstAmmunition; }

  // Identity and kind.
  std::string sName;
  std::string localizedName;
  CharacterType characterType = CharacterType::Hero;
  std::string heroStatsPath;  // "HeroesStats/..." record of a hero
  std::shared_ptr<HeroStats> heroStats;
  int heroSlot = 0;
  bool isPlayer = false;
  int LaneNumber = 1;
  int laneWayPoint = 0;
  int minionSide = 0;
  bool isRanged = false;
  int m_skinIndex = 0;
  std::vector<Engine::Ref<SkinAttributes>> skinsList;
  int random = 0;
  bool demonRain = false;

  // Hit points.
  int hpMax = 100;
  int hpMaxIncreasePerLevel = 0;
  int hpMaxBuff = 0;
  int hpCurrent = 100;

  // Damage, armour, movement, ability regeneration.
  float damage = 10, damageIncreasePerLevel = 0;
  int damageBuff = 0;
  float armor = 0, armorIncreasePerLevel = 0;
  int armorBuff = 0;
  float movement = 140, movementIncreasePerLevel = 0;
  float movementBuff = 0;
  float movementTotal = 0;
  float movementCap = 175;
  float abilityRegeneration = 1, abilityRegenerationIncreasePerLevel = 0;
  float abilityRegenerationBuff = 0;

  // Ranges.
  float attackRange = 2, attackIncreasePerLevel = 0;
  float attackRangeBuff = 0;
  float viewRange = 8, chaseRange = 12;
  Engine::Ref<Engine::SphereCollider> myAttackRange, myViewRange;

  // Experience and level.
  float xpCurrent = 0;
  float xpNextLevel = 0;
  float xpPowerPerLevel = 1.6f;
  int levelCurrent = 1;
  int skillPoints = 0;
  int nextUltimateSkill = 5;
  bool bLeveledUp = false;
  bool perLevelSet = false;

  // State flags.
  bool bAwakened = false;
  bool cannotAttack = false;
  bool isInvincible = false;
  bool isInvisible = false;
  bool disableSkills = false;
  bool ignoreWaypoints = false;
  bool readyToSpawn = false;
  bool returningToAltar = false;
  bool mantainOpponent = false;
  Engine::Ref<Engine::GameObject> myLastOpponent;
  bool hasShot = false;

  // Sound.
  Engine::Ref<Engine::AudioSource> soundEffect;
  std::string levelUpAudio, respawAudio;  // clip names
  Engine::Ref<Engine::AudioSource> attackSound1, attackSound2;

  // Layers.
  int blueLayer = -1, redLayer = -1, blueStructureLayer = -1, redStructureLayer = -1, mortoLayer = -1;
  int myLayer = 0;
  std::string myStringLayer;

  // Graphs and links.
  Engine::Ref<Engine::BehaviourGraph> behaviorAI, behaviorPlayer;
  Engine::Ref<Engine::GameObject> target;
  Engine::Ref<Engine::GameObject> characterModel;
  Engine::Ref<HealthManager> healthManager;
  Engine::Ref<SteeringAgentComponent> steeringAgent;
  // The path agent, for units that walk on its own follower (no steering component).
  Engine::Ref<Engine::PathAgent> pathAgent;
  Engine::Ref<SkillSlots> skillController;

  // Skills.
  std::vector<float> cooldownSkills = std::vector<float>(4, 0.0f);
  std::vector<float> cooldownToCast = std::vector<float>(4, 0.0f);
  std::vector<bool> resetSkill = std::vector<bool>(4, false);

  // Death and respawn.
  float respawnHero = 1;
  int deathCount = 0;
  int totalDead = 0;
  Engine::Ref<Engine::Transform> spawnPoint;
  Engine::TemplateRef fxDeathTemplate;
  Engine::Ref<Engine::GameObject> fxDeath;

  // Opponent and feedback.
  Engine::Ref<Engine::GameObject> targetOpponent;
  Engine::Ref<Engine::Transform> feedbackTransform;
  Engine::Ref<Engine::Transform> enemyFeedback, towerFeedback, sourceFeedback;
  Engine::Vector3 disableFeedbackPosition{0, -5000, 0};
  float feedbackTowerSourceAttackedInterval = 15;
  float lastTowerSourceAttackedTime = 0;
  bool minimapAlert = false;  // the marker shows its alert look
  bool minimapAlertEnabled = false;
  int minimapFeedbackTimes = 12;
  int minimapFeedbackRepeated = 0;
  Engine::Ref<Engine::GameObject> stunEffect;
  Engine::Ref<Engine::GameObject> selection;

  // Pivots (with the anchors).
  Engine::Ref<Engine::Transform> myTransform;
  Engine::Ref<Engine::Transform> ancora1;

  // Basic attack.
  Engine::TemplateRef projectileTemplate;
  std::vector<Engine::Ref<Ammunition>> lstAmmunition;
  int totalAmmunition = 10;
  int shootIndex = 0;
  std::vector<Engine::Ref<Engine::GameObject>> MeleeAttackEffects;

  // Buffs.
  std::vector<BuffAttributes> listBuffAttributes, tmpListBuffAttributes;
  bool refreshBuffs = false, refreshBuffList = false;
  std::vector<EffectHealthOverTime> listHealthOverTime, tmpListHealthOverTime;
  bool refreshHealthOverTimeList = false;

  // Events. A listener is removed by the id its Add gave, so removing one never moves another.
  Vantiry::Event<> onRefreshDamage;
  Vantiry::Event<int> onLevelUp;
  Vantiry::Event<int> onAttack;
  Vantiry::Event<int> onReceiveDamage;
  Vantiry::Event<> onRespawn;
  Vantiry::Event<> onOpponentDeath;

 private:
  void BuildAmmunitionPool();
  void CollectGraphs();
  void BindGraphVariables();
  void SpendRedSkillPoints();
  void PlaceTargetOnLaneStart(int lane);
  void Die();
  void SkillSlotUpkeep();
  void DeadCountdown();
  void AlternateKinematicWhileAttacking();
  void ReturnToAltarStep();
  bool FireProjectile(Engine::GameObject* opponent);
  void ParkMarker(Engine::Transform* marker);
  void SetMinimapMarkerVisible(bool visible);
  void SetGraphObject(const char* name, Engine::GameObject* value);
  void SendGraphEvent(const std::string& event);
  Engine::GameObject* GraphObject(const char* name) const;
  bool GraphBool(const char* name) const;
  bool InState(const Engine::GraphStateSet& states) const;

  Engine::Ref<Engine::BehaviourGraph> behavior_;
  // Asked of every unit a range volume meets, each physics step.
  Engine::GraphVariableCache isValid_{"isValid"};
  // Asked of every unit each physics step.
  Engine::GraphVariableCache isDead_{"isDead"};
  Engine::GraphVariableCache damage_{"damage"};
  Engine::GraphStateSet attackState_{"Attack"};
  Engine::GraphStateSet deadState_{"Dead"};
  // The states in which no skill can be cast: the slots grey out.
  Engine::GraphStateSet skillBlockingStates_ = Engine::GraphStateSet(std::span(UnitRules::kSkillBlockingStates));
  Engine::Ref<Engine::Rigidbody> rigidbody_;
  bool portraitShowsDead_ = false;
  bool attackLeftKinematic_ = false;
  // What the speed was last worked out from; the agents are only ever set by RefreshMovement.
  struct MovementInputs {
    float movement = 0, movementBuff = 0, movementCap = 0;
    Engine::ObjectId steering, path;
  };
  MovementInputs MovementInputsNow() const;
  std::optional<MovementInputs> movementFrom_;
  // Damage as last raised by onRefreshDamage: its listeners read only `damage`.
  std::optional<float> damageRaised_;
  // The graph's damage and what it was worked out from: the step's refresh rounds only a new one.
  struct DamageTotal {
    float damage = 0;
    int buff = 0, total = 0;
  };
  std::optional<DamageTotal> damageTotal_;
  // The side a unit died on: the death report of "ZeroHP" moves it to "Morto" before its banner.
  int layerAtDeath_ = -1;
};
