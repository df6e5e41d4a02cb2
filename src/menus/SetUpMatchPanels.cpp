// The set-up's panel switches, Next and Back, and the automatic stage, team and items.
#include <algorithm>

#include "config/ArenaInfoLoader.h"
#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/MapInformation.h"
#include "config/SaveKey.h"
#include "core/DebugU.h"
#include "core/UIPopup.h"
#include "config/LiveProfile.h"
#include "localization/Strings.h"
#include "menus/NGArenaCard.h"
#include "menus/NGArenaPVPUI.h"
#include "menus/NGArenaSelectionUI.h"
#include "menus/NGMainMenu.h"
#include "menus/NGSetupMatch.h"
#include "menus/Options.h"
#include "menus/SetUpMatch.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/NGItemSelectionUI.h"

namespace {

// Gives one hero per enemy hero, held between 1 and the panel's slot count: an empty enemy list
// still gives 1 and two enemies give 2. Without multi-hero teams, a stage or an enemy list it is
// 1.
int TeamSizeFor(const MapsAttributesController* stage) {
  if (!Constants::USE_MULTI_HEROES || !stage || !stage->enemyHeroes) return 1;
  return std::clamp(static_cast<int>(stage->enemyHeroes->size()), 1, NGCharacterSelectionUI::kSlots);
}

}  // namespace

// True also proves that the hub and the hero panel exist; Back and StepBack rely on this and use
// the panel without a further test.
bool SetUpMatch::heroPanelShown() const {
  return m_widgetUI && m_widgetUI->charSelectionUI && m_widgetUI->charSelectionUI->inScreen();
}

bool SetUpMatch::itemPanelShown() const {
  return m_widgetUI && m_widgetUI->itemSelectionUI && m_widgetUI->itemSelectionUI->inScreen();
}

bool SetUpMatch::ladderShown() const { return m_widgetUI && m_widgetUI->arenaPVPUI && m_widgetUI->arenaPVPUI->inScreen(); }

bool SetUpMatch::stagePanelShowing() const {
  return m_widgetUI && m_widgetUI->arenaSelectionUI && m_widgetUI->arenaSelectionUI->inScreen();
}

// Common end of the mode entries: leaves the main menu and opens the first panel for matchType,
// which the caller must have set already.
void SetUpMatch::ShowBanner() {
  UpdateGold();
  PlayClickSound();
  SetBackAction([this] { Back(); });
  if (m_widgetUI) {
    if (m_widgetUI->mainMenu) m_widgetUI->mainMenu->Display(false);
    if (m_widgetUI->options) m_widgetUI->options->Display(false);
  }
  // Quick match goes straight to the heroes and skips ChangeToPanelMaps, where the other
  // stage-based modes make this request.
  if (matchType == MatchType::QuickMatch) RequestInterstitial();
  switch (matchType) {
    case MatchType::ArenaPVPOffline: {
      // Must run first, because the test below reads the team that this call completes. The ladder
      // opens directly only with a full team and no locked hero; otherwise the player is sent to
      // the hero panel.
      CheckAutoHeroesSelect(true);
      const NGCharacterSelectionUI* heroPanel = m_widgetUI ? m_widgetUI->charSelectionUI.get() : nullptr;
      if (heroPanel && heroPanel->finishSelecting() && !heroPanel->lockedHeroSelected()) {
        ChangeToPanelArenaPVP();
      } else {
        ChangeToPanelHeroes();
      }
      break;
    }
    case MatchType::EventMatch:
      if (selectedMap && selectedMap->isHeroesSelectable) ChangeToPanelHeroes();
      break;
    case MatchType::QuickMatch:
      ChangeToPanelHeroes();
      break;
    case MatchType::ArenaMatch:
    case MatchType::Campaining: {
      ChangeToPanelMaps();
      Profile& profile = LiveProfile();
      if (!profile.HasKey(SaveKey::PLAYER_TRY_HERO)) break;
      // After a hero trial the stage step is skipped: Next picks a default stage and opens the
      // hero panel, and the tried hero is selected there.
      Next();
      if (m_widgetUI && m_widgetUI->charSelectionUI) {
        m_widgetUI->charSelectionUI->SelectHero(static_cast<int8_t>(profile.RestoreInt(SaveKey::PLAYER_TRY_HERO)));
        // SelectHero changes the panel's choice; this call copies it into selectedHeroes, which
        // the launch reads.
        CheckAutoHeroesSelect(false);
      }
      // Deleted so that the tried hero is offered once and not on every later entry.
      profile.DeleteKey(SaveKey::PLAYER_TRY_HERO);
      break;
    }
  }
}

