/*
 * Joins the game's layers at start-up. RegisterGameComponents enters the component types in the
 * registry, and InstallGameServices then hands out callbacks through which lower layers reach the
 * set-up flow, the menus, the tutorial and the clock above them without depending on them.
 * Callbacks that need a live object look it up when called, since no scene is loaded at
 * installation. If it is missing, the usual outcome is to do nothing or to answer null, false or
 * an empty list. Many of the service structs are filled by position, so the order of the callbacks
 * is part of their meaning.
 */
#include "GameRegistration.h"

#include <algorithm>

#include "ai/AiComponents.h"
#include "ai/AiHooks.h"
#include "config/ConfigComponents.h"
#include "config/Constants.h"
#include "config/StaticDataReports.h"
#include "control/AloneChecker.h"
#include "control/BackButtonManager.h"
#include "control/ControlComponents.h"
#include "control/InputController.h"
#include "core/CoreComponents.h"
#include "core/CoreLibComponents.h"
#include "economy/EconomyComponents.h"
#include "economy/FreeHeroCardChest.h"
#include "platform/engine/GameObject.h"
#include "economy/LootConfig.h"
#include "economy/LootHooks.h"
#include "economy/StoreHooks.h"
#include "economy/NGEventsHooks.h"
#include "economy/NGDailyRewardPopup.h"
#include "core/UIPopup.h"
#include "localization/Strings.h"
#include "flow/AIStats.h"
#include "flow/FlowComponents.h"
#include "flow/FlowHooks.h"
#include "flow/MatchScriptSteps.h"
#include "flow/SceneInitializer.h"
#include "flow/LiveProfile.h"
#include "flow/KeepOnScene.h"
#include "flow/PostMatch.h"
#include "flow/TimeManager.h"
#include "menus/Options.h"
#include "network/NetworkServices.h"
#include "platform/engine/Layers.h"
#include "items/InGameStoreManager.h"
#include "items/ItemsComponents.h"
#include "items/InGameStoreHooks.h"
#include "localization/LocalizationComponents.h"
#include "menus/MenusComponents.h"
#include "menus/PopUpManager.h"
#include "menus/SetUpMatch.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/graph/GraphComponents.h"
#include "platform/nav/NavComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/rendering/RenderingComponents.h"
#include "platform/ui/UIComponents.h"
#include "platform/audio/AudioListener.h"
#include "services/AdsManager.h"
#include "selection/AbsWidgetPanel.h"
#include "selection/SelectionComponents.h"
#include "selection/SelectionHooks.h"
#include "selection/NGCharacterSelectionUI.h"
#include "config/HeroSelectionTemplate.h"
#include "economy/ChestUI.h"
#include "menus/NGArenaSelectionUI.h"
#include "menus/NGSetupMatch.h"
#include "menus/NGArenaPVPUI.h"
#include "menus/NGMainMenu.h"
#include "network/NetworkComponents.h"
#include "selection/NGItemSelectionUI.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWidget.h"
#include "menus/Options.h"
#include "menus/PopUpManager.h"
#include "services/AnalyticsController.h"
#include "services/GameServicesPanel.h"
#include "services/GameCenter.h"
#include "services/GameCenterAchievementData.h"
#include "services/ServicesSettings.h"
#include "services/ServicesComponents.h"
#include "services/ServicesHooks.h"
#include "skills/SkillsComponents.h"
#include "tutorial/InterfaceTutorial.h"
#include "tutorial/MenuTourServices.h"
#include "tutorial/PosTutorialManager.h"
#include "tutorial/TutorialComponents.h"
#include "tutorial/TutorialHooks.h"
#include "tutorial/TutorialManager.h"
#include "units/DamageTableData.h"
#include "units/DataTableAsset.h"
#include "units/TutorialHintServices.h"
#include "units/UnitServices.h"
#include "units/UnitsComponents.h"

