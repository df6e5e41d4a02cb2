#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class AudioClip;
class Camera;
class GameObject;
class Reflector;
class SpriteText;
class UITweener;
}  // namespace Engine
class Analytics;
class AttributesController;
class BtnStoreGlowEffect;
class IndependentBuffApplier;

// The match's clock and score keeper, on the scene object "AIStats" of "InitialScene". The
// bootstrap fills the unit registries and starts the clock (OnStartMatch); the units' graphs
// report every death by method name; the match end and the results screen read the counters.
// What it needs of the bootstrap (its hero lists, the banner, the ends) comes through
// MatchScene's services (flow/MatchSceneServices.h). Blue is the player's side.
class AIStats : public Engine::Behaviour {
 public:
  using Unit = Engine::Ref<AttributesController>;
  using UnitList = std::vector<Unit>;

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  void Update() override;

  // Entry points.
  void OnStartMatch();
  void SubTimer();
  void SetLevels();
  void SetDeadMinion(Engine::GameObject* unit);
  void SetDeadHero(Engine::GameObject* unit);
  void SetDeadTower(Engine::GameObject* unit);
  void SetSkillCast(int skill);
  void SetBonus(Engine::GameObject* dead, float xpBonus, float goldBonus);
  void SetMatchWin(int layer);
  void BadgeEarnEffect(Engine::GameObject* target, int quantity, bool blue);
  int GetMaxMinonWaypoint(int lane, int side);

  // Queries.
  float GetMatchTime() const { return timeMatch; }
  float GetTimeToBonus() const { return timeToBonus; }
  int GetBlueTrophies() const;
  int GetRedTrophies() const;
  int GetGlobalDeadRedMinion() const { return globalDeadRedMinion; }
  int GetAchievementDeadRedMinion() const { return achievementDeadRedMinion; }
  int GetMatchDeadRedMinion() const { return matchDeadRedMinion; }
  int GetMatchDeadBlueMinion() const { return matchDeadBlueMinion; }
  int GetGlobalDeadRedHero() const { return globalDeadRedHero; }
  int GetAchievementDeadRedHero() const { return achievementDeadRedHero; }
  int GetMatchDeadBlueHero() const { return matchDeadBlueHero; }
  int GetMatchDeadRedHero() const { return matchDeadRedHero; }
  int GetGlobalDeadRedTower() const { return globalDeadRedTower; }
  int GetAchievementDeadRedTower() const { return achievementDeadRedTower; }
  int GetMatchDeadRedTower() const { return matchDeadRedTower; }
  int GetMatchDeadBlueTower() const { return matchDeadBlueTower; }
  // Skill 1 to 4; any other slot answers 0 with a log line.
  int GetGlobalRedSkillCast(int skill) const;
  int GetAchievementRedSkillCast(int skill) const;
  int GetMatchRedSkillCast(int skill) const;
  int GetGlobalMatchWins() const { return globalMatchWins; }
  int GetAchievementMatchWins() const { return achievementMatchWins; }
  bool GetMatchWin() const { return winThisMatch; }
  int GetKillingSpreeBonus();
  bool GetDominance() const;
  bool GetSpecificHero() const;
  bool GetIntactNexus() const;
  bool GetIntactTower() const;
  bool GetAllTowersIntact() const;
  bool GetInvincibility(int index) const;
  float GetBonusInvincibility() const;

