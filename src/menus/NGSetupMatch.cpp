/*
 * Runs the frame around the menu's panels: the next and back buttons, currency, badge chest, free
 * chest and daily reward button. Display switches the frame on or off, and the active state of the
 * currency area serves as the record of that, read by inScreen. Which panel is on screen decides
 * the next button's caption and the button rows. The badge chest follows a shared timer: its
 * updates arrive while this object is enabled and redraw the chest's state, and the click handler
 * checks the conditions again before opening. Init must be called to connect the outside click
 * handlers.
 */
#include "menus/NGSetupMatch.h"

#include <algorithm>

#include "config/Constants.h"
#include "config/DateTimeLogic.h"
#include "config/Profile.h"
#include "core/GameTimer.h"
#include "core/GameTimerManager.h"
#include "core/UIPopup.h"
#include "economy/ChestUI.h"
#include "economy/NGChest.h"
#include "economy/NGFreeChest.h"
#include "economy/NGStore.h"
#include "config/LiveProfile.h"
#include "localization/Strings.h"
#include "menus/MenuText.h"
#include "menus/NGArenaPVPUI.h"
#include "menus/NGArenaSelectionUI.h"
#include "menus/NGMainMenu.h"
#include "menus/SetUpMatch.h"
#include "platform/base/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITweener.h"
#include "platform/engine/Time.h"
#include "config/HeroSelectionTemplate.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/NGItemSelectionUI.h"
#include "services/Notification.h"

namespace {

// Places in m_labels, which must be filled in this order; 2, 5 and 6 have no name here.
enum Label : size_t {
  kBack = 0, kFreeChest = 1, kBadgeTitle = 3, kBadgeCount = 4, kBadgeStatus = 7, kStore = 8,
  kDailyTitle = 9, kDailyCountdown = 10, kRules = 11, kChangeTeam = 12, kRedraw = 13
};

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

template <typename C>
void ShowOwner(const Engine::Ref<C>& component, bool shown) {
  if (component && component->gameObject()->activeSelf() != shown) component->gameObject()->SetActive(shown);
}

std::string BadgeChestName() {
  if (Strings::CHEST_NAMES) {
    if (const auto it = Strings::CHEST_NAMES->find("BADGE_CHEST"); it != Strings::CHEST_NAMES->end()) return it->second.str();
  }
  return "BADGE_CHEST";
}

// Asks for the manager only when one exists. Callers must accept null, which they treat like an
// unsynced clock.
Vantiry::Game::GameTimer* MatchChestTimer() {
  Vantiry::Game::GameTimerManager* manager = Vantiry::Game::GameTimerManager::hasInstance() ? Vantiry::Game::GameTimerManager::instance() : nullptr;
  return manager ? manager->GetTimer(NGSetupMatch::kMatchChestTimer) : nullptr;
}

bool ClockSynced() { return DateTimeLogic::instance().synced(); }

}  // namespace

