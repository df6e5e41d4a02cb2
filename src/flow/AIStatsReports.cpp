// What the match statistics report outside the match: kill achievements and analytics pairs.
#include <array>
#include <cmath>
#include <string>

#include "config/MapInfoLoader.h"
#include "config/SaveKey.h"
#include "flow/AIStats.h"
#include "localization/Strings.h"
#include "platform/engine/GameObject.h"
#include "services/Analytics.h"
#include "services/GameCenter.h"
#include "services/GameCenterAchievementData.h"
#include "services/ServicesSettings.h"
#include "units/AttributesController.h"

namespace {

// One kill achievement: its name in the game-service id table, its save key, its text and the
// lifetime total that completes it.
struct KillAchievement {
  const char* idName;
  const std::string& saveKey;
  const Text& text;
  float target;
};

using KillAchievements = std::array<KillAchievement, 4>;

const KillAchievements& MinionAchievements() {
  static const KillAchievements list = {{
      {"achievement_legionary", SaveKey::ACHIEVEMENT_MINIONS_1, Strings::ACHIEVEMENT_MINIONS_1, 20},
      {"achievement_centurion", SaveKey::ACHIEVEMENT_MINIONS_2, Strings::ACHIEVEMENT_MINIONS_2, 300},
      {"achievement_legate", SaveKey::ACHIEVEMENT_MINIONS_3, Strings::ACHIEVEMENT_MINIONS_3, 2000},
      {"achievement_general", SaveKey::ACHIEVEMENT_MINIONS_4, Strings::ACHIEVEMENT_MINIONS_4, 10000},
  }};
  return list;
}

const KillAchievements& HeroAchievements() {
  static const KillAchievements list = {{
      {"achievement_first_blood", SaveKey::ACHIEVEMENT_HEROES_1, Strings::ACHIEVEMENT_HEROES_1, 1},
      {"achievement_perfection", SaveKey::ACHIEVEMENT_HEROES_2, Strings::ACHIEVEMENT_HEROES_2, 8},
      {"achievement_death_the_multiverse_and_everything", SaveKey::ACHIEVEMENT_HEROES_3, Strings::ACHIEVEMENT_HEROES_3,
       42},
      {"achievement_the_300", SaveKey::ACHIEVEMENT_HEROES_4, Strings::ACHIEVEMENT_HEROES_4, 300},
  }};
  return list;
}

const KillAchievements& TowerAchievements() {
  static const KillAchievements list = {{
      {"achievement_luddite", SaveKey::ACHIEVEMENT_TOWERS_1, Strings::ACHIEVEMENT_TOWERS_1, 3},
      {"achievement_demolisher", SaveKey::ACHIEVEMENT_TOWERS_2, Strings::ACHIEVEMENT_TOWERS_2, 20},
      {"achievement_ruiner", SaveKey::ACHIEVEMENT_TOWERS_3, Strings::ACHIEVEMENT_TOWERS_3, 100},
      {"achievement_destroyer", SaveKey::ACHIEVEMENT_TOWERS_4, Strings::ACHIEVEMENT_TOWERS_4, 500},
  }};
  return list;
}

}  // namespace

void AIStats::FindAnalytics() {
  Engine::GameObject* object = Engine::GameObject::Find("Analytics");
  analytics = object ? object->GetComponent<Analytics>() : nullptr;
}

void AIStats::ReportKillAchievements(KillKind kind, int total) {
  const KillAchievements& list = kind == KillKind::Minion ? MinionAchievements()
                                 : kind == KillKind::Hero ? HeroAchievements()
                                                          : TowerAchievements();
  for (const KillAchievement& achievement : list) {
    GameCenter::instance()->CheckAchievement(GameCenterAchievementData(ServicesSettings::Id(achievement.idName),
                                                                       achievement.saveKey, static_cast<float>(total),
                                                                       achievement.target, achievement.text.str(), true));
  }
}

void AIStats::ReportBlitz() {
  GameCenter::instance()->CheckAchievement(GameCenterAchievementData(ServicesSettings::Id("achievement_blitzkrieg"),
                                                                     SaveKey::ACHIEVEMENT_BLITZKRIEG, 1, 1,
                                                                     Strings::ACHIEVEMENT_BLITZKRIEG.str(), false));
}

void AIStats::SendLevelUpAnalytics(const AttributesController& hero) {
  if (!analytics) return;
  analytics->ClearData();
  analytics->AddData(hero.sName, std::to_string(hero.levelCurrent + 1));
  analytics->SendData(SaveKey::FLURRY_LEVEL_UP);
}

void AIStats::SendWinAnalytics() {
  if (!analytics) return;
  analytics->ClearData();
  analytics->AddData(std::to_string(MapInfoLoader::id), std::to_string(static_cast<int>(std::floor(timeMatch / 120))));
  analytics->SendData(SaveKey::FLURRY_TIME);
}
