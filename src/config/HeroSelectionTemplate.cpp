/*
 * Keeps the shared catalogue of hero working copies, answers the menus' questions about it and
 * fills single hero cards. SetTemplate drives a card: it copies the packaged record, applies
 * texts, stage unlock, free-hero state and saved level in that order, then publishes the copy in
 * allHeroes, which the static queries read. Progress comes from Profile, the last selection from
 * PlayerPrefs. A constructor opens the catalogue when it is absent and a destructor drops it, so
 * the cards must stay alive as long as the queries depend on it.
 */
#include "config/HeroSelectionTemplate.h"

#include <algorithm>
#include <cstdio>

#include "config/Constants.h"
#include "config/DateTimeLogic.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "localization/Strings.h"
#include "platform/base/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/GameCenter.h"
#include "services/GameCenterAchievementData.h"
#include "services/ServicesSettings.h"

namespace {

constexpr const char* kLastSelectedKey = "lastHeroSelected";
constexpr uint8_t kNoHero = 255;

// The fallback covers both a missing profile and a key that was never saved.
int SavedInt(const std::string& key, int fallback = 0) {
  const Profile* profile = Profile::instance();
  return profile && profile->HasKey(key) ? profile->RestoreInt(key) : fallback;
}

std::tm UtcParts(std::time_t time) {
  std::tm parts{};
  gmtime_r(&time, &parts);
  return parts;
}

}  // namespace

// Indexed by tm_wday, so the first row is Sunday. The hero numbers within a row take turns over
// the weeks of a month.
const std::array<std::vector<uint8_t>, 7>& HeroSelectionTemplate::m_freeHeroesON() {
  static const std::array<std::vector<uint8_t>, 7> kTable = {
      std::vector<uint8_t>{8, 6}, {12}, {4}, {11}, {3, 1}, {9, 10}, {7, 5}};
  return kTable;
}

// The catalogue's working copy comes first because it carries the player's progress. Otherwise the
// packaged record is loaded by its position in heroNames, and a number past the end of that list
// gives null.
HeroStatsPtr HeroSelectionTemplate::GetHeroStats(uint8_t autoID) {
  if (allHeroes) {
    for (const HeroStatsPtr& hero : *allHeroes) {
      if (hero && hero->AutoID == autoID) return hero;
    }
  }
  if (autoID >= Constants::heroNames.size()) return nullptr;
  return HeroStats::LoadPackaged("HeroesStats/" + std::string(Constants::heroNames[autoID]) + "Stats");
}

std::array<int8_t, 3> HeroSelectionTemplate::lastSelected() {
  std::array<int8_t, 3> heroes{};
  for (int i = 0; i < 3; ++i) {
    const std::string key = kLastSelectedKey + std::to_string(i);
    // -1 marks a slot with no saved choice, since 0 is a real hero number.
    heroes[i] = Engine::PlayerPrefs::HasKey(key) ? static_cast<int8_t>(Engine::PlayerPrefs::GetInt(key)) : -1;
  }
  return heroes;
}

void HeroSelectionTemplate::SetLastSelected(const std::vector<int8_t>& heroes) {
  for (size_t i = 0; i < heroes.size(); ++i) {
    // A negative entry is skipped, not stored, so the slot keeps its earlier choice: {3, -1, 5}
    // writes slots 0 and 2 and leaves slot 1 as it was.
    if (heroes[i] >= 0) Engine::PlayerPrefs::SetInt(kLastSelectedKey + std::to_string(i), heroes[i]);
  }
}

// Considers only playable heroes that are not already in the selection panel. The strict
// comparison keeps the earlier hero on a tie, and the result is null when none qualifies.
HeroStatsPtr HeroSelectionTemplate::GetHighestLevelHero() {
  if (!allHeroes) return nullptr;
  const std::vector<int> chosen = menus_.heroesInSelectionPanel();
  HeroStatsPtr best;
  for (const HeroStatsPtr& hero : *allHeroes) {
    if (!hero || !hero->playable) continue;
    if (std::find(chosen.begin(), chosen.end(), hero->AutoID) != chosen.end()) continue;
    if (!best || hero->levelCurrent > best->levelCurrent) best = hero;
  }
  return best;
}

