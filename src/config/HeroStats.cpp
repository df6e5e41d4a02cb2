/*
 * Builds hero records from JSON text and answers questions about their price, growth and
 * ownership. Text passes from LoadPackaged to FromJson, which fills a new object through Reflect
 * and refuses it on a bad field; accepted records stay in one cache shared by later callers.
 * Unlock, skin and card answers combine the record with Profile::instance(), which may be null and
 * then counts as nothing saved. Card costs come from the registered HeroesCardsAmount table.
 * IncreaseStats raises the level first and then prices the next one, so its steps must keep that
 * order.
 */
#include "config/HeroStats.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"

namespace {

constexpr const char* kSource = "HeroStats";

// The map is built at the first call, so even a load during static initialisation finds it ready.
// No lock guards it, so callers must keep to one thread at a time.
std::map<std::string, std::shared_ptr<HeroStats>>& PackagedCache() {
  static std::map<std::string, std::shared_ptr<HeroStats>> cache;
  return cache;
}

}  // namespace

void HeroStats::SkinEntry::Reflect(Engine::Reflector& r) {
  r.Field("intIndex", intIndex);
  r.Field("skinID", skinID);
  r.Field("cardID", cardID);
  r.Field("price", price);
  r.Field("isGold", isGold);
  r.Field("isFree", isFree);
  r.Field("backgroundColor", backgroundColor);
}

bool HeroStats::SkinEntry::owned() const {
  const Profile* profile = Profile::instance();
  // The key is the bare skin id without the hero's name, so equal ids on two heroes share one
  // saved state. Without a profile only free skins count as owned.
  return isFree || (profile && profile->RestoreInt(skinID) == 1);
}

uint8_t HeroStats::lockedSkinsCount() const {
  // The count is narrowed to a byte, so it holds for up to 255 locked skins.
  return static_cast<uint8_t>(
      std::count_if(skins.begin(), skins.end(), [](const SkinEntry& skin) { return !skin.owned(); }));
}

const HeroStats::SkinEntry* HeroStats::GetSkin(int index) const {
  // Matches the stored intIndex, not the position in the list. The result points into skins, so it
  // must not be kept across a change of that vector.
  for (const SkinEntry& skin : skins) {
    if (skin.intIndex == index) return &skin;
  }
  return nullptr;
}

// This list also decides what FromJson accepts: a key that no line names is reported as unknown
// and the record is refused. Run-time state such as skillPoints, cardsNextLevel and freeTomorrow
// is left out, so a record file cannot set it.
void HeroStats::Reflect(Engine::Reflector& r) {
  r.Field("sName", sName);
  r.Field("displayName", displayName);
  r.Field("hpMax", hpMax);
  r.Field("hpMaxIncreasePerLevel", hpMaxIncreasePerLevel);
  r.Field("hpCurrent", hpCurrent);
  r.Field("xpCurrent", xpCurrent);
  r.Field("xpNextLevel", xpNextLevel);
  r.Field("xpPowerPerLevel", xpPowerPerLevel);
  r.Field("abilityRegeneration", abilityRegeneration);
  r.Field("abilityRegenerationIncreasePerLevel", abilityRegenerationIncreasePerLevel);
  r.Field("damage", damage);
  r.Field("damageIncreasePerLevel", damageIncreasePerLevel);
  r.Field("movement", movement);
  r.Field("movementIncreasePerLevel", movementIncreasePerLevel);
  r.Field("armor", armor);
  r.Field("armorIncreasePerLevel", armorIncreasePerLevel);
  r.Field("attackRange", attackRange);
  r.Field("viewRange", viewRange);
  r.Field("chaseRange", chaseRange);
  r.Field("attackRangeIncreasePerLevel", attackRangeIncreasePerLevel);
  r.Field("levelCurrent", levelCurrent);
  r.Field("isFree", isFree);
  r.Field("playable", playable);
  r.Field("isGemPurchaseAble", isGemPurchaseAble);
  r.Field("unlockedAtLevel", unlockedAtLevel);
  r.Field("crystals", crystals);
  r.Field("gold", gold);
  r.Field("premiumGold", premiumGold);
  r.Field("crystalLevelUp", crystalLevelUp);
  r.Field("iconSmall", iconSmall);
  r.Field("AutoID", AutoID);
  r.Field("sortingOrder", sortingOrder);
  r.Field("heroIconsMaterial", heroIconsMaterial);
  r.Field("heroSkinsMaterial", heroSkinsMaterial);
  r.Field("comingSoon", comingSoon);
  r.Field("isNew", isNew);
  r.Field("isEvent", isEvent);
  r.Field("staging", staging);
  r.Field("skins", skins);
  r.Field("characterRole", characterRole);
}