namespace Brightmarch {

// Has to run before the first scene is loaded, as Run does it, so that the scene's component types
// are known. The platform's families come first, then the core's, then the game's. A new family
// needs its call here.
void RegisterGameComponents() {
  Engine::ComponentRegistry& registry = Engine::ComponentRegistry::instance();
  Engine::RegisterRenderingComponents(registry);
  Engine::RegisterAudioComponents(registry);
  Engine::RegisterPhysicsComponents(registry);
  Engine::RegisterNavComponents(registry);
  Engine::RegisterAnimationComponents(registry);
  Engine::RegisterGraphComponents(registry);
  Engine::RegisterUIComponents(registry);
  Vantiry::RegisterCoreComponents(registry);
  Vantiry::RegisterCoreLibComponents(registry);
  RegisterConfigComponents(registry);
  RegisterConfigDataClasses();
  RegisterUnitsComponents(registry);
  RegisterControlComponents(registry);
  RegisterSkillsComponents(registry);
  RegisterAiComponents(registry);
  RegisterItemsComponents(registry);
  RegisterTutorialComponents(registry);
  RegisterFlowComponents(registry);
  RegisterLocalizationComponents(registry);
  RegisterServicesComponents(registry);
  RegisterSelectionComponents(registry);
  RegisterEconomyComponents(registry);
  RegisterMenusComponents(registry);
  RegisterNetworkComponents(registry);
}

namespace {

// The facades sit below the configuration and the profile and reach them through these.
void InstallOutsideServices() {
  // LiveProfile() is asked inside each callback instead of being kept, so the profile need not be
  // ready when this is installed.
  ServicesHooks::Install(ServicesProfile{
      [](const std::string& key) { return LiveProfile().RestoreInt(key); },
      [](const std::string& key, int value) { LiveProfile().Save(key, value, true); },
      [] { return LiveProfile().prematchCount(); },
      [](int amount, bool report) { LiveProfile().AddCrystals(amount, report); }});
  // Settings are passed as getters, not as values, so a constant loaded or changed after
  // installation is still seen. The order has to match the struct: two neighbours of one type,
  // such as currentVersion and savedVersion, could be swapped without a compile error.
  ServicesHooks::Install(ServicesConfig{[] { return Constants::USEPLAYSERVICES; },
                                        [] { return Constants::USEPLAYEVENTS; },
                                        [] { return Constants::CARDS_SYSTEM; },
                                        [] { return Constants::PREMATCH_AMOUNT; },
                                        [] { return Constants::HERO_PRICE_CRYSTAL; },
                                        [] { return Constants::currentVersion; },
                                        [] { return Constants::savedVersion; },
                                        [] { return Constants::ipAdress; }});
  StaticDataReports::Install(IssueReportServices{&AnalyticsController::SendCriticalForm});
  AdsManager::Install(AdDisplayServices{[](bool displaying) {
    // Game time and sound follow the same flag: true pauses both, false resumes both. The display
    // code therefore has to report the end of an ad as well as its start, or the game stays paused
    // and silent.
    if (displaying) TimeManager::Pause();
    else TimeManager::Resume();
    Engine::AudioListener::SetPause(displaying);
  }});
  GameServicesPanel::Install();
}

// Loot is granted below the menus; the set-up's item records and labels are the menus'.
void InstallLootServices() {
  // FlowHooks::Install is called from several installers here, each time with a different service
  // struct; the struct's type tells which hooks are being set.
  FlowHooks::Install(LootServices{&Loot::ApplyLootConfig});
  Loot::LootHooks::Install(Loot::LootMenuServices{
      &SetUpMatch::GetItem,
      [](const MenuItemPtr& item) {
        // With no set-up alive the item is not added to any list here, and the call is not
        // repeated later.
        if (!SetUpMatch::hasInstance()) return;
        auto& owned = SetUpMatch::instance()->allOwnedItemsV2;
        // Keeps the owned list free of duplicates, since the same item may be granted again: [A,
        // B] given B stays [A, B], and given C becomes [A, B, C].
        if (std::find(owned.begin(), owned.end(), item) == owned.end()) owned.push_back(item);
      },
      [] {
        // Needs an open panel as well as a set-up; without a current panel the gold label is left
        // as it is.
        if (AbsWidgetPanel::current() && SetUpMatch::hasInstance()) SetUpMatch::instance()->UpdateGold();
      },
      [] {
        if (SetUpMatch::hasInstance()) SetUpMatch::instance()->NotEnoughCrystalsPopUp();
      },
      [] {
        if (SetUpMatch::hasInstance()) SetUpMatch::instance()->PlayClickSound();
      }});
}

// The store sits below the set-up that opens it; its currency labels, popups and way out are the menus'.
void InstallStoreServices() {
  // Asks hasInstance() before instance() and gives null when there is no set-up. The callbacks
  // capture this helper by value because they outlive this function; a reference to it would
  // dangle.
  const auto setUp = [] { return SetUpMatch::hasInstance() ? SetUpMatch::instance() : nullptr; };
  StoreHooks::Install(StoreMenuServices{
      [setUp] {
        if (SetUpMatch* s = setUp()) s->UpdateGold();
      },
      [setUp] {
        if (SetUpMatch* s = setUp()) s->NotEnoughCrystalsPopUp();
      },
      [setUp] {
        if (SetUpMatch* s = setUp()) s->PlayClickSound();
      },
      [setUp]() -> Vantiry::Event<>* {
        // The event belongs to the live set-up, so the pointer is valid only as long as that
        // object. Callers should ask again instead of keeping it, and must expect null.
        SetUpMatch* s = setUp();
        return s ? &s->onCurrencyUpdate : nullptr;
      },
      [setUp] {
        const SetUpMatch* s = setUp();
        // False also covers a missing set-up or missing options, so the caller cannot tell these
        // from a closed store.
        return s && s->options && s->options->inStore;
      },
      [setUp] {
        if (SetUpMatch* s = setUp(); s && s->options) s->options->BackFromStore();
      },
      [setUp]() -> ChestUI* {
        // Walks from the set-up to its hub to the chest screen, and a gap at either step gives
        // null. The returned pointer does not pass on ownership.
        const SetUpMatch* s = setUp();
        const NGSetupMatch* hub = s ? s->widgetUI() : nullptr;
        return hub ? hub->chestUI.get() : nullptr;
      },
      [setUp] {
        const SetUpMatch* s = setUp();
        const NGSetupMatch* hub = s ? s->widgetUI() : nullptr;
        if (hub && hub->charSelectionUI) hub->charSelectionUI->UpdateSelectedHero();
      },
      [] { return !SetUpMatch::canTouchSpriteGUI(); }});
  // The popup service's daily-reward questions; its other hooks are other providers'.
  Vantiry::UIPopupServices& popup = Vantiry::UIPopup::services();
  // The hooks are assigned one by one through a reference to the shared struct. Assigning a whole
  // new struct would wipe the hooks set by the other providers.
  popup.dailyRewardsValid = [] { return NGDailyRewardPopup::isValid(); };
  popup.dailyRewardReady = [] { return NGDailyRewardPopup::ReadyToClaim(); };
  popup.setDailyRewardsForcedOpen = [](bool forced) {
    // The flag is set on the popup found at this moment. If there is none, the request is dropped,
    // not kept for a popup created later.
    if (auto* daily = Engine::GameObject::FindObjectOfType<NGDailyRewardPopup>(true)) daily->forcedOpen = forced;
  };
  // Its titles and captions by key (the daily popup's among them), in the current language.
  popup.text = [](const std::string& key) { return Strings::Get(key).str(); };
}

// The events screen's way back to the hub's normal screen and its match button.
void InstallEventsServices() {
  NGEventsHooks::Install(EventsMenuServices{
      [] {
        if (!SetUpMatch::hasInstance()) return;
        if (const NGSetupMatch* hub = SetUpMatch::instance()->widgetUI()) {
          // The two screens are tested separately, so a hub that lacks one of them still gets the
          // other switched.
          if (hub->eventsUI) hub->eventsUI->SetActive(false);
          if (hub->normalUI) hub->normalUI->SetActive(true);
        }
      },
      [] {
        if (SetUpMatch::hasInstance()) SetUpMatch::instance()->OnEventsMatch();
      }});
}

// The hero and item panels sit below the set-up that shows them; its team, stage and popups are the menus'.
void InstallSelectionServices() {
  const auto setUp = [] { return SetUpMatch::hasInstance() ? SetUpMatch::instance() : nullptr; };
  // Gives null both without a set-up and when the set-up has no hub, so the callbacks below need a
  // single test.
  const auto hub = [setUp] { return setUp() ? setUp()->widgetUI() : nullptr; };
  // Filled by position, and several neighbours share a signature. Swapping the gold and the
  // crystals callback, for instance, would still compile but open the wrong popup.
  SelectionHooks::Install(SetUpSelectionServices{
      [setUp](int index, const HeroStatsPtr& hero) {
        if (SetUpMatch* s = setUp()) s->OnSelectHero(index, hero);
      },
      [setUp](int index) {
        if (SetUpMatch* s = setUp()) s->OnDeselectHero(index);
      },
      [hub] {
        if (NGSetupMatch* h = hub()) h->UpdateNextButtonLabel();
      },
      [setUp] {
        if (SetUpMatch* s = setUp()) s->PlayClickSound();
      },
      [setUp] {
        if (SetUpMatch* s = setUp()) s->UpdateGold();
      },
      [setUp] {
        if (SetUpMatch* s = setUp()) s->NotEnoughGoldPopUp();
      },
      [setUp] {
        if (SetUpMatch* s = setUp()) s->NotEnoughCrystalsPopUp();
      },
      [setUp] {
        // Returns copies of the stage's enemy heroes, so the caller may keep them after the stage
        // changes. The list is empty when there is no set-up, no chosen stage or no line-up.
        std::vector<HeroConfig> enemies;
        const SetUpMatch* s = setUp();
        if (!s) return enemies;
        // A quick match keeps its stage in a field of its own; the other match types share
        // selectedMap.
        const SetUpMatch::Stage& stage = s->matchType == SetUpMatch::MatchType::QuickMatch ? s->quickMatchMap : s->selectedMap;
        if (!stage || !stage->enemyHeroes) return enemies;
        for (const auto& enemy : *stage->enemyHeroes) {
          // Null entries are skipped, so a position in the result need not be the position in the
          // stage: [A, null, B] becomes [A, B].
          if (enemy) enemies.push_back(*enemy);
        }
        return enemies;
      },
      [setUp] {
        const SetUpMatch* s = setUp();
        // The cast carries the bare number across, so both enums have to keep the same values in
        // the same order. A change to one must be made in the other. Without a set-up the answer
        // is QuickMatch.
        return s ? static_cast<SelectionMatchType>(s->matchType) : SelectionMatchType::QuickMatch;
      },
      [setUp](int8_t heroAutoID) {
        if (SetUpMatch* s = setUp()) s->OnTryHero(heroAutoID);
      },
      [hub] {
        if (NGSetupMatch* h = hub(); h && h->chestUI) h->chestUI->ShowGoldenChest();
      },
      [hub](uint16_t absoluteId) {
        // The card is stored first because ShowRewardedVideoCard takes no argument. It is stored
        // even when there is no hub to show it.
        ChestUI::SetRewardedVideoCard(absoluteId);
        if (NGSetupMatch* h = hub(); h && h->chestUI) h->chestUI->ShowRewardedVideoCard();
      },
      [setUp] {
        const SetUpMatch* s = setUp();
        // The result has three entries in either case; without a set-up they are
        // default-constructed ones, so the caller has to test each entry and not the size.
        return s ? s->selectedItems() : std::array<MenuItemPtr, 3>{};
      },
      [setUp] {
        const SetUpMatch* s = setUp();
        return s ? s->emptyItem : nullptr;
      },
      [setUp](const MenuItemPtr& item) {
        if (SetUpMatch* s = setUp()) s->OnSelectItem(item);
      },
      [setUp](uint8_t slot) {
        if (SetUpMatch* s = setUp()) s->OnDeselectItem(slot);
      },
      [setUp](uint8_t slot) {
        if (SetUpMatch* s = setUp()) s->OnSelectItemSlot(slot);
      },
      [setUp](const MenuItemPtr& item) {
        SetUpMatch* s = setUp();
        if (!s) return;
        // The same rule as in the loot callback: both add to this list and both look for the item
        // first, so neither can enter it twice.
        auto& owned = s->allOwnedItemsV2;
        if (std::find(owned.begin(), owned.end(), item) == owned.end()) owned.push_back(item);
      },
      [setUp] {
        if (SetUpMatch* s = setUp()) s->ChangeToPanelHeroes();
      },
      [setUp] {
        if (SetUpMatch* s = setUp()) s->ChangeToPanelItems();
      },
      [](Engine::GameObject* offer, std::optional<int8_t> heroId) {
        // A null offer and an offer without the chest component are both ignored. An empty heroId
        // is passed on to SetHero as it is.
        if (FreeHeroCardChest* chest = offer ? offer->GetComponent<FreeHeroCardChest>() : nullptr) chest->SetHero(heroId);
      },
      [setUp]() -> Vantiry::Event<>* {
        SetUpMatch* s = setUp();
        return s ? &s->onCurrencyUpdate : nullptr;
      }});
  HeroSelectionTemplate::Install(HeroCardMenuServices{
      [hub] {
        std::vector<int> chosen;
        const NGSetupMatch* h = hub();
        const NGCharacterSelectionUI* panel = h ? h->charSelectionUI.get() : nullptr;
        // A panel that exists but is not on screen counts as no choice, so an earlier selection
        // does not show through.
        if (!panel || !panel->inScreen()) return chosen;
        for (const int8_t id : panel->selectedHeroAutoID()) {
          // Negative ids are left out and the rest widened from int8_t to int: ids 4, -1, 7 give
          // [4, 7]. The result can therefore be shorter than the panel's row of slots.
          if (id >= 0) chosen.push_back(id);
        }
        return chosen;
      },
      [setUp] {
        if (SetUpMatch* s = setUp()) s->NotEnoughCrystalsPopUp();
      }});
  HeroSelectionTemplate::Install(HeroCardAchievementServices{[](const std::string& saveKey, const std::string& text) {
    // Without a GameCenter the achievement is dropped here, not queued. The save key is used
    // twice: to look up the service's id and as the key of the achievement's data.
    if (GameCenter::hasInstance())
      GameCenter::instance()->CheckAchievement(GameCenterAchievementData(ServicesSettings::Id(saveKey), saveKey, 1, 1, text));
  }});
}

// The towers' notices reach the first-match director; it ends its match and holds the clock
// through the flow and the pause menu above it.
void InstallTutorialServices() {
  AiHooks::Install(TowerNoticeServices{
      [](bool targetingHero) {
        if (PosTutorialManager::hasInstance()) PosTutorialManager::instance()->TowerTargeted(targetingHero);
      },
      [] {
        if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->OnTowerDestroyed();
      }});
  TutorialHints::Install(TutorialHintServices{
      [] { return PosTutorialManager::hasInstance() && PosTutorialManager::instance()->changeHero; },
      [] {
        if (PosTutorialManager::hasInstance()) PosTutorialManager::instance()->OnShopOpen();
      },
      [] {
        if (PosTutorialManager::hasInstance()) PosTutorialManager::instance()->OnHeroChanged();
      },
      [] {
        if (!PosTutorialManager::hasInstance()) return;
        PosTutorialManager::instance()->ClosePopUp();
        PosTutorialManager::instance()->HideHighlights();
      }});
  TutorialHooks::Install(TutorialMatchServices{
      [](bool paused) { paused ? TimeManager::Pause() : TimeManager::Resume(); },
      [](bool paused) {
        // Changes just the menu's flag. The clock has its own callback above, and opening the menu
        // through Pause() has another below. The menu is found by its object name, so renaming
        // "Pause" in a scene would quietly disable these callbacks.
        if (Engine::GameObject* pause = Engine::GameObject::Find("Pause")) {
          if (auto* options = pause->GetComponent<Options>()) options->paused = paused;
        }
      },
      [] {
        // Ends the match through the same handler that takes a destroyed nexus, given the layer of
        // the red structures. The layer name has to match the one defined for the project.
        if (SceneInitializer* match = SceneInitializer::instance())
          match->OnDestroyNexus(Engine::LayerMask::NameToLayer("RedStructures"));
      },
      [] {
        Engine::GameObject* pause = Engine::GameObject::Find("Pause");
        auto* options = pause ? pause->GetComponent<Options>() : nullptr;
        // A missing pause object or Options component reads as not paused.
        return options && options->paused;
      },
      [] {
        Engine::GameObject* pause = Engine::GameObject::Find("Pause");
        if (auto* options = pause ? pause->GetComponent<Options>() : nullptr) options->Pause();
      },
      [] { return KeepOnScene::instance() != nullptr; }, [] { return PostMatch::inScreen; }});
}

// The menu tour's view of the set-up flow and its hub.
void InstallMenuTourServices() {
  SelectionHooks::InstallTour(InterfaceTutorial::SelectionTour());
  // The fields are named here, unlike in the positional structs above, but C++ still requires them
  // in their order of declaration. A field left out would get its default value.
  MenuTourHooks::Install(MenuTourServices{
      .setUpExists = [] { return SetUpMatch::instance() != nullptr; },
      .events =
          [] {
            SetUpMatch* setUp = SetUpMatch::instance();
            // Without a set-up the tour gets a default MenuTourEvents. Otherwise the three
            // pointers refer to events inside the live set-up and must not be used after it is
            // gone.
            if (!setUp) return MenuTourEvents{};
            return MenuTourEvents{&setUp->onMapSelection, &setUp->onMapRoutineFinish, &setUp->onHeroSelection};
          },
      .next =
          [] {
            if (SetUpMatch* setUp = SetUpMatch::instance()) setUp->Next();
          },
      .nextButton = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        // The button callbacks that return a UIWidget share this pattern: find the hub, find the
        // button, then take the widget on the button's own game object. A gap at any step gives
        // null, so the tour has to cope with a target that is not there.
        Engine::UIButton* next = hub ? hub->nextBtn() : nullptr;
        return next ? next->gameObject()->GetComponent<Engine::UIWidget>() : nullptr;
      },
      .freeChestButton = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        Engine::UIButton* button = hub ? hub->freeChestButton() : nullptr;
        return button ? button->gameObject()->GetComponent<Engine::UIWidget>() : nullptr;
      },
      .mapScroller = []() -> Engine::Behaviour* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        NGArenaSelectionUI* stages = hub ? hub->arenaSelectionUI.get() : nullptr;
        // Returned as the base type Behaviour, so the tour's interface need not name the kind of
        // scroll view.
        return stages ? stages->m_scroll.get() : nullptr;
      },
      .arenaButton = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        Engine::UIButton* button = hub && hub->mainMenu ? hub->mainMenu->arenaPVPBtn() : nullptr;
        return button ? button->gameObject()->GetComponent<Engine::UIWidget>() : nullptr;
      },
      .arenaLabel = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        Engine::GameObject* label = hub && hub->mainMenu ? hub->mainMenu->Getm_arebaPVPLabel() : nullptr;
        return label ? label->GetComponent<Engine::UIWidget>() : nullptr;
      },
      .openArena =
          [] {
            if (SetUpMatch* setUp = SetUpMatch::instance()) setUp->OnArenaPVPClick();
          },
      .rulesButton = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        return hub && hub->m_rulesBtn ? hub->m_rulesBtn->gameObject()->GetComponent<Engine::UIWidget>() : nullptr;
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
      .middleOpponentButton = []() -> Engine::UIButton* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        // Hands out the button itself, where the neighbouring callbacks give the widget on its
        // object.
        return hub && hub->arenaPVPUI ? hub->arenaPVPUI->middleOpponentBtn() : nullptr;
      },
      .backButton = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        Engine::UIButton* back = hub ? hub->backBtn() : nullptr;
        return back ? back->gameObject()->GetComponent<Engine::UIWidget>() : nullptr;
      },
      .itemScreen = []() -> NGItemSelectionUI* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        return hub ? hub->itemSelectionUI.get() : nullptr;
      },
      // The hero card's skins button has no field of its own: it is the card's "HeroSkins".
      .skinsButton = []() -> Engine::UIWidget* {
        NGSetupMatch* hub = NGSetupMatch::instance();
        NGCharacterSelectionUI* heroes = hub ? hub->charSelectionUI.get() : nullptr;
        Engine::Transform* button = heroes && heroes->m_heroCard ? heroes->m_heroCard->transform()->Find("HeroSkins") : nullptr;
        return button ? button->gameObject()->GetComponent<Engine::UIWidget>() : nullptr;
      },
  });
}

