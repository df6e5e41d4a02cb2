/*
 * Leads the player through opening a won chest, one masked click at a time. StartChestTutorial
 * keeps the slot in m_chestSlot and marks it; ChestPass then opens the chest screen, marks a
 * button there or finishes. m_currPass names the pass the next click runs, so skipping ahead means
 * setting it to 2. A chest about to be ready is awaited through onChestSlotReady instead of a
 * click. CompleteChestTutorial counts the run in the flag and may start the map tour, while
 * EndEmptyTour stops without counting.
 */
#include <string>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "core/DebugU.h"
#include "economy/ChestUI.h"
#include "economy/LootChestData.h"
#include "economy/LootData.h"
#include "platform/base/Log.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "services/AdsManager.h"
#include "tutorial/InterfaceTutorial.h"

// The chest tour: opening a won chest, up to three times.

namespace {

constexpr const char* kLogContext = "InterfaceTutorial";
constexpr uint8_t kCrystalChest = 1;  // opened at once for crystals
constexpr uint8_t kVideoChest = 3;    // shortened by a video; toured with the clock unsynchronised
constexpr double kShortUnlockSeconds = 5;
constexpr float kUnlockButtonDelay = 0.21f;
constexpr float kSkipButtonDelay = 1.05f;

// The shown content of the chest screen: 0 unlock, 1 unlock now, 2 skip.
const Engine::UIWidget* ChestScreenButton(size_t index) {
  const ChestUI* chests = ChestUI::instance();
  if (!chests || index >= chests->m_chestUIContent.size() || !chests->m_chestUIContent[index]) return nullptr;
  return chests->m_chestUIContent[index]->GetComponent<Engine::UIWidget>();
}

}  // namespace

std::optional<uint8_t> InterfaceTutorial::ChestKind(uint8_t slot) {
  const Profile* profile = Profile::instance();
  const auto chest = profile ? profile->GetChest(slot) : std::nullopt;
  return chest ? std::optional<uint8_t>(chest->id) : std::nullopt;
}

// A kind missing from the chest data gives 0, the same as a chest without a wait, so pass 0
// finishes on the first click.
int InterfaceTutorial::OpenSeconds(uint8_t kind) {
  Loot::LootChestData* chests = Loot::Find<Loot::LootChestData>();
  const Loot::LootChest* chest = chests ? chests->GetChest(kind) : nullptr;
  return chest ? chest->openSecconds : 0;
}

void InterfaceTutorial::StartChestTutorial() {
  for (uint8_t slot = 0; slot < ChestUI::SLOTS_AMOUNT; ++slot) {
    // The first filled slot that is not already unlocking wins; with none, the map tour follows
    // unless its flag is 1.
    if (ChestKind(slot) && !ChestUI::isUnlockingSlot(slot)) return StartChestTutorial(slot);
  }
  if (Flag(SaveKey::TUTORIAL_MENU_MAPS) != 1) StartMapTutorial();
}

void InterfaceTutorial::StartChestTutorial(uint8_t slot) {
  const std::optional<uint8_t> kind = ChestKind(slot);
  ChestUI* chests = ChestUI::instance();
  if (!kind || !chests || (!ChestUI::clockSynced() && *kind != kVideoChest)) {
    if (Flag(SaveKey::TUTORIAL_MENU_MAPS) != 1) StartMapTutorial();
    return;
  }
  m_chestSlot = slot;
  Begin(TutorialType::Chest);
  SetShowingTutorial(true);
  // The test also covers this slot, hence unlockingHere. With 4 s left here the tour waits at pass
  // 2 for the ready event, and with 6 s it ends. A chest here that is ready is marked at pass 2. A
  // chest without a wait is toured even while another unlocks.
  if (ChestUI::isOtherUnlocking()) {
    const bool unlockingHere = ChestUI::isUnlockingSlot(slot);
    // Another chest is unlocking: nothing here can be pressed, so no tour shows.
    if (!unlockingHere && OpenSeconds(*kind) > 0) return EndEmptyTour();
    if (unlockingHere && !chests->getUnlockingReady(slot)) {
      if (chests->getRemainingTime(slot) > kShortUnlockSeconds) return EndEmptyTour();
      m_currPass = 2;
      HideHighlight();
      ToggleNoClick();
      ListenForReadyChest();
      return;
    }
    if (unlockingHere) m_currPass = 2;
  }
  MarkChestSlot();
}

// A tour stopped with nothing to press leaves neither its mark nor its hole behind.
void InterfaceTutorial::EndEmptyTour() {
  Engine::Debug::Log(std::string("Menu tour: ") + TypeName(m_currType) + " has nothing to press, ended", kLogContext);
  m_chestSlot.reset();
  DropReadyListener();
  HideHighlight();
  ToggleMaskClick();
  DismissPopup();
  SetShowingTutorial(false);
}

