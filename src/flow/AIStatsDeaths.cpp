// The death reports, the experience share and the objective queries of the match statistics.
#include <algorithm>
#include <cmath>

#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "flow/AIStats.h"
#include "flow/Autoplay.h"
#include "config/LiveProfile.h"
#include "flow/MatchSceneServices.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "units/AttributesController.h"
#include "units/GameRandom.h"
#include "units/SkillSlots.h"

namespace {

// Turns death, win and skill reports into match counters, achievement progress and hero
// experience, and answers the objective queries from those counters and the units' state. A death
// report reads the side from the unit's layer, counts it, lets SetBonus pay the opposing heroes,
// and moves the unit to mortoLayer last. That order matters, because both the counting and
// SetBonus depend on the original layer. Experience then runs through ShareExperience, which may
// raise a level and spend skill points.
constexpr const char* kLogContext = "AIStats";
constexpr int kUltimateSlot = 3;
constexpr float kBlitzSeconds = 60;

AttributesController* UnitOf(Engine::GameObject* object) {
  return object ? object->GetComponent<AttributesController>() : nullptr;
}

// Objects without the component are dropped, so positions here may not match the source list;
// GetInvincibility therefore indexes the source list itself.
std::vector<AttributesController*> UnitsOf(const std::vector<Engine::GameObject*>& objects) {
  std::vector<AttributesController*> units;
  for (Engine::GameObject* object : objects) {
    if (AttributesController* unit = UnitOf(object)) units.push_back(unit);
  }
  return units;
}

}  // namespace

AIStats* AIStats::Current() {
  Engine::GameObject* object = Engine::GameObject::Find("AIStats");
  return object ? object->GetComponent<AIStats>() : nullptr;
}

void AIStats::MoveToMorto(Engine::GameObject* unit) const {
  if (unit->layer() != mortoLayer) unit->SetLayer(mortoLayer);
}

// The result is read back from the profile, so the caller's field follows the stored count and not
// a sum of its own.
int AIStats::AddToProfileCounter(const std::string& key) {
  Profile& profile = LiveProfile();
  profile.Save(key, 1, false);
  return profile.RestoreInt(key);
}

// ---- death reports

void AIStats::SetDeadMinion(Engine::GameObject* unit) {
  if (!unit) return Engine::Debug::LogWarning("SetDeadMinion without the dying unit; nothing counted", kLogContext);
  if (unit->layer() == redSideLayer) {
    ++globalDeadRedMinion;
    ++matchDeadRedMinion;
    SetBonus(unit, xpPerMinion, goldPerMinion);
    // Tutorial and try-hero matches still count the death and pay experience, but leave the
    // profile and achievements alone.
    if (!MapInfoLoader::TutorialOrTryHero()) {
      achievementDeadRedMinion = AddToProfileCounter(SaveKey::ACHIEVEMENT_MINIONS_QUANTITY);
      ReportKillAchievements(KillKind::Minion, achievementDeadRedMinion);
    }
  } else if (unit->layer() == blueSideLayer) {
    ++matchDeadBlueMinion;
    SetBonus(unit, xpPerMinion, goldPerMinion);
  }
  // Once the layer has changed, a repeated report for the same unit matches neither side and
  // counts nothing.
  MoveToMorto(unit);
}