void SetUpMatch::HideAllWidgetPanels() {
  if (!m_widgetUI) return;
  if (m_widgetUI->arenaPVPUI) m_widgetUI->arenaPVPUI->Display(false);
  if (m_widgetUI->arenaSelectionUI) m_widgetUI->arenaSelectionUI->Display(false);
  if (m_widgetUI->charSelectionUI) m_widgetUI->charSelectionUI->Display(false);
  if (m_widgetUI->itemSelectionUI) {
    m_widgetUI->itemSelectionUI->Display(false);
    // The slots are switched apart from the panel itself, so hiding the panel takes both calls.
    m_widgetUI->itemSelectionUI->ShowSlots(false);
  }
}

// Counts the finished stages among ids 0 to 40 and only ever raises the stored number: with 6
// finished, a stored 4 becomes 6, while a stored 8 stays.
void SetUpMatch::RecountCompletedStages() {
  Profile& profile = LiveProfile();
  int completed = 0;
  for (int id = 0; id <= kRecountedStages; ++id) {
    if (profile.RestoreInt(SaveKey::MAP_PREFIX + std::to_string(id) + SaveKey::MAP_MAIN_OBJECTIVE) == 1) ++completed;
  }
  if (profile.RestoreInt(SaveKey::GAMEFLOW_UNLOCKED_LEVELS) < completed) {
    profile.Save(SaveKey::GAMEFLOW_UNLOCKED_LEVELS, completed, true);
  }
}

void SetUpMatch::ChangeToPanelMaps() {
  if (!m_widgetUI) return;
  m_widgetUI->Display(true);
  HideAllWidgetPanels();
  m_widgetUI->ShowMenuTab(true);
  RecountCompletedStages();
  // Comes before SetIsArena, which has to see the forced mode. With PREMATCH_AMOUNT at 3, counts
  // 0, 1 and 2 turn any mode into the arena.
  if (LiveProfile().prematchCount() < Constants::PREMATCH_AMOUNT) {
    matchType = MatchType::ArenaMatch;
  } else if (matchType == MatchType::Campaining) {
    // Also reached by stepping back from the heroes. Emptying the choice makes the next stage
    // tapped count as a first choice, so OnSelectMap moves on again.
    selectedMap = std::make_shared<MapsAttributesController>(MapsAttributesController::empty());
  }
  LogPanel("stage");
  if (NGArenaSelectionUI* stages = m_widgetUI->arenaSelectionUI.get()) {
    // Set before the panel is displayed, so that it opens with the right kind of stage.
    stages->SetIsArena(matchType == MatchType::ArenaMatch);
    stages->Display(true);
  }
  m_widgetUI->UpdateNextButtonLabel();
  if (matchType != MatchType::ArenaPVPOffline) StartCoroutine(MapSelectionRoutine());
  onMapSelection.Invoke();
  RequestInterstitial();
}

