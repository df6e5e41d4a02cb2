/*
 * Two clocks run side by side: SubTimer counts whole seconds in matchTimer from OnStartMatch on,
 * and Update adds frame time to timeMatch until the match is over. The payments go by the first,
 * the win report by the second, and the red level-ups by clocks of their own. Start has to run
 * before heroes are slotted or deaths reported, because the layers it looks up decide the slot and
 * the counter. A death is counted by the layer the object still has, and the move to the "Morto"
 * layer comes last, so a second report of the same object adds nothing.
 */
#include "network/NetAIStats.h"

#include <algorithm>
#include <cmath>

#include "config/MapInfoLoader.h"
#include "config/SaveKey.h"
#include "flow/AIStats.h"
#include "flow/LoadingManager.h"
#include "network/NetAttributesController.h"
#include "network/NetInputController.h"
#include "network/NetSceneInitializer.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/ui/SpriteText.h"
#include "services/Analytics.h"
#include "units/AudioManager.h"

namespace {

constexpr const char* kLogContext = "NetAIStats";

NetAttributesController* UnitOf(Engine::GameObject* go) { return go ? go->GetComponent<NetAttributesController>() : nullptr; }

bool MatchOver() {
  const NetSceneInitializer* scene = NetSceneInitializer::instance.get();
  return scene && scene->matchOver;
}

}  // namespace

void NetAIStats::Reflect(Engine::Reflector& r) {
  r.Field("redTowers", redTowers);
  r.Field("blueTowers", blueTowers);
  r.Field("redNexus", redNexus);
  r.Field("redMinionsInLaneA", redMinionsInLaneA);
  r.Field("redMinionsInLaneB", redMinionsInLaneB);
  r.Field("blueMinionsInLaneA", blueMinionsInLaneA);
  r.Field("blueMinionsInLaneB", blueMinionsInLaneB);
  r.Field("timeCount", timeCount);
}

void NetAIStats::Start() {
  if (Engine::GameObject* object = Engine::GameObject::Find("Analytics")) analytics = object->GetComponent<Analytics>();
  timerLabel = GetComponentInChildren<Engine::SpriteText>(true);
  redSideLayer = Engine::LayerMask::NameToLayer("RedSide");
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  mortoLayer = Engine::LayerMask::NameToLayer("Morto");
  redStructuresLayer = Engine::LayerMask::NameToLayer("RedStructures");
  blueStructuresLayer = Engine::LayerMask::NameToLayer("BlueStructures");
}

// A match left within its first minute still has the fee call queued; cancelling it means the fee
// is not charged from here.
void NetAIStats::OnDestroy() { CancelInvoke("DecreaseFreeMatchOrCrystals"); }

void NetAIStats::OnStartMatch() {
  // A second run would queue a second fee and a second SubTimer chain, and the clock would go
  // twice as fast.
  if (started_) return;
  started_ = true;
  if (LoadingManager* loading = LoadingManager::instance()) loading->DismissLoading();
  else Engine::Debug::Log("no loading manager: no loading overlay to take away", kLogContext);
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlayMusic(false);
  Invoke("DecreaseFreeMatchOrCrystals", kMatchFeeSeconds);
  if (NetInputController* input = NetInputController::instance.get()) input->EnableInputs = true;
  else Engine::Debug::LogWarning("no networked input: the player's input is not switched on", kLogContext);
  matchTimer = 0;
  // The first tick comes at once, so the clock starts at timeCount, 1 by default, and stands at 2
  // a second later.
  SubTimer();
  InvokeRepeating("SubTimer", 1, 1);
  matchStarted = true;
}

void NetAIStats::SubTimer() {
  matchTimer += timeCount;
  if (timerLabel) timerLabel->SetText(AIStats::TimerText(matchTimer));
}

std::string NetAIStats::timerText() const { return timerLabel ? timerLabel->text() : std::string(); }

void NetAIStats::RemoveTimerText() {
  if (timerLabel) timerLabel->SetText("");
}

void NetAIStats::Update() {
  if (MatchOver()) return;
  timeMatch += Engine::Time::deltaTime();
  // LevelUpDue stands first in the test so that its clock runs on even while redNexus is null.
  if (LevelUpDue(redSourceLevelUpTime, MapInfoLoader::enemyLevelUpTimeSource) && redNexus) redNexus->IncreaseLevel();
  if (LevelUpDue(redTowerLevelUpTime, MapInfoLoader::enemyLevelUpTimeTower)) LevelUp(redTowers);
  if (LevelUpDue(redMinionLevelUpTime, MapInfoLoader::enemyLevelUpTimeMinion)) {
    LevelUp(redMinionsInLaneA);
    LevelUp(redMinionsInLaneB);
  }
  // The heroes' clock runs and starts again, but no red hero is levelled by it.
  LevelUpDue(redHeroesLevelUpTime, MapInfoLoader::enemyLevelUpTimeHeroes);
}