void NGSetupMatch::Reflect(Engine::Reflector& r) {
  r.Field("mainMenu", mainMenu);
  r.Field("options", options);
  r.Field("arenaSelectionUI", arenaSelectionUI);
  r.Field("charSelectionUI", charSelectionUI);
  r.Field("itemSelectionUI", itemSelectionUI);
  r.Field("arenaPVPUI", arenaPVPUI);
  r.Field("chestUI", chestUI);
  r.Field("shopUI", shopUI);
  r.Field("normalUI", normalUI);
  r.Field("freeChest", freeChest);
  r.Field("menuTab", menuTab);
  r.Field("m_chestSlots", m_chestSlots);
  r.Field("eventsUI", eventsUI);
  r.Field("m_buttonsAreaGrid", m_buttonsAreaGrid);
  r.Field("m_buttonsAreaPVPGrid", m_buttonsAreaPVPGrid);
  r.Field("m_nextBtn", m_nextBtn);
  r.Field("m_newNextBtn", m_newNextBtn);
  r.Field("m_backBtn", m_backBtn);
  r.Field("m_rulesBtn", m_rulesBtn);
  r.Field("m_changeBtn", m_changeBtn);
  r.Field("m_refreshBtn", m_refreshBtn);
  r.Field("m_shopButtons", m_shopButtons);
  r.Field("m_badgeChest", m_badgeChest);
  r.Field("m_dailyRewardsButton", m_dailyRewardsButton);
  r.Field("m_dailyLabelTween", m_dailyLabelTween);
  r.Field("m_freeCrystalsContainer", m_freeCrystalsContainer);
  r.Field("m_buttonsArea", m_buttonsArea);
  r.Field("m_currencyArea", m_currencyArea);
  r.Field("m_badgeProgress", m_badgeProgress);
  r.Field("m_badgeFill", m_badgeFill);
  r.Field("m_chests", m_chests);
  r.Field("m_logo", m_logo);
  r.Field("m_nextBtnLabel", m_nextBtnLabel);
  r.Field("m_labels", m_labels);
  r.Field("m_currencyLabels", m_currencyLabels);
}

void NGSetupMatch::Awake() {
  // When this returns false the rest is skipped, so such an object creates no popup and leaves
  // m_allPanels unfilled.
  if (!InitSinglenton(false)) return;
  // The menu's one popup comes from its template, beside the panels it covers.
  if (!Engine::GameObject::FindObjectOfType<Vantiry::UIPopup>(true)) {
    if (const auto popup = Engine::Resources::LoadTemplate(kPopupTemplate)) Engine::Object::Instantiate(popup.get(), transform()->parent());
  }
  // The panels that Display(false) closes together with the frame; arenaSelectionUI is not among
  // them.
  m_allPanels = {Engine::Ref<AbsWidgetPanel>(charSelectionUI.get()), Engine::Ref<AbsWidgetPanel>(itemSelectionUI.get()),
                 Engine::Ref<AbsWidgetPanel>(arenaPVPUI.get())};
}

void NGSetupMatch::Start() {
  Display(false);
  if (itemSelectionUI) itemSelectionUI->ShowSlots(false);
  // Place 1 is the gem label, as UpdateCurrency fills the list with gold, gems, trophies.
  if (Constants::VERSION == Constants::VERSIONS::PREMIUM && m_currencyLabels.size() > 1 && m_currencyLabels[1]) {
    m_currencyLabels[1]->gameObject()->SetActive(false);
  }
  ShowDailyRewards(true);
  SetFixedLabels();
  UpdateDailyLabel();
  // Draws the badge chest once by hand, so that it has a state before the first timer event
  // arrives.
  OnTimerUpdate(kMatchChestTimer);
}

void NGSetupMatch::OnEnable() {
  if (Vantiry::Game::GameTimerManager::hasInstance()) {
    // Plain assignment: this replaces whatever handler was there. It captures this without a
    // check, so OnDisable has to clear it before the object goes away.
    Vantiry::Game::GameTimerManager::instance()->onTimerUpdate = [this](const std::string& id) { OnTimerUpdate(id); };
    timerListening_ = true;
    if (Constants::FREE_CHEST_SPAN > 0) Vantiry::Game::GameTimerManager::instance()->GetTimer(kMatchChestTimer);
  }
}

void NGSetupMatch::OnDisable() {
  if (!timerListening_ || !Vantiry::Game::GameTimerManager::hasInstance()) return;
  timerListening_ = false;
  Vantiry::Game::GameTimerManager::instance()->onTimerUpdate = nullptr;
  if (Constants::FREE_CHEST_SPAN > 0) Vantiry::Game::GameTimerManager::instance()->DisableTimer(kMatchChestTimer);
}

