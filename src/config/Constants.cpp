/*
 * Holds the out-of-line parts of Constants: lookup tables, the feedback record's parsing and
 * display rule, and small rules over the configured values. The switches are static fields shared
 * by the whole process, so a changed game mode affects every later check. The default hero and
 * session number live in PlayerPrefs instead, and the first access to the default hero also
 * reports it to analytics.
 */
#include "config/Constants.h"

#include <algorithm>
#include <cmath>

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "config/TextParse.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/AnalyticsController.h"

namespace {

// Prints an absent value as "null", so it can be told from a configured 0.
std::string OptionalText(const std::optional<int>& value) {
  return value ? std::to_string(*value) : std::string("null");
}

}  // namespace

const std::map<int, std::string_view>& Constants::ITEM_NAMES() {
  // Built on the first call and shared by later ones, so the returned reference stays valid. The
  // key matches the number after "id" in the name, not the leading number: 4 maps to
  // "02_id04_BootsofSpeed".
  static const std::map<int, std::string_view> kNames = {
      {1, "01_id01_NexusSword"},         {2, "04_id02_FineWeapon"},        {4, "02_id04_BootsofSpeed"},
      {5, "17_id05_FineBoots"},          {6, "09_id06_SymbolOfCaution"},   {7, "07_id07_BloodAmulet"},
      {8, "06_id08_MinorHealingPotion"}, {9, "05_id09_SymbolOfLife"},      {10, "08_id10_ManyPointedCharm"},
      {11, "11_id11_FineArmor"},         {12, "03_id12_SymbolOfWrath"},    {13, "14_id13_SilverMail"},
      {14, "13_id14_MinorFocusPotion"},  {15, "16_id15_SymbolOfSpeed"},    {16, "15_id16_PlateMail"},
      {17, "18_id17_TeleportEngine"},    {18, "12_id18_SymbolOfFocus"},    {19, "20_id19_ConcussionBomb1"},
      {20, "21_id20_ConcussionBomb2"},   {21, "22_id21_EarthquakeLevel1"}, {22, "23_id22_EarthquakeLevel2"},
      {23, "24_id23_AcidLevel1"},        {24, "25_id24_AcidLevel2"},       {25, "19_id25_Towngate"}};
  return kNames;
}

// Uses find because an id may have no entry: 3 gives nullopt, not an empty name.
std::optional<std::string_view> Constants::ItemName(int itemId) {
  const auto& names = ITEM_NAMES();
  const auto it = names.find(itemId);
  if (it == names.end()) return std::nullopt;
  return it->second;
}

