/*
 * Connects the systems beneath the menus to the live menu and match screens by installing tables
 * of callbacks. A lower system calls its hook; the callback then looks up the set-up, its hub or
 * the pause menu, and does nothing or returns an empty answer when that screen is absent. The
 * lookup happens at each call and never at installation, so the tables can be installed before any
 * scene is up and stay valid when scenes change. Most tables are filled by position, so their
 * entries must keep the order of the fields they fill.
 */
#include "menus/MenusRegistration.h"

#include <algorithm>

#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "control/BackButtonManager.h"
#include "economy/ChestUI.h"
#include "economy/FreeHeroCardChest.h"
#include "economy/LootHooks.h"
#include "economy/NGEventsHooks.h"
#include "economy/StoreHooks.h"
#include "flow/FlowHooks.h"
#include "flow/KeepOnScene.h"
#include "flow/PostMatch.h"
#include "flow/SceneInitializer.h"
#include "flow/TimeManager.h"
#include "items/InGameStoreHooks.h"
#include "localization/LanguageLoader.h"
#include "menus/ArenaPVPManager.h"
#include "menus/NGArenaPVPUI.h"
#include "menus/NGArenaSelectionUI.h"
#include "menus/NGMainMenu.h"
#include "menus/NGMenuTabItem.h"
#include "menus/NGSetupMatch.h"
#include "menus/Options.h"
#include "menus/PopUpManager.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWidget.h"
#include "selection/AbsWidgetPanel.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/NGItemSelectionUI.h"
#include "selection/SelectionHooks.h"
#include "tutorial/InterfaceTutorial.h"
#include "tutorial/MenuTourServices.h"
#include "tutorial/TutorialHooks.h"

