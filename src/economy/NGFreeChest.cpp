/*
 * Runs the free chest widget, which trades a watched video for a chest while the timer has units
 * to spend. A click goes through FreeChest to an ad request; the reward arrives later in
 * OnRewardedWatched, which opens the chest and takes one unit inside the same commit.
 * OnTimerUpdate redraws the widget from the timer's value. The timer can be absent and the clock
 * unsynchronised, so clicks, rewards and redraws each check for both.
 */
#include "economy/NGFreeChest.h"

#include <algorithm>
#include <string>

#include "config/DateTimeLogic.h"
#include "config/Profile.h"
#include "core/DebugU.h"
#include "core/GameTimer.h"
#include "core/GameTimerManager.h"
#include "economy/ChestUI.h"
#include "economy/NGChest.h"
#include "localization/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "services/AdsManager.h"
#include "services/AnalyticsController.h"
#include "services/Notification.h"

using Vantiry::Game::GameTimer;
using Vantiry::Game::GameTimerManager;

namespace {

// Serves as both the delay before the first tick and the gap between ticks.
constexpr float kTickSeconds = 0.9f;
constexpr int kDebugSpanSeconds = 120;

bool Synced() { return DateTimeLogic::instance().synced(); }

}  // namespace

void NGFreeChest::Reflect(Engine::Reflector& r) {
  r.Field("m_chest", m_chest);
  r.Field("m_labels", m_labels);
  r.Field("m_freeChestBtn", m_freeChestBtn);
}

void NGFreeChest::Awake() {
  byVideoType = Constants::FREE_CHEST_TYPE::VideoToOpen;
  // The video object is found through the third label's parent, so moving that label in the scene
  // changes what is shown and hidden. It stays unset when the label or its parent is missing, and
  // later uses check for that.
  if (m_labels.size() > 2 && m_labels[2] && m_labels[2]->transform()->parent())
    m_videoFreeChest = m_labels[2]->transform()->parent()->gameObject();
}

void NGFreeChest::Start() {
  if (Engine::UIButton* free = button()) free->onClick.emplace_back([this] { FreeChest(false); });
  UpdateLabels();
  // Draws the real state at once instead of waiting for a tick. It follows UpdateLabels because it
  // may replace the text that call puts in label 2.
  OnTimerUpdate(kTimerId);
  RefreshInterval();
}

// Subscription, timer and repeating tick are taken here and given back in OnDisable; keep the two
// in step, or a hidden widget would go on reacting.
void NGFreeChest::OnEnable() {
  video_.Subscribe([this] { OnRewardedWatched(); });
  if (Constants::FREE_CHEST_SPAN > 0 && GameTimerManager::hasInstance()) GameTimerManager::instance()->GetTimer(kTimerId);
  // The timer manager's update hook has one listener (the hub); the widget ticks its own timer.
  InvokeRepeating("TickTimer", kTickSeconds, kTickSeconds);
}

void NGFreeChest::OnDisable() {
  video_.Unsubscribe();
  CancelInvoke("TickTimer");
  if (Constants::FREE_CHEST_SPAN > 0 && GameTimerManager::hasInstance()) GameTimerManager::instance()->DisableTimer(kTimerId);
}

// Null when there is no timer manager, so callers check before use; amount() turns that into 0.
GameTimer* NGFreeChest::timer() const {
  if (!GameTimerManager::hasInstance()) return nullptr;
  return GameTimerManager::instance()->GetTimer(kTimerId);
}

int NGFreeChest::amount() const {
  GameTimer* free = timer();
  return free ? free->value() : 0;
}

Engine::UIButton* NGFreeChest::button() const {
  return m_freeChestBtn ? m_freeChestBtn.get() : gameObject()->GetComponent<Engine::UIButton>();
}

void NGFreeChest::RefreshInterval() {
  // Debug mode swaps the normal span for 120 seconds. FreeChest calls this again on each accepted
  // request, so a debug switch made after Start is picked up then.
  if (GameTimer* free = timer())
    free->SetInterval(Vantiry::TimeSpan::FromSeconds(Vantiry::DebugU::enabled() ? kDebugSpanSeconds : Constants::FREE_CHEST_SPAN));
}

void NGFreeChest::UpdateLabels() { SetLabel(2, Strings::MENU_FREE_CHEST.str()); }

void NGFreeChest::SetLabel(size_t index, const std::string& text) {
  if (index < m_labels.size() && m_labels[index]) m_labels[index]->SetText(text);
}

