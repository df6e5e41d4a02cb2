/*
 * Drives the chest screen, which shows one chest at a time, and keeps a stored list of reward
 * cards still to be given out. Showing a chest fills m_curChest, then Display raises the popup and
 * UpdateChestUI draws it; Hide undoes this and tells the listeners of onHide. Display also keeps
 * the order of panels, remembering in lastPanel the one it covered and making it current again on
 * closing. The pending cards live in PlayerPrefs as numbered key pairs, not in the screen, so they
 * outlast it.
 */
#include "economy/ChestUI.h"
#include "economy/NGDailyRewardPopup.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "economy/LootChestData.h"
#include "economy/LootData.h"
#include "economy/NGChest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/AdsManager.h"

using Engine::PlayerPrefs;

namespace {

constexpr float kTimerTickSeconds = 0.9f;

// The width is a minimum: 7 at width 3 gives "007", while 1234 keeps its four digits.
std::string Digits(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

std::string CardIdKey(size_t index) { return "chestRewardedVideoCardId" + Digits(static_cast<int>(index), 3); }
std::string CardAmountKey(size_t index) { return "chestRewardedVideoCardAmount" + Digits(static_cast<int>(index), 3); }

}  // namespace

// ---- statics

bool ChestUI::inAnimation() {
  const ChestUI* screen = instance();
  if (!screen) return false;
  const bool overlay = screen->m_newChestOverlay && screen->m_newChestOverlay->activeSelf();
  return overlay || screen->m_checkingBadges || screen->m_checkingRewardedVideoCard;
}

void ChestUI::SetNewChest(int slot) {
  // While one new slot is waiting, further ones are ignored until the mark is reset.
  if (slot < 0 || slot >= SLOTS_AMOUNT || m_newChestSlot) return;
  m_newChestSlot = static_cast<uint8_t>(slot);
  newChestSlots_.insert(slot);
}

void ChestUI::ClearStatics() {
  m_newChestSlot.reset();
  newChestSlots_.clear();
  m_newBadges.reset();
  m_shopNotificationText.clear();
}

// ---- pending reward cards

ChestUI::CardList ChestUI::rewardedCards() {
  CardList cards;
  // Reading stops at the first missing index, so the stored pairs must be numbered from 0 without
  // gaps.
  for (size_t i = 0; PlayerPrefs::HasKey(CardIdKey(i)); ++i)
    cards.emplace_back(static_cast<uint16_t>(PlayerPrefs::GetInt(CardIdKey(i))), PlayerPrefs::GetInt(CardAmountKey(i)));
  return cards;
}

void ChestUI::SetRewardedCards(const CardList& cards) {
  Profile::SaveScope commit;
  // The old pairs go first: writing 1 card over a stored list of 3 would otherwise leave indices 1
  // and 2 to be read back as pending.
  for (size_t i = 0; PlayerPrefs::HasKey(CardIdKey(i)); ++i) {
    PlayerPrefs::DeleteKey(CardIdKey(i));
    PlayerPrefs::DeleteKey(CardAmountKey(i));
  }
  for (size_t i = 0; i < cards.size(); ++i) {
    PlayerPrefs::SetInt(CardIdKey(i), cards[i].first);
    PlayerPrefs::SetInt(CardAmountKey(i), cards[i].second);
  }
  // Outside any scope the pairs are flushed here; inside one they ride with its commit.
  if (!Profile::SaveScope::open()) PlayerPrefs::Save();
}

void ChestUI::SetRewardedVideoCard(uint16_t absoluteId, int amount) {
  SetRewardedVideoCard(std::vector<uint16_t>{absoluteId}, std::vector<int>{amount});
}

void ChestUI::SetRewardedVideoCard(const std::vector<uint16_t>& absoluteIds, const std::vector<int>& amount) {
  CardList pending = rewardedCards();
  for (size_t i = 0; i < absoluteIds.size(); ++i) {
    // A missing amount counts as 1. With card 7 pending twice, ids {7, 9} and amounts {3} give 5
    // of card 7 and 1 of card 9.
    const int add = i < amount.size() ? amount[i] : 1;
    auto it = std::find_if(pending.begin(), pending.end(), [&](const auto& card) { return card.first == absoluteIds[i]; });
    if (it == pending.end()) pending.emplace_back(absoluteIds[i], add);
    else it->second += add;
  }
  SetRewardedCards(pending);
}

// Every drop counts, however many there are.
void ChestUI::SetRewardedVideoCard(const std::vector<Loot::LootDropPtr>& drops) {
  std::vector<uint16_t> ids;
  std::vector<int> amounts;
  for (const auto& drop : drops) {
    if (!drop || drop->quantity <= 0) continue;
    ids.push_back(drop->absoluteId());
    amounts.push_back(drop->quantity);
  }
  // With no usable drop the stored list is not rewritten.
  if (!ids.empty()) SetRewardedVideoCard(ids, amounts);
}

// ---- lifecycle

void ChestUI::ChestSlot::Reflect(Engine::Reflector& r) {
  r.Field("m_labels", m_labels);
  r.Field("m_chestGO", m_chestGO);
  r.Field("m_bgSprite", m_bgSprite);
  r.Field("m_chest", m_chest);
  r.Field("m_newEffect", m_newEffect);
  r.Field("slot", slot);
}

void ChestUI::Reflect(Engine::Reflector& r) {
  r.Field("m_slots", m_slots);
  r.Field("m_popup", m_popup);
  r.Field("m_chestUIContent", m_chestUIContent);
  r.Field("m_labels", m_labels);
  r.Field("m_newContentsLabels", m_newContentsLabels);
  r.Field("m_oldContentsGrid", m_oldContentsGrid);
  r.Field("m_newContentsGrid", m_newContentsGrid);
  r.Field("m_dropRatePopup", m_dropRatePopup);
  r.Field("m_chestAnimator2", m_chestAnimator2);
  r.Field("m_openContainer", m_openContainer);
  r.Field("m_summary", m_summary);
  r.Field("m_cardBar", m_cardBar);
  r.Field("m_newChestOverlay", m_newChestOverlay);
  r.Field("m_rewardLabel", m_rewardLabel);
  r.Field("m_rewardCounterLabel", m_rewardCounterLabel);
  r.Field("m_cardLabel", m_cardLabel);
  r.Field("m_cardBarFillSprite", m_cardBarFillSprite);
  r.Field("m_rewardSprite", m_rewardSprite);
  r.Field("m_rewardTypeContainer", m_rewardTypeContainer);
  r.Field("m_totalCards", m_totalCards);
}

void ChestUI::Awake() {
  instance_ = this;
  for (int slot = 0; slot < SLOTS_AMOUNT; ++slot) slotTimer(slot);
}

void ChestUI::Start() {
  UpdateLabels();
  // Show may have run before Start; hiding then would drop the chest it set.
  if (!m_curChest) Hide();
  UpdateChestSlots();
  // A gold chest that a daily reward left owed opens at the menu visit after it.
  NGDailyRewardPopup::OpenOwedChest(*this);
}

void ChestUI::OnEnable() {
  UpdateChestSlots();
  video_.Subscribe([this] { OnRewardedWatched(); });
  // The timer manager's update hook has one listener (the hub); the screen ticks its own timers.
  InvokeRepeating("TickTimers", kTimerTickSeconds, kTimerTickSeconds);
}

void ChestUI::OnDisable() {
  // The subscribed callback captures this, so it has to go when the screen is disabled.
  video_.Unsubscribe();
  CancelInvoke("TickTimers");
}

void ChestUI::OnDestroy() {
  // Another screen's Awake may already have taken over the instance, which must then stay.
  if (instance_.get() == this) instance_ = nullptr;
  if (current() == this) SetCurrent(lastPanel.get());
}

void ChestUI::TickTimers() {
  for (const char* id : kSlotTimerIds) OnTimerUpdate(id);
}

bool ChestUI::inScreen() const { return m_popup && m_popup->activeSelf(); }

bool ChestUI::canBeClosed() const { return inScreen() && !m_inHeroCardAnimation && !m_opened; }

// ---- showing

void ChestUI::Show(uint8_t slot) {
  // An empty slot changes nothing, not even m_curSlot.
  if (!Profile::instance() || !Profile::instance()->GetChest(slot)) return;
  m_curSlot = slot;
  if (slot < m_slots.size() && m_slots[slot].m_newEffect && m_slots[slot].m_newEffect->activeSelf())
    m_slots[slot].m_newEffect->SetActive(false);
  Show(*Profile::instance()->GetChest(slot));
}

void ChestUI::Show(const Chest& chest) {
  m_curChest.emplace(chest);
  Display(true);
  // Display does nothing when the popup is already up, so the new chest is drawn from here;
  // without a popup there is nothing to draw.
  if (inScreen()) UpdateChestUI();
}

void ChestUI::Show(const Loot::LootChest& chest) {
  m_curChest.emplace(chest);
  Display(true);
  if (inScreen()) UpdateChestUI();
}

void ChestUI::ShowGoldenChest() {
  Loot::LootChestData* chests = Loot::Find<Loot::LootChestData>();
  if (const Loot::LootChest* golden = chests ? chests->GetChest(kGoldenChestId) : nullptr) Show(*golden);
}

void ChestUI::ShowAndWatch(uint8_t slot) {
  Show(slot);
  RewardedVideo();
}

void ChestUI::Display(bool visible) {
  // Without a popup inScreen() is always false, so the pointer is tested too, letting a call to
  // hide still hand back the current panel.
  if (inScreen() == visible && m_popup) return;
  if (m_popup) m_popup->SetActive(visible);
  if (visible) {
    // Showing this panel again must not make it its own predecessor, or closing would hand control
    // back to itself.
    if (current() && current() != this) lastPanel = current();
    SetCurrent(this);
    ResetPresentation();
  } else {
    if (current() == this) SetCurrent(lastPanel.get());
    lastPanel = nullptr;
    if (m_openContainer) m_openContainer->SetActive(false);
    // A hidden screen runs no opening: the next chest or pending card may open.
    m_opened = false;
  }
}

void ChestUI::Hide() {
  Display(false);
  m_curSlot.reset();
  m_curChest.reset();
  if (m_dropRatePopup && m_dropRatePopup->activeSelf()) ShowDropRateInfo();
  // Listeners are called last, when slot and chest are already cleared, so one that shows another
  // chest does not have its choice wiped.
  onHide.Invoke();
}

// Runs on each change from hidden to shown, so these marks of the last opening do not carry over;
// switching chests on an open popup skips it.
void ChestUI::ResetPresentation() {
  for (auto& group : m_rewardTypeContainer)
    if (group) group->SetActive(false);
  if (m_rewardLabel) m_rewardLabel->SetAlpha(0.0f);
  if (m_rewardCounterLabel) m_rewardCounterLabel->SetText("");
  if (m_summary) m_summary->SetActive(false);
  m_videoWatched = false;
  m_opened = false;
  m_closeAnimation = false;
  m_firstReward = true;
  summaryShown_ = false;
}

void ChestUI::SetLabel(size_t index, const std::string& text) {
  // An index with no label behind it is ignored, so callers need no check of their own.
  if (index < m_labels.size() && m_labels[index]) m_labels[index]->SetText(text);
}

// A content line (a label with its icon or caption, under one parent) shows only with a text.
void ChestUI::SetContentLine(size_t index, const std::string& text) {
  SetLabel(index, text);
  if (index >= m_labels.size() || !m_labels[index]) return;
  if (Engine::Transform* line = m_labels[index]->transform()->parent()) line->gameObject()->SetActive(!text.empty());
}

void ChestUI::ShowPart(size_t index, bool shown) {
  if (index < m_chestUIContent.size() && m_chestUIContent[index]) m_chestUIContent[index]->SetActive(shown);
}