// Goes up from number 0 and stops at the first one without a record, so heroes after a gap in the
// numbering are not counted. Through GetHeroStats it also reaches heroes that have no card, unlike
// GetLockedHeroesCount, which looks at the catalogue alone.
uint8_t HeroSelectionTemplate::unlockHeroesCount() {
  uint8_t count = 0;
  for (int id = 0; id < kNoHero; ++id) {
    const HeroStatsPtr hero = GetHeroStats(static_cast<uint8_t>(id));
    if (!hero) break;
    if (hero->unlocked()) ++count;
  }
  return count;
}

uint8_t HeroSelectionTemplate::GetLockedHeroesCount() {
  if (!allHeroes) return 0;
  return static_cast<uint8_t>(
      std::count_if(allHeroes->begin(), allHeroes->end(),
                    [](const HeroStatsPtr& hero) { return hero && !hero->unlocked(); }));
}

std::vector<uint8_t> HeroSelectionTemplate::FreeHeroesAt(std::time_t utc) {
  static const std::array<std::vector<uint8_t>, 7> kNone{};
  const auto& table = Constants::USE_FREEWEEK ? m_freeHeroesON() : kNone;
  const std::tm parts = UtcParts(utc);
  const std::vector<uint8_t>& row = table[parts.tm_wday];
  if (row.empty()) return {};
  // The day of the month divided by 7 picks the turn. On Sunday the 8th, 8 / 7 = 1 and 1 % 2 = 1,
  // which gives hero 6; on Sunday the 15th, 15 / 7 = 2 and 2 % 2 = 0, which gives hero 8.
  return {row[(parts.tm_mday / 7) % row.size()]};
}

std::optional<std::time_t> HeroSelectionTemplate::SyncedUtcNow() {
  // The weekday table is empty while the free week is off, so the clock need not be asked.
  if (!Constants::USE_FREEWEEK) return std::nullopt;
  // An installed clock has the final word: when it returns empty, DateTimeLogic is not tried.
  if (trustedUtcNow) return trustedUtcNow();
  const DateTimeLogic& clock = DateTimeLogic::instance();
  if (!clock.synced()) return std::nullopt;
  return static_cast<std::time_t>(clock.UtcNow().ToUnixMilliseconds() / 1000);
}

std::vector<uint8_t> HeroSelectionTemplate::FreeHeroes() {
  const auto now = SyncedUtcNow();
  return now ? FreeHeroesAt(*now) : std::vector<uint8_t>{};
}

// Adding 24 hours moves exactly one weekday on, because UTC has no daylight-saving shifts.
std::vector<uint8_t> HeroSelectionTemplate::FreeNextHeroes() {
  constexpr std::time_t kDay = 24 * 60 * 60;
  const auto now = SyncedUtcNow();
  return now ? FreeHeroesAt(*now + kDay) : std::vector<uint8_t>{};
}

// The result points into the skins of a catalogue record, so it must not be kept once that record
// is gone or its skins change.
const HeroStats::SkinEntry* HeroSelectionTemplate::GetHeroSkinByCardID(int cardID) {
  const HeroStats::SkinEntry* found = nullptr;
  if (!allHeroes) return nullptr;
  for (const HeroStatsPtr& hero : *allHeroes) {
    if (!hero) continue;
    for (const HeroStats::SkinEntry& skin : hero->skins) {
      if (skin.cardID == cardID) {
        found = &skin;
        break;
      }
    }
  }
  return found;
}

