// The chest slots: their stored unlock state, their timers, unlocking, skips and the slot rows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "config/Constants.h"
#include "config/DateTimeLogic.h"
#include "core/GameTimer.h"
#include "core/GameTimerManager.h"
#include "core/UIPopup.h"
#include "economy/ChestUI.h"
#include "economy/LootChest.h"
#include "economy/LootHooks.h"
#include "economy/NGChest.h"
#include "localization/Strings.h"
#include "localization/TextFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/AdsManager.h"
#include "services/AnalyticsController.h"
#include "services/Notification.h"

using Engine::PlayerPrefs;
using Vantiry::Game::GameTimer;
using Vantiry::Game::GameTimerManager;

namespace {

// Pads the index to two digits, so slot 0 with the prefix "ChestUIUnlockingSlot" is stored under
// "ChestUIUnlockingSlot00". The result is a persistent key: with another format, states already
// stored would no longer be found.
std::string SlotKey(const char* prefix, int index) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", index);
  return std::string(prefix) + digits;
}

constexpr const char* kUnlockingKey = "ChestUIUnlockingSlot";
constexpr const char* kSkipTimesKey = "ChestUnlockingSkipTimes";
constexpr double kSkipSeconds = Constants::VIDEO_SKIP_MINUTES * 60.0;

// Flushes at once, unless an opening's commit holds the store.
void Flush() {
  // While a SaveScope is open the setters below only change values in memory, which lets
  // UnlockChest write several of them as one save.
  if (!Profile::SaveScope::open()) PlayerPrefs::Save();
}

bool Premium() { return Constants::VERSION == Constants::VERSIONS::PREMIUM; }

}  // namespace

// The flag says that unlocking was started, not that it still runs. It stays 1 once the timer has
// filled, and SlotState then tells Waiting from Unlocked by the timer's value.
bool ChestUI::isUnlockingSlot(int index) { return PlayerPrefs::GetInt(SlotKey(kUnlockingKey, index)) == 1; }

void ChestUI::setUnlockingSlot(int index, bool value) {
  PlayerPrefs::SetInt(SlotKey(kUnlockingKey, index), value ? 1 : 0);
  Flush();
}

// Takes no index, so a slot also finds itself here. SlotState therefore handles the slot's own
// flag first. A chest that has finished waiting but still has its flag set counts too.
bool ChestUI::isOtherUnlocking() {
  for (int slot = 0; slot < SLOTS_AMOUNT; ++slot)
    if (isUnlockingSlot(slot)) return true;
  return false;
}

uint8_t ChestUI::getUnlockSkipTimes(int index) {
  return static_cast<uint8_t>(PlayerPrefs::GetInt(SlotKey(kSkipTimesKey, index)));
}

// The sum is cut back to one byte, so 255 + 1 would be stored as 0.
void ChestUI::addUnlockSkipTimes(int index, uint8_t value) {
  setUnlockSkipTimes(index, static_cast<uint8_t>(getUnlockSkipTimes(index) + value));
}

void ChestUI::setUnlockSkipTimes(int index, uint8_t value) {
  PlayerPrefs::SetInt(SlotKey(kSkipTimesKey, index), value);
  Flush();
}

// Null stands for no usable timer, be it a bad index or an absent manager. Callers must test it:
// getRemainingTime then gives 0 and SlotState gives Offline.
GameTimer* ChestUI::slotTimer(int index) {
  if (index < 0 || index >= SLOTS_AMOUNT || !GameTimerManager::hasInstance()) return nullptr;
  return GameTimerManager::instance()->GetTimer(kSlotTimerIds[index]);
}

bool ChestUI::clockSynced() { return DateTimeLogic::instance().synced(); }

// Counted from the timer's stored start on the trusted clock, so it holds between the timer's updates.
double ChestUI::getRemainingTime(int index) const {
  GameTimer* timer = slotTimer(index);
  if (!timer || !isUnlockingSlot(index) || timer->value() >= 1) return 0.0;
  // The end is the stored start plus the whole interval. With a start at 12:00 and an interval of
  // 3 h, a clock at 14:00 leaves 3600 seconds.
  const Vantiry::DateTime end = timer->lostValueTimeStamp().ToUniversalTime() +
                                Vantiry::TimeSpan::FromMilliseconds(timer->intervalMilliseconds());
  // The end can already have passed while the timer's value still reads 0, hence the clamp to
  // zero.
  return std::max(0.0, (end - DateTimeLogic::instance().UtcNow().ToUniversalTime()).TotalSeconds());
}