  // Fields, in the game's order. Editor-set ones come from the scene file only.
  UnitList redHeroes, blueHeroes;
  UnitList redTowers, blueTowers;
  Unit redNexus, blueNexus;
  UnitList redMinions;
  UnitList redMinionsInLaneA, redMinionsInLaneB;
  UnitList blueMinions;
  UnitList blueMinionsInLaneA, blueMinionsInLaneB;
  Engine::Ref<IndependentBuffApplier> timeBuff;
  Engine::Ref<IndependentBuffApplier> streakBuff;
  std::vector<Engine::Ref<Engine::UITweener>> tweenScales;  // [0] blue, [1] red
  std::vector<Engine::Ref<Engine::GameObject>> badgeEffectBlue, badgeEffectRed;
  std::vector<Engine::Ref<Engine::SpriteText>> badgeTextBlue, badgeTextRed;
  std::vector<Engine::Ref<Engine::GameObject>> badgeFXBlue, badgeFXRed;
  Engine::Ref<Engine::Camera> uiCamera;
  Engine::Ref<Engine::Camera> gameCamera;
  int redSideLayer = -1, blueSideLayer = -1, mortoLayer = -1, redStructuresLayer = -1, blueStructuresLayer = -1;
  int maxValue = 0;
  float xpPerMinion = 0, goldPerMinion = 0, xpPerTower = 0, goldPerTower = 0, xpPerHero = 0, goldPerHero = 0;
  float premiumBonusXp = 1;
  float goldDominance = 0, goldInvincibility = 0, goldKillingSpree = 0, goldSpeedrun = 0;
  int totalSpecificHeroKilll = 0;
  int crystalBonus = 0;
  bool enemyNexusDestroyed = false, playerNexusDestroyed = false;
  Engine::Ref<Engine::SpriteText> timerLabel;
  Engine::Ref<Engine::SpriteText> redCounterLabel, blueCounterLabel;
  Engine::Ref<Engine::GameObject> timedSourceStats;
  Engine::Ref<Engine::GameObject> redVictoryEffect, blueVictoryEffect;
  std::string timeSound;  // clip name (AudioManager::LoadClip)
  std::vector<Engine::Ref<Engine::GameObject>> badgeFx;  // [0] blue, [1] red
  int tmpBlueKillingSpree = 0;
  int blueKillingSpree = 0;
  int globalDeadRedMinion = 0, globalDeadRedHero = 0, globalDeadRedTower = 0;
  std::vector<int> globalSkillCast = std::vector<int>(4, 0);
  int achievementDeadRedMinion = 0, achievementDeadRedHero = 0, achievementDeadRedTower = 0;
  std::vector<int> achievementSkillCast = std::vector<int>(4, 0);
  int matchDeadRedMinion = 0, matchDeadBlueMinion = 0, matchDeadRedHero = 0, matchDeadBlueHero = 0;
  int matchDeadRedTower = 0, matchDeadBlueTower = 0;
  std::vector<int> matchSkillCast = std::vector<int>(4, 0);
  int globalMatchWins = 0, achievementMatchWins = 0;
  bool winThisMatch = false;
  float timeMatch = 0;
  float timeToBonus = 0;
  int random = 0;
  int matchTimer = 0;
  int timeCount = -1;
  float redSourceLevelUpTime = 0, redTowerLevelUpTime = 0, redMinionLevelUpTime = 0, redHeroesLevelUpTime = 0;
  Engine::Ref<BtnStoreGlowEffect> glowEffect;
  bool bOutOfAttackWarn = false;
  bool oneMinuteRemaining = false;
  Engine::Ref<Analytics> analytics;
  Unit tempAttr;
  std::uint8_t blueI = 0, redI = 0;

  // The clock's label colour for a value: white counting up or above 30 s, yellow from 30 to
  // 11 s, then yellow to red down to 0.
  static Engine::Color TimerColor(int matchTimer, int timeCount);
  // "@MM:SS" of a time span of `seconds` (the hours are dropped).
  static std::string TimerText(int seconds);
  // One receiver's share of `xpBonus` for a death: less above the victim's level, more below.
  static float ExperienceShare(int receiverLevel, int deadLevel, float xpBonus);
  // A player-controlled receiver's factor on its share: x1 at levels 1 to 4, x2 at 5 to 9, ...
  static float PlayerExperienceFactor(int level);
  // The component on the scene object "AIStats"; null outside a match.
  static AIStats* Current();
  // A minion that dies leaves whichever lane list holds it.
  void RemoveFromLanes(AttributesController& minion);

  static constexpr int kTutorialNexusHp = 40;

 private:
  enum class KillKind { Minion, Hero, Tower };
  struct BadgeHome {
    Engine::Ref<Engine::GameObject> badge;
    Engine::Vector3 position;
  };

  void FindAnalytics();
  void CollectBadges(const std::vector<Engine::Ref<Engine::GameObject>>& badges,
                     std::vector<Engine::Ref<Engine::SpriteText>>& texts,
                     std::vector<Engine::Ref<Engine::GameObject>>& effects);
  void CountdownTick(Engine::Color colour);
  void ShowTimeWarning();
  void GiveLastMinute();
  void EndTrophyTime();
  void SurvivalTick();
  void UpdateStoreGlow();
  void GrowEnemies(float delta);
  static void IncreaseLevels(const UnitList& units);
  static int StartingLevel(int stageLevel);
  void SetStructureLevel(AttributesController& unit);
  void ApplyStreakBuff();
  void MoveToMorto(Engine::GameObject* unit) const;
  static int AddToProfileCounter(const std::string& key);
  void ShareExperience(AttributesController& receiver, int deadLevel, float xpBonus);
  void SpendSkillPoints(AttributesController& hero);
  static bool CastSlotValid(int skill, const char* caller);
  void ReportKillAchievements(KillKind kind, int total);
  void ReportBlitz();
  void SendLevelUpAnalytics(const AttributesController& hero);
  void SendWinAnalytics();
  Engine::Routine BadgeFlight(Engine::Ref<Engine::GameObject> target, int quantity, bool blue);
  Engine::Vector3 BadgeStartPoint(Engine::GameObject* target);
  Engine::Vector3 BadgeHomeOf(Engine::GameObject* badge) const;

  std::vector<BadgeHome> badgeHomes_;

 public:
  // "analyticsArena" + the arena id in two digits + "Progression", read straight from the store.
  static std::string ArenaProgressionKey(int arenaId);
};