// Sorts the current panel into the cases the back key tells apart. A chest screen that may not be
// closed, or is animating, is Busy and otherwise ClosableChest; a hero selection is Busy just
// while it animates. For example, a hero selection at rest falls through to Other, and a current
// panel that is not on screen counts as None.
BackKeyPanel CurrentMenuPanel() {
  AbsWidgetPanel* panel = AbsWidgetPanel::current();
  if (!panel || !panel->inScreen()) return BackKeyPanel::None;
  // The animation state is asked of the ChestUI class, not of this object, while the hero
  // selection below is asked through its own pointer.
  if (auto* chest = dynamic_cast<ChestUI*>(panel))
    return !chest->canBeClosed() || ChestUI::inAnimation() ? BackKeyPanel::Busy : BackKeyPanel::ClosableChest;
  if (auto* heroes = dynamic_cast<NGCharacterSelectionUI*>(panel); heroes && heroes->inAnimation())
    return BackKeyPanel::Busy;
  return BackKeyPanel::Other;
}

// The back key asks the screens above the player control; the loading flow switches it.
void InstallBackKeyServices() {
  BackButtonManager::Install(BackKeyServices{
      .tutorialStepShowing = [] { return InterfaceTutorial::hasInstance() && InterfaceTutorial::instance()->showingTutorial(); },
      .currentPanel = &CurrentMenuPanel,
      .closeChestScreen =
          [] {
            // Looks at the current panel afresh, because it may have changed since currentPanel
            // was asked. If it is no longer a chest screen, nothing happens.
            if (auto* chest = dynamic_cast<ChestUI*>(AbsWidgetPanel::current())) chest->HideButton();
          },
      .dismissLegacyPopup = &PopUpManager::BackKey,
  });
  // Ensure() runs when the flow uses these callbacks, not while they are being installed.
  FlowHooks::Install(BackButtonServices{
      [](bool enabled) { BackButtonManager::Ensure().SetEnabled(enabled); },
      [] { BackButtonManager::Ensure().ResetButtonFunction(); },
  });
}

