#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/HeroStats.h"
#include "config/SkillTemplate.h"
#include "platform/base/Hook.h"
#include "platform/engine/Ref.h"

class MultiplayerSetupMatch;

// The hero catalogue (static side) and one card of the older hero list (instance side). Filling a
// card makes a working copy of the hero record with the player's progress applied and adds it to
// the catalogue the menus query. The card's widgets belong to the older UI toolkit; this class
// holds the card's data and logic.
// The menus: the hero panel's choices and the not-enough-crystals message.
struct HeroCardMenuServices {
  // Hero numbers already chosen in the hero panel while it is on screen.
  Engine::Hook<std::vector<int>()> heroesInSelectionPanel{};
  Engine::Hook<void()> notEnoughCrystals{};
};

// The networked mode's lobby screen, which keeps a hero list of its own; the mode installs it,
// and the catalogue calls it only while Constants::MULTIPLAYER_ON.
struct NetworkedCatalogueServices {
  // The scene's lobby screen ("MultiplayerSetupMatch"); none when absent.
  Engine::Hook<Engine::Ref<MultiplayerSetupMatch>()> findLobbyScreen{};
  // The hero's record and the card's working copy of it join the screen's lists.
  Engine::Hook<void(const Engine::Ref<MultiplayerSetupMatch>& screen, const HeroStatsPtr& record, const HeroStatsPtr& copy)>
      addHeroStatsToList{};
  // The screen builds its hero rows from its lists.
  Engine::Hook<void(const Engine::Ref<MultiplayerSetupMatch>& screen)> createList{};
};

class HeroSelectionTemplate {
 public:
  // The catalogue: the working copies of the cards; empty until a card exists, dropped when one
  // is destroyed.
  inline static std::optional<std::vector<HeroStatsPtr>> allHeroes = std::vector<HeroStatsPtr>{};
  inline static std::array<HeroStatsPtr, 3> allHeroesFixed;  // "Ravager", "Crusader", "Soultaker"
  static const std::array<std::vector<uint8_t>, 7>& m_freeHeroesON();

  // The UTC time while the clock is synchronised, empty otherwise; DateTimeLogic unless replaced.
  inline static std::function<std::optional<std::time_t>()> trustedUtcNow;
  static void Install(HeroCardMenuServices services) { menus_ = std::move(services); }
  static void Install(NetworkedCatalogueServices services) { networked_ = std::move(services); }
  static const NetworkedCatalogueServices& networked() { return networked_; }
  // The service groups back to absent.
  static void ClearServices() {
    menus_ = {};
    networked_ = {};
  }

  static HeroStatsPtr GetHeroStats(uint8_t autoID);
  static std::array<int8_t, 3> lastSelected();
  static void SetLastSelected(const std::vector<int8_t>& heroes);
  static HeroStatsPtr GetHighestLevelHero();
  static uint8_t unlockHeroesCount();
  static uint8_t GetLockedHeroesCount();
  static std::vector<uint8_t> FreeHeroes();
  static std::vector<uint8_t> FreeNextHeroes();
  static const HeroStats::SkinEntry* GetHeroSkinByCardID(int cardID);
  static std::string GetWidgetHeroIconSpriteName(const HeroStats* hero);
  static std::string GetWidgetHeroIconSpriteName(uint8_t autoID);
  static std::string GetWidgetHeroSynergySpriteName(const HeroStats* hero);

  HeroSelectionTemplate();
  ~HeroSelectionTemplate();
  HeroSelectionTemplate(const HeroSelectionTemplate&) = delete;
  HeroSelectionTemplate& operator=(const HeroSelectionTemplate&) = delete;

  // Fills the card for the hero's packaged record.
  void SetTemplate(const HeroStatsPtr& heroStats, int index, bool isFeatured, bool isNew);
  // Buys one level with crystals.
  void LevelUpCharacter();
  uint8_t CheckFree(uint8_t autoID) const;
  void SetPlayable();
  void SetUnlocked();
  HeroStatsPtr GetStats() const { return myHeroStats; }
  void CheckAchievement() const;
  // The unlock achievement of the five heroes that carry one; nothing for the others.
  static void CheckUnlockAchievement(const std::string& heroName);
  // The texts of the hero named `heroName` in the loaded language; null when it has none.
  static std::shared_ptr<const HeroStrings> TextsOf(const std::string& heroName);
  // The record takes its hero's texts and display name, as a card gives them; false (the record
  // unchanged) when the language has none for it.
  static bool GiveTexts(HeroStats& record);

  HeroStatsPtr myHeroStats;
  std::array<std::optional<SkillTemplate>, 4> skillsDesc;
  // The networked lobby screen, kept at creation while the mode is switched on.
  Engine::Ref<MultiplayerSetupMatch> multiplayerSetupMatch;
  bool featured = false;       // the featured, new or event mark shows
  bool levelUpShown = false;   // the level-up button shows

  static int CrystalLevelUpPrice(float xpNextLevel, int level);

 private:
  static std::vector<uint8_t> FreeHeroesAt(std::time_t utc);
  static std::optional<std::time_t> SyncedUtcNow();
  void CopyRecord(const HeroStats& source);
  void ApplyTexts(HeroStats& source);
  void UnlockByStage(HeroStats& source);
  void FillSkills();

  static inline HeroCardMenuServices menus_;
  static inline NetworkedCatalogueServices networked_;
};