// Both next buttons get the same handler because UpdateNextButtonLabel shows one or the other. The
// three ladder buttons hold the panel reference as it is at this call, so arenaPVPUI must be set
// before Init.
NGSetupMatch& NGSetupMatch::Init(Click nextClick, Click backClick, Click plusClick) {
  for (const auto& next : {m_nextBtn, m_newNextBtn}) {
    if (next) Engine::EventDelegate::Add(next->onClick, nextClick);
  }
  for (const auto& back : m_backBtn) {
    if (back) Engine::EventDelegate::Add(back->onClick, backClick);
  }
  const Engine::Ref<ArenaPVP::NGArenaPVPUI> ladder = arenaPVPUI;
  if (m_changeBtn) Engine::EventDelegate::Add(m_changeBtn->onClick, [ladder] { if (ladder) ladder->OnSlotClick(nullptr); });
  if (m_rulesBtn) Engine::EventDelegate::Add(m_rulesBtn->onClick, [ladder] { if (ladder) ladder->ShowRules(); });
  if (m_refreshBtn) Engine::EventDelegate::Add(m_refreshBtn->onClick, [ladder] { if (ladder) ladder->RefreshEnemies(true); });
  for (const auto& shop : m_shopButtons) {
    if (!shop) continue;
    // Without a plus handler the shop buttons would do nothing, so they are hidden. For a chest
    // slot the parent goes, taking everything under it along; otherwise only the button itself.
    if (plusClick) {
      Engine::EventDelegate::Add(shop->onClick, plusClick);
    } else if (shop->gameObject()->name().find("ChestSlot") != std::string::npos && shop->transform()->parent()) {
      shop->transform()->parent()->gameObject()->SetActive(false);
    } else {
      shop->gameObject()->SetActive(false);
    }
  }
  return *this;
}

bool NGSetupMatch::inScreen() const { return m_currencyArea && m_currencyArea->activeSelf(); }

Engine::UIButton* NGSetupMatch::nextBtn() const {
  return m_nextBtn && m_nextBtn->gameObject()->activeSelf() ? m_nextBtn.get() : m_newNextBtn.get();
}

Engine::UIButton* NGSetupMatch::backBtn() const { return m_backBtn.empty() ? nullptr : m_backBtn[0].get(); }

Engine::UIButton* NGSetupMatch::freeChestButton() const { return freeChest ? freeChest->button() : nullptr; }

bool NGSetupMatch::IsFreemiumPanelActive() const {
  return m_freeCrystalsContainer && m_freeCrystalsContainer->gameObject()->activeSelf();
}

void NGSetupMatch::Display(bool visible) {
  // Runs ahead of the early return, so a pre-match count that has changed is picked up even when
  // the frame is already in the wanted state.
  ShowFreemiumPanel(visible);
  if (inScreen() == visible) return;
  Show(m_currencyArea, visible);
  // The badge chest is left as the free-crystal rule above set it: shown here as well, it came up
  // before the pre-matches were played and went again at the next panel switch.
  if (freeChest) ShowOwner(freeChest, visible);
  Show(m_buttonsArea, visible);
  if (visible) {
    UpdateNextButtonLabel();
  } else {
    for (const auto& panel : m_allPanels) {
      if (panel) panel->Display(false);
    }
  }
  if (m_freeCrystalsContainer) m_freeCrystalsContainer->Reposition();
  if (visible && m_badgeChest && m_badgeChest->gameObject()->activeSelf()) UpdateBadgeProgress();
}

void NGSetupMatch::ShowFreemiumPanel(bool visible) {
  const Profile& profile = LiveProfile();
  // Reaching the amount exactly is enough. Hiding does not depend on the count: a false visible
  // settles it.
  const bool shown = visible && Constants::CARDS_SYSTEM && profile.prematchCount() >= Constants::PREMATCH_AMOUNT;
  ShowOwner(m_freeCrystalsContainer, shown);
  ShowOwner(m_badgeChest, shown);
}

void NGSetupMatch::ShowMenuTab(bool visible) {
  if (menuTab) menuTab->SetActive(visible);
  ShowChestRow(visible);
}