// UnlockChest sets the value to 0, so anything above it means the wait has run out. A slot that
// was never started is not ready, whatever its timer holds.
bool ChestUI::getUnlockingReady(int index) const {
  GameTimer* timer = slotTimer(index);
  return isUnlockingSlot(index) && timer && timer->value() > 0;
}

// A chest of positive opening time never opens without trusted time, whatever its id: once the
// clock has been unsynchronised it waits as the other slots do.
ChestUI::ChestUIState ChestUI::SlotState(uint8_t slot, ChestInformation* held) const {
  // The tests run from strongest to weakest: an empty slot, then a missing timer or clock, then
  // the slot's own progress, and only then the other slots. Moving the OtherUnlocking test up
  // would make a waiting slot block itself.
  const Profile* profile = Profile::instance();
  if (!profile || !profile->GetChest(slot)) return ChestUIState::None;
  std::optional<ChestInformation> built;
  // A caller that already has the slot's information passes it in. Otherwise it is built into the
  // optional, which must be declared outside this expression so that the reference stays valid to
  // the end.
  ChestInformation& info = held ? *held : built.emplace(slot);
  const int seconds = info.chest ? info.chest->openSecconds : 0;
  GameTimer* timer = slotTimer(slot);
  if (!timer || (!clockSynced() && seconds > 0)) return ChestUIState::Offline;
  if (isUnlockingSlot(slot)) return timer->value() < 1 ? ChestUIState::Waiting : ChestUIState::Unlocked;
  // A chest without an opening time needs no unlocking step, so it is ready even while another
  // slot is waiting.
  if (seconds < 1) return ChestUIState::Unlocked;
  // The premium version may run several slots at once.
  if (isOtherUnlocking() && !Premium()) return ChestUIState::OtherUnlocking;
  return ChestUIState::Unlockable;
}

// Without a profile each row is set to None with id 0, which empties it.
void ChestUI::UpdateChestSlots() {
  const Profile* profile = Profile::instance();
  for (ChestSlot& row : m_slots) {
    const auto record = profile ? profile->GetChest(row.slot) : std::nullopt;
    row.SetState(SlotState(row.slot, nullptr), record ? record->id : 0);
  }
}

void ChestUI::UnlockChestCur() {
  if (!m_curChest || !m_curSlot) return;
  UnlockChest(*m_curSlot);
  Loot::LootHooks::menus().playClickSound();
}

void ChestUI::UnlockChest(uint8_t slot) {
  // A slot already unlocking is refused, because going on would set its timer back to 0 and
  // restore the full wait.
  if (slot >= SLOTS_AMOUNT || isUnlockingSlot(slot) || !Profile::instance() || !Profile::instance()->GetChest(slot))
    return;
  const ChestInformation info(slot);
  const int seconds = info.chest ? info.chest->openSecconds : 0;
  {
    // Holds back the saves of both setters, so the flag, the skip count and the restarted timer
    // are stored together. Saved one by one, an interruption could leave the slot marked as
    // unlocking with an old timer.
    Profile::SaveScope commit;
    setUnlockingSlot(slot, true);
    setUnlockSkipTimes(slot, 0);
    if (GameTimer* timer = slotTimer(slot)) {
      timer->SetInterval(Vantiry::TimeSpan::FromSeconds(seconds));
      timer->Set(0);
    }
  }
  // The notification store saves by itself, so it follows the commit.
  Notification::CancelNotification(2);
  Notification::SetNotification(kSlotNotificationIds[slot], seconds, Strings::NOTIFICATION_CHEST_READY.str(), "");
  if (inScreen()) UpdateChestUI();
  UpdateChestSlots();
}

