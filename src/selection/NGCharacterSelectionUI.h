#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/HeroStats.h"
#include "platform/base/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "selection/AbsWidgetPanel.h"

class HeroModelAltar;
class NGCharacterSkinSelectionUI;
class HeroSelectionTemplate;

namespace Engine {
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace Engine

// The hero panel of the set-up: the roster, up to three team slots cut to the stage, the
// opponents with their synergy marks, and the hero card of the current slot with its stats,
// gains, skills, altar and card section (upgrade, unlock, buy, get cards).
class NGCharacterSelectionUI : public AbsWidgetPanel {
 public:
  static constexpr int kSlots = 3;
  static constexpr float kCountUpSeconds = 1.5f;
  static constexpr float kLevelUpFxSeconds = 3.15f;

  // The card's labels, by position in `m_labels`.
  enum Label : uint8_t {
    Name, Level, Armor, Damage, HitPoints, Movement, AttackRange, Price, Cards, GainArmor, GainDamage,
    GainHitPoints, GainMovement, GainAttackRange, UpgradeTitle, UpgradeGold, GetCards, CardsNeeded, Banner,
    TryCaption, FreeWarning, SkillName, SkillLevel, SkillDescription, LabelCount
  };
  // The captions written once at creation, by position in `m_fixedLabels`.
  enum FixedLabel : uint8_t {
    UnlockCaption, SkinsCaption, FreeTodayCaption, FreeTomorrowCaption, NextLevelTitle, CurrentLevelTitle, BuyCaption,
    SkinNote, TeamCaption, OpponentsCaption, FixedLabelCount
  };

  void Reflect(Engine::Reflector& reflector) override;
  NGCharacterSelectionUI();
  ~NGCharacterSelectionUI() override;
  void Awake() override;
  void LateUpdate() override;

  void Display(bool visible) override;
  // Makes the catalogue's working copies now, before the panel is first opened, so tiles elsewhere
  // on the menu bind to the records the panel will show and change.
  void BuildCatalogue();

  // Roster order: negative when a comes first.
  static int CompareRoster(HeroStats& a, HeroStats& b);
  // The synergy mark's colour of a dealer's role against a receiver's (neutral without a table entry).
  static Engine::Color SynergyColor(CharacterSynergy dealer, CharacterSynergy receiver);

  // The stage's team size (its enemy heroes, 1 to 3): slots past it are emptied.
  void SetTeamSize(int size);
  int teamSize() const { return teamSize_; }

  bool heroSelected() const;
  bool finishSelecting() const;
  bool lockedHeroSelected() const;
  int8_t lockedHeroSlot() const;
  uint8_t nextSelectionSlot() const;
  bool skinSelectionInScreen() const;
  NGCharacterSkinSelectionUI* skinUI() const;
  bool skillInfoInScreen() const { return m_activeSkillInfo >= 0; }
  bool inAnimation() const { return inAnimation_; }
  bool fromArenaPVP = false;

  void OnHeroSlot(int index);
  void SelectHero(int8_t autoID);
  void DeselectHero();
  void CheckAutoHeroSelect(bool checkAll);
  void Back();
  void TweenHeroSelectionCard(bool forward) { tweenHeroSelectionCardForward_ = forward; }
  void UpdateSelectedHero();
  void UpdateBanner();
  // The fixed captions, in the current language.
  void UpdateLabels();
  void Skill1Info() { DisplaySkillInfo(0); }
  void Skill2Info() { DisplaySkillInfo(1); }
  void Skill3Info() { DisplaySkillInfo(2); }
  void Skill14Info() { DisplaySkillInfo(3); }
  void HideSkillInfo();
  void HeroVideo();
  void HeroSkins();
  // The stats details popup, with the current hero's values beside the stat names.
  void StatsInfo();
  // Armor, damage, hit points, movement and range as the hero card writes them, and what a level
  // adds to each (empty when nothing, at the highest level, or for a hero not owned).
  static std::array<std::string, 5> StatValues(const HeroStats& hero);
  static std::array<std::string, 5> StatGains(HeroStats& hero);

  // The card section.
  void HeroLevelUp();
  void PurchaseHero();
  void MoreCardsButton();
  void HideLevelUpFX();
  // "heroRewardedVideoCard004": the unprefixed key of a hero's get-cards cooldown.
  static std::string CardCooldownKey(int heroAutoID);
  // The cooldown's end, when one is stored and readable.
  static std::optional<int64_t> CardCooldownEndTicks(int heroAutoID);
  // "     @00:01:42": the caption while a cooldown of that many seconds runs.
  static std::string CooldownCaption(int64_t secondsLeft);