// With the frame hidden only the slots change; the free chest stays as Display left it.
void NGSetupMatch::ShowChestRow(bool visible) {
  if (m_chestSlots) m_chestSlots->SetActive(visible);
  // The free chest sits where the hero and item cards open: it goes with the chest slots.
  if (freeChest && inScreen()) ShowOwner(freeChest, visible);
}

// The button sits where the hero and item cards open their lower rows and the ladder its ranking.
void NGSetupMatch::ShowDailyRewards(bool visible) {
  if (!m_dailyRewardsButton) return;
  if (Engine::Transform* group = m_dailyRewardsButton->transform()->parent())
    group->gameObject()->SetActive(visible && DailyRewardsValid());
}

void NGSetupMatch::SetNextLabel(const std::string& text) const {
  if (m_nextBtnLabel) m_nextBtnLabel->SetText(text);
}

// First restores the common layout, then lets the first matching panel adjust it, in the order
// heroes, items, arena. On the ladder with none of these showing, caption and enabled state stay
// as they were.
void NGSetupMatch::UpdateNextButtonLabel() {
  ++nextRefreshes_;
  const bool ladder = arenaPVPUI && arenaPVPUI->inScreen();
  ShowOwner(m_nextBtn, true);
  if (!m_backBtn.empty()) ShowOwner(m_backBtn[0], false);
  ShowOwner(m_newNextBtn, false);
  Show(m_logo, false);
  ShowOwner(m_buttonsAreaGrid, !ladder);
  ShowOwner(m_buttonsAreaPVPGrid, ladder);
  if (charSelectionUI && charSelectionUI->inScreen()) {
    const int8_t id = charSelectionUI->selectedHeroAutoID()[charSelectionUI->currentSlot()];
    // A negative id is not counted as unknown, so -1 leaves the button enabled; an id of 0 or more
    // without hero stats disables it.
    const bool unknown = id >= 0 && !HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(id));
    if (m_nextBtn) m_nextBtn->SetIsEnabled(!unknown);
    SetNextLabel(Strings::MENU_NEXT_AUTO.str());
  } else if (itemSelectionUI && itemSelectionUI->inScreen()) {
    SetNextLabel(Strings::MENU_PLAY_NOW.str());
  } else if (arenaSelectionUI && arenaSelectionUI->inScreen()) {
    ShowOwner(m_nextBtn, false);
    ShowOwner(m_newNextBtn, true);
    const auto& stage = arenaSelectionUI->campainingCurMap();
    // In the campaign with a current stage, stage id 7 puts 7 into the stage text. The arena, or
    // no stage yet, gets the plain caption.
    SetNextLabel(!arenaSelectionUI->isArena() && stage ? MenuText::Format(Strings::MENU_STAGE.str(), stage->id)
                                                        : Strings::MENU_NEXT_AUTO.str());
    // Clears a disabled state left by the hero panel, although the button is hidden at this point.
    if (m_nextBtn) m_nextBtn->SetIsEnabled(true);
  } else if (!ladder) {
    SetNextLabel(Strings::MENU_NEXT_AUTO.str());
    if (m_nextBtn) m_nextBtn->SetIsEnabled(true);
  }
  if (m_buttonsAreaGrid) m_buttonsAreaGrid->Reposition();
  if (m_buttonsAreaPVPGrid) m_buttonsAreaPVPGrid->Reposition();
}

void NGSetupMatch::UpdateCurrency(const std::string& gold, const std::string& gems) {
  const std::string trophies = MenuText::Number(LiveProfile().GetTrophies());
  const std::string texts[] = {gold, gems, trophies};
  for (size_t i = 0; i < m_currencyLabels.size() && i < 3; ++i) {
    if (m_currencyLabels[i]) m_currencyLabels[i]->SetText(texts[i]);
  }
}

