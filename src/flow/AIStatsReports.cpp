// What the match statistics report outside the match: kill achievements and analytics pairs.
#include <cmath>
#include <string>

#include "config/MapInfoLoader.h"
#include "config/SaveKey.h"
#include "flow/AIStats.h"
#include "flow/MatchAchievements.h"
#include "localization/Strings.h"
#include "platform/engine/GameObject.h"
#include "services/Analytics.h"
#include "services/GameCenter.h"
#include "services/GameCenterAchievementData.h"
#include "services/ServicesSettings.h"
#include "units/AttributesController.h"

// Without an object named "Analytics" the pointer ends up null, and both senders below then return
// before sending anything.
void AIStats::FindAnalytics() {
  Engine::GameObject* object = Engine::GameObject::Find("Analytics");
  analytics = object ? object->GetComponent<Analytics>() : nullptr;
}

// A kind that is neither Minion nor Hero takes the tower list, so a new KillKind needs a branch of
// its own here.
void AIStats::ReportKillAchievements(KillKind kind, int total) {
  const MatchAchievements::Four& list = kind == KillKind::Minion ? MatchAchievements::Minions()
                                        : kind == KillKind::Hero ? MatchAchievements::Heroes()
                                                                 : MatchAchievements::Towers();
  // Each entry of the list is checked against the same total, not against the kills since the last
  // report.
  for (const MatchAchievement& achievement : list)
    GameCenter::instance()->CheckAchievement(achievement.Record(static_cast<float>(total)));
}

void AIStats::ReportBlitz() {
  GameCenter::instance()->CheckAchievement(GameCenterAchievementData(ServicesSettings::Id("achievement_blitzkrieg"),
                                                                     SaveKey::ACHIEVEMENT_BLITZKRIEG, 1, 1,
                                                                     Strings::ACHIEVEMENT_BLITZKRIEG.str(), false));
}

void AIStats::SendLevelUpAnalytics(const AttributesController& hero) {
  if (!analytics) return;
  analytics->ClearData();
  // The level goes out one higher than the stored number: levelCurrent 4 is sent as "5".
  analytics->AddData(hero.sName, std::to_string(hero.levelCurrent + 1));
  analytics->SendData(SaveKey::FLURRY_LEVEL_UP);
}

void AIStats::SendWinAnalytics() {
  if (!analytics) return;
  analytics->ClearData();
  // The pair is the map's id and the count of whole 120s in timeMatch, rounded down: 300 is sent
  // as "2" and 119 as "0".
  analytics->AddData(std::to_string(MapInfoLoader::id), std::to_string(static_cast<int>(std::floor(timeMatch / 120))));
  analytics->SendData(SaveKey::FLURRY_TIME);
}