// The in-match store's neighbours above the items: the pause menu, the popups, game time and the
// match's banner; a credit of gold or crystals refreshes an open store's purse.
void InstallInMatchStoreServices() {
  // Searches by name at each call, so a pause menu from an earlier scene is not kept. The result
  // is null if the object or its Options component is missing.
  auto options = [] {
    Engine::GameObject* pause = Engine::GameObject::Find("Pause");
    return pause ? pause->GetComponent<Options>() : nullptr;
  };
  InGameStoreHooks::Install(InGameStoreMenuServices{
      [options] {
        if (Options* menu = options()) menu->HideHUD();
      },
      [options] {
        if (Options* menu = options()) menu->ShowHUD();
      },
      [](const std::string& text) {
        if (PopUpManager* popups = PopUpManager::instance()) popups->ShowMessage(text);
      },
      [options] {
        if (Options* menu = options()) menu->Pause();
      }});
  InGameStoreHooks::Install(InGameStoreFlowServices{&TimeManager::Pause, &TimeManager::Resume, [](bool immediately) {
    if (SceneInitializer* match = SceneInitializer::instance()) match->HideMessage(immediately);
  }});
  Profile::Install(CurrencyDisplayServices{[] {
    // No open store is a normal case, as a credit can come at any time. The message is sent by
    // name, which the compiler cannot check, so renaming the store's UpdateCash means changing the
    // string here too; with DontRequireReceiver a missing handler would not be reported.
    if (Engine::GameObject* store = Engine::GameObject::Find(InGameStoreManager::kObjectName)) {
      store->SendMessage("UpdateCash", {}, Engine::SendMessageOptions::DontRequireReceiver);
    }
  }});
}

}  // namespace