std::string HeroSelectionTemplate::GetWidgetHeroIconSpriteName(const HeroStats* hero) {
  // Negative numbers and 255 have to be caught before the cast below, which would turn -1 into 255
  // and ask for a portrait of it.
  if (!hero || hero->AutoID < 0 || hero->AutoID == kNoHero) return "empty";
  return GetWidgetHeroIconSpriteName(static_cast<uint8_t>(hero->AutoID));
}

std::string HeroSelectionTemplate::GetWidgetHeroIconSpriteName(uint8_t autoID) {
  char name[16];
  // The number is padded to three digits, so hero 7 gives "portrait007". The longest result, with
  // its terminator, takes 12 of the 16 bytes.
  std::snprintf(name, sizeof(name), "portrait%03u", static_cast<unsigned>(autoID));
  return name;
}

// The sprite name is the enum name of the role in lower case. No hero at all gives "nature", while
// a role without an enum name gives "neutral".
std::string HeroSelectionTemplate::GetWidgetHeroSynergySpriteName(const HeroStats* hero) {
  if (!hero) return "nature";
  for (const auto& [name, role] : Engine::EnumNames<CharacterSynergy>::values) {
    if (role == hero->characterRole) {
      std::string lower(name);
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return std::tolower(c); });
      return lower;
    }
  }
  return "neutral";
}

HeroSelectionTemplate::HeroSelectionTemplate() {
  if (!allHeroes) allHeroes.emplace();
  if (Constants::MULTIPLAYER_ON) multiplayerSetupMatch = networked_.findLobbyScreen();
}

// The other cards keep their own copies through myHeroStats, and allHeroesFixed is not cleared, so
// those three heroes can outlive the catalogue.
HeroSelectionTemplate::~HeroSelectionTemplate() { allHeroes.reset(); }

// Bit 1 means free today and bit 2 free tomorrow, so 3 means both. Without a synchronised clock
// both lists are empty and the result is 0.
uint8_t HeroSelectionTemplate::CheckFree(uint8_t autoID) const {
  const auto today = FreeHeroes();
  const auto tomorrow = FreeNextHeroes();
  uint8_t flags = 0;
  if (std::find(today.begin(), today.end(), autoID) != today.end()) flags |= 1;
  if (std::find(tomorrow.begin(), tomorrow.end(), autoID) != tomorrow.end()) flags |= 2;
  return flags;
}

void HeroSelectionTemplate::SetPlayable() {
  if (myHeroStats) myHeroStats->playable = true;
}

void HeroSelectionTemplate::SetUnlocked() {
  if (myHeroStats) myHeroStats->SetUnlocked(true);
}

void HeroSelectionTemplate::CheckAchievement() const {
  if (myHeroStats) CheckUnlockAchievement(myHeroStats->sName);
}

void HeroSelectionTemplate::CheckUnlockAchievement(const std::string& heroName) {
  struct Achievement {
    const char* hero;
    const std::string* saveKey;
    const Text* text;
  };
  const Achievement kAchievements[] = {
      {"Sunbird", &SaveKey::ACHIEVEMENT_UNLOCK_SUNBIRD, &Strings::ACHIEVEMENT_UNLOCK_SUNBIRD},
      {"Red Storm", &SaveKey::ACHIEVEMENT_UNLOCK_REDSTORM, &Strings::ACHIEVEMENT_UNLOCK_REDSTORM},
      {"Pill Bug", &SaveKey::ACHIEVEMENT_UNLOCK_PILLBUG, &Strings::ACHIEVEMENT_UNLOCK_PILLBUG},
      {"Ghost Emperor", &SaveKey::ACHIEVEMENT_UNLOCK_GHOSTEMPEROR, &Strings::ACHIEVEMENT_UNLOCK_GHOSTEMPEROR},
      {"Shade Countess", &SaveKey::ACHIEVEMENT_UNLOCK_SHADECOUNTESS,
       &Strings::ACHIEVEMENT_UNLOCK_SHADECOUNTESS},
  };
  for (const Achievement& achievement : kAchievements) {
    // The same save key serves twice, to look up the service's achievement id and to identify the
    // achievement itself. Without a GameCenter instance nothing is reported.
    if (heroName == achievement.hero && GameCenter::hasInstance())
      GameCenter::instance()->CheckAchievement(GameCenterAchievementData(
          ServicesSettings::Id(*achievement.saveKey), *achievement.saveKey, 1, 1, achievement.text->str()));
  }
}