bool NetAIStats::LevelUpDue(float& clock, int every) {
  if (every == 0) return false;
  clock += Engine::Time::deltaTime();
  if (clock < static_cast<float>(every)) return false;
  // The overshoot is dropped: with 30 due and 30.1 reached, the 0.1 is not carried into the next
  // round.
  clock = 0;
  return true;
}

void NetAIStats::LevelUp(const UnitList& units) {
  for (const Unit& unit : units) {
    if (unit) unit->IncreaseLevel();
  }
}

// Each call starts its own chain of payments, so a second one would pay the heroes twice a second.
void NetAIStats::StartXpOrbOvertime() { Invoke("XpOrbOverTime", 1); }

void NetAIStats::XpOrbOverTime() {
  // Returning before the Invoke below ends the chain once the match is over. Before the match
  // starts the chain keeps ticking without paying.
  if (MatchOver()) return;
  if (matchStarted) {
    for (const Unit& hero : matchPlayers) {
      if (hero) PayTick(*hero);
    }
  }
  Invoke("XpOrbOverTime", 1);
}

// Nothing in the first minute, then 2 experience and 1 orb a second in the second, 4 and 2 in
// the third, and so on; one tick levels a hero up at most once.
void NetAIStats::PayTick(NetAttributesController& hero) {
  // Integer division: 59 gives 0 and 125 gives 2, so at 125 a hero gets 4 experience and 2 orbs
  // for the tick.
  const int minutes = matchTimer / 60;
  xpPerSecond = 2.0f * static_cast<float>(minutes);
  hero.xpCurrent += xpPerSecond;
  if (hero.xpCurrent >= hero.xpNextLevel) {
    hero.SetCurrentXP(-hero.xpNextLevel);
    hero.IncreaseLevel();
  }
  orbPerSecond = static_cast<float>(matchTimer) / 60.0f;
  hero.currOrbs += static_cast<float>(minutes);
}

void NetAIStats::DecreaseFreeMatchOrCrystals() {
  // The hero is looked up when the fee falls due, not when it is queued, so one that arrives after
  // the match start is still found.
  const NetInputController* input = NetInputController::instance.get();
  NetAttributesController* hero = input ? input->heroInfo.get() : nullptr;
  if (!hero) {
    Engine::Debug::LogWarning("no local hero: the match fee is not charged", kLogContext);
    return;
  }
  hero->DecreaseFreeMatchOrCrystal();
}

void NetAIStats::SetHero(NetAttributesController* hero) {
  if (!hero) return;
  // The pointer picks the side's own counter, so myLayer must be set before the call; a hero on
  // neither side gets no slot. The third red hero takes slot 5 and leaves indexRed at 6, where a
  // fourth meets the end and is refused.
  int* index = hero->myLayer == blueSideLayer ? &indexBlue : hero->myLayer == redSideLayer ? &indexRed : nullptr;
  if (!index) return;
  const int end = index == &indexBlue ? kFirstRedSlot : kSlots;
  if (*index >= end) {
    Engine::Debug::LogWarning("a fourth hero on one side (" + hero->sName + "): its side's three slots are taken",
                              kLogContext);
    return;
  }
  matchPlayers[*index] = hero;
  hero->SetMatchIndex(*index);
  ++*index;
}

void NetAIStats::MoveToMorto(Engine::GameObject* go) const {
  if (go && go->layer() != mortoLayer) go->SetLayer(mortoLayer);
}

void NetAIStats::SetDeadMinion(Engine::GameObject* go) {
  if (!go) return;
  if (go->layer() == redSideLayer) {
    ++globalDeadRedMinion;
    ++achievementDeadRedMinion;
    ++matchDeadRedMinion;
  }
  MoveToMorto(go);
}

