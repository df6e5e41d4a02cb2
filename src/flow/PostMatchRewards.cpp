// What a match pays, by its kind: a campaign stage (gold by source, the objectives' share, a
// chest and the stage's rewards), an arena match (the arena's gold, trophies, a chest) and a
// ladder match (crystals); badges fill the badge chest.
#include <cmath>

#include "config/ArenaInfoLoader.h"
#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "config/MapInformation.h"
#include "config/SaveKey.h"
#include "core/DebugU.h"
#include "flow/AIStats.h"
#include "flow/FlowHooks.h"
#include "config/LiveProfile.h"
#include "flow/PostMatch.h"
#include "flow/SceneInitializer.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/ArabicShaper.h"
#include "platform/ui/UILabel.h"
#include "services/AnalyticsController.h"
#include "services/Notification.h"
#include "core/GameTimerManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "units/GameRandom.h"

namespace {

constexpr const char* kLogContext = "PostMatch";
using Objective = MapInfoLoader::PrimaryObjective;
using Status = AnalyticsController::LevelFinishStatus;

// These names appear only in the debug log line of CampainingChest.
const char* TagName(Loot::LootTag tag) {
  switch (tag) {
    case Loot::LootTag::Arena_01: return "Arena_01";
    case Loot::LootTag::Arena_02: return "Arena_02";
    case Loot::LootTag::Arena_03: return "Arena_03";
    case Loot::LootTag::Arena_04: return "Arena_04";
    case Loot::LootTag::Arena_05: return "Arena_05";
    case Loot::LootTag::Arena_06: return "Arena_06";
    case Loot::LootTag::Arena_07: return "Arena_07";
    default: return "other";
  }
}

bool TrophyMatch() { return MapInfoLoader::primaryObjective == Objective::timedSource; }

// Gives null when the table has no such id, which the caller must handle. The pointer is only
// borrowed; the table's entry keeps the arena.
const ArenaInfoLoader* CurrentArena() {
  const auto* arena = MapInformation::arenas.Find(static_cast<int8_t>(MapInfoLoader::id));
  return arena ? arena->get() : nullptr;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The label's parent (levels 1) or grandparent (2), shown or hidden: the row it stands in.
void SetRowActive(const Engine::Ref<Engine::UILabel>& label, int levels, bool active) {
  if (!label) return;
  Engine::Transform* row = label->transform();
  // The climb stops early when a parent is missing, and then nothing is switched.
  for (int i = 0; i < levels && row; ++i) row = row->parent();
  if (row) row->gameObject()->SetActive(active);
}

}  // namespace

// The order matters: gold by source first, then the objectives' share of that sum, then the labels
// that print the final total. The chest and the stage's rewards follow.
void PostMatch::CampainingPostMatchLogic(const HeroList& /*heroList*/) {
  if (aiStats) {
    // The product is cut down to whole gold, so 3 heroes at 2.5 each pay 7.
    maxHeroGold = static_cast<int>(aiStats->goldPerHero * static_cast<float>(aiStats->matchDeadRedHero));
    maxMinionGold = static_cast<int>(aiStats->goldPerMinion * static_cast<float>(aiStats->matchDeadRedMinion));
    maxTowerGold = static_cast<int>(aiStats->goldPerTower * static_cast<float>(aiStats->matchDeadRedTower));
  }
  Profile& profile = LiveProfile();
  maxVictoryBonus = won ? MapInfoLoader::victoryBonus : 0;
  Objective1 = won ? "Victory" : "Defeat";
  // The flag is replaced after each campaign match, so it tells of the last one only.
  profile.Save(SaveKey::GAMEFLOW_LOSE_LASTBATTLE, won ? 0 : 1, true);
  SetActive(m_victoryContainer, true);
  maxTotalGold = maxHeroGold + maxMinionGold + maxTowerGold + maxVictoryBonus;
  // The share pays for the objectives met in this victory, not for flags kept from earlier
  // matches: a stage would otherwise pay its bonus forever, lost matches included.
  if (!MapInfoLoader::TutorialOrTryHero()) {
    const SceneInitializer* scene = SceneInitializer::instance();
    // The share is taken before either objective is added, so both pay the same. With 200 gold it
    // is 60: one objective makes 260, both make 320.
    const int share = static_cast<int>(static_cast<float>(maxTotalGold) * kObjectiveShare);
    const bool first = won && scene && scene->SecondaryObjectiveMet(0);
    const bool second = won && scene && scene->SecondaryObjectiveMet(1);
    // These strings are what CheckAchievements and SendLeaderboards read later. In tutorial and
    // try-hero matches they are left untouched.
    Objective2 = first ? "1" : "0";
    Objective3 = second ? "1" : "0";
    maxObjGold1 = first ? share : 0;
    maxObjGold2 = second ? share : 0;
    maxTotalGold += maxObjGold1 + maxObjGold2;
  }
  ShowPanel();
  LayOutRows(true);
  SetLabel(0, won ? Strings::POSTMATCH_VICTORY.str() : Strings::POSTMATCH_DEFEAT.str());
  SetLabel(1, "+" + std::to_string(maxTotalGold));
  // A stage pays badges only when it is a trophy match and was won, while the two arena kinds call
  // BadgesStuff after a defeat too.
  if (TrophyMatch() && won) BadgesStuff();
  CampainingChestStuff();
  StageRewards();
  SetActive(m_widgetVicotryEffect, true);
  SetLabel(3, Strings::POPUP_OK.str());
  SetLabel(15, Strings::POPUP_CANCEL.str());
  SetLabel(4, Strings::POSTMATCH_REWARD.str());
  ShowResultBadge();
  // Label 5 holds the trophies won or lost in an arena; a campaign stage has none, so its row is
  // hidden.
  if (m_widgetPostMatchLabels.size() > 5) SetRowActive(m_widgetPostMatchLabels[5], 1, false);
  // Label 6 is the blue side's count and label 7 the red side's. Both are blank outside trophy
  // matches.
  SetLabel(6, TrophyMatch() && aiStats ? std::to_string(aiStats->GetBlueTrophies()) : "");
  SetLabel(7, TrophyMatch() && aiStats ? std::to_string(aiStats->GetRedTrophies()) : "");
  LayOutGrid();
}

// The loot tag grows with the stage number. A victory on stage 10 gives 3.5, cut to 3, so
// Arena_03. On stage 18 a victory gives 6.3, so Arena_06, while a defeat gives 1.323, cut to 1,
// and stays at Arena_01.
Loot::LootTag PostMatch::CampainingChest(int mapId, bool victory) {
  const int a = static_cast<int>(std::floor((victory ? 1.0 : 0.21) * (mapId * 0.35)));
  Loot::LootTag tag = Loot::LootTag::Arena_01;
  // A victory on an early stage is lifted to Arena_02, so only a defeat can end with Arena_01.
  // This test must come first, as the later ones do not cover values of 1 and below.
  if (victory && a <= 1) tag = Loot::LootTag::Arena_02;
  else if (a > 6) tag = Loot::LootTag::Arena_07;
  else if (a == 6) tag = Loot::LootTag::Arena_06;
  else if (a == 5) tag = Loot::LootTag::Arena_05;
  else if (a == 4) tag = Loot::LootTag::Arena_04;
  else if (a == 3) tag = Loot::LootTag::Arena_03;
  else if (a == 2) tag = Loot::LootTag::Arena_02;
  if (Vantiry::DebugU::enabled()) {
    Engine::Debug::Log(std::string("Camapining post reward chst: victor?") + (victory ? "True" : "False") + " map" +
                           std::to_string(mapId) + " loot" + TagName(tag),
                       kLogContext);
  }
  return tag;
}

// Each call draws a new number, so a caller must keep the result if it is to credit and show the
// same one.
int PostMatch::ArenaTrophies() const {
  return won ? GameRandom::Range(Constants::ARENA_TROPHIES_WIN_MIN, Constants::ARENA_TROPHIES_WIN_MAX)
             : GameRandom::Range(Constants::ARENA_TROPHIES_LOSE_MIN, Constants::ARENA_TROPHIES_LOSE_MAX);
}

// An arena pays one drawn amount (or, on the ladder, crystals), not gold by source: its rows would
// each read 0 above a total that is not, and the victory bonus's tick would stay empty on a win.
void PostMatch::ArenaPostMatchLogic(const HeroList& /*heroList*/) {
  ShowPanel();
  LayOutRows(false);
  Profile& profile = LiveProfile();
  const ArenaInfoLoader* arena = CurrentArena();
  // An id the arena table lacks (a remote table without the tutorial's entry) has no gold range
  // and no chest to give.
  if (arena) {
    const auto& range = arena->rewards.goldRewardRange;
    // An empty range pays 0 and a single entry is a fixed amount. Two entries are the bounds of a
    // draw, and if the second is not above the first, the first is paid.
    const int low = range.empty() ? 0 : range[0];
    const int high = range.size() > 1 ? range[1] : low;
    maxTotalGold = (high > low ? GameRandom::Range(low, high) : low) * Constants::PREMIUM_REWARD_MULTIPLIER;
  } else {
    maxTotalGold = 0;
    Engine::Debug::Log("no arena " + std::to_string(MapInfoLoader::id) + ": the match pays no arena gold and no chest",
                       kLogContext);
  }
  // Drawn once and used twice, for the profile here and for label 5 below.
  const int trophies = ArenaTrophies();
  profile.AddTrophies(trophies);
  if (arena) profile.SetLastArenaTag(static_cast<int>(arena->lootTag));
  // The win is counted before BadgesStuff and ArenaChestStuff run, because both read this count.
  // Moved below them, the badge gift and the ladder arena's chests would come one win late.
  if (won && profile.prematchCount() < Constants::PREMATCH_AMOUNT) profile.SetPrematchCount(profile.prematchCount() + 1);
  BadgesStuff();
  SetLabel(0, won ? Strings::POSTMATCH_VICTORY.str() : Strings::POSTMATCH_DEFEAT.str());
  SetLabel(1, std::to_string(maxTotalGold));
  // The bracketed codes colour the text green or red. The plus is written out for a win; after a
  // defeat the number is printed as it is.
  SetLabel(5, won ? "[00FF00]+" + std::to_string(trophies) : "[FF0000]" + std::to_string(trophies));
  SetLabel(6, aiStats ? std::to_string(aiStats->GetBlueTrophies()) : "0");
  SetLabel(7, aiStats ? std::to_string(aiStats->GetRedTrophies()) : "0");
  if (won) {
    // Only a win gives a chest, and without an arena entry there is no chest list to choose from.
    if (arena) ArenaChestStuff(*arena);
    SetActive(m_widgetVicotryEffect, true);
  }
  SetLabel(3, Strings::POPUP_OK.str());
  SetLabel(15, Strings::POPUP_CANCEL.str());
  SetLabel(4, Strings::POSTMATCH_REWARD.str());
  ShowResultBadge();
  LayOutGrid();
  // Written once, whether the match was won or lost; later matches in this arena find it set and
  // skip the save.
  if (MapInfoLoader::id == -2 && profile.RestoreInt("posTutoPotion") != 1) profile.Save("posTutoPotion", 1, true);
}

// A ladder match pays no gold and draws no trophies, so the rows for both are hidden and a win is
// paid in crystals.
void PostMatch::ArenaPVPPostMatchLogic(const HeroList& /*heroList*/) {
  ShowPanel();
  LayOutRows(false);
  maxTotalGold = 0;
  BadgesStuff();
  SetLabel(0, won ? Strings::POSTMATCH_VICTORY.str() : Strings::POSTMATCH_DEFEAT.str());
  SetLabel(1, "0");
  SetLabel(6, aiStats ? std::to_string(aiStats->GetBlueTrophies()) : "0");
  SetLabel(7, aiStats ? std::to_string(aiStats->GetRedTrophies()) : "0");
  // The trophy row is hidden two levels above its label here, where the campaign hides only the
  // direct parent.
  if (m_widgetPostMatchLabels.size() > 5) SetRowActive(m_widgetPostMatchLabels[5], 2, false);
  if (won) {
    // Without the ladder's configuration the reward is 0, and the rest of the win is shown as
    // usual.
    const int reward = Constants::arenaPVPConfig ? Constants::arenaPVPConfig->matchReward : 0;
    // Only the label gets the shaped text; the profile is credited with the plain number.
    SetLabel(16, Engine::ArabicShaper::Shape(std::to_string(reward)));
    LiveProfile().AddCrystals(reward, true);
    if (m_widgetPostMatchLabels.size() > 16) SetRowActive(m_widgetPostMatchLabels[16], 1, true);
    SetActive(m_widgetVicotryEffect, true);
  } else {
    SetActive(m_victoryContainer, true);
  }
  if (m_widgetPostMatchLabels.size() > 1) SetRowActive(m_widgetPostMatchLabels[1], 1, false);
  SetLabel(3, Strings::POPUP_OK.str());
  SetLabel(15, Strings::POPUP_CANCEL.str());
  SetLabel(4, Strings::POSTMATCH_REWARD.str());
  ShowResultBadge();
  // The ladder hears of defeats too, so this stands outside the branch for a win.
  FlowHooks::arenaLadder().onMatchFinish(won);
  // Laying out the grid is the last step for each kind of match, after the rows have been shown or
  // hidden.
  LayOutGrid();
}

void PostMatch::ReportResult() const {
  const Status status = won ? Status::victory : Status::defeat;
  const auto id = static_cast<int8_t>(MapInfoLoader::id);
  if (MapInfoLoader::isArenaMatch) {
    // True when the loser's nexus fell: the enemy's on a win, the player's on a defeat. Without
    // statistics it is false.
    const bool bySource = aiStats && (won ? aiStats->enemyNexusDestroyed : aiStats->playerNexusDestroyed);
    AnalyticsController::SendLevelFinished(true, MapInfoLoader::id, status, bySource,
                                           aiStats ? aiStats->GetBlueTrophies() : 0, aiStats ? aiStats->GetRedTrophies() : 0);
    AnalyticsController::SendArenaProgression(id, status);
  } else {
    // A campaign result is sent with false and zeros in place of the nexus flag and trophies, even
    // for a stage that counted trophies.
    AnalyticsController::SendLevelFinished(false, MapInfoLoader::id, status, false, 0, 0);
    AnalyticsController::SendCampainingProgression(id, status);
  }
}

// The player's trophies of the match become badges one for one, up to kBadgeCap. They are paid
// only while the match chest's timer exists with a value above zero and the clock is synced.
void PostMatch::BadgesStuff() {
  // Trying a hero pays no badges, and this return also leaves the timer as it is.
  if (MapInfoLoader::primaryObjective == Objective::tryHero) return;
  Profile& profile = LiveProfile();
  const int trophies = aiStats ? aiStats->GetBlueTrophies() : 0;
  const int badges = profile.GetBadges();
  auto* timers = Vantiry::Game::GameTimerManager::instance();
  Vantiry::Game::GameTimer* timer = timers ? timers->GetTimer(kMatchChestTimer) : nullptr;
  // The timers count on the trusted clock the start-up gives them.
  if (timer && timers->dateTimeFeeder().synced() && badges < kBadgeCap && timer->value() > 0) {
    // Only what still fits is added: with 590 badges and 30 trophies that is 10, while 580 and 20
    // reach 600 exactly and all 20 count.
    int amount = trophies + badges <= kBadgeCap ? trophies : kBadgeCap - badges;
    const bool prematchOver = profile.prematchCount() >= Constants::PREMATCH_AMOUNT;
    if (amount > 0) {
      // The gift comes once, at the first payout after the prematches, and replaces the match's
      // own amount. A player with 100 badges gets 300, one with 450 only the 150 that still fit.
      if (prematchOver && !Engine::PlayerPrefs::HasKey(kFirstBadgeChestKey)) {
        Engine::PlayerPrefs::SetInt(kFirstBadgeChestKey, 1);
        // The first chest's gift is held to the cap like any other badges.
        amount = std::min(kFirstBadgeChest, kBadgeCap - badges);
      }
      profile.AddBadges(amount);
      // The count is read again so that the badges just added are included; from 300 on a reminder
      // is set.
      if (profile.GetBadges() >= kFirstBadgeChest) {
        Notification::SetNotification(kBadgeNotificationId, kChestNotificationHours * 3600.0,
                                      Strings::NOTIFICATION_BADGE_REMINDER.str(), "");
      }
    }
  }
  // Runs whether or not badges were paid, so a full badge chest or an unsynced clock does not keep
  // the timer on.
  if (timers) timers->DisableTimer(kMatchChestTimer);
}