void SetUpMatch::ChangeToPanelHeroes() {
  if (!m_widgetUI) return;
  m_widgetUI->Display(true);
  m_widgetUI->ShowMenuTab(false);
  m_widgetUI->ShowFreemiumPanel(false);
  HideAllWidgetPanels();
  LogPanel("hero");
  if (NGCharacterSelectionUI* heroes = m_widgetUI->charSelectionUI.get()) {
    const Stage& stage = matchType == MatchType::QuickMatch ? quickMatchMap : selectedMap;
    // The team size follows the stage, so the stage must be chosen before this panel opens, and
    // the size is set before the panel is displayed.
    heroes->SetTeamSize(TeamSizeFor(stage.get()));
    heroes->Display(true);
  }
  m_widgetUI->UpdateNextButtonLabel();
  onHeroSelection.Invoke();
}

void SetUpMatch::ChangeToPanelArenaPVP() {
  if (!m_widgetUI) return;
  m_widgetUI->Display(true);
  m_widgetUI->ShowMenuTab(true);
  m_widgetUI->ShowFreemiumPanel(false);
  HideAllWidgetPanels();
  LogPanel("ladder");
  if (m_widgetUI->arenaPVPUI) m_widgetUI->arenaPVPUI->Display(true);
  m_widgetUI->UpdateNextButtonLabel();
  onHeroSelection.Invoke();
}

void SetUpMatch::ChangeToPanelItems() {
  if (!m_widgetUI) return;
  m_widgetUI->Display(true);
  m_widgetUI->ShowMenuTab(false);
  m_widgetUI->ShowFreemiumPanel(false);
  HideAllWidgetPanels();
  LogPanel("item");
  if (NGItemSelectionUI* items = m_widgetUI->itemSelectionUI.get()) {
    items->Display(true);
    items->ShowSlots(true);
  }
  m_widgetUI->UpdateNextButtonLabel();
  UpdateItemSlots(true);
  // Slots still empty are filled as the panel opens, so a player who just presses Next takes owned
  // items along.
  CheckAutoItemSelect();
}

void SetUpMatch::ChangeToPanelVersus() {
  if (!m_widgetUI) return;
  m_widgetUI->Display(true);
  m_widgetUI->ShowFreemiumPanel(false);
  // Does not call HideAllWidgetPanels: a panel that is open stays open and only the item slots go.
  if (m_widgetUI->itemSelectionUI) m_widgetUI->itemSelectionUI->ShowSlots(false);
  LogPanel("versus");
  m_widgetUI->UpdateNextButtonLabel();
  onHeroSelection.Invoke();
}

// Next and Back

void SetUpMatch::Next() {
  // Read before any panel is switched, so one press makes one step even though the branches below
  // change what is on screen.
  const bool heroes = heroPanelShown(), items = itemPanelShown();
  NGCharacterSelectionUI* heroPanel = m_widgetUI ? m_widgetUI->charSelectionUI.get() : nullptr;
  if (!heroes && !items && stagePanelShowing()) {
    // The stage comes first because ChangeToPanelHeroes sizes the team from it, and the automatic
    // team needs that size.
    CheckAutoMapSelect();
    RequestInterstitial();
    ChangeToPanelHeroes();
    CheckAutoHeroesSelect(true);
  } else if (heroes && heroPanel) {
    if (!heroPanel->heroSelected()) {
      CheckAutoHeroesSelect(false);
    } else if (!Constants::USE_MULTI_HEROES || heroPanel->finishSelecting()) {
      if (heroPanel->lockedHeroSelected()) {
        // A locked hero cannot be taken into a match: its slot is made current, emptied and filled
        // automatically, and the panel stays open.
        heroPanel->OnHeroSlot(heroPanel->lockedHeroSlot());
        heroPanel->DeselectHero();
        CheckAutoHeroesSelect(false);
      } else {
        if (matchType == MatchType::ArenaPVPOffline) {
          ChangeToPanelArenaPVP();
        } else {
          ChangeToPanelItems();
        }
        heroPanel->Back();
      }
    } else {
      // The team is incomplete, so the next open slot is made current and offered an automatic
      // hero instead of moving on.
      heroPanel->OnHeroSlot(heroPanel->nextSelectionSlot());
      CheckAutoHeroesSelect(false);
    }
  } else if (!heroes && ladderShown()) {
    LoadLevel(false, false, std::nullopt);
  } else if (!heroes && items) {
    NextFromItems();
  }
  PlayClickSound();
}