// Shortens the slot's wait and moves its ready notification to match. The button, label and
// analytics are handled only while the chest screen is showing; the timer part runs in both cases.
void ChestUI::SkipChest(double seconds, uint8_t slot) {
  if (slot >= SLOTS_AMOUNT) return;
  addUnlockSkipTimes(slot, 1);
  const ChestInformation info(slot);
  if (inScreen()) {
    const int skips = getUnlockSkipTimes(slot);
    // The count has already been raised for this skip, so with a limit of 3 the button disappears
    // right after the third video.
    const bool hide = AdsManager::noAdsButton || skips >= Constants::VIDEO_SKIP_AMOUNT_LIMIT;
    if (hide) ShowPart(2, false);
    else
      SetLabel(4, FormatText(Strings::MENU_SKIP_MINUTES.str(), {std::to_string(Constants::VIDEO_SKIP_MINUTES)}) +
                      "\n" + Strings::MENU_VIDEOS_AVAILABLE.str() + ": [F5AF00]" +
                      std::to_string(Constants::VIDEO_SKIP_AMOUNT_LIMIT - skips));
    AnalyticsController::SendUsedChestAdSkip(Constants::VIDEO_SKIP_AMOUNT_LIMIT - skips,
                                             (info.chest ? info.chest->idName() : std::string()) + "_" +
                                                 Loot::TagName(static_cast<Loot::LootTag>(info.chestStats.tag)));
  }
  GameTimer* timer = slotTimer(slot);
  if (!timer) return;
  // Read before RemoveSpan changes the timer; read afterwards, the skip would be taken off twice.
  // With 3000 seconds left, a skip of 1800 must give 1200.
  const double remaining = getRemainingTime(slot) - seconds;
  timer->RemoveSpan(Vantiry::TimeSpan::FromSeconds(seconds));
  if (!Profile::SaveScope::open()) PlayerPrefs::Save();
  // A skip longer than the wait gives a negative remainder, which is raised to a delay of 0.
  Notification::SetNotification(kSlotNotificationIds[slot], std::max(0.0, remaining),
                                Strings::NOTIFICATION_CHEST_READY.str(), "");
}

int ChestUI::OpenNowPrice() const {
  if (!m_curChest || !m_curChest->chest) return 0;
  int seconds = m_curChest->chest->openSecconds;
  // The price falls as the wait runs down, but only for a slot that is unlocking under a
  // synchronised clock. Otherwise the chest's full opening time is charged.
  if (m_curSlot && isUnlockingSlot(*m_curSlot) && clockSynced())
    seconds = static_cast<int>(std::floor(getRemainingTime(*m_curSlot)));
  return Constants::GetGemsPerHour(seconds);
}

void ChestUI::UnlockChestNow() {
  Loot::LootHooks::menus().playClickSound();
  // Once the chest is opened a further tap ends here, before any charge.
  if (!m_curChest || !m_curChest->chest || m_opened) return;
  const int price = OpenNowPrice();
  const std::string item =
      m_curChest->chest->idName() + "_" + Loot::TagName(static_cast<Loot::LootTag>(m_curChest->chestStats.tag));
  if (m_curSlot && isUnlockingSlot(*m_curSlot)) Notification::CancelNotification(kSlotNotificationIds[*m_curSlot]);
  // The charge runs inside OpenChest, through the callback. Starting from true keeps the "not
  // enough crystals" notice for a refused payment; an opening that fails before the callback runs
  // shows nothing.
  bool paid = true;
  const bool opened = OpenChest(1, true, [&] {
    paid = Profile::instance()->ChargeCurrency(false, price, true, item);
    return paid;
  });
  if (!opened && !paid) Loot::LootHooks::menus().notEnoughCrystals();
}

// Only asks for the video. Its effect comes later, in OnRewardedWatched, which takes the request
// up by its tag.
void ChestUI::RewardedVideo() {
  video_.Ask(AdsManager::HEYZAP_SKIP_TAG);
}