void NGSetupMatch::UpdateBadgeProgress() {
  const int badges = LiveProfile().GetBadges();
  SetLabel(kBadgeCount, MenuText::Number(badges) + "/" + MenuText::Number(kBadgeChestCost));
  // The cast keeps the fraction: if the cost were 10, 4 badges would give 0.4 rather than 0. The
  // value is not capped here, so 12 badges would give 1.2 and still count as full.
  const float value = static_cast<float>(badges) / kBadgeChestCost;
  if (m_badgeProgress) m_badgeProgress->SetValue(value);
  if (m_badgeFill) m_badgeFill->SetColor(value >= 1 ? Engine::Color{0, 1, 0, 1} : Engine::Color::white());
}

Engine::UILabel* NGSetupMatch::Label(size_t index) const {
  return index < m_labels.size() ? m_labels[index].get() : nullptr;
}

void NGSetupMatch::SetLabel(size_t index, const std::string& text) const {
  if (Engine::UILabel* label = Label(index)) label->SetText(text);
}

void NGSetupMatch::ShowBadgeGroup(bool shown) const {
  Engine::UILabel* label = Label(kBadgeCount);
  if (label && label->transform()->parent()) label->transform()->parent()->gameObject()->SetActive(shown);
}

void NGSetupMatch::SetFixedLabels() {
  SetLabel(kBack, Strings::MENU_BACK.str());
  SetLabel(kFreeChest, Strings::MENU_FREE_CHEST.str());
  SetLabel(kBadgeTitle, BadgeChestName());
  SetLabel(kStore, Strings::INGAME_STORE.str());
  SetLabel(kDailyTitle, Strings::POPUP_DAILYREWARDS.str());
  SetLabel(kRules, Strings::MENU_RULES.str());
  SetLabel(kChangeTeam, Strings::MENU_CHANGE_TEAM.str());
  SetLabel(kRedraw, Strings::PVP_REDRAW.str());
}

// Sorts the badge chest into one of three states: offline without a timer or a synced clock,
// waiting while the timer holds no unit, and available. Each state sets the count group, the
// status text and the button.
void NGSetupMatch::OnTimerUpdate(const std::string& id) {
  if (id != kMatchChestTimer) return;
  Vantiry::Game::GameTimer* timer = MatchChestTimer();
  NGChest* widget = m_chests.empty() ? nullptr : m_chests[0].get();
  if (!timer || !ClockSynced()) {
    ShowBadgeGroup(false);
    SetLabel(kBadgeStatus, "Offline");
    if (m_badgeChest) m_badgeChest->SetIsEnabled(false);
    return;
  }
  const int badges = LiveProfile().GetBadges();
  // Placed before the waiting return so that the chest also stops being openable once the last
  // unit is spent.
  if (widget) widget->SetOpenable(timer->value() > 0 && badges >= kBadgeChestCost);
  if (timer->value() < 1) {
    SetLabel(kBadgeTitle, BadgeChestName());
    ShowBadgeGroup(false);
    SetLabel(kBadgeStatus, "@ " + timer->remainingSpanFormated());
    if (m_badgeChest) m_badgeChest->SetIsEnabled(false);
    return;
  }
  SetLabel(kBadgeTitle,
           badges < kBadgeChestCost ? BadgeChestName() : Engine::CaseMapping::Upper(Strings::MENU_OPEN_EXCLAMATION.str()));
  ShowBadgeGroup(true);
  SetLabel(kBadgeStatus, "");
  // Enabled even with too few badges: with a unit ready and one badge short, the title stays the
  // chest's name and a click gets BadgeChest's message.
  if (m_badgeChest) m_badgeChest->SetIsEnabled(true);
}