std::shared_ptr<HeroStats> HeroStats::FromJson(const std::string& json, const std::string& source) {
  const Engine::Json parsed = Engine::ParseJson(json, source);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Engine::Debug::LogError(source + ": not a JSON object", kSource);
    return nullptr;
  }
  auto stats = std::make_shared<HeroStats>();
  Engine::Reflector reader(parsed, nullptr);
  stats->Reflect(reader);
  // Both checks must follow Reflect, because the reader learns of mistyped and unnamed fields only
  // while the fields are visited. The half-filled object is dropped on failure.
  if (reader.failed()) {
    Engine::Debug::LogError(source + ": " + reader.error(), kSource);
    return nullptr;
  }
  if (const auto unknown = reader.UnknownFields(); !unknown.empty()) {
    Engine::Debug::LogError(source + ": unknown field \"" + unknown.front() + "\"", kSource);
    return nullptr;
  }
  return stats;
}

std::shared_ptr<HeroStats> HeroStats::LoadPackaged(const std::string& path) {
  auto& cache = PackagedCache();
  // Callers share the cached object itself, so a change made through one pointer is seen through
  // the others.
  if (const auto it = cache.find(path); it != cache.end()) return it->second;
  const auto asset = Engine::Resources::LoadText(path);
  if (!asset) {
    Engine::Debug::LogError("no hero record at " + path, kSource);
    return nullptr;
  }
  auto stats = FromJson(asset->text, path);
  // Failures are not cached, so a later call for the same path tries the load again.
  if (stats) cache[path] = stats;
  return stats;
}

// Records still held by callers live on through their shared pointers; the next LoadPackaged
// builds a separate object.
void HeroStats::ClearPackagedCache() { PackagedCache().clear(); }

bool HeroStats::unlocked() {
  // The first answer is kept, so a later change of the saved key alone does not show on this
  // object; SetUnlocked updates both.
  if (m_unlocked) return *m_unlocked;
  const Profile* profile = Profile::instance();
  const bool value = isFree || AutoID == Constants::defaultCharacterId() ||
                     (profile && profile->RestoreInt(sName + SaveKey::HERO_UNLOCKED) == 1);
  m_unlocked = value;
  return value;
}

void HeroStats::SetUnlocked(bool value) {
  // A free hero is unlocked by its record, so nothing is saved for it.
  if (isFree) return;
  if (Constants::CARDS_SYSTEM) cardsNextLevel = CardsForCurrentLevel(unlocked());
  if (Profile* profile = Profile::instance())
    profile->Save(sName + SaveKey::HERO_UNLOCKED, value ? 1 : 0, true);
  m_unlocked = value;
}

bool HeroStats::isMaxLevel() const { return levelCurrent >= Constants::MAX_LEVEL; }

HeroesCardsAmount::CardsAmount HeroStats::CardsForCurrentLevel(bool isUnlocked) const {
  if (isUnlocked && levelCurrent < Constants::MAX_LEVEL) return GetCardsAmount(levelCurrent);
  return unlockCardsAmount();
}

void HeroStats::IncreaseStats() {
  // Stops at the cap before any stat moves, so a call at MAX_LEVEL changes nothing.
  if (levelCurrent > Constants::MAX_LEVEL - 1) return;
  ++levelCurrent;
  abilityRegeneration += abilityRegenerationIncreasePerLevel;
  damage += damageIncreasePerLevel;
  movement += movementIncreasePerLevel;
  armor += armorIncreasePerLevel;
  attackRange += attackRangeIncreasePerLevel;
  hpMax += hpMaxIncreasePerLevel;
  // Current health grows by the same amount as the maximum, so the damage already taken stays the
  // same: 80 of 100 with an increase of 10 becomes 90 of 110.
  hpCurrent += hpMaxIncreasePerLevel;
  ++skillPoints;
  if (Constants::CARDS_SYSTEM) {
    cardsNextLevel = CardsForCurrentLevel(unlocked());
  } else {
    xpNextLevel = XpForLevel(levelCurrent, xpPowerPerLevel);
  }
}