// A video pays only a request of this screen, and only for its own placements.
void ChestUI::OnRewardedWatched() {
  if (!video_.Take({AdsManager::HEYZAP_SKIP_TAG, AdsManager::HEYZAP_UNLOCK_ALL_CHESTS_TAG})) return;
  if (inScreen()) {
    if (!m_curSlot) return;
    // On a slot that is not unlocking yet, the video starts the timer without shortening it; on a
    // running one it takes time off.
    if (!isUnlockingSlot(*m_curSlot)) {
      UnlockChestCur();
    } else {
      SkipChest(kSkipSeconds, *m_curSlot);
      // Read by OnTimerUpdate, which clears it and shows the minutes-skipped message once.
      m_videoWatched = true;
    }
    return;
  }
  if (!adToUnlockAll) return;
  // Cleared before the slots are handled, so one accepted offer pays for one video.
  adToUnlockAll = false;
  for (uint8_t slot = 0; slot < SLOTS_AMOUNT; ++slot) {
    const ChestInformation info(slot);
    if (!Profile::instance()->GetChest(slot) || !info.chest || info.chest->openSecconds <= 0) continue;
    // A slot must be unlocking before time can be taken off it, so idle slots are started first.
    // Slots already running are shortened as well.
    if (!isUnlockingSlot(slot)) UnlockChest(slot);
    SkipChest(kSkipSeconds, slot);
  }
}

bool ChestUI::AdToUnlockAllChests() {
  if (Premium() || unlockAllChestOfferDelay <= 0) return false;
  const std::string stored = PlayerPrefs::GetString("unlockAllChestsDelay");
  Vantiry::DateTime last;
  try {
    // With nothing stored, the last offer is placed one minute further back than the delay, so the
    // first one is due at once: for a delay of 60, last is 61 minutes ago and the offer fell due a
    // minute ago.
    last = stored.empty() ? Vantiry::DateTime::DeviceUtcNow() - Vantiry::TimeSpan::FromMinutes(unlockAllChestOfferDelay + 1)
                          : DateTimeLogic::Parse(stored);
  } catch (const std::invalid_argument&) {
    return false;
  }
  const Vantiry::DateTime now = Vantiry::DateTime::DeviceUtcNow();
  if (now < last + Vantiry::TimeSpan::FromMinutes(unlockAllChestOfferDelay) || !AdsManager::IsRewardAvailable() ||
      !Profile::instance() || Profile::instance()->prematchCount() < Constants::PREMATCH_AMOUNT)
    return false;
  bool candidate = false;
  for (uint8_t slot = 0; slot < SLOTS_AMOUNT; ++slot) {
    const ChestInformation info(slot);
    if (!Profile::instance()->GetChest(slot) || !info.chest || info.chest->openSecconds <= 0) continue;
    // A chest that has finished waiting gains nothing from a skip. One idle or still waiting chest
    // is enough to make the offer.
    if (isUnlockingSlot(slot) && slotTimer(slot) && slotTimer(slot)->value() >= 1) continue;
    candidate = true;
  }
  if (!candidate) return false;
  // Stored when the offer is made, not when it is accepted, so a declined offer also starts the
  // delay again.
  PlayerPrefs::SetString("unlockAllChestsDelay", now.ToIso8601());
  PlayerPrefs::Save();
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::hasInstance() ? Vantiry::UIPopup::instance() : nullptr) {
    popup->UnlockAllChests([this] {
      adToUnlockAll = true;
      video_.Ask(AdsManager::HEYZAP_UNLOCK_ALL_CHESTS_TAG);
    });
  }
  return true;
}

void ChestUI::OnTimerUpdate(const std::string& id) {
  // Other timers report here too; the rows are refreshed only for the chest slots' ids.
  if (id.find("chestOpenSlot") == std::string::npos) return;
  UpdateChestSlots();
  int slot = -1;
  for (int i = 0; i < SLOTS_AMOUNT; ++i)
    if (id == kSlotTimerIds[i]) slot = i;
  if (slot < 0) return;
  GameTimer* timer = slotTimer(slot);
  if (inScreen()) {
    if (m_videoWatched && m_curSlot && *m_curSlot == slot && isUnlockingSlot(slot)) {
      m_videoWatched = false;
      if (timer && timer->value() < 1)
        if (Vantiry::UIPopup* popup = Vantiry::UIPopup::hasInstance() ? Vantiry::UIPopup::instance() : nullptr)
          popup->Message(FormatText(Strings::MENU_MINUTES_SKIPPED.str(), {std::to_string(Constants::VIDEO_SKIP_MINUTES)}),
                         Strings::POPUP_OK.str(), nullptr, "");
    }
    if (m_lastUIState == ChestUIState::Waiting) UpdateChestUI();
    return;
  }
  if (!timer) return;
  // The first value seen is only remembered, so a chest that was already finished is not
  // announced. If 0 was remembered and 1 arrives, the event fires; a fall back to 0 is recorded
  // silently.
  if (!lastTimerValue[slot]) {
    lastTimerValue[slot] = timer->value();
  } else if (*lastTimerValue[slot] != timer->value()) {
    lastTimerValue[slot] = timer->value();
    if (timer->value() > 0) onChestSlotReady.Invoke();
  }
}