void NGSetupMatch::BadgeChest() {
  Vantiry::Game::GameTimer* timer = MatchChestTimer();
  // The state may have changed since the button was last drawn, so the conditions are tested again
  // at the click.
  if (!timer || !ClockSynced() || timer->value() <= 0) return;
  Profile& profile = LiveProfile();
  if (profile.GetBadges() < kBadgeChestCost) {
    if (Vantiry::UIPopup::hasInstance() || Vantiry::UIPopup::instance()) {
      Vantiry::UIPopup::instance()->Message("Collect badges from matches to open", Strings::POPUP_OK.str(), nullptr, "");
    }
    return;
  }
  // The unit and the badges are spent in the opening's commit, and only when the chest opens.
  const auto spend = [timer, &profile] {
    // The lambda holds the raw timer pointer and a reference to the profile, so both must still
    // exist when the opening calls it.
    timer->Add(-1);
    profile.SetBadges(profile.GetBadges() - kBadgeChestCost);
    return true;
  };
  if (!chestUI || !chestUI->OpenChest(ChestUI::Chest(kBadgeChestId, profile.LastArenaTag(), ""), false, spend)) return;
  UpdateBadgeProgress();
  // Looks at the badges left over: starting from exactly twice the cost, one more opening is
  // affordable and the reminder is set; with one badge fewer it is cancelled. The delay is hours
  // turned into seconds, so 2 would be passed as 7200.
  if (profile.GetBadges() < kBadgeChestCost) {
    Notification::CancelNotification(kBadgeReminderId);
  } else {
    Notification::SetNotification(kBadgeReminderId, kBadgeReminderHours * 3600, Strings::NOTIFICATION_BADGE_REMINDER.str(), "");
  }
}

// The check is supplied from outside and may be unset, which counts as not valid.
bool NGSetupMatch::DailyRewardsValid() {
  const auto& valid = Vantiry::UIPopup::services().dailyRewardsValid;
  return valid && valid();
}

void NGSetupMatch::FixedUpdate() {
  // The remainder is carried over, so the pace holds: with a period of 1 and 1.02 gathered, one
  // update runs and 0.02 stays. The period must be above zero, or the loop would not end.
  m_updateDelay += Engine::Time::fixedDeltaTime();
  while (m_updateDelay >= kDailyLabelSeconds) {
    m_updateDelay -= kDailyLabelSeconds;
    UpdateDailyLabel();
  }
}

// Ready or not: the countdown to the next reward is the daily rewards' own, so only readiness shows.
void NGSetupMatch::UpdateDailyLabel() {
  if (!m_dailyRewardsButton) return;
  Engine::Transform* group = m_dailyRewardsButton->transform()->parent();
  if (group && !group->gameObject()->activeInHierarchy()) return;
  const auto& ready = Vantiry::UIPopup::services().dailyRewardReady;
  const bool isReady = ready && ready();
  SetLabel(kDailyCountdown, isReady ? "[00FF00]" + Strings::MULTIPLAYER_READY.str() : std::string());
  if (!m_dailyLabelTween) return;
  // Started only when idle, since this method runs repeatedly and a running tween would otherwise
  // be told to play each time.
  if (isReady && !m_dailyLabelTween->enabled()) {
    m_dailyLabelTween->PlayForward();
  } else if (!isReady && m_dailyLabelTween->enabled()) {
    // Rewinds first, so the label comes to rest at its starting look and not part-way through the
    // animation.
    m_dailyLabelTween->ResetToBeginning();
    m_dailyLabelTween->SetEnabled(false);
  }
}

void NGSetupMatch::DailyRewards() {
  // Validity is tested again at the click; if it has lapsed, the button's group is hidden instead
  // of the popup opening.
  if (DailyRewardsValid()) {
    if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance()) popup->DailyRewards(false);
    return;
  }
  if (m_dailyRewardsButton && m_dailyRewardsButton->transform()->parent()) {
    m_dailyRewardsButton->transform()->parent()->gameObject()->SetActive(false);
  }
}

void NGSetupMatch::FreeChestVideo() {
  Vantiry::Game::GameTimer* timer = MatchChestTimer();
  // Applies BadgeChest's timer and clock conditions but not its badge count.
  if (!timer || !ClockSynced() || timer->value() <= 0) return;
  RewardedVideo();
}

void NGSetupMatch::RewardedVideo() {
  if (SetUpMatch* setUp = SetUpMatch::instance()) setUp->RewardedVideo();
}