const std::map<std::string_view, Constants::SkinStatList>& Constants::skinStats() {
  static const std::map<std::string_view, SkinStatList> kStats = {
      {"ravager_player", {{"armor", "+3"}, {"hp", "+4"}}},
      {"ravager_boss", {{"movement", "+3"}}},
      {"ravager_enemy", {{"cooldown", "+3"}}},
      {"crusader_scifi", {{"hp", "+4"}, {"cooldown", "+3"}}},
      {"crusader_boss", {{"movement", "+7"}}},
      {"crusader_enemy", {{"damage", "+4"}}},
      {"soultaker_steampunk", {{"damage", "+3"}, {"armor", "+3"}}},
      {"soultaker_boss", {{"hp", "+3"}}},
      {"soultaker_enemy", {{"cooldown", "+4"}}},
      {"sandqueen_persia", {{"damage", "+3"}, {"cooldown", "+3"}}},
      {"sandqueen_boss", {{"hp", "+5"}}},
      {"sandqueen_enemy", {{"movement", "+3"}}},
      {"mindeater_cyborg", {{"hp", "+4"}, {"cooldown", "+3"}}},
      {"mindeater_boss", {{"damage", "+4"}}},
      {"mindeater_enemy", {{"armor", "+3"}}},
      {"sunbird_mecha", {{"armor", "+4"}, {"cooldown", "+3"}}},
      {"sunbird_boss", {{"damage", "+4"}}},
      {"sunbird_enemy", {{"movement", "+3"}}},
      {"pillbug_pirate", {{"damage", "+3"}, {"cooldown", "+3"}}},
      {"pillbug_boss", {{"movement", "+7"}}},
      {"pillbug_enemy", {{"armor", "+3"}}},
      {"pillbug_santa", {{"damage", "+3"}, {"cooldown", "+3"}}},
      {"redstorm_lollipop", {{"armor", "+3"}, {"movement", "+4"}}},
      {"redstorm_boss", {{"hp", "+6"}}},
      {"redstorm_enemy", {{"cooldown", "+3"}}},
      {"ghostemperor_golden", {{"damage", "+6"}, {"cooldown", "+5"}}},
      {"ghostemperor_boss", {{"movement", "+4"}}},
      {"ghostemperor_enemy", {{"armor", "+2"}}},
      {"darkelf_witch", {{"armor", "+3"}, {"movement", "+4"}}},
      {"darkelf_boss", {{"hp", "+3"}}},
      {"darkelf_enemy", {{"cooldown", "+3"}}},
      {"demon_player", {{"damage", "+3"}, {"armor", "+3"}}},
      {"demon_boss", {{"movement", "+6"}}},
      {"demon_enemy", {{"cooldown", "+4"}}},
      {"giant_player", {{"armor", "+2"}, {"movement", "+5"}}},
      {"giant_boss", {{"damage", "+3"}}},
      {"giant_enemy", {{"cooldown", "+5"}}},
      {"barbarian_player", {{"damage", "+3"}, {"armor", "+3"}}},
      {"barbarian_boss", {{"cooldown", "+4"}}},
      {"barbarian_enemy", {{"movement", "+5"}}}};
  return kStats;
}

// A price of 400 with no unlock amount and skins 10 and 20 prints "price:400 unlock:null
// skins:[10,20]".
std::string Constants::HeroPricesConfig::ToString() const {
  std::string text =
      "price:" + std::to_string(price) + " unlock:" + OptionalText(unlockCardsAmount) + " skins:[";
  for (size_t i = 0; i < skinPrices.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(skinPrices[i]);
  }
  return text + "]";
}

std::string Constants::ServerArguments::ToString() const {
  return "Args: [Android:" + Android + ", iOS:" + iOS + ", Mac:" + Mac + ", Tizen:" + Tizen +
         ", Bazaar:" + Bazaar + ", Default:" + Default + "];";
}

// "1,30|2,4,6,8" gives one card, 30 gems and stages 2, 4, 6 and 8. An empty half keeps its
// defaults. Only the two fields are set from the left half; further numbers there are ignored.
std::optional<Constants::FeedbackConfig> Constants::FeedbackConfig::Build(std::string_view remote) {
  if (remote.empty()) return std::nullopt;
  const auto parts = TextParse::Split(remote, "|");
  if (parts.size() != 2) return std::nullopt;
  FeedbackConfig config;
  if (!parts[0].empty()) {
    const auto rewards = TextParse::Split(parts[0], ",");
    // An unreadable reward counts as 0 because its position carries the meaning, while an
    // unreadable stage id below is simply skipped.
    config.cardReward = TextParse::ParseInt(rewards[0]).value_or(0);
    if (rewards.size() > 1) config.gemReward = TextParse::ParseInt(rewards[1]).value_or(0);
  }
  if (!parts[1].empty())
    for (const std::string& element : TextParse::Split(parts[1], ","))
      if (const auto stage = TextParse::ParseInt(element)) config.stageIds.push_back(*stage);
  return config;
}

// A freshly built record answers false, since lastWon starts false and lastHeroId at -1; the last
// match's result has to be filled in first. With stages 2, 4, 6 and 8, a win on stage 4 qualifies
// and one on stage 3 does not.
bool Constants::FeedbackConfig::canBeDisplayed() const {
  const bool forLastStage = std::find(stageIds.begin(), stageIds.end(), lastStage) != stageIds.end();
  // Stage 0 is refused even if the configured list contains it. The stored answer is read last,
  // only when the other conditions hold.
  return lastWon && lastHeroId >= 0 && lastStage != 0 && forLastStage &&
         Engine::PlayerPrefs::GetInt(kAnsweredKey) != 1;
}