int HeroSelectionTemplate::CrystalLevelUpPrice(float xpNextLevel, int level) {
  // The integer division level / 5 raises the divisor once every five levels. With 1000 xp at
  // level 7 it is (1 + 1) * 0.8 = 1.6, so 10 / 1.6 = 6.25 rounds to 6 and the price is 30, always
  // a multiple of 5.
  const float steps = xpNextLevel / 100.0f / (static_cast<float>(level / 5 + 1) * 0.8f);
  return 5 * Engine::Mathf::RoundToInt(steps);
}

// Builds a fresh record, so later changes to the card's stats do not reach the packaged one.
// Skins, materials, the coming-soon flag and the texts are not copied here; SetTemplate adds them
// afterwards.
void HeroSelectionTemplate::CopyRecord(const HeroStats& source) {
  auto copy = std::make_shared<HeroStats>();
  copy->sName = source.sName;
  copy->levelCurrent = source.levelCurrent;
  copy->hpCurrent = source.hpCurrent;
  copy->hpMax = source.hpMax;
  copy->hpMaxIncreasePerLevel = source.hpMaxIncreasePerLevel;
  copy->damage = source.damage;
  copy->damageIncreasePerLevel = source.damageIncreasePerLevel;
  copy->movement = source.movement;
  copy->movementIncreasePerLevel = source.movementIncreasePerLevel;
  copy->armor = source.armor;
  copy->armorIncreasePerLevel = source.armorIncreasePerLevel;
  copy->attackRangeIncreasePerLevel = source.attackRangeIncreasePerLevel;
  copy->isFree = source.isFree;
  copy->playable = source.playable;
  copy->isGemPurchaseAble = source.isGemPurchaseAble;
  copy->unlockedAtLevel = source.unlockedAtLevel;
  copy->crystals = source.crystals;
  copy->gold = source.gold;
  copy->premiumGold = source.premiumGold;
  copy->card = source.card;
  copy->iconSmall = source.iconSmall;
  copy->AutoID = source.AutoID;
  copy->sortingOrder = source.sortingOrder;
  copy->isNew = source.isNew;
  copy->isEvent = source.isEvent;
  copy->characterRole = source.characterRole;
  // The working copy holds three times the packaged range, so the two values must not be compared
  // or copied back directly.
  copy->attackRange = 3 * source.attackRange;
  const Profile* profile = Profile::instance();
  copy->xpCurrent = profile ? profile->RestoreFloat(source.sName + SaveKey::HERO_CURRENT_EXPERIENCE) : 0;
  myHeroStats = std::move(copy);
}

std::shared_ptr<const HeroStrings> HeroSelectionTemplate::TextsOf(const std::string& heroName) {
  const auto& byId = Strings::HERO_STRINGS_ID;
  if (!byId) return nullptr;
  // Looks up keys 0 to size - 1, so the texts are expected to be numbered from 0 without gaps.
  for (int key = 0; key < static_cast<int>(byId->size()); ++key) {
    const auto it = byId->find(key);
    if (it != byId->end() && it->second && it->second->HeroID == heroName) return it->second;
  }
  return nullptr;
}

bool HeroSelectionTemplate::GiveTexts(HeroStats& record) {
  auto texts = TextsOf(record.sName);
  if (!texts) return false;
  // The display name has to be read before the pointer is moved away on the next line.
  record.displayName = texts->HeroName.str();
  record.heroStrings = std::move(texts);
  return true;
}

