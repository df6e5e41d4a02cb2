// The arrival of a won chest in its slot and of won badges, after a match.
#include <string>

#include "economy/ChestUI.h"
#include "economy/NGChest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace {
// Runs as a chain on timers: ShowNewChest raises the depth of the won chest, CloseNewChest ends
// that after 2.1 s, and ShowNewBadges follows 0.63 s later, or at once when no chest is waiting.
// The static m_newChestSlot and m_newBadges drive it, and each is reset when its step ends, so a
// repeated call finds nothing left to present.
constexpr float kNewChestSeconds = 2.1f;
constexpr float kBadgesAfterChestSeconds = 0.63f;
constexpr int kRaisedDepth = 12;
}  // namespace

void ChestUI::ShowNewChest() {
  if (!m_newChestSlot) {
    ShowNewBadges();
    return;
  }
  const uint8_t slot = *m_newChestSlot;
  if (m_newChestOverlay) m_newChestOverlay->SetActive(true);
  m_newChestHidding = false;
  if (slot < m_slots.size()) {
    if (m_slots[slot].m_newEffect) m_slots[slot].m_newEffect->SetActive(true);
    if (NGChest* chest = m_slots[slot].m_chest.get()) {
      m_newChestOriginalDepth = chest->depth();
      chest->SetDepth(kRaisedDepth);
    }
  }
  Invoke("CloseNewChest", kNewChestSeconds);
}

void ChestUI::CloseNewChest() {
  if (!m_newChestSlot) return;
  m_newChestHidding = true;
  Invoke("ShowNewBadges", kBadgesAfterChestSeconds);
  // Set already here so that the flag also covers the 0.63 s before ShowNewBadges runs, which
  // clears it again when no badges are waiting.
  m_checkingBadges = true;
  // The overlay has no closing tween of its own here; its end follows at once.
  OnNewChestTweenEnd();
}

void ChestUI::OnNewChestTweenEnd() {
  if (!m_newChestHidding) return;
  if (m_newChestOverlay) m_newChestOverlay->SetActive(false);
  if (!m_newChestSlot) return;
  const uint8_t slot = *m_newChestSlot;
  // Fired before the reset below, so a listener that reads newChestSlot() still finds the slot.
  onChestReceived.Invoke(slot);
  if (slot < m_slots.size())
    if (NGChest* chest = m_slots[slot].m_chest.get()) chest->SetDepth(m_newChestOriginalDepth);
  m_newChestSlot.reset();
  newChestSlots_.clear();
}

void ChestUI::ShowNewBadges() {
  m_checkingBadges = true;
  if (!m_newBadges) {
    m_checkingBadges = false;
    return;
  }
  StartCoroutine(BadgeRoutine());
}

Engine::Routine ChestUI::BadgeRoutine() {
  if (m_newChestOverlay) m_newChestOverlay->SetActive(true);
  // 3.39 s of real time in total; m_newBadges stays set until then.
  co_await Engine::WaitForSecondsRealtime{0.84f + 1.5f + 1.05f};
  if (m_newChestOverlay) m_newChestOverlay->SetActive(false);
  m_newBadges.reset();
  m_checkingBadges = false;
}
