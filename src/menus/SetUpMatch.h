#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/HeroStats.h"
#include "config/MapsAttributesController.h"
#include "core/Event.h"
#include "core/Singleton.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "selection/MenuItem.h"

class Analytics;
class NGSetupMatch;
class NGArenaCard;
class Options;

// The one controller of the menu scene, on its object "SetUpMatchManager": the mode being set
// up, the stage, the team and three item slots for the next match; it switches the hub's panels,
// answers Next and Back, gates the menu's buttons while a popup is up and hands the choice to the
// match. Its entries are also methods by name, for buttons and messages.
class SetUpMatch : public Vantiry::Singleton<SetUpMatch> {
 public:
  enum class MatchType : int32_t { QuickMatch = 0, ArenaMatch = 1, Campaining = 2, EventMatch = 3, ArenaPVPOffline = 4 };
  using Stage = std::shared_ptr<MapsAttributesController>;
  using Loadout = std::array<MenuItemPtr, 3>;

  static constexpr float kReturnDelaySeconds = 0.63f;
  static constexpr int kEventMatchSeconds = 150;
  static constexpr int kRecountedStages = 40;
  // The item the menu tour's heroes lesson puts into the first slot.
  static constexpr uint8_t kHeroLessonItem = 8;
  static constexpr const char* kObjectName = "SetUpMatchManager";
  static constexpr const char* kLogContext = "SetUpMatch";

  static std::string_view NameOf(MatchType type);
  // False while a popup is in front (once one was sampled) or the chest screen is shown.
  static bool canTouchSpriteGUI();
  static void ClearStatics();

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Mode entries
  void OnCampaining();
  void OnArena();
  void OnArenaPVPClick() { OnArenaPVP(false); }
  void OnArenaPVP(bool force);
  void OnPlayNow();
  void OnEvents();
  void OnEventsMatch();
  void OnTutorial();
  void OnTryHero(int8_t heroAutoID);
  void OnSkillzMP() {}

  // Navigation
  void Next();
  void Back();
  void Quit();
  void ShowBanner();
  void ChangeToPanelMaps();
  void ChangeToPanelHeroes();
  void ChangeToPanelItems();
  void ChangeToPanelArenaPVP();
  void ChangeToPanelVersus();
  void HideAllWidgetPanels();

  // Selection callbacks
  void OnSelectMap(const MapsAttributesController& stage);
  void OnSelectHero(int index, const HeroStatsPtr& hero);
  void OnDeselectHero(int index);
  void OnSelectCharacterSlot(int slot);
  void OnSelectItem(const MenuItemPtr& item);
  void OnDeselectItem(uint8_t index);
  void OnSelectItemSlot(uint8_t slot);
  void UpdateItemSlots(bool updateIcons);

  // Automatic choices
  void CheckAutoMapSelect();
  void CheckAutoHeroesSelect(bool checkAll);
  void CheckAutoItemSelect();

  // Currency and popups
  void UpdateGold();
  void NotEnoughGoldPopUp();
  void NotEnoughCrystalsPopUp();
  void RewardedVideo();
  void PlayClickSound();
  void PlayBackSound();
  // What the back key runs when no older popup frame claims it.
  // What the back key does on the menu screens when no popup or busy panel takes it.
  void SetBackAction(std::function<void()> action);
  void StartMusic();

  // Launch
  void LoadLevel(bool tutorial, bool skillz, std::optional<int8_t> tryHeroId);
  static MenuItemPtr GetItem(uint8_t autoId);
  int GetItemsQuantity(const std::string& key) const;
  void BuyItemPack(const MenuItemPtr& item, int quantity);
  std::array<int, 2> CheckRefundItems();

  // Return from a match
  void CheckBackToMapScreen();

  NGSetupMatch* widgetUI() const;
  bool isEmpty(const Stage& stage) const;
  bool isEmptyItem(const MenuItemPtr& item) const;
  const Loadout& selectedItems() const { return m_selectedItems; }
  uint8_t itemIndex() const { return m_itemIndex; }
  bool ads() const { return m_ads; }

  std::string audioClick = "tone:880:0.05", audioBack = "tone:440:0.05";
  int accountLevel = 0;
  Stage selectedMap, quickMatchMap, arenaPVPMap, tutorialMap, eventMap, firstMap, lastMap;
  HeroStatsPtr emptyPlayer;
  std::array<HeroStatsPtr, 3> selectedHeroes;
  int indexHero = 0;
  // The older stage list's position of the last stage open to play.
  int mapListIndex = 0;
  MenuItemPtr emptyItem;
  std::map<std::string, int> alreadyBought;
  Engine::Ref<NGArenaCard> firstArenaCard;
  MatchType matchType = MatchType::QuickMatch;
  std::vector<MenuItemPtr> allItems, allOwnedItemsV2, allItemsV2;
  Engine::Ref<Options> options;
  Engine::Ref<Analytics> analytics;

  Vantiry::Event<> onMapSelection, onMapRoutineFinish, onArenaPVP, onHeroSelection, onCurrencyUpdate;

 private:
  Engine::Routine BindHub();
  void BindTabs();
  void LoadSpecialStages();
  void FindFirstAndLastStages();
  void FillItemsFromPanel();
  void RequestInterstitial();
  void LogPanel(std::string_view panel) const;
  void RecountCompletedStages();
  void NextFromItems();
  bool LeavesSetUp(bool heroes, bool items) const;
  void LeaveSetUp();
  // The first matches play the arena whatever mode the player picks.
  bool ArenaForced() const;
  static bool HeroLessonShowing();
  void StepBack(bool heroes, bool items);
  void StartMatch();
  void SaveTeam();
  void SaveItems();
  bool LoadChosenStage();
  void ReportLaunch();
  void LogLaunch() const;
  bool stagePanelShowing() const;
  bool heroPanelShown() const;
  bool itemPanelShown() const;
  bool ladderShown() const;
  Engine::Routine CheckBackToMapScreenRoutine();
  Engine::Routine MapSelectionRoutine();
  Engine::Routine WaitForTouch();
  void OneHeroNotice();
  void RefundNotice();
  void ReturningPlayerGift();
  void ControlSchemeQuestion();
  void UnlockedHeroNotice();

  Loadout m_selectedItems;
  uint8_t m_itemIndex = 0;
  Engine::Ref<NGSetupMatch> m_widgetUI;
  bool m_ads = false;
  bool updateLast = false;
  static inline bool m_lastUIPopup = false;
};
