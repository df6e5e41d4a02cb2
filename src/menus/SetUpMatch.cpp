/*
 * Sets up the next match in the menu scene: it finds the special stages, binds the hub's buttons,
 * records the chosen mode and closes the menu to touches while a popup is up. Awake fills the team
 * and item slots with placeholders and Start reads the stages, but the hub is bound by a
 * coroutine, so code that may run earlier tests m_widgetUI for null. A mode entry sets matchType,
 * and for some modes selectedMap, before it calls ShowBanner, which picks the panel from them.
 * LateUpdate samples the popup state into a static flag that canTouchSpriteGUI reads.
 */
#include "menus/SetUpMatch.h"

#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/MapInformation.h"
#include "config/SaveKey.h"
#include "control/BackButtonManager.h"
#include "core/UIPopup.h"
#include "economy/ChestUI.h"
#include "economy/NGStore.h"
#include "config/LiveProfile.h"
#include "localization/Strings.h"
#include "menus/MenuText.h"
#include "menus/NGSetupMatch.h"
#include "menus/PopUpManager.h"
#include "menus/Options.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UIButton.h"
#include "selection/NGItemSelectionUI.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "services/LocalMediationService.h"
#include "units/AudioManager.h"

namespace {

using Mode = Constants::GameModes;

// GAME_MODES is a set of bits, so several modes can be on at once; a mode counts as present when
// it shares a bit with that set.
bool HasMode(Mode mode) { return (static_cast<int>(Constants::GAME_MODES) & static_cast<int>(mode)) != 0; }

// Reports that a popup exists, not that it is visible. The object search runs only when no
// instance is registered.
bool PopupExists() {
  return Vantiry::UIPopup::hasInstance() || Engine::GameObject::FindObjectOfType<Vantiry::UIPopup>(true) != nullptr;
}

// A missing key and a stored null both come back as null. The result shares the stage with
// MapInformation, so a change made through it shows there too.
SetUpMatch::Stage StageOfKey(int8_t key) {
  const MapInformation::StagePtr* stage = MapInformation::campaining.Find(key);
  return stage ? *stage : nullptr;
}

}  // namespace

std::string_view SetUpMatch::NameOf(MatchType type) {
  switch (type) {
    case MatchType::QuickMatch: return "QuickMatch";
    case MatchType::ArenaMatch: return "ArenaMatch";
    case MatchType::Campaining: return "Campaining";
    case MatchType::EventMatch: return "EventMatch";
    case MatchType::ArenaPVPOffline: return "ArenaPVPOffline";
  }
  // Reached only by a value outside the enum, such as a cast integer, so a log line still gets a
  // name.
  return "QuickMatch";
}

// A popup on screen closes the gate if the flag was sampled true, or if there is no SetUpMatch to
// do the sampling. With an instance present, a popup that has just appeared does not block until
// LateUpdate has noticed and then sampled it.
bool SetUpMatch::canTouchSpriteGUI() {
  if (Vantiry::UIPopup::inScreen() && (!hasInstance() || m_lastUIPopup)) return false;
  const AbsWidgetPanel* panel = AbsWidgetPanel::current();
  if (panel && dynamic_cast<const ChestUI*>(panel) && panel->inScreen()) return false;
  return true;
}

// The flag is static and keeps its value when the menu object goes away, so it has to be reset by
// hand.
void SetUpMatch::ClearStatics() { m_lastUIPopup = false; }

void SetUpMatch::Reflect(Engine::Reflector& r) {
  r.Field("audioClick", audioClick);
  r.Field("audioBack", audioBack);
  r.Field("options", options);
}

void SetUpMatch::Awake() {
  // On false the rest is skipped: this object gets no placeholders and does not take over the back
  // key.
  if (!InitSinglenton(false)) return;
  if (!options) {
    if (Engine::GameObject* anchor = Engine::GameObject::Find("OptionsAnchor")) options = anchor->GetComponent<Options>();
  }
  if (Engine::GameObject* collector = Engine::GameObject::Find("Analytics")) analytics = collector->GetComponent<Analytics>();
  // Unused slots hold these placeholders instead of null, so the launch code can read AutoID or
  // sName from a slot without testing it. A hero id of -1 means no hero, and LogLaunch leaves such
  // ids out; an empty item is recognised by its name.
  emptyPlayer = std::make_shared<HeroStats>();
  emptyPlayer->sName = "empty";
  emptyPlayer->AutoID = -1;
  selectedHeroes.fill(emptyPlayer);
  emptyItem = std::make_shared<MenuItem>();
  emptyItem->sName = "empty";
  m_selectedItems.fill(emptyItem);
  // On the main menu the back key quits; ShowBanner later replaces this action with Back().
  SetBackAction([this] { Quit(); });
}