namespace {

// The menu scene's set-up and its hub of widget screens, when the menu is up.
SetUpMatch* LiveSetUp() { return SetUpMatch::hasInstance() ? SetUpMatch::instance() : nullptr; }
// Reaches the hub through the set-up, so the answer is null when either is missing. Callers must
// test it before use.
NGSetupMatch* LiveHub() {
  SetUpMatch* setUp = LiveSetUp();
  return setUp ? setUp->widgetUI() : nullptr;
}

// Runs `action` on the live set-up, when there is one.
template <typename F>
void OnSetUp(F&& action) {
  // The action runs before this function returns. That is why callers may capture their parameters
  // by reference: the item or hero they were given is still alive while the action uses it.
  if (SetUpMatch* setUp = LiveSetUp()) action(*setUp);
}

// The match's pause menu, when the match scene is up.
Options* PauseMenu() {
  // The object is looked up by name on each call instead of being kept, so no pointer outlives the
  // match scene. Renaming the "Pause" object would make every caller here behave as if no match
  // were running.
  Engine::GameObject* pause = Engine::GameObject::Find("Pause");
  return pause ? pause->GetComponent<Options>() : nullptr;
}

// Accepts null and passes it on, so callers can hand over an optional button without a test of
// their own. The widget is sought on the component's own object, not on its children.
Engine::UIWidget* WidgetOf(const Engine::Component* component) {
  return component ? component->gameObject()->GetComponent<Engine::UIWidget>() : nullptr;
}

// Keeps each item at most once in the owned list. Loot and the item panels both come through here,
// so granting an item that is already listed leaves the list as it was.
void AddOwnedItem(SetUpMatch& setUp, const MenuItemPtr& item) {
  auto& owned = setUp.allOwnedItemsV2;
  if (std::find(owned.begin(), owned.end(), item) == owned.end()) owned.push_back(item);
}

// The start-up and the results screen: the ladder's result, the menus' popups, and the language the
// configuration records.
void InstallFlowServices() {
  FlowHooks::Install(ArenaLadderServices{&ArenaPVPManager::OnMatchFinish});
  FlowHooks::Install(PopupMessageServices{&PopUpManager::ShowSceneMessage});
  FlowHooks::Install(LegacyPopupServices{&PopUpManager::DismissSceneFrame});
  // The configuration follows the loader through this listener, so code reading
  // Constants::LANGUAGE sees a change once the loader has reported it.
  LanguageLoader::SetLanguageListener([](Language language) { Constants::LANGUAGE = language; });
}

// Loot is granted below the menus; the set-up's item records and labels are the menus'.
void InstallLootServices() {
  // The entries are matched to the fields by position. The last three have the same shape, so
  // swapping two of them would still compile and, for example, play a click where the crystals
  // popup belongs.
  Loot::LootHooks::Install(Loot::LootMenuServices{
      &SetUpMatch::GetItem, [](const MenuItemPtr& item) { OnSetUp([&](SetUpMatch& s) { AddOwnedItem(s, item); }); },
      [] {
        // Labels are refreshed only while some widget panel is current; loot granted with none
        // open skips the update.
        if (AbsWidgetPanel::current()) OnSetUp([](SetUpMatch& s) { s.UpdateGold(); });
      },
      [] { OnSetUp([](SetUpMatch& s) { s.NotEnoughCrystalsPopUp(); }); },
      [] { OnSetUp([](SetUpMatch& s) { s.PlayClickSound(); }); }});
}

// The store sits below the set-up that opens it; its currency labels, popups and way out are the menus'.
void InstallStoreServices() {
  // Filled by position like the loot table. The last entry turns canTouchSpriteGUI round: it
  // answers true while the sprite interface may not be touched, and it needs no live set-up.
  StoreHooks::Install(StoreMenuServices{
      [] { OnSetUp([](SetUpMatch& s) { s.UpdateGold(); }); },
      [] { OnSetUp([](SetUpMatch& s) { s.NotEnoughCrystalsPopUp(); }); },
      [] { OnSetUp([](SetUpMatch& s) { s.PlayClickSound(); }); },
      []() -> Vantiry::Event<>* {
        // The event belongs to the set-up, so the pointer is good only as long as that object
        // lives. Subscribers should ask again after a scene change and expect null outside the
        // menu.
        SetUpMatch* s = LiveSetUp();
        return s ? &s->onCurrencyUpdate : nullptr;
      },
      [] {
        // Answers false when the set-up or its options screen is missing, so "not in the store"
        // also covers "no menu".
        const SetUpMatch* s = LiveSetUp();
        return s && s->options && s->options->inStore;
      },
      [] {
        if (SetUpMatch* s = LiveSetUp(); s && s->options) s->options->BackFromStore();
      },
      []() -> ChestUI* {
        const NGSetupMatch* hub = LiveHub();
        return hub ? hub->chestUI.get() : nullptr;
      },
      [] {
        const NGSetupMatch* hub = LiveHub();
        if (hub && hub->charSelectionUI) hub->charSelectionUI->UpdateSelectedHero();
      },
      [] {
        // Rebuilds the whole hero catalogue, where the entry above only refreshes the selected
        // hero.
        const NGSetupMatch* hub = LiveHub();
        if (hub && hub->charSelectionUI) hub->charSelectionUI->BuildCatalogue();
      },
      [] { return !SetUpMatch::canTouchSpriteGUI(); }});
}

// The events screen's way back to the hub's normal screen and its match button.
void InstallEventsServices() {
  NGEventsHooks::Install(EventsMenuServices{
      [] {
        // The events screen is hidden before the normal one is shown, and each is tested on its
        // own, so a hub with only one of them still switches that one.
        if (const NGSetupMatch* hub = LiveHub()) {
          if (hub->eventsUI) hub->eventsUI->SetActive(false);
          if (hub->normalUI) hub->normalUI->SetActive(true);
        }
      },
      [] { OnSetUp([](SetUpMatch& s) { s.OnEventsMatch(); }); }});
}

// Returns copies, so the caller may keep the list after the stage changes. It is empty when there
// is no set-up, no chosen stage or no enemy list.
std::vector<HeroConfig> EnemyHeroes() {
  std::vector<HeroConfig> enemies;
  const SetUpMatch* s = LiveSetUp();
  if (!s) return enemies;
  // A quick match plays on its own map, while every other match type uses the selected stage;
  // reading the wrong one would show the enemies of a different match.
  const SetUpMatch::Stage& stage = s->matchType == SetUpMatch::MatchType::QuickMatch ? s->quickMatchMap : s->selectedMap;
  if (!stage || !stage->enemyHeroes) return enemies;
  for (const auto& enemy : *stage->enemyHeroes) {
    // Empty entries are dropped, so three entries with one null give two enemies, and positions in
    // the result need not match those in the stage.
    if (enemy) enemies.push_back(*enemy);
  }
  return enemies;
}

// The hero and item panels sit below the set-up that shows them; its team, stage and popups are the menus'.
void InstallSelectionServices() {
  // Another table filled by position, with many entries of the same shape; add or move an entry
  // only together with its field.
  SelectionHooks::Install(SetUpSelectionServices{
      [](int index, const HeroStatsPtr& hero) { OnSetUp([&](SetUpMatch& s) { s.OnSelectHero(index, hero); }); },
      [](int index) { OnSetUp([=](SetUpMatch& s) { s.OnDeselectHero(index); }); },
      [] {
        if (NGSetupMatch* hub = LiveHub()) hub->UpdateNextButtonLabel();
      },
      [] { OnSetUp([](SetUpMatch& s) { s.PlayClickSound(); }); },
      [] { OnSetUp([](SetUpMatch& s) { s.UpdateGold(); }); },
      [] { OnSetUp([](SetUpMatch& s) { s.NotEnoughGoldPopUp(); }); },
      [] { OnSetUp([](SetUpMatch& s) { s.NotEnoughCrystalsPopUp(); }); },
      &EnemyHeroes,
      [] {
        const SetUpMatch* s = LiveSetUp();
        // The cast keeps the number of the match type, so SelectionMatchType must give the same
        // values to the same kinds of match as SetUpMatch::MatchType. Without a set-up the answer
        // is QuickMatch.
        return s ? static_cast<SelectionMatchType>(s->matchType) : SelectionMatchType::QuickMatch;
      },
      [](int8_t heroAutoID) { OnSetUp([=](SetUpMatch& s) { s.OnTryHero(heroAutoID); }); },
      [] {
        if (NGSetupMatch* hub = LiveHub(); hub && hub->chestUI) hub->chestUI->ShowGoldenChest();
      },
      [](uint16_t absoluteId) {
        // The card's id is passed on before the screen is asked to show it, and this happens even
        // when there is no hub to show anything.
        ChestUI::SetRewardedVideoCard(absoluteId);
        if (NGSetupMatch* hub = LiveHub(); hub && hub->chestUI) hub->chestUI->ShowRewardedVideoCard();
      },
      [] {
        const SetUpMatch* s = LiveSetUp();
        // Without a set-up the caller still gets an array of three, with every slot empty, so it
        // can index 0 to 2 without a check.
        return s ? s->selectedItems() : std::array<MenuItemPtr, 3>{};
      },
      [] {
        const SetUpMatch* s = LiveSetUp();
        return s ? s->emptyItem : nullptr;
      },
      [](const MenuItemPtr& item) { OnSetUp([&](SetUpMatch& s) { s.OnSelectItem(item); }); },
      [](uint8_t slot) { OnSetUp([=](SetUpMatch& s) { s.OnDeselectItem(slot); }); },
      [](uint8_t slot) { OnSetUp([=](SetUpMatch& s) { s.OnSelectItemSlot(slot); }); },
      [](const MenuItemPtr& item) { OnSetUp([&](SetUpMatch& s) { AddOwnedItem(s, item); }); },
      [] { OnSetUp([](SetUpMatch& s) { s.ChangeToPanelHeroes(); }); },
      [] { OnSetUp([](SetUpMatch& s) { s.ChangeToPanelItems(); }); },
      [](Engine::GameObject* offer, std::optional<int8_t> heroId) {
        // A null offer and an offer without a chest component both end here quietly. The hero id
        // stays optional and is passed on as it came, including when it is absent.
        if (FreeHeroCardChest* chest = offer ? offer->GetComponent<FreeHeroCardChest>() : nullptr) chest->SetHero(heroId);
      },
      []() -> Vantiry::Event<>* {
        SetUpMatch* s = LiveSetUp();
        return s ? &s->onCurrencyUpdate : nullptr;
      }});
  HeroSelectionTemplate::Install(HeroCardMenuServices{
      [] {
        std::vector<int> chosen;
        const NGSetupMatch* hub = LiveHub();
        const NGCharacterSelectionUI* panel = hub ? hub->charSelectionUI.get() : nullptr;
        // A panel that exists but is off screen counts as no selection, so cards do not show
        // heroes chosen on a screen the player has left.
        if (!panel || !panel->inScreen()) return chosen;
        for (const int8_t id : panel->selectedHeroAutoID()) {
          // A negative id marks a place with no hero. Ids 4, -1 and 7 become the list 4, 7, so an
          // index in the result is not a team position.
          if (id >= 0) chosen.push_back(id);
        }
        return chosen;
      },
      [] { OnSetUp([](SetUpMatch& s) { s.NotEnoughCrystalsPopUp(); }); }});
}

// The menu tour's view of the set-up flow and its hub.
void InstallMenuTourServices() {
  // The fields are named here, and C++ requires them in the order of their declaration. Unlike the
  // tables above, these callbacks ask the singletons for their instance directly and test the
  // result for null.
  MenuTourHooks::Install(MenuTourServices{
      .setUpExists = [] { return SetUpMatch::instance() != nullptr; },
      .events =
          [] {
            SetUpMatch* setUp = SetUpMatch::instance();
            if (!setUp) return MenuTourEvents{};
            // The tour receives the addresses of events owned by the set-up, so they must not be
            // used once it is destroyed.
            return MenuTourEvents{&setUp->onMapSelection, &setUp->onMapRoutineFinish, &setUp->onHeroSelection};
          },
      .next =
          [] {
            if (SetUpMatch* setUp = SetUpMatch::instance()) setUp->Next();
          },
      .nextButton = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        return WidgetOf(hub ? hub->nextBtn() : nullptr);
      },
      .freeChestButton = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        return WidgetOf(hub ? hub->freeChestButton() : nullptr);
      },
      .mapScroller = []() -> Engine::Behaviour* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        NGArenaSelectionUI* stages = hub ? hub->arenaSelectionUI.get() : nullptr;
        return stages ? stages->m_scroll.get() : nullptr;
      },
      .arenaButton = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        return WidgetOf(hub && hub->mainMenu ? hub->mainMenu->arenaPVPBtn() : nullptr);
      },
      .arenaLabel = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        // The label is held as a game object and not as a component, so WidgetOf does not fit and
        // the widget is fetched from it directly.
        Engine::GameObject* label = hub && hub->mainMenu ? hub->mainMenu->Getm_arebaPVPLabel() : nullptr;
        return label ? label->GetComponent<Engine::UIWidget>() : nullptr;
      },
      .arenaTab = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        NGMenuTabItem* tab = hub && hub->arenaPVPUI ? hub->arenaPVPUI->m_arenaPVPTab.get() : nullptr;
        return tab ? tab->gameObject()->GetComponent<Engine::UIWidget>() : nullptr;
      },
      .openArena =
          [] {
            if (SetUpMatch* setUp = SetUpMatch::instance()) setUp->OnArenaPVPClick();
          },
      .rulesButton = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        return WidgetOf(hub ? hub->m_rulesBtn.get() : nullptr);
      },
      .showArenaRules =
          [] {
            NGSetupMatch* hub = NGSetupMatch::instance();
            if (hub && hub->arenaPVPUI) hub->arenaPVPUI->ShowRules();
          },
      .arenaRulesShown =
          [] {
            NGSetupMatch* hub = NGSetupMatch::instance();
            return hub && hub->arenaPVPUI && hub->arenaPVPUI->rulesInScreen();
          },
      .arenaDrawing =
          [] {
            NGSetupMatch* hub = NGSetupMatch::instance();
            return hub && hub->arenaPVPUI && hub->arenaPVPUI->drawing();
          },
      .middleOpponentButton = []() -> Engine::UIButton* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        return hub && hub->arenaPVPUI ? hub->arenaPVPUI->middleOpponentBtn() : nullptr;
      },
      .backButton = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        return WidgetOf(hub ? hub->backBtn() : nullptr);
      },
      .itemScreen = []() -> NGItemSelectionUI* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        return hub ? hub->itemSelectionUI.get() : nullptr;
      },
      // The hero card's skins button has no field of its own: it is the card's "HeroSkins".
      .skinsButton = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        NGCharacterSelectionUI* heroes = hub ? hub->charSelectionUI.get() : nullptr;
        // The search starts at the card's transform, so the hub, the hero panel and its card must
        // all exist; if any is missing, or no such child is found, the tour gets null.
        Engine::Transform* button = heroes && heroes->m_heroCard ? heroes->m_heroCard->transform()->Find("HeroSkins") : nullptr;
        return WidgetOf(button);
      },
  });
}