  const std::array<int8_t, kSlots>& selectedHeroAutoID() const { return selectedHeroAutoID_; }
  int currentSlot() const { return curSelectHero_; }
  const std::vector<HeroStatsPtr>& roster() const { return roster_; }

  bool m_adsToMoreCards = true;

  Engine::Ref<Engine::UIGrid> m_grid;
  Engine::Ref<Engine::GameObject> m_iconTemplate;
  Engine::Ref<Engine::GameObject> m_heroCard, m_hitBox, m_opponentRow, m_freeToday, m_freeTomorrow;
  std::vector<Engine::Ref<Engine::UILabel>> m_labels;
  std::vector<Engine::Ref<Engine::UILabel>> m_fixedLabels;
  std::vector<Engine::Ref<Engine::UIProgressBar>> m_statBars, m_skillBars;
  std::vector<Engine::Ref<Engine::UISprite>> m_skillIcons;
  Engine::Ref<Engine::UIProgressBar> m_cardsBar, m_skillCardBar;
  Engine::Ref<Engine::UISprite> m_cardsFill, m_roleSprite, m_buyCurrencyIcon;
  Engine::Ref<Engine::GameObject> m_lockSprite, m_upgradeableEffect, m_heroCardButton, m_upgradeArea, m_cardsNeededArea,
      m_getCardsButton, m_getCardsVideoIcon, m_buyButton, m_tryButton, m_levelUpButton, m_levelUpFx, m_inputBlocker,
      m_skillCard, m_newSkinBadge, m_freeHeroCardIcon;
  Engine::Ref<HeroModelAltar> m_altar;
  Engine::Ref<NGCharacterSkinSelectionUI> m_skinUI;
  std::vector<Engine::Ref<Engine::UIButton>> m_slotButtons;
  std::vector<Engine::Ref<Engine::UISprite>> m_slotPortraits, m_slotRoles;
  std::vector<Engine::Ref<Engine::GameObject>> m_slotLocks;
  std::vector<Engine::Ref<Engine::UILabel>> m_slotLevels;
  std::vector<Engine::Ref<Engine::GameObject>> m_enemySlots;
  std::vector<Engine::Ref<Engine::UISprite>> m_enemyPortraits, m_enemyRoles, m_enemySynergy;
  std::vector<Engine::Ref<Engine::UILabel>> m_enemyLevels;

 private:
  void BuildRoster();
  void BindSlotButtons();
  void CutTeamToStage();
  HeroStatsPtr CurrentHero() const;
  bool InTeam(int8_t autoID) const;
  void UpdateHeroSlots();
  void UpdateOpponents();
  void UpdateStats(const HeroStats& hero);
  void UpdateGains(HeroStats& hero);
  void UpdateCardSection(HeroStats& hero);
  void UpdateSelectedHeroSkills(const HeroStats& hero);
  void UpdateSkin(HeroStats& hero);
  void DisplaySkillInfo(int8_t skillIndex);
  void CloseSkins();
  void RefreshIcon(const HeroStatsPtr& hero) const;
  void UnlockWithCards(HeroStats& hero);
  void UpgradeWithCards(HeroStats& hero);
  void AnnounceUnlocked(HeroStats& hero);
  void StartCardCooldown();
  Engine::Routine UpgradeAnimationRoutine(HeroStatsPtr hero, std::function<void()> onComplete);
  Engine::Routine GetCardCooldownRoutine();
  Engine::UILabel* LabelAt(Label label) const;
  void SetLabel(Label label, const std::string& text) const;

  std::vector<std::unique_ptr<HeroSelectionTemplate>> cards_;
  std::vector<HeroStatsPtr> roster_;
  std::array<int8_t, kSlots> selectedHeroAutoID_{-1, -1, -1};
  int curSelectHero_ = 0;
  int teamSize_ = 1;
  int8_t m_activeSkillInfo = -1;
  bool inAnimation_ = false;
  bool slotsBound_ = false;
  std::optional<bool> tweenHeroSelectionCardForward_, lastTweenHeroSelectionCardForward_;
  Engine::Coroutine m_getCardCooldownRoutine{};
};