void SetUpMatch::Start() {
  LoadSpecialStages();
  FindFirstAndLastStages();
  // An empty stage stands for "nothing chosen yet"; isEmpty treats it the same as null.
  selectedMap = std::make_shared<MapsAttributesController>(MapsAttributesController::empty());
  Profile& profile = LiveProfile();
  profile.Save(SaveKey::HEROES_SELECTED_AUTOMOTIC, 0, true);
  if (Constants::CARDS_SYSTEM) {
    // With the card system off and no hero found, accountLevel keeps its initial 0.
    accountLevel = 3;
  } else if (const HeroStatsPtr highest = HeroSelectionTemplate::GetHighestLevelHero()) {
    accountLevel = highest->levelCurrent;
  }
  StartCoroutine(BindHub());
  // Invoke takes the method's name as text, so renaming CheckBackToMapScreen or StartMusic means
  // changing these strings as well.
  Invoke("CheckBackToMapScreen", kReturnDelaySeconds);
  Invoke("StartMusic", kReturnDelaySeconds);
}

// The hub lives in the widget scene, which arrives a frame after this one.
Engine::Routine SetUpMatch::BindHub() {
  const Engine::WaitUntil hubLoaded{[] { return NGSetupMatch::instance() != nullptr; }};
  if (!NGSetupMatch::instance()) co_await hubLoaded;
  NGSetupMatch* hub = NGSetupMatch::instance();
  // m_widgetUI must be set before the three calls below: BindTabs dereferences it without a test,
  // and the other two would skip the hub.
  m_widgetUI = &hub->Init([this] { Next(); }, [this] { Back(); },
                          [this] {
                            if (options) options->ShowStore();
                          });
  FillItemsFromPanel();
  BindTabs();
  UpdateGold();
}

// The tab strip lives in the widget scene and its actions in this one, so they are bound here.
void SetUpMatch::BindTabs() {
  if (!m_widgetUI->menuTab) return;
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"TabMain", [this] { if (options) options->BackToMainMenu(); }},
      {"TabCampaign", [this] { OnCampaining(); }},
      {"TabArena", [this] { OnArena(); }},
      {"TabLadder", [this] { OnArenaPVPClick(); }}};
  for (const auto& [name, action] : actions) {
    // Tabs are found by child name, and one that is missing or has no button is passed over, so
    // the strip may hold fewer tabs than the table.
    Engine::Transform* tab = m_widgetUI->menuTab->transform()->Find(name);
    Engine::UIButton* button = tab ? tab->gameObject()->GetComponent<Engine::UIButton>() : nullptr;
    if (button) Engine::EventDelegate::Add(button->onClick, action);
  }
}

void SetUpMatch::LoadSpecialStages() {
  if (Stage ladder = StageOfKey(-2)) {
    arenaPVPMap = ladder;
    // The quick-match flag has to be read before the next line clears it.
    if (ladder->isQuickMatch) quickMatchMap = ladder;
    ladder->isQuickMatch = false;
    ladder->isArenaMatch = true;
  }
  if (Stage event = StageOfKey(-3)) {
    eventMap = event;
    // Runs after the ladder check, so if both stages are marked for quick match the event stage
    // wins.
    if (event->isQuickMatch) quickMatchMap = event;
  }
  if (Stage tutorial = StageOfKey(-1)) {
    using Objective = MapInfoLoader::PrimaryObjective;
    // LoadLevel writes either of these objectives into this same stage, so both are accepted. With
    // a different objective tutorialMap stays null and LoadLevel refuses to start.
    if (tutorial->primaryObjective == Objective::tutorial || tutorial->primaryObjective == Objective::tryHero) {
      tutorialMap = tutorial;
    }
  }
}