// Run calls this after the components are registered, but before the preferences are opened and a
// scene is loaded. An installer added here should therefore just store callbacks and leave reading
// the save or finding objects to the time they are called.
void InstallGameServices() {
  InstallOutsideServices();
  // Start-up loads the damage table through the flow's hook; the table itself belongs to the units.
  FlowHooks::Install(DamageTableServices{[] { DamageTableData::Init(DataTableAsset::FromResource("Tables/damageTable")); }});
  // A dying minion leaves its lane list in the match statistics.
  UnitServices::Install(MatchStatisticsServices{[](AttributesController& minion) {
    if (AIStats* stats = AIStats::Current()) stats->RemoveFromLanes(minion);
  }});
  FlowHooks::Install(PlayerInputServices{[](bool enabled) {
    // Acts on the controller that exists now. If there is none, the setting is not remembered for
    // one created later.
    if (InputController* input = InputController::instance()) input->EnableInputs = enabled;
  }});
  // Units ask for the pause state when they need it instead of holding a copy, so TimeManager
  // remains its one owner.
  UnitServices::Install(MatchPauseServices{[] { return TimeManager::paused(); }});
  UnitServices::Install(MatchSetupServices{
      [](Engine::Collider* collider) {
        if (SceneInitializer* match = SceneInitializer::instance()) match->AddIgnoreCollision(collider);
      },
      [](Engine::GameObject* unit) {
        if (SceneInitializer* match = SceneInitializer::instance()) match->ApplyGlobalBuff(unit);
      }});
  InstallAiServices();
  InstallControlServices();
  InstallBackKeyServices();
  // The second callback uses instance() without a test of its own, so the checker has to ask the
  // first one and get true before it calls the second.
  AloneChecker::Install({[] { return PosTutorialManager::hasInstance(); },
                         [](bool alone) { PosTutorialManager::instance()->Alone(alone); }});
  InstallTutorialServices();
  InstallMenuTourServices();
  InstallItemsServices();
  InstallInMatchStoreServices();
  InstallMenusServices();
  InstallLootServices();
  InstallSelectionServices();
  InstallStoreServices();
  InstallEventsServices();
  RegisterMatchScriptSteps();
  InstallNetworkServices();
}

}  // namespace Brightmarch