void AIStats::SetDeadHero(Engine::GameObject* unit) {
  if (!unit) return Engine::Debug::LogWarning("SetDeadHero without the dying unit; nothing counted", kLogContext);
  tempAttr = UnitOf(unit);
  const bool badges = timedSourceStats && timedSourceStats->activeSelf();
  if (unit->layer() == redSideLayer) {
    ++globalDeadRedHero;
    ++matchDeadRedHero;
    ++tmpBlueKillingSpree;
    SetBonus(unit, xpPerHero, goldPerHero);
    if (badges) BadgeEarnEffect(unit, 1, true);
    if (!MapInfoLoader::TutorialOrTryHero()) {
      achievementDeadRedHero = AddToProfileCounter(SaveKey::ACHIEVEMENT_HEROES_QUANTITY);
      ReportKillAchievements(KillKind::Hero, achievementDeadRedHero);
    }
    if (tempAttr && tempAttr->sName == MapInfoLoader::enemyHeroNameObjective) ++totalSpecificHeroKilll;
  } else if (unit->layer() == blueSideLayer) {
    ++matchDeadBlueHero;
    SetBonus(unit, xpPerHero, goldPerHero);
    if (badges) BadgeEarnEffect(unit, 1, false);
    // Any blue hero's death ends the whole side's streak. With a best of 2 and a running streak of
    // 3, the best becomes 3 and the run restarts at 0.
    blueKillingSpree = std::max(blueKillingSpree, tmpBlueKillingSpree);
    tmpBlueKillingSpree = 0;
  }
  MoveToMorto(unit);
}

void AIStats::SetDeadTower(Engine::GameObject* unit) {
  if (!unit) return Engine::Debug::LogWarning("SetDeadTower without the dying unit; nothing counted", kLogContext);
  const bool badges = timedSourceStats && timedSourceStats->activeSelf();
  // Structures without this tag still count as towers below; only the Autoplay report is withheld.
  const bool tower = unit->CompareTag("Tower");
  if (unit->layer() == redStructuresLayer) {
    if (tower) Autoplay::TowerFell(true);
    ++globalDeadRedTower;
    ++achievementDeadRedTower;
    ++matchDeadRedTower;
    SetBonus(unit, xpPerTower, goldPerTower);
    // The 2 is just the flying badge's text; the counter's sum comes from GetBlueTrophies and
    // Constants::badgePerTower.
    if (badges) BadgeEarnEffect(unit, 2, true);
    if (!MapInfoLoader::TutorialOrTryHero()) {
      // Replaces the increment above with the stored total; in a tutorial or try-hero match the
      // plain increment stands.
      achievementDeadRedTower = AddToProfileCounter(SaveKey::ACHIEVEMENT_TOWERS_QUANTITY);
      ReportKillAchievements(KillKind::Tower, achievementDeadRedTower);
    }
    // The counter has already gone up, so 1 means this is the first red structure to fall.
    if (matchDeadRedTower == 1 && timeMatch < kBlitzSeconds) ReportBlitz();
  } else if (unit->layer() == blueStructuresLayer) {
    if (tower) Autoplay::TowerFell(false);
    ++matchDeadBlueTower;
    SetBonus(unit, xpPerTower, goldPerTower);
    if (badges) BadgeEarnEffect(unit, 2, false);
  }
  MoveToMorto(unit);
}

// ---- experience share

float AIStats::ExperienceShare(int receiverLevel, int deadLevel, float xpBonus) {
  // Halves go to the even neighbour under the default rounding mode.
  const float r = std::nearbyint(static_cast<float>(receiverLevel) / static_cast<float>(deadLevel) * 100.0f);
  // The level ratio is held in whole percent. A level 4 receiver and a level 1 victim give r = 400
  // and half the bonus; level 1 against level 4 gives r = 25 and double.
  return xpBonus / std::sqrt(r / 100.0f);
}

// Integer division makes the steps: level 12 gives 12 / 5 = 2, so the factor is 3.
float AIStats::PlayerExperienceFactor(int level) { return static_cast<float>(level / 5 + 1); }