// Sorts the current panel for the back key. A chest screen is Busy while it cannot be closed or is
// animating, and ClosableChest otherwise. The hero panel is Busy only during its animation and
// then falls through to Other, like the remaining panels. A panel that is off screen counts as
// None.
BackKeyPanel CurrentMenuPanel() {
  AbsWidgetPanel* panel = AbsWidgetPanel::current();
  if (!panel || !panel->inScreen()) return BackKeyPanel::None;
  if (auto* chest = dynamic_cast<ChestUI*>(panel))
    return !chest->canBeClosed() || ChestUI::inAnimation() ? BackKeyPanel::Busy : BackKeyPanel::ClosableChest;
  if (auto* heroes = dynamic_cast<NGCharacterSelectionUI*>(panel); heroes && heroes->inAnimation())
    return BackKeyPanel::Busy;
  return BackKeyPanel::Other;
}

// The back key asks the screens above the player control: the menu tour's step, the panels and
// the chest screen, the older popups.
void InstallBackKeyServices() {
  BackButtonManager::Install(BackKeyServices{
      .tutorialStepShowing = [] { return InterfaceTutorial::hasInstance() && InterfaceTutorial::instance()->showingTutorial(); },
      .currentPanel = &CurrentMenuPanel,
      .closeChestScreen =
          [] {
            // The cast gives null both for no panel and for a panel of another kind, so only a
            // chest screen is closed. Whether it may close is decided by CurrentMenuPanel, not
            // here.
            if (auto* chest = dynamic_cast<ChestUI*>(AbsWidgetPanel::current())) chest->HideButton();
          },
      .dismissLegacyPopup = &PopUpManager::BackKey,
  });
}