void NGFreeChest::FreeChest(bool withoutAdForce) {
  if (Vantiry::DebugU::enabled())
    Vantiry::DebugU::Log(std::string("FREE CHEST VideoToOpen force:") + (withoutAdForce ? "True" : "False"));
  if (!timer() || !Synced()) return;
  RefreshInterval();
  // The forced path skips both the ad and the unit check, and passes no commit step, so no unit is
  // taken here.
  if (withoutAdForce) {
    OpenFreeChest();
    return;
  }
  if (amount() >= 1) WatchVideo();
}

void NGFreeChest::WatchVideo() {
  AnalyticsController::SendFreeChestByVideo();
  video_.Ask(AdsManager::HEYZAP_FREE_CHEST_TAG);
}

// Pays only this widget's own request: its placement, or a request made with no placement name.
void NGFreeChest::OnRewardedWatched() {
  if (!video_.Take({AdsManager::HEYZAP_FREE_CHEST_TAG, AdsManager::HEYZAP_TUTORIAL_FREE_CHEST_TAG}, true)) return;
  const ChestUI* screen = ChestUI::instance();
  GameTimer* free = timer();
  // Checked again since the ad ran in between: the chest screen may have opened, or the timer or
  // trusted time may be gone.
  if ((screen && screen->inScreen()) || !free || !Synced()) return;
  // A set flag uses up this reward: it is cleared and no chest is opened.
  if (adToUnlockAll) {
    adToUnlockAll = false;
    return;
  }
  // The unit and the chest it pays for are one commit, taken only when the chest opens.
  const bool opened = OpenFreeChest([free] {
    // The guard keeps the count from going below zero.
    if (free->value() > 0) free->Add(-1);
    Engine::PlayerPrefs::SetInt(kSkipTimesKey, 0);
    return true;
  });
  // The reminder is set only when the last unit was spent: going from 2 to 1 sets none, going from
  // 1 to 0 does.
  if (opened && free->value() < 1)
    Notification::SetNotification(kReadyNotificationId, Constants::FREE_CHEST_SPAN,
                                  Strings::NOTIFICATION_FREECHEST_READY.str(), "");
  adToUnlockAll = false;
}

// Returns false with nothing opened when the chest screen or the profile is absent. The caller's
// commit step is handed to OpenChest, not run here, and listeners are told only after a successful
// opening.
bool NGFreeChest::OpenFreeChest(const std::function<bool()>& withinCommit) {
  ChestUI* screen = ChestUI::instance();
  const Profile* profile = Profile::instance();
  if (!screen || !profile) return false;
  // Arena_01 is the floor, so a profile with a lower last arena tag still gets a chest of that
  // arena.
  const int tag = std::max(profile->LastArenaTag(), static_cast<int>(Loot::LootTag::Arena_01));
  const bool opened = screen->OpenChest(ChestUI::Chest(0, tag, ""), true, withinCommit);
  if (opened) onFreeChestResponse.Invoke();
  return opened;
}

void NGFreeChest::OnTimerUpdate(const std::string& id) {
  if (id != kTimerId) return;
  GameTimer* free = timer();
  Engine::UIButton* free_button = button();
  // Three states follow, in this order: no timer or trusted time, no units left, and ready. The
  // first must be ruled out before the timer is read. Each one sets all four labels, the video
  // object and the button, so nothing lingers from the previous state.
  if (!free || !Synced()) {
    if (m_videoFreeChest) m_videoFreeChest->SetActive(false);
    SetLabel(0, Strings::MENU_FREE_CHEST.str());
    SetLabel(1, "Offline");
    SetLabel(2, "");
    SetLabel(3, "");
    if (free_button) free_button->SetIsEnabled(false);
    if (m_chest) m_chest->SetColor({0.5f, 0.5f, 0.5f, 1});
    return;
  }
  if (m_chest) {
    m_chest->SetOpenable(free->value() > 0);
    // Undoes the grey tint of the offline state.
    m_chest->SetColor(Engine::Color::white());
  }
  if (free->value() < 1) {
    if (m_videoFreeChest) m_videoFreeChest->SetActive(false);
    SetLabel(0, "");
    SetLabel(1, "");
    SetLabel(2, "");
    // While empty, only the last label has text: the time left on the timer.
    SetLabel(3, "@ " + free->remainingSpanFormated());
    if (free_button) free_button->SetIsEnabled(false);
    return;
  }
  if (m_videoFreeChest) m_videoFreeChest->SetActive(true);
  if (free_button) free_button->SetIsEnabled(true);
  SetLabel(1, "");
  // The count is added from two units up: a value of 3 appends "[3]", a value of 1 appends
  // nothing.
  SetLabel(0, Engine::CaseMapping::Upper(Strings::MENU_OPEN_EXCLAMATION.str()) +
                  (free->value() >= 2 ? "[" + std::to_string(free->value()) + "]" : std::string()));
  SetLabel(2, Strings::MENU_FREE_CHEST.str());
  SetLabel(3, "");
}