void SetUpMatch::FindFirstAndLastStages() {
  const int completed = MapInformation::unlockedCampainingLevels();
  // With 4 levels completed this looks for stage 5; if there is no stage 5, the next line falls
  // back to stage 4.
  firstMap = StageOfKey(static_cast<int8_t>(completed + 1));
  if (!firstMap) firstMap = StageOfKey(static_cast<int8_t>(completed));
  lastMap = StageOfKey(static_cast<int8_t>(LiveProfile().lastCampainingSeen()));
}

void SetUpMatch::FillItemsFromPanel() {
  NGItemSelectionUI* panel = m_widgetUI ? m_widgetUI->itemSelectionUI.get() : nullptr;
  // The list is filled once; a later call with items already present changes nothing.
  if (!panel || !allItemsV2.empty()) return;
  allItemsV2 = panel->allItems();
  allOwnedItemsV2 = panel->ownedItems();
  // The owned list must be filled first: OnSelectItem searches it, and an item it does not find
  // there goes to the current slot instead of the first free one.
  for (const MenuItemPtr& item : panel->TakeRememberedItems()) OnSelectItem(item);
}

void SetUpMatch::OnDestroy() {
  Singleton::OnDestroy();
  // The hero table is static and would outlive this object if it were not released here.
  if (HeroSelectionTemplate::allHeroes) HeroSelectionTemplate::allHeroes->clear();
  HeroSelectionTemplate::allHeroes.reset();
}

void SetUpMatch::SetBackAction(std::function<void()> action) {
  BackButtonManager::Ensure().SetButtonFunction(std::move(action));
}

// Once a popup has been sampled on screen, the gate follows the popup exactly, a frame late.
void SetUpMatch::LateUpdate() {
  // Noticing and sampling take two calls: one sees that existence and flag differ, the next stores
  // whether the popup is on screen. While the flag is true and the popup still exists nothing is
  // sampled again, so the flag can stay true after the popup is hidden; the gate's own inScreen()
  // test then lets touches through.
  if (updateLast) {
    m_lastUIPopup = Vantiry::UIPopup::inScreen();
    updateLast = false;
  } else if (PopupExists() != m_lastUIPopup) {
    updateLast = true;
  }
}

NGSetupMatch* SetUpMatch::widgetUI() const { return m_widgetUI.get(); }

bool SetUpMatch::isEmpty(const Stage& stage) const { return !stage || stage->stageName == "empty"; }

// Compares names, not pointers, and also works before Awake has made emptyItem.
bool SetUpMatch::isEmptyItem(const MenuItemPtr& item) const {
  return !item || (emptyItem && item->sName == emptyItem->sName);
}

void SetUpMatch::LogPanel(std::string_view panel) const {
  Engine::Debug::Log("Set-up: mode " + std::string(NameOf(matchType)) + " panel " + std::string(panel), kLogContext);
}

void SetUpMatch::RequestInterstitial() {
  // The flag is set on the first request whether or not an ad appears, so the repeated calls from
  // ShowBanner, Next and ChangeToPanelMaps lead to a single request.
  if (m_ads) return;
  m_ads = true;
  AdsManager::DisplayAd(false);  // the facade's pacing decides whether one shows
}

// Mode entries

void SetUpMatch::OnCampaining() {
  // Placed ahead of the gate, so it runs even when a popup blocks the mode itself.
  LocalMediationService::getOfferwallCredits();  // credits owed arrive through the facade's callback
  if (!canTouchSpriteGUI() || !HasMode(Mode::CAMPAINING)) return;
  // Clearing the stage lets CheckAutoMapSelect pick a default and makes the first OnSelectMap move
  // on by itself; a stage left from another mode would stop both.
  selectedMap = std::make_shared<MapsAttributesController>(MapsAttributesController::empty());
  matchType = MatchType::Campaining;
  ShowBanner();
}

void SetUpMatch::OnArena() {
  if (!canTouchSpriteGUI() || !HasMode(Mode::ARENA)) return;
  selectedMap = std::make_shared<MapsAttributesController>(MapsAttributesController::empty());
  matchType = MatchType::ArenaMatch;
  ShowBanner();
}