void AIStats::SetBonus(Engine::GameObject* dead, float xpBonus, float /*goldBonus*/) {
  AttributesController* deadUnit = UnitOf(dead);
  if (!deadUnit) return;
  const int layer = dead->layer();
  std::vector<AttributesController*> receivers;
  // The victim's opponents are paid, and each gets a share worked out from the full bonus, not a
  // split of it. A layer of neither side leaves the list empty.
  if (layer == redSideLayer || layer == redStructuresLayer) receivers = UnitsOf(MatchScene::services().blueHeroes());
  if (layer == blueSideLayer || layer == blueStructuresLayer) receivers = UnitsOf(MatchScene::services().redHeroes());
  if (Constants::VERSION == Constants::VERSIONS::PREMIUM) xpBonus *= premiumBonusXp;
  for (AttributesController* receiver : receivers) ShareExperience(*receiver, deadUnit->levelCurrent, xpBonus);
}

void AIStats::ShareExperience(AttributesController& receiver, int deadLevel, float xpBonus) {
  const float share = ExperienceShare(receiver.levelCurrent, deadLevel, xpBonus);
  if (!MapInfoLoader::isQuickMatch && share > 0) {
    receiver.SetCurrentXP(receiver.isPlayer ? share * PlayerExperienceFactor(receiver.levelCurrent) : share);
  }
  // Tested once per call, so a hero gains at most one level per death; any surplus waits for the
  // next report. A quick match skips the gain above but still reaches this test.
  if (receiver.xpCurrent < receiver.xpNextLevel) return;
  // SetCurrentXP takes a change, not a total. The threshold is paid before IncreaseLevel, while
  // xpNextLevel is still the value just tested.
  receiver.SetCurrentXP(-receiver.xpNextLevel);
  const bool blue = receiver.gameObject()->layer() == blueSideLayer;
  if (blue) SendLevelUpAnalytics(receiver);
  receiver.IncreaseLevel();
  if (!blue) SpendSkillPoints(receiver);
}

void AIStats::SpendSkillPoints(AttributesController& hero) {
  SkillSlots* slots = hero.skillController.get();
  if (!slots) return;
  for (int pass = 0; pass < hero.skillPoints; ++pass) {
    // The ultimate has first claim on every pass. Otherwise one slot is drawn, and if it cannot
    // level up the pass ends without another draw.
    if (slots->CheckLevelUp(kUltimateSlot)) {
      slots->LevelUpSkill(kUltimateSlot);
      continue;
    }
    random = GameRandom::Range(0, 3);
    if (slots->CheckLevelUp(random)) slots->LevelUpSkill(random);
  }
}

// ---- match win and skill casts

void AIStats::SetMatchWin(int layer) {
  // A win for any other layer leaves the counters and winThisMatch untouched.
  if (layer != blueSideLayer) return;
  SendWinAnalytics();
  ++globalMatchWins;
  ++achievementMatchWins;
  winThisMatch = true;
}

// Guards the skill - 1 indexing of the four-element cast vectors: slot 1 is element 0, slot 4
// element 3.
bool AIStats::CastSlotValid(int skill, const char* caller) {
  if (skill >= 1 && skill <= 4) return true;
  Engine::Debug::LogWarning(std::string(caller) + ": skill slot " + std::to_string(skill) + " is not 1 to 4; ignored",
                            kLogContext);
  return false;
}

void AIStats::SetSkillCast(int skill) {
  if (!CastSlotValid(skill, "SetSkillCast")) return;
  ++globalSkillCast[skill - 1];
  ++achievementSkillCast[skill - 1];
  ++matchSkillCast[skill - 1];
}

int AIStats::GetGlobalRedSkillCast(int skill) const {
  return CastSlotValid(skill, "GetGlobalRedSkillCast") ? globalSkillCast[skill - 1] : 0;
}
int AIStats::GetAchievementRedSkillCast(int skill) const {
  return CastSlotValid(skill, "GetAchievementRedSkillCast") ? achievementSkillCast[skill - 1] : 0;
}
int AIStats::GetMatchRedSkillCast(int skill) const {
  return CastSlotValid(skill, "GetMatchRedSkillCast") ? matchSkillCast[skill - 1] : 0;
}

// ---- lanes