// The first match's director holds the clock and the pause menu, and ends its match, through the
// match flow and the pause menu above it.
void InstallTutorialServices() {
  TutorialHooks::Install(TutorialMatchServices{
      [](bool paused) { paused ? TimeManager::Pause() : TimeManager::Resume(); },
      [](bool paused) {
        // Sets only the flag and does not open the menu; the later entry that calls Pause goes
        // through the menu's own method.
        if (Options* menu = PauseMenu()) menu->paused = paused;
      },
      [] {
        if (SceneInitializer* match = SceneInitializer::instance())
          match->OnDestroyNexus(Engine::LayerMask::NameToLayer("RedStructures"));
      },
      [] {
        const Options* menu = PauseMenu();
        return menu && menu->paused;
      },
      [] {
        if (Options* menu = PauseMenu()) menu->Pause();
      },
      [] { return KeepOnScene::instance() != nullptr; }, [] { return PostMatch::inScreen; }});
}

// The in-match store's neighbours in the menus: the pause menu and the popups.
void InstallInMatchStoreServices() {
  InGameStoreHooks::Install(InGameStoreMenuServices{
      [] {
        if (Options* menu = PauseMenu()) menu->HideHUD();
      },
      [] {
        if (Options* menu = PauseMenu()) menu->ShowHUD();
      },
      [](const std::string& text) {
        // The message is dropped when no popup manager exists; it is not kept for later.
        if (PopUpManager* popups = PopUpManager::instance()) popups->ShowMessage(text);
      },
      [] {
        if (Options* menu = PauseMenu()) menu->Pause();
      }});
}

}  // namespace

// The callbacks capture nothing at installation, so they own no screen and keep none alive. A new
// table needs its own installer and a call here, or its hooks stay as they were.
void InstallMenusServices() {
  InstallFlowServices();
  InstallLootServices();
  InstallStoreServices();
  InstallEventsServices();
  InstallSelectionServices();
  InstallMenuTourServices();
  InstallBackKeyServices();
  InstallTutorialServices();
  InstallInMatchStoreServices();
}
