#pragma once

#include <array>
#include <string>
#include <vector>

#include "network/NetSceneObjects.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class SpriteText;
}  // namespace Engine
class Analytics;
class NetAttributesController;

// The statistics and clock of a networked match on the scene object "AIStats", the networked twin
// of AIStats: it starts the match (loading overlay away, music, input on, the match fee a minute
// in, the clock), pays every player experience and orbs once a second by the minutes played,
// levels the red side up as the stage asks, counts kills, deaths and casts, answers the
// bootstrap's objective tests and records a blue win. It holds the six player slots (0 to 2 blue,
// 3 to 5 red) that the results screen reads. No counter is saved.
class NetAIStats : public Engine::Behaviour {
 public:
  using Unit = Engine::Ref<NetAttributesController>;
  using UnitList = std::vector<Unit>;
  static constexpr int kSlots = 6;
  static constexpr int kFirstRedSlot = 3;
  static constexpr float kMatchFeeSeconds = 60;

  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Once: a second call does nothing.
  void OnStartMatch();
  void SubTimer();
  void StartXpOrbOvertime();
  void XpOrbOverTime();
  void DecreaseFreeMatchOrCrystals();
  // The hero's side takes it in its next slot; a side already holding three refuses it.
  void SetHero(NetAttributesController* hero);
  void SetDeadMinion(Engine::GameObject* go);
  void SetDeadHero(Engine::GameObject* go);
  void SetDeadTower(Engine::GameObject* go);
  // Skill 1 to 4.
  void SetSkillCast(int skill);
  void SetMatchWin(int layer);
  void SetBonus(Engine::GameObject* go, float xpBonus, float goldBonus, float orbBonus) {}
  void RemoveTimerText();

  int GetKillingSpreeBonus();
  bool GetDominance() const;
  bool GetSpecificHero() const;
  bool GetIntactNexus() const { return false; }
  bool GetIntactTower() const;
  bool GetAllTowersIntact() const;
  bool GetInvincibility(int index) const { return false; }
  float GetBonusInvincibility() const { return 0; }
  // The furthest waypoint reached by a valid minion of the lane (1 A, 2 B) and side layer.
  int GetMaxMinonWaypoint(int lane, int side);

  float GetMatchTime() const { return timeMatch; }
  float GetTimeToBonus() const { return timeToBonus; }
  int GetGlobalDeadRedMinion() const { return globalDeadRedMinion; }
  int GetAchievementDeadRedMinion() const { return achievementDeadRedMinion; }
  int GetMatchDeadRedMinion() const { return matchDeadRedMinion; }
  int GetGlobalDeadRedHero() const { return globalDeadRedHero; }
  int GetAchievementDeadRedHero() const { return achievementDeadRedHero; }
  int GetMatchDeadBlueHero() const { return matchDeadBlueHero; }
  int GetMatchDeadRedHero() const { return matchDeadRedHero; }
  int GetGlobalDeadRedTower() const { return globalDeadRedTower; }
  int GetAchievementDeadRedTower() const { return achievementDeadRedTower; }
  int GetMatchDeadRedTower() const { return matchDeadRedTower; }
  int GetMatchDeadBlueTower() const { return matchDeadBlueTower; }
  int GetGlobalMatchWins() const { return globalMatchWins; }
  int GetAchievementMatchWins() const { return achievementMatchWins; }
  bool GetMatchWin() const { return winThisMatch; }
  int GetGlobalRedSkillCast(int skill) const { return CastOf(globalSkillCast, skill); }
  int GetAchievementRedSkillCast(int skill) const { return CastOf(achievementSkillCast, skill); }
  int GetMatchRedSkillCast(int skill) const { return CastOf(matchSkillCast, skill); }
  // The clock label's text as shown ("@12:34"), empty without a label.
  std::string timerText() const;

  std::array<Unit, kSlots> matchPlayers{};
  int indexBlue = 0, indexRed = kFirstRedSlot;
  bool matchStarted = false;
  int matchTimer = 0;
  int timeCount = 1;
  float timeMatch = 0;
  Engine::Ref<Engine::SpriteText> timerLabel;
  float xpPerSecond = 0, orbPerSecond = 0;
  UnitList redTowers, blueTowers;
  Unit redNexus;
  UnitList redMinionsInLaneA, redMinionsInLaneB, blueMinionsInLaneA, blueMinionsInLaneB;
  float redSourceLevelUpTime = 0, redTowerLevelUpTime = 0, redMinionLevelUpTime = 0, redHeroesLevelUpTime = 0;
  int globalDeadRedMinion = 0, achievementDeadRedMinion = 0, matchDeadRedMinion = 0;
  int globalDeadRedHero = 0, achievementDeadRedHero = 0, matchDeadRedHero = 0;
  int matchDeadBlueHero = 0;
  int globalDeadRedTower = 0, achievementDeadRedTower = 0, matchDeadRedTower = 0;
  int matchDeadBlueTower = 0;
  std::array<int, 4> globalSkillCast{}, achievementSkillCast{}, matchSkillCast{};
  int tmpBlueKillingSpree = 0, blueKillingSpree = 0;
  int totalSpecificHeroKilll = 0;
  int globalMatchWins = 0, achievementMatchWins = 0;
  bool winThisMatch = false;
  float timeToBonus = 0;
  int maxValue = 0;
  int redSideLayer = -1, blueSideLayer = -1, mortoLayer = -1, redStructuresLayer = -1, blueStructuresLayer = -1;
  Engine::Ref<Analytics> analytics;
  Unit tempAttr;

 private:
  // One kind of red level-up: its clock counts on and, at `every` seconds, is due and starts
  // again. A stage value of 0 switches the kind off.
  static bool LevelUpDue(float& clock, int every);
  static void LevelUp(const UnitList& units);
  void PayTick(NetAttributesController& hero);
  void MoveToMorto(Engine::GameObject* go) const;
  static int CastOf(const std::array<int, 4>& casts, int skill);

  bool started_ = false;
  NetSceneObjects sceneObjects_{"NetAIStats"};
};
