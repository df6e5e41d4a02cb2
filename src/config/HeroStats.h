#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/CharacterSynergy.h"
#include "config/HeroesCardsAmount.h"
#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

struct HeroStrings;
class HeroSelectionTemplate;
// The networked mode's lobby row and promotion card of a hero; only that mode sets or reads them.
class MultiplayerHeroIconTemplate;
class MultiplayerPurchaseTemplate;

namespace Engine {
class Reflector;
}

// The record of one playable hero: stats and their growth per level, level, experience, card
// cost of the next level, prices, availability, role and skins. Packaged as
// "HeroesStats/" + name + "Stats"; the menus change a working copy in memory.
class HeroStats {
 public:
  // One skin of the hero as the record file lists it; the skin menus build their entries on it.
  struct SkinEntry {
    int intIndex = 0;
    std::string skinID;
    int cardID = 0;
    int price = 0;
    bool isGold = false;
    bool isFree = false;
    int backgroundColor = 255;
    void Reflect(Engine::Reflector& reflector);
    // Owned: free, or saved as 1 under its skin id in the profile.
    bool owned() const;
  };

  std::string sName;
  std::string displayName;
  int32_t hpMax = 0;
  int32_t hpMaxIncreasePerLevel = 0;
  int32_t hpCurrent = 0;
  float xpCurrent = 0;
  float xpNextLevel = 0;
  float xpPowerPerLevel = 1.6f;
  HeroesCardsAmount::CardsAmount cardsNextLevel;
  float abilityRegeneration = 0, abilityRegenerationIncreasePerLevel = 0;
  float damage = 0, damageIncreasePerLevel = 0;
  float movement = 0, movementIncreasePerLevel = 0;
  float armor = 0, armorIncreasePerLevel = 0;
  float attackRange = 0;
  float viewRange = 0;
  float chaseRange = 0;
  float attackRangeIncreasePerLevel = 0;
  int32_t levelCurrent = 1;
  bool isFree = false;
  bool playable = false;
  bool isGemPurchaseAble = true;
  bool freeTomorrow = false;
  int32_t unlockedAtLevel = -1;
  int32_t crystals = 0;
  int32_t gold = 0;
  int32_t premiumGold = 0;
  int32_t crystalLevelUp = 0;
  int32_t skillPoints = 0;
  Engine::Rect iconSmall;
  bool alreadySelected = false;
  HeroSelectionTemplate* card = nullptr;    // the older hero card showing this hero, if any
  Engine::Ref<Engine::GameObject> widgetIcon;  // the roster icon showing this hero, if any
  // The networked lobby's hero row and place of this hero, and its purchase card there.
  Engine::Ref<MultiplayerHeroIconTemplate> myIconTemplate;
  Engine::Ref<MultiplayerPurchaseTemplate> cardHeroMultiplayerTemplate;
  int32_t myIconTemplateIndex = 0;
  int32_t AutoID = 0;
  int32_t sortingOrder = 0;
  std::string heroIconsMaterial, heroSkinsMaterial;  // material resource paths
  std::shared_ptr<const HeroStrings> heroStrings;
  bool comingSoon = false;
  bool isNew = false, isEvent = false;
  bool staging = false;
  Engine::Ref<Engine::GameObject> skinList;  // parent of the hero's skin objects in a scene
  std::vector<SkinEntry> skins;
  CharacterSynergy characterRole = CharacterSynergy::Neutral;

  static constexpr int kSkinWidth = 133;
  static constexpr int kSkinHeight = 256;

  // Names the fields a record file may set.
  void Reflect(Engine::Reflector& reflector);
  // The stats a match unit takes from its record, as every kind of unit component names them.
  template <typename Unit>
  void CopyStatsTo(Unit& unit) const {
    unit.sName = sName;
    unit.hpMax = hpMax;
    unit.hpMaxIncreasePerLevel = hpMaxIncreasePerLevel;
    unit.xpNextLevel = xpNextLevel;
    unit.abilityRegeneration = abilityRegeneration;
    unit.abilityRegenerationIncreasePerLevel = abilityRegenerationIncreasePerLevel;
    unit.damage = damage;
    unit.damageIncreasePerLevel = damageIncreasePerLevel;
    unit.movement = movement;
    unit.movementIncreasePerLevel = movementIncreasePerLevel;
    unit.armor = armor;
    unit.armorIncreasePerLevel = armorIncreasePerLevel;
    unit.attackRange = attackRange;
    unit.viewRange = viewRange;
    unit.chaseRange = chaseRange;
    unit.attackIncreasePerLevel = attackRangeIncreasePerLevel;
  }
  // Null, with the reason logged, when the file is missing or has an unknown or mistyped field.
  static std::shared_ptr<HeroStats> FromJson(const std::string& json, const std::string& source);
  // "HeroesStats/..." loaded once and kept; later calls return the same record.
  static std::shared_ptr<HeroStats> LoadPackaged(const std::string& path);
  static void ClearPackagedCache();

  bool unlocked();
  void SetUnlocked(bool value);
  bool isMaxLevel() const;
  // One level up, to at most level 40.
  void IncreaseStats();
  static HeroesCardsAmount::CardsAmount GetCardsAmount(int level);
  HeroesCardsAmount::CardsAmount unlockCardsAmount() const;
  int16_t cardsCurrent() const;
  uint16_t cardsNextLevelAmount();
  uint32_t cardsNextLevelGold() const;
  // The level reached by spending `amount` cards from the saved level; empty when they do not
  // buy one level.
  std::optional<int32_t> checkLevelWithCardsAmount(int amount) const;
  // 10 x round(level ^ exponent x 10), halves to even.
  static float XpForLevel(int level, float exponent);
  static Engine::Vector2 SkinRegion(int index);
  int numberOfSkins() const { return static_cast<int>(skins.size()); }
  uint8_t lockedSkinsCount() const;
  // The first skin whose intIndex is `index`; null when none.
  const SkinEntry* GetSkin(int index) const;

 private:
  // The card-table entry of the current level when unlocked and below 40, else the unlock price.
  HeroesCardsAmount::CardsAmount CardsForCurrentLevel(bool isUnlocked) const;

  std::optional<bool> m_unlocked;
};

using HeroStatsPtr = std::shared_ptr<HeroStats>;