// Both records first get placeholder texts, so heroStrings is not left null when the language has
// no entry for the hero. Real texts then replace them in the copy and are passed on to the source.
void HeroSelectionTemplate::ApplyTexts(HeroStats& source) {
  HeroStats& copy = *myHeroStats;
  auto placeholder = std::make_shared<const HeroStrings>(Text(copy.sName));
  source.displayName = copy.displayName = "unknown";
  source.heroStrings = copy.heroStrings = placeholder;
  if (GiveTexts(copy)) {
    source.displayName = copy.displayName;
    source.heroStrings = copy.heroStrings;
  }
}

// An already unlocked hero only has its achievement checked, and a negative unlockedAtLevel means
// that no stage unlocks it. Otherwise the main objective of the stage before must be saved as 1: a
// hero with unlockedAtLevel 5 depends on stage key 4. The unlock is then set on both records and
// written to the profile.
void HeroSelectionTemplate::UnlockByStage(HeroStats& source) {
  HeroStats& copy = *myHeroStats;
  if (copy.unlocked()) return CheckAchievement();
  if (copy.unlockedAtLevel < 0) return;
  if (SavedInt(SaveKey::StageKey(copy.unlockedAtLevel - 1, SaveKey::MAP_MAIN_OBJECTIVE)) != 1) return;
  source.SetUnlocked(true);
  copy.SetUnlocked(true);
  if (Profile* profile = Profile::instance()) {
    profile->Save(SaveKey::GAMEFLOW_STAGE_HERO_UNLOCKED, copy.AutoID, true);
    profile->Save(copy.sName + SaveKey::HERO_UNLOCKED, 1, true);
  }
  CheckAchievement();
}

void HeroSelectionTemplate::FillSkills() {
  HeroStats& copy = *myHeroStats;
  for (int j = 0; j < 4; ++j) {
    SkillTemplate skill;
    skill.sLevel = SavedInt(copy.sName + SaveKey::HERO_SKILL_LEVEL_PREFIX + std::to_string(j));
    skill.sPicture = Constants::UV_SKILL_ICONS[j];
    if (copy.heroStrings && j < static_cast<int>(copy.heroStrings->SkillsDescriptions.size())) {
      const SkillStrings& strings = copy.heroStrings->SkillsDescriptions[j];
      skill.sName = strings.SkillName.str();
      skill.sDescription = strings.SkillDescription.str() + "\n";
      if (strings.SkillStats) {
        for (const SkillStatsStrings& line : *strings.SkillStats) {
          // Levels 0 and 1 both show the first value, and level 3 shows index 2. Past the end of
          // the list the line keeps its name with nothing after the colon.
          const size_t index = static_cast<size_t>(std::max(skill.sLevel - 1, 0));
          const bool hasValue = line.SkillStatValues && index < line.SkillStatValues->size();
          skill.sDescription += "\n" + line.SkillStatName.str() + ": " +
                                (hasValue ? (*line.SkillStatValues)[index].str() : std::string());
        }
      }
    }
    skillsDesc[j] = std::move(skill);
  }
  if (!allHeroes) allHeroes.emplace();
  // The catalogue shares this pointer with the card, so later level-ups show in the queries
  // without another insert.
  allHeroes->push_back(myHeroStats);
  const char* const kFixed[] = {"Ravager", "Crusader", "Soultaker"};
  for (int i = 0; i < 3; ++i) {
    if (copy.sName == kFixed[i]) allHeroesFixed[i] = myHeroStats;
  }
}