// force skips the touch gate and the unlock level, but not the config, mode and stage checks. With
// unlockedAt at 5, an unforced call returns at 4 completed levels and goes on at 5.
void SetUpMatch::OnArenaPVP(bool force) {
  if (!canTouchSpriteGUI() && !force) return;
  if (!Constants::arenaPVPConfig || !HasMode(Mode::ARENA)) return;
  if (!force && MapInformation::unlockedCampainingLevels() < Constants::arenaPVPConfig->unlockedAt) return;
  if (!arenaPVPMap) {
    Engine::Debug::LogWarning("the stage file has no stage of key -2: the arena ladder cannot start", kLogContext);
    return;
  }
  matchType = MatchType::ArenaPVPOffline;
  // Shared, not cloned: a change made to the stage through selectedMap also changes arenaPVPMap.
  selectedMap = arenaPVPMap;
  ShowBanner();
  onArenaPVP.Invoke();
}

void SetUpMatch::OnPlayNow() {
  if (!canTouchSpriteGUI()) return;
  if (!quickMatchMap) {
    Engine::Debug::LogWarning("the stage file has no quick-match stage: no quick match starts", kLogContext);
    return;
  }
  // selectedMap is left alone, because for this mode the team size and LoadChosenStage use
  // quickMatchMap.
  matchType = MatchType::QuickMatch;
  ShowBanner();
}

void SetUpMatch::OnEvents() {
  if (m_widgetUI) {
    if (m_widgetUI->eventsUI) m_widgetUI->eventsUI->SetActive(true);
    if (m_widgetUI->normalUI) m_widgetUI->normalUI->SetActive(false);
  }
  ShowBanner();
}

void SetUpMatch::OnEventsMatch() {
  if (!eventMap) {
    Engine::Debug::LogWarning("the stage file has no stage of key -3: no event match starts", kLogContext);
    return;
  }
  // Cloned because the next line overwrites the match time with 150 seconds; the event stage keeps
  // its own value.
  selectedMap = std::make_shared<MapsAttributesController>(eventMap->Clone());
  selectedMap->matchTime = kEventMatchSeconds;
  matchType = MatchType::EventMatch;
  ShowBanner();
}

// Currency, popups and sound

void SetUpMatch::UpdateGold() {
  if (options) options->UpdateGold();
  const Profile& profile = LiveProfile();
  const std::string gold = MenuText::Number(profile.RestoreInt(SaveKey::GOLD));
  const std::string crystals = MenuText::Number(profile.RestoreInt(SaveKey::CRYSTALS));
  if (m_widgetUI) {
    m_widgetUI->UpdateCurrency(gold, crystals);
    if (m_widgetUI->shopUI) m_widgetUI->shopUI->UpdateCurrency(gold, crystals);
  }
  // Raised last, so listeners run when the labels already show the new amounts.
  onCurrencyUpdate.Invoke();
}

void SetUpMatch::NotEnoughGoldPopUp() {
  Vantiry::UIPopup* popup = Vantiry::UIPopup::instance();
  if (!popup) return;
  popup->TwoOptions(Strings::GOLD_NOTENOUGH.str() + Strings::BUY_MORE.str(), Strings::MENU_BUY.str(),
                    Strings::POPUP_CANCEL.str(),
                    [this] {
                      // options is tested when the button is pressed, not when the popup opens.
                      // Cancel has no callback.
                      if (options) options->ShowStoreTab(Options::kStoreTab);
                    },
                    nullptr, "");
}

void SetUpMatch::NotEnoughCrystalsPopUp() {
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance()) {
    popup->Message(Strings::CRYSTALS_NOTENOUGH.str(), Strings::POPUP_OK.str(), nullptr, "");
  }
}

void SetUpMatch::RewardedVideo() { AdsManager::DisplayRewardVideo("", nullptr, false); }

void SetUpMatch::PlayClickSound() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->Play(AudioManager::LoadClip(audioClick));
}

void SetUpMatch::PlayBackSound() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->Play(AudioManager::LoadClip(audioBack));
}

void SetUpMatch::StartMusic() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlayMusic(false);
}

void SetUpMatch::Quit() {
  if (options) options->Quit();
}