// ---- slot rows

void ChestUI::ChestSlot::SetState(ChestUIState state, uint8_t chestId) {
  // An unchanged state needs no repainting, except Waiting, whose countdown and price move on with
  // each call.
  if (m_state == state && state != ChestUIState::Waiting) return;
  m_state = state;
  const auto label = [this](size_t index) -> Engine::UILabel* {
    return index < m_labels.size() ? m_labels[index].get() : nullptr;
  };
  const auto text = [&](size_t index, const std::string& value) {
    if (Engine::UILabel* l = label(index)) l->SetText(value);
  };
  const auto shown = [&](size_t index, bool value) {
    if (Engine::UILabel* l = label(index)) l->gameObject()->SetActive(value);
  };
  // Everything a state may have switched on is reset here and below, so each case sets only what
  // differs. Labels 1 and 2 stay active and are emptied instead.
  for (const size_t hidden : {0u, 3u, 4u}) shown(hidden, false);
  if (m_chestGO) m_chestGO->SetActive(state != ChestUIState::None);
  if (m_chest) {
    m_chest->SetOpenable(false);
    m_chest->SetColor(Engine::Color::white());
    if (state != ChestUIState::None) m_chest->SetChestSprite(chestId);
  }
  if (m_bgSprite) Engine::UIButton::SetColorOf(*m_bgSprite, {0, 0, 0, 128.0f / 255.0f});
  text(1, "");
  text(2, "");
  const std::string unlock = Engine::CaseMapping::Upper(Strings::MENU_UNLOCK.str()) + "!";
  switch (state) {
    case ChestUIState::None:
      shown(0, true);
      break;
    case ChestUIState::Unlockable:
      text(1, Strings::MENU_TAP_TO_OPEN.str() + "!");
      text(2, "[F07800]" + unlock);
      break;
    case ChestUIState::Unlocked:
      if (m_chest) m_chest->SetOpenable(true);
      text(1, Strings::MENU_TAP_TO_OPEN.str() + "!");
      text(2, "[00FF00]" + Strings::MULTIPLAYER_READY.str() + "!");
      if (m_bgSprite) Engine::UIButton::SetColorOf(*m_bgSprite, {245 / 255.0f, 175 / 255.0f, 0, 63 / 255.0f});
      break;
    case ChestUIState::Waiting: {
      text(1, Strings::MENU_OPEN_NOW.str());
      GameTimer* timer = slotTimer(slot);
      const ChestUI* screen = ChestUI::instance();
      text(2, "@ " + ChestUI::Countdown(screen ? screen->getRemainingTime(slot) : 0.0));
      const ChestInformation info(slot);
      // The open-now price appears only for chests that allow it and never in the premium version.
      // It is worked out from the whole seconds left, and turns red when the profile cannot pay
      // it.
      if (info.chest && info.chest->canBeForced && !Premium() && timer) {
        const ChestUI* screen = ChestUI::instance();
        const int price = Constants::GetGemsPerHour(
            static_cast<int>(std::floor(screen ? screen->getRemainingTime(slot) : timer->remainingSpan().TotalSeconds())));
        const bool affordable = Profile::instance() && Profile::instance()->CheckCurrency(false, price);
        text(3, (affordable ? "" : "[FF0000]") + std::to_string(price));
        shown(3, true);
      }
      if (m_bgSprite) Engine::UIButton::SetColorOf(*m_bgSprite, {84 / 255.0f, 210 / 255.0f, 21 / 255.0f, 63 / 255.0f});
      break;
    }
    case ChestUIState::OtherUnlocking:
      text(4, unlock);
      shown(4, true);
      text(2, "[F07800]" + unlock);
      break;
    case ChestUIState::Offline:
      if (m_chest) m_chest->SetColor({0.5f, 0.5f, 0.5f, 1});
      text(2, "[696969]OFFLINE");
      break;
  }
}