void InterfaceTutorial::MarkChestSlot() {
  const ChestUI* chests = ChestUI::instance();
  if (!chests || !m_chestSlot || *m_chestSlot >= chests->m_slots.size()) return;
  const Engine::UIWidget* slotSprite = chests->m_slots[*m_chestSlot].m_bgSprite.get();
  if (!slotSprite) return;
  HighlightInterfaceObject(slotSprite, false, 0);
  ToggleMaskClick(slotSprite, slotSprite->width(), slotSprite->height());
}

void InterfaceTutorial::MarkChestScreenButton(size_t index) {
  const Engine::UIWidget* button = ChestScreenButton(index);
  if (!button) return;
  HighlightInterfaceObject(button, false, 0);
  ToggleMaskClick(button, button->width(), button->height());
}

// The button is looked up after the wait, so no widget pointer is held across it.
Engine::Routine InterfaceTutorial::MarkChestScreenButtonAfter(float seconds, size_t index) {
  co_await Engine::WaitForSeconds{seconds};
  MarkChestScreenButton(index);
}

// Held once however often the tour waits.
void InterfaceTutorial::ListenForReadyChest() {
  ChestUI* chests = ChestUI::instance();
  if (!chests || m_chestReadyId) return;
  // The lambda holds this, so the subscription has to be dropped before the component goes away. A
  // non-zero id marks it as held.
  m_chestReadyId = chests->onChestSlotReady.Add([this] { ChestTutorialListener(); });
}

void InterfaceTutorial::DropReadyListener() {
  ChestUI* chests = ChestUI::instance();
  if (chests && m_chestReadyId) chests->onChestSlotReady.Remove(m_chestReadyId);
  m_chestReadyId = 0;
}

void InterfaceTutorial::ChestTutorialListener() {
  // One event ends one wait. An open chest screen finishes the tour there; otherwise the slot is
  // marked and the click on it runs pass 2.
  DropReadyListener();
  if (chestScreenShown()) return CompleteChestTutorial(true);
  MarkChestSlot();
}

void InterfaceTutorial::ChestPass(int pass) {
  ChestUI* chests = ChestUI::instance();
  const std::optional<uint8_t> kind = m_chestSlot ? ChestKind(*m_chestSlot) : std::nullopt;
  // A chest gone from its slot in mid-tour still counts as a completed run, but nothing is opened.
  if (!chests || !kind) return CompleteChestTutorial(false);
  const int openSeconds = OpenSeconds(*kind);
  switch (pass) {
    case 0:
      if (openSeconds <= 0) return CompleteChestTutorial(true);
      chests->Show(*m_chestSlot);
      HideHighlight();
      ToggleNoClick();
      StartCoroutine(MarkChestScreenButtonAfter(kUnlockButtonDelay, *kind == kVideoChest ? 0 : 1));
      return;
    case 1:
      if (*kind == kCrystalChest) {
        // The tour pays the opening it shows.
        if (Profile* profile = Profile::instance()) profile->AddCrystals(Constants::GetGemsPerHour(openSeconds), false);
        chests->UnlockChestNow();
        return CompleteChestTutorial(false);
      }
      chests->UnlockChestCur();
      // At 5 s or less the tour waits for the ready event. A 6 s video chest goes on to the skip
      // button unless noAdsButton is set, and other chests finish here with the unlock running.
      if (openSeconds <= kShortUnlockSeconds) {
        HideHighlight();
        ToggleNoClick();
        ListenForReadyChest();
        return;
      }
      if (*kind == kVideoChest && !AdsManager::noAdsButton) {
        HideHighlight();
        ToggleNoClick();
        StartCoroutine(MarkChestScreenButtonAfter(kSkipButtonDelay, 2));
        return;
      }
      return CompleteChestTutorial(false);
    case 2:
      // kind is a copy, so it can still be read after m_chestSlot has been reset.
      CompleteChestTutorial(true);
      if (*kind == kVideoChest) AdsManager::DisplayRewardVideo("skip-timer", nullptr, true);
      return;
    default: return;
  }
}

void InterfaceTutorial::CompleteChestTutorial(bool openSlot) {
  if (openSlot && !chestScreenShown() && m_chestSlot) {
    if (ChestUI* chests = ChestUI::instance()) chests->Show(*m_chestSlot);
  }
  m_chestSlot.reset();
  HideHighlight();
  ToggleMaskClick();
  AddToFlag(SaveKey::TUTORIAL_MENU_CHEST);
  const int done = Flag(SaveKey::TUTORIAL_MENU_CHEST);
  if (Vantiry::DebugU::enabled()) Engine::Debug::Log("TUTORIAL_MENU_CHEST save " + std::to_string(done), kLogContext);
  // The step is reported on the run that leaves the count at 1; later runs leave it higher and
  // report nothing.
  if (done == 1) ReportStep(TutorialType::Chest);
  Engine::Debug::Log("Menu tour: Chest done", kLogContext);
  // Cleared before the map tour starts, because that routine sets the same state to true and could
  // be switched off again.
  SetShowingTutorial(false);
  if (Flag(SaveKey::TUTORIAL_MENU_MAPS) != 1) StartMapTutorial();
}