void SetUpMatch::NextFromItems() {
  const auto start = [this] {
    NGItemSelectionUI* panel = m_widgetUI ? m_widgetUI->itemSelectionUI.get() : nullptr;
    // The callback may run later, after a video, so it holds a Ref that it can test and not a bare
    // this.
    Engine::Ref<SetUpMatch> self = this;
    const auto launch = [self] {
      if (self) self->LoadLevel(false, false, std::nullopt);
    };
    // A true result means the panel has taken over the launch callback; on false, or without a
    // panel, the match starts now.
    if (!panel || !panel->CheckRewardedVideoItem(launch)) launch();
  };
  // A negative slot means there is no room for another chest, so the player is asked first. Cancel
  // does nothing, and without a popup object the match simply starts.
  if (LiveProfile().GetFreeChestSlot() >= 0) {
    start();
    return;
  }
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance()) {
    popup->TwoOptions(Strings::POPUP_CHEST_SLOTS_FULL_TEXT.str(), Strings::ANDROID_DATE_TIME_WARN_YES.str(),
                      Strings::POPUP_CANCEL.str(), start, nullptr, Strings::POPUP_CHEST_SLOTS_FULL_TITLE.str());
  } else {
    start();
  }
}

// Decides whether Back leaves the set-up instead of going one panel back. It does from the stage
// panel, the ladder, the ladder mode's hero panel, and in quick match from the item panel or from
// a hero panel with nobody chosen. A quick match with a hero chosen gives false.
bool SetUpMatch::LeavesSetUp(bool heroes, bool items) const {
  const NGCharacterSelectionUI* heroPanel = m_widgetUI ? m_widgetUI->charSelectionUI.get() : nullptr;
  const bool noHero = heroPanel && !heroPanel->heroSelected();
  if (((heroes && noHero) || items) && matchType == MatchType::QuickMatch) return true;
  if (matchType == MatchType::ArenaPVPOffline && heroes) return true;
  if (stagePanelShowing() && !heroes && !items) return true;
  return ladderShown();
}

bool SetUpMatch::ArenaForced() const {
  return matchType == MatchType::ArenaMatch && LiveProfile().prematchCount() < Constants::PREMATCH_AMOUNT;
}

// Open ladder rules take the press first. Otherwise the campaign serves as the menu's base:
// leaving another mode goes to the campaign, and leaving the campaign quits.
void SetUpMatch::LeaveSetUp() {
  if (ArenaPVP::NGArenaPVPUI* ladder = m_widgetUI ? m_widgetUI->arenaPVPUI.get() : nullptr;
      ladder && ladder->inScreen() && ladder->rulesInScreen()) {
    ladder->ShowRules();
  } else if (matchType == MatchType::Campaining || ArenaForced()) {
    // While the first matches force the arena, entering the campaign only reopens this panel.
    Quit();
  } else {
    OnCampaining();
  }
  PlayBackSound();
}

// heroes and items must come from heroPanelShown() and itemPanelShown(), since the panels are used
// here without null tests.
void SetUpMatch::StepBack(bool heroes, bool items) {
  if (heroes) {
    NGCharacterSelectionUI* heroPanel = m_widgetUI->charSelectionUI.get();
    // An open skin or skill view takes the press by itself: it closes and the hero panel stays.
    if (heroPanel->skinSelectionInScreen() || heroPanel->skillInfoInScreen()) {
      heroPanel->Back();
      return;
    }
    if (heroPanel->heroSelected()) heroPanel->Back();
    ChangeToPanelMaps();
  } else if (items) {
    NGItemSelectionUI* itemPanel = m_widgetUI->itemSelectionUI.get();
    if (itemPanel->itemSelected()) itemPanel->Back();
    if (matchType == MatchType::ArenaPVPOffline) {
      ChangeToPanelArenaPVP();
    } else {
      ChangeToPanelHeroes();
    }
  }
  PlayBackSound();
}