void AIStats::RemoveFromLanes(AttributesController& minion) {
  // All four lists are searched, so the caller need not know the lane. This erases elements, so do
  // not call it while iterating over a lane list.
  for (UnitList* lane : {&redMinionsInLaneA, &redMinionsInLaneB, &blueMinionsInLaneA, &blueMinionsInLaneB}) {
    std::erase_if(*lane, [&minion](const Unit& unit) { return unit.get() == &minion; });
  }
}

// Lane 1 means A and any other value B; likewise any side but redSideLayer means blue. Minions
// without a valid graph are skipped, and an empty lane answers 0.
int AIStats::GetMaxMinonWaypoint(int lane, int side) {
  const bool red = side == redSideLayer;
  const UnitList& minions =
      lane == 1 ? (red ? redMinionsInLaneA : blueMinionsInLaneA) : (red ? redMinionsInLaneB : blueMinionsInLaneB);
  maxValue = 0;
  for (const Unit& minion : minions) {
    if (minion && minion->graphIsValid()) maxValue = std::max(maxValue, minion->laneWayPoint);
  }
  return maxValue;
}

// ---- queries

int AIStats::GetBlueTrophies() const {
  return matchDeadRedHero * Constants::badgePerHero + matchDeadRedTower * Constants::badgePerTower +
         (enemyNexusDestroyed ? Constants::badgePerSource : 0);
}

int AIStats::GetRedTrophies() const {
  return matchDeadBlueHero * Constants::badgePerHero + matchDeadBlueTower * Constants::badgePerTower;
}

int AIStats::GetKillingSpreeBonus() {
  // This query changes state: a running streak above the best is stored and reset. With best 2 and
  // running 4 it returns 4 and clears the run, so a call during the match cuts the streak there.
  if (tmpBlueKillingSpree > blueKillingSpree) {
    blueKillingSpree = tmpBlueKillingSpree;
    tmpBlueKillingSpree = 0;
  }
  return blueKillingSpree;
}

bool AIStats::GetDominance() const {
  // Whole-number ratio: 7 kills to 2 deaths count as 3. Zero deaths are treated as one, which
  // avoids dividing by zero.
  return matchDeadRedHero / std::max(matchDeadBlueHero, 1) >= MapInfoLoader::dominanceObjective;
}

bool AIStats::GetSpecificHero() const { return totalSpecificHeroKilll >= MapInfoLoader::killsHeroQuantityObjective; }

bool AIStats::GetIntactNexus() const { return blueNexus && blueNexus->hpCurrent == blueNexus->hpMax; }

bool AIStats::GetIntactTower() const {
  // One tower at full health is enough; an empty list answers false.
  return std::any_of(blueTowers.begin(), blueTowers.end(),
                     [](const Unit& tower) { return tower && tower->hpCurrent >= tower->hpMax; });
}

bool AIStats::GetAllTowersIntact() const {
  // Empty references are passed over, and an empty list answers true, unlike in GetIntactTower.
  return std::none_of(blueTowers.begin(), blueTowers.end(),
                      [](const Unit& tower) { return tower && tower->hpCurrent < tower->hpMax; });
}

bool AIStats::GetInvincibility(int index) const {
  const std::vector<Engine::GameObject*> heroes = MatchScene::services().blueHeroes();
  if (index < 0 || index >= static_cast<int>(heroes.size())) return false;
  const AttributesController* hero = UnitOf(heroes[index]);
  // Asks whether the hero has never died, not whether it is alive now.
  return hero && hero->totalDead == 0;
}

float AIStats::GetBonusInvincibility() const {
  const std::vector<AttributesController*> heroes = UnitsOf(MatchScene::services().blueHeroes());
  // Counts heroes with no deaths at all. Two such heroes and a goldInvincibility of 50 give 100.
  const auto alive = std::count_if(heroes.begin(), heroes.end(), [](const AttributesController* hero) {
    return hero->totalDead == 0;
  });
  return goldInvincibility * static_cast<float>(alive);
}