void HeroSelectionTemplate::SetTemplate(const HeroStatsPtr& heroStats, int /*index*/, bool isFeatured,
                                        bool isNew) {
  if (!heroStats) return;
  CopyRecord(*heroStats);
  HeroStats& copy = *myHeroStats;
  if (Constants::levelUnlockHeroConfig) {
    const auto& stages = Constants::levelUnlockHeroConfig->value;
    // The key is narrowed to a byte for the lookup, so a negative AutoID could match another
    // number; the AutoID check keeps such a hero from taking that stage.
    if (const auto it = stages.find(static_cast<uint8_t>(copy.AutoID));
        it != stages.end() && copy.AutoID >= 0)
      copy.unlockedAtLevel = it->second;
  }
  if (Constants::CARDS_SYSTEM) {
    const bool isUnlocked = copy.unlocked();
    copy.cardsNextLevel = isUnlocked && copy.levelCurrent <= Constants::MAX_LEVEL - 1
                              ? HeroStats::GetCardsAmount(copy.levelCurrent)
                              : copy.unlockCardsAmount();
  } else {
    copy.xpNextLevel = HeroStats::XpForLevel(copy.levelCurrent, 1.6f);
    copy.xpPowerPerLevel = heroStats->xpPowerPerLevel;
  }
  copy.comingSoon = heroStats->comingSoon;
  copy.skinList = heroStats->skinList;
  copy.skins = heroStats->skins;
  copy.heroIconsMaterial = heroStats->heroIconsMaterial;
  copy.heroSkinsMaterial = heroStats->heroSkinsMaterial;
  ApplyTexts(*heroStats);
  // Has to follow the unlockedAtLevel override above and come before playable is worked out below,
  // which reads the unlocked state.
  UnlockByStage(*heroStats);
  const uint8_t free =
      copy.AutoID >= 0 && copy.AutoID < kNoHero ? CheckFree(static_cast<uint8_t>(copy.AutoID)) : 0;
  copy.playable = (free & 1) != 0 || copy.unlocked();
  copy.freeTomorrow = (free & 2) != 0;
  const int savedLevel = SavedInt(copy.sName + SaveKey::HERO_CURRENT_LEVEL, 1);
  copy.levelCurrent = 1;
  // Replays the saved progress from level 1: a saved level of 4 raises the stats three times.
  // MAX_LEVEL bounds the loop even when the saved number is higher.
  for (int level = 1; level < savedLevel && level < Constants::MAX_LEVEL; ++level) copy.IncreaseStats();
  copy.crystalLevelUp = CrystalLevelUpPrice(copy.xpNextLevel, copy.levelCurrent);
  featured = isFeatured || isNew || copy.isEvent;
  levelUpShown = Constants::VERSION != Constants::VERSIONS::PREMIUM && copy.playable && !copy.isMaxLevel();
  // A coming-soon hero gets no skill texts and stays out of the catalogue, because FillSkills is
  // also what adds the copy to it.
  if (!copy.comingSoon) FillSkills();
  copy.card = this;
  heroStats->card = this;
  // Done last, so that the lobby receives a copy with its texts, level and prices already in
  // place.
  if (Constants::MULTIPLAYER_ON) networked_.addHeroStatsToList(multiplayerSetupMatch, heroStats, myHeroStats);
}

void HeroSelectionTemplate::LevelUpCharacter() {
  if (!myHeroStats || myHeroStats->levelCurrent > Constants::MAX_LEVEL - 1) return;
  HeroStats& copy = *myHeroStats;
  Profile* profile = Profile::instance();
  // The charge comes before any change, so a refused payment leaves level and save untouched. A
  // missing profile ends in the same message.
  if (!profile || !profile->ChargeCurrency(false, copy.crystalLevelUp, true, "upgrade_" + copy.sName)) {
    menus_.notEnoughCrystals();
    return;
  }
  copy.IncreaseStats();
  profile->Save(copy.sName + SaveKey::HERO_CURRENT_LEVEL, copy.levelCurrent, true);
  // The next price depends on the level just reached, so it is computed after the stats have been
  // raised.
  copy.crystalLevelUp = CrystalLevelUpPrice(copy.xpNextLevel, copy.levelCurrent);
  levelUpShown = Constants::VERSION != Constants::VERSIONS::PREMIUM && !copy.isMaxLevel();
  profile->Save(SaveKey::HERO_LEVELUP_PURCHASED, 1, false);
}