void NetAIStats::SetDeadHero(Engine::GameObject* go) {
  if (!go) return;
  tempAttr = UnitOf(go);
  if (go->layer() == redSideLayer) {
    ++globalDeadRedHero;
    ++achievementDeadRedHero;
    ++matchDeadRedHero;
    ++tmpBlueKillingSpree;
    if (tempAttr && MapInfoLoader::enemyHeroNameObjective && tempAttr->sName == *MapInfoLoader::enemyHeroNameObjective) {
      ++totalSpecificHeroKilll;
    }
  } else if (go->layer() == blueSideLayer) {
    ++matchDeadBlueHero;
    // The run belongs to the whole blue side, so one blue death ends it: after five red heroes in
    // a row the best is at least 5 and the next run starts from 0.
    blueKillingSpree = std::max(blueKillingSpree, tmpBlueKillingSpree);
    tmpBlueKillingSpree = 0;
  }
  MoveToMorto(go);
}

void NetAIStats::SetDeadTower(Engine::GameObject* go) {
  if (!go) return;
  if (go->layer() == redStructuresLayer) {
    ++globalDeadRedTower;
    ++achievementDeadRedTower;
    ++matchDeadRedTower;
  } else if (go->layer() == blueStructuresLayer) {
    ++matchDeadBlueTower;
  }
  MoveToMorto(go);
}

void NetAIStats::SetSkillCast(int skill) {
  if (skill < 1 || skill > 4) {
    Engine::Debug::LogWarning("SetSkillCast: skill slot " + std::to_string(skill) + " is not 1 to 4; ignored", kLogContext);
    return;
  }
  ++globalSkillCast[skill - 1];
  ++achievementSkillCast[skill - 1];
  ++matchSkillCast[skill - 1];
}

int NetAIStats::CastOf(const std::array<int, 4>& casts, int skill) {
  return skill >= 1 && skill <= 4 ? casts[static_cast<size_t>(skill - 1)] : 0;
}

// The legacy analytics entry: the stage id against the whole two-minute periods played.
void NetAIStats::SetMatchWin(int layer) {
  if (layer != blueSideLayer) return;
  if (analytics) {
    analytics->ClearData();
    // At 500 seconds, 500 / 120 is about 4.17 and is sent as 4.
    analytics->AddData(std::to_string(MapInfoLoader::id), std::to_string(static_cast<int>(std::floor(timeMatch / 120))));
    analytics->SendData(SaveKey::FLURRY_TIME);
  }
  winThisMatch = true;
  ++globalMatchWins;
  ++achievementMatchWins;
}

// Not a plain getter: a run longer than the best becomes the best and is closed. With best 2 and
// run 4 it returns 4, and the next red hero's death counts from 0 again.
int NetAIStats::GetKillingSpreeBonus() {
  if (tmpBlueKillingSpree > blueKillingSpree) {
    blueKillingSpree = tmpBlueKillingSpree;
    tmpBlueKillingSpree = 0;
  }
  return blueKillingSpree;
}

bool NetAIStats::GetDominance() const {
  // Integer division, with deaths taken as at least 1 so that zero cannot divide: 7 kills to 2
  // deaths give 3, 5 kills to none give 5.
  return matchDeadRedHero / std::max(matchDeadBlueHero, 1) >= MapInfoLoader::dominanceObjective;
}

bool NetAIStats::GetSpecificHero() const { return totalSpecificHeroKilll >= MapInfoLoader::killsHeroQuantityObjective; }

bool NetAIStats::GetIntactTower() const {
  // Null towers are passed over, and an empty list gives false.
  return std::any_of(blueTowers.begin(), blueTowers.end(), [](const Unit& tower) { return tower && tower->hpCurrent == tower->hpMax; });
}

bool NetAIStats::GetAllTowersIntact() const {
  // The empty case is the other way round from GetIntactTower: no towers, or nothing but null
  // ones, gives true.
  return std::none_of(blueTowers.begin(), blueTowers.end(), [](const Unit& tower) { return tower && tower->hpCurrent < tower->hpMax; });
}

int NetAIStats::GetMaxMinonWaypoint(int lane, int side) {
  // Starting at 0 also gives the answer for an unknown lane or side and for a lane with no valid
  // minion.
  maxValue = 0;
  const UnitList* minions = nullptr;
  if (lane == 1) minions = side == redSideLayer ? &redMinionsInLaneA : side == blueSideLayer ? &blueMinionsInLaneA : nullptr;
  if (lane == 2) minions = side == redSideLayer ? &redMinionsInLaneB : side == blueSideLayer ? &blueMinionsInLaneB : nullptr;
  if (!minions) return 0;
  for (const Unit& minion : *minions) {
    const Engine::BehaviourGraph* graph = minion ? minion->graph() : nullptr;
    if (!graph || !graph->GetBool("isValid")) continue;
    maxValue = std::max(maxValue, minion->laneWayPoint);
  }
  return maxValue;
}