float HeroStats::XpForLevel(int level, float exponent) {
  // Level 2 with exponent 1.6 gives about 3.03, scaled to 30.3, rounded to 30 and returned as 300.
  const float scaled = std::pow(static_cast<float>(level), exponent) * 100.0f / 10.0f;
  return 10.0f * static_cast<float>(Engine::Mathf::RoundToInt(scaled));
}

HeroesCardsAmount::CardsAmount HeroStats::GetCardsAmount(int level) {
  // Clamping comes before the narrowing cast; without it level 256 would wrap to 0 and read the
  // unlock entry.
  const int clamped = level < 0 ? 0 : (level > 255 ? 255 : level);
  return HeroesCardsAmount::Registered().GetCardsAmount(static_cast<uint8_t>(clamped));
}

HeroesCardsAmount::CardsAmount HeroStats::unlockCardsAmount() const {
  HeroesCardsAmount::CardsAmount amount = GetCardsAmount(0);
  if (const auto it = Constants::heroPrices.find(AutoID); it != Constants::heroPrices.end()) {
    // Only the card count is replaced by the hero's own price; the gold stays that of table entry
    // 0.
    if (it->second.unlockCardsAmount) amount.cards = static_cast<uint16_t>(*it->second.unlockCardsAmount);
  }
  return amount;
}

int16_t HeroStats::cardsCurrent() const {
  const Profile* profile = Profile::instance();
  // A negative AutoID is turned away before the cast, which would make -1 into card 65535.
  if (!profile || AutoID < 0) return 0;
  const auto card = profile->GetCard(static_cast<uint16_t>(AutoID));
  return card ? card->quantity : 0;
}

uint16_t HeroStats::cardsNextLevelAmount() {
  if (Constants::VERSION == Constants::VERSIONS::PREMIUM && !unlocked())
    return static_cast<uint16_t>(Constants::HERO_UNLOCK_CARD_AMOUNT);
  return cardsNextLevel.cards;
}

uint32_t HeroStats::cardsNextLevelGold() const {
  if (Constants::VERSION == Constants::VERSIONS::PREMIUM)
    return cardsNextLevel.gold / 2 + cardsNextLevel.gold % 2;
  return cardsNextLevel.gold;
}

std::optional<int32_t> HeroStats::checkLevelWithCardsAmount(int amount) const {
  const Profile* profile = Profile::instance();
  // Starts from the saved level, not levelCurrent, and from 1 when none is saved.
  const int level = profile && profile->HasKey(sName + SaveKey::HERO_CURRENT_LEVEL)
                        ? profile->RestoreInt(sName + SaveKey::HERO_CURRENT_LEVEL)
                        : 1;
  int cards = GetCardsAmount(level).cards;
  if (cards >= amount) return std::nullopt;
  int steps = 0;
  // The level cap ends the walk, so a table of zero-card entries cannot loop for ever.
  do {
    // The test above has shown that the first step is affordable, so the loop pays before it
    // checks. With costs 2, 4 and 5 from level 1, 10 cards pay 2 and 4, leave 4 and reach level 3.
    amount -= cards;
    ++steps;
    cards = GetCardsAmount(level + steps).cards;
  } while (amount > cards && level + steps < Constants::MAX_LEVEL);
  return level + steps;
}

Engine::Vector2 HeroStats::SkinRegion(int index) {
  if (index < 1 || index > 5) return {0, 0};
  // Regions lie three to a row and cell 0 is skipped: index 1 starts at (133, 0), index 3 at (0,
  // 256) and index 5 at (266, 256).
  return {static_cast<float>((index % 3) * kSkinWidth), static_cast<float>((index / 3) * kSkinHeight)};
}