void SetUpMatch::Back() {
  const bool heroes = heroPanelShown(), items = itemPanelShown();
  NGCharacterSelectionUI* heroPanel = m_widgetUI ? m_widgetUI->charSelectionUI.get() : nullptr;
  // Tested before LeavesSetUp, which would treat the hero panel in ladder mode as a way out. With
  // a full, unlocked team the player returns to the ladder; the flag is then cleared so that it
  // works for one return only.
  if (heroes && heroPanel->fromArenaPVP && heroPanel->finishSelecting() && !heroPanel->lockedHeroSelected()) {
    ChangeToPanelArenaPVP();
    heroPanel->fromArenaPVP = false;
    PlayBackSound();
    return;
  }
  if (LeavesSetUp(heroes, items)) {
    LeaveSetUp();
  } else {
    StepBack(heroes, items);
  }
}

// Selection callbacks

void SetUpMatch::OnSelectMap(const MapsAttributesController& stage) {
  // Read before the assignment below. The first choice moves on to the heroes, while a later one
  // only replaces the stage, so a player who came back can compare stages.
  const bool wasEmpty = isEmpty(selectedMap);
  selectedMap = std::make_shared<MapsAttributesController>(stage.Clone());
  if (wasEmpty) Next();
}

void SetUpMatch::OnSelectHero(int index, const HeroStatsPtr& hero) {
  // Changes are accepted only while the hero panel is shown, and for slots 0 to 2.
  if (!hero || !hero->playable || !heroPanelShown() || index < 0 || index >= 3) return;
  selectedHeroes[index] = hero;
  hero->alreadySelected = true;
}

void SetUpMatch::OnDeselectHero(int index) {
  if (!heroPanelShown() || index < 0 || index >= 3) return;
  // Done before the slot is overwritten, because the mark sits on the shared hero object and the
  // slot is the way to reach it.
  if (selectedHeroes[index]) selectedHeroes[index]->alreadySelected = false;
  selectedHeroes[index] = emptyPlayer;
}

void SetUpMatch::OnSelectCharacterSlot(int slot) {
  PlayClickSound();
  CheckAutoMapSelect();
  ChangeToPanelHeroes();
}

// An owned item goes to the slot already holding its name, else to the first empty slot, else to
// the current one; an item not owned goes straight to the current slot. With {A, empty, empty} and
// slot 0 current, owned B lands in slot 1, owned A stays in slot 0, and an unowned C replaces A.
void SetUpMatch::OnSelectItem(const MenuItemPtr& item) {
  if (!item) return;
  const bool owned = std::find(allOwnedItemsV2.begin(), allOwnedItemsV2.end(), item) != allOwnedItemsV2.end();
  int slot = -1;
  if (owned) {
    for (int i = 0; i < 3 && slot < 0; ++i) {
      if (m_selectedItems[i]->sName == item->sName) slot = i;
    }
    for (int i = 0; i < 3 && slot < 0; ++i) {
      if (isEmptyItem(m_selectedItems[i])) slot = i;
    }
  }
  if (slot < 0) slot = std::min<int>(m_itemIndex, 2);
  m_selectedItems[slot] = item;
  m_itemIndex = static_cast<uint8_t>(slot);
  if (Vantiry::DebugU::enabled()) {
    std::string slots;
    for (const MenuItemPtr& held : m_selectedItems) slots += (slots.empty() ? "" : ", ") + held->sName;
    Engine::Debug::Log("on select item: " + slots, kLogContext);
  }
  UpdateItemSlots(true);
}