bool Constants::SHOW_REWARDED_POPUP() {
  const Profile* profile = Profile::instance();
  // No profile counts as zero prematches, which still passes the next check while PREMATCH_AMOUNT
  // is 0.
  const int prematchCount = profile ? profile->prematchCount() : 0;
  if (prematchCount < PREMATCH_AMOUNT) return false;
  if (!HasGameMode(GameModes::CAMPAINING)) return true;
  // With the campaign mode on, the stored play count must be at least 2.
  return Engine::PlayerPrefs::GetInt(SaveKey::GAMEFLOW_PLAYTIMES) > 1;
}

// Reading can write: the first call stores the built-in hero and reports it, after which
// SetDefaultCharacterId has no effect. A chosen hero must therefore be set before anything reads
// this.
uint8_t Constants::defaultCharacterId() {
  if (!Engine::PlayerPrefs::HasKey(kDefaultCharacterKey)) {
    Engine::PlayerPrefs::SetInt(kDefaultCharacterKey, kDefaultTutorialHero);
    OnSetDefaultHero();
  }
  return static_cast<uint8_t>(Engine::PlayerPrefs::GetInt(kDefaultCharacterKey));
}

void Constants::SetDefaultCharacterId(uint8_t heroId) {
  if (Engine::PlayerPrefs::HasKey(kDefaultCharacterKey)) return;
  Engine::PlayerPrefs::SetInt(kDefaultCharacterKey, heroId);
  // Must follow the store write, because OnSetDefaultHero reads the id back from PlayerPrefs.
  OnSetDefaultHero();
}

void Constants::OnSetDefaultHero() {
  const int heroId = Engine::PlayerPrefs::GetInt(kDefaultCharacterKey);
  // Ids other than 0 and 1 are reported as "shade", including the built-in 9.
  const std::string name = heroId == 0 ? "ravager" : heroId == 1 ? "crusader" : "shade";
  AnalyticsController::SetProperty("FirstHero", name);
  AnalyticsController::SetProperty("tutorial_hero", name);
  AnalyticsController::SendDefaultHero(name);
}

// The number is kept as decimal text, which holds the full 64-bit range. Missing or unreadable
// text gives 0.
int64_t Constants::SESSION_NUMBER() {
  return TextParse::ParseLong(Engine::PlayerPrefs::GetString(kSessionNumberKey)).value_or(0);
}

void Constants::SetSESSION_NUMBER(int64_t number) {
  Engine::PlayerPrefs::SetString(kSessionNumberKey, std::to_string(number));
}

int Constants::GetGemsPerHour(int seconds) {
  const float hours = static_cast<float>(seconds) / 3600.0f;
  // Rounds up, so a started portion costs a whole crystal: 1800 seconds give 3, 601 seconds give 2
  // and 0 seconds give 0.
  return static_cast<int>(std::ceil(hours * static_cast<float>(gemsPerHour)));
}

void Constants::LogException(const std::exception& error) { LogException(std::string_view(error.what())); }

void Constants::LogException(std::string_view message) {
  // The prefix is whatever SetStep stored last, so the step must be set before the work it names,
  // or an error is reported under the previous one.
  const std::string report = "in " + m_step + ":" + std::string(message);
  Engine::Debug::LogWarning(report, "RemoteConfig");
  AnalyticsController::SendLoadConfigExceptions(report, ipAdress);
}

// Every bit of mode must be set. With the default value 3, ARENA (2) passes, but ARENA | ARENA_PVP
// (10) fails because 3 & 10 is 2. NONE is excluded explicitly, since a mask of 0 would otherwise
// match everything.
bool Constants::HasGameMode(GameModes mode) { return (GAME_MODES & mode) == mode && mode != GameModes::NONE; }
void Constants::AddGameMode(GameModes mode) { GAME_MODES = GAME_MODES | mode; }
void Constants::RemoveGameMode(GameModes mode) {
  // Clears bits without toggling them, so removing a mode that is already off changes nothing; 3
  // without CAMPAINING (1) leaves 2.
  GAME_MODES = static_cast<GameModes>(static_cast<int>(GAME_MODES) & ~static_cast<int>(mode));
}