void SetUpMatch::OnDeselectItem(uint8_t index) {
  if (index >= 3) return;
  m_selectedItems[index] = emptyItem;
  UpdateItemSlots(false);
}

void SetUpMatch::OnSelectItemSlot(uint8_t slot) {
  // A slot past the end is held to the last one: 5 becomes 2.
  m_itemIndex = std::min<uint8_t>(slot, 2);
  UpdateItemSlots(false);
}

void SetUpMatch::UpdateItemSlots(bool updateIcons) {
  if (!m_widgetUI || !m_widgetUI->itemSelectionUI) return;
  m_widgetUI->itemSelectionUI->UpdateSlots(m_selectedItems, emptyItem, m_itemIndex, updateIcons);
}

// Automatic choices

void SetUpMatch::CheckAutoMapSelect() {
  if (!isEmpty(selectedMap)) return;
  NGArenaSelectionUI* stages = m_widgetUI ? m_widgetUI->arenaSelectionUI.get() : nullptr;
  if (matchType == MatchType::Campaining) {
    if (stages && stages->campainingCurMap()) selectedMap = std::make_shared<MapsAttributesController>(stages->campainingCurMap()->Clone());
  } else if (matchType == MatchType::ArenaMatch) {
    if (LiveProfile().prematchCount() < Constants::PREMATCH_AMOUNT) {
      if (const MapInformation::ArenaPtr* first = MapInformation::arenas.Find(-2); first && *first) {
        selectedMap = std::make_shared<MapsAttributesController>((*first)->ToStage());
      } else {
        Engine::Debug::LogWarning("the arena file has no arena of key -2: no first match is chosen", kLogContext);
      }
    } else if (NGArenaCard* card = firstArenaCard.get(); card && card->arenaInfo()) {
      selectedMap = std::make_shared<MapsAttributesController>(card->arenaInfo()->ToStage());
      // Marks the card as well, so the panel shows the stage that was picked for the player.
      card->Selected(true);
    }
  }
}

// The hero panel holds the real choice; this lets it complete the team and copies the result into
// selectedHeroes. All three slots are rewritten, so a negative id, an unknown hero or one that is
// not playable leaves the placeholder and no older hero stays behind.
void SetUpMatch::CheckAutoHeroesSelect(bool checkAll) {
  NGCharacterSelectionUI* heroPanel = m_widgetUI ? m_widgetUI->charSelectionUI.get() : nullptr;
  if (!heroPanel) return;
  heroPanel->CheckAutoHeroSelect(checkAll);
  for (int slot = 0; slot < 3; ++slot) {
    const int8_t id = heroPanel->selectedHeroAutoID()[slot];
    const HeroStatsPtr hero = id >= 0 ? HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(id)) : nullptr;
    if (hero && hero->playable) {
      selectedHeroes[slot] = hero;
      hero->alreadySelected = true;
    } else {
      selectedHeroes[slot] = emptyPlayer;
    }
  }
}

// Gives each empty slot the first owned item that is in stock and not already held in this or an
// earlier slot; filled slots are kept. With A (2 left), B (0) and C (1) owned and all slots empty,
// the result is A, C and an empty third slot.
void SetUpMatch::CheckAutoItemSelect() {
  // The menu tour's heroes lesson is not part of the menus yet, so slot 0 follows the rule of the others.
  for (int slot = 0; slot < 3; ++slot) {
    if (!isEmptyItem(m_selectedItems[slot])) continue;
    for (const MenuItemPtr& item : allOwnedItemsV2) {
      const bool earlier = std::any_of(m_selectedItems.begin(), m_selectedItems.begin() + slot + 1,
                                       [&item](const MenuItemPtr& held) { return held->sName == item->sName; });
      if (item->itemQuantity > 0 && !earlier) {
        m_selectedItems[slot] = item;
        break;
      }
    }
  }
  UpdateItemSlots(true);
}
