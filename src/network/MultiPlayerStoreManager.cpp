/*
 * Runs the in-match item store for the local hero: it shows the hero's slots, level and orbs, and
 * puts bought or kept items into slots. Store entries and held items are matched by sName, and the
 * store index is the key for both lists of kept state: usedItems for the item objects,
 * usedItemsQuantity for their counts. The answer to a purchase arrives in ConfirmPurchase or
 * NotEnoughOrbsPopUp, and both clear the hero's wait flag. The hero is looked up anew on each use,
 * so calls made before one exists change no slots.
 */
#include "network/MultiPlayerStoreManager.h"

#include <algorithm>

#include "localization/Strings.h"
#include "menus/PauseCharacterStats.h"
#include "network/ItemInformationPopUp.h"
#include "network/ItemTemplateInGame_MP.h"
#include "network/NetAttributesController.h"
#include "network/NetInputController.h"
#include "network/NetSceneInitializer.h"
#include "network/NetSkill.h"
#include "network/NetSkillController.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UITexture.h"

void MultiPlayerStoreManager::Reflect(Engine::Reflector& r) {
  r.Field("inGameStoreItems", inGameStoreItems);
  r.Field("itemSlotIcons", itemSlotIcons);
  r.Field("itemSlotsQuantity", itemSlotsQuantity);
  r.Field("playerLevel", playerLevel);
  r.Field("orbAmount", orbAmount);
  r.Field("itemSlots", itemSlots);
  r.Field("selectedSlotMark", selectedSlotMark);
  r.Field("informationPopUp", informationPopUp);
}

void MultiPlayerStoreManager::Awake() {
  if (instance) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
}

void MultiPlayerStoreManager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

// Answers null for an index outside the store or an empty entry, which lets the searches below
// pass over gaps in the list.
NetSkill* MultiPlayerStoreManager::StoreSkill(int index) const {
  if (index < 0 || index >= static_cast<int>(inGameStoreItems.size()) || !inGameStoreItems[index]) return nullptr;
  return inGameStoreItems[index]->GetComponentInChildren<NetSkill>(true);
}

// Files the hero's item object under the first store entry of the same name. An item the store
// does not sell is not recorded, so it cannot be reused from here later.
void MultiPlayerStoreManager::SetUsingItem(Engine::GameObject* item) {
  const NetSkill* held = item ? item->GetComponentInChildren<NetSkill>(true) : nullptr;
  if (!held) return;
  for (int i = 0; i < static_cast<int>(inGameStoreItems.size()); ++i) {
    if (const NetSkill* sold = StoreSkill(i); sold && sold->sName == held->sName) {
      usedItems.emplace_back(i, item);
      return;
    }
  }
}

// Keeps one pair per store index: saving 3 and then 5 for index 2 leaves only (2, 5), so
// GetQuantity can stop at its first match.
void MultiPlayerStoreManager::SaveItemQuantity(int index, int quantity) {
  const auto kept = std::find_if(usedItemsQuantity.begin(), usedItemsQuantity.end(),
                                 [index](const auto& pair) { return pair.first == index; });
  if (kept != usedItemsQuantity.end()) kept->second = quantity;
  else usedItemsQuantity.emplace_back(index, quantity);
}

void MultiPlayerStoreManager::SaveItemQuantity(const std::string& itemName, int quantity) {
  for (int i = 0; i < static_cast<int>(inGameStoreItems.size()); ++i) {
    if (const NetSkill* sold = StoreSkill(i); sold && sold->sName == itemName) SaveItemQuantity(i, quantity);
  }
}

int MultiPlayerStoreManager::GetQuantity(int index) const {
  for (const auto& [kept, quantity] : usedItemsQuantity) {
    if (kept == index) return quantity;
  }
  // An item whose count was never saved answers 0, the same as one saved with none left.
  return 0;
}

NetAttributesController* MultiPlayerStoreManager::Hero() {
  const NetInputController* input = NetInputController::instance.get();
  return input ? input->heroInfo.get() : nullptr;
}

NetSkillController* MultiPlayerStoreManager::HeroSlots() {
  NetAttributesController* hero = Hero();
  return hero ? hero->skillController.get() : nullptr;
}

void MultiPlayerStoreManager::UpdateStoreSlots() {
  const NetAttributesController* heroUnit = Hero();
  const NetSkillController* slots = HeroSlots();
  if (!slots) {
    Engine::Debug::LogWarning("no local hero: the store shows no slots", "MultiPlayerStoreManager");
    return;
  }
  for (int i = 0; i < NetSkillController::kItems; ++i) {
    Engine::UITexture* icon = i < static_cast<int>(itemSlotIcons.size()) ? itemSlotIcons[i].get() : nullptr;
    Engine::SpriteText* label = i < static_cast<int>(itemSlotsQuantity.size()) ? itemSlotsQuantity[i].get() : nullptr;
    const NetSkill* item = slots->itemOf(i);
    if (!item) {
      if (icon) icon->SetEnabled(false);
      if (label) label->SetText("0");
      continue;
    }
    const bool ready = slots->itemState[i] == NetSkillController::state::Ready;
    if (icon) {
      icon->SetEnabled(true);
      PauseCharacterStats::ShowPixels(icon, ready ? item->picture : item->grayPicture);
    }
    // An item with several levels shows its level, others their count: level 2 of 3 shows "2", and
    // a single-level item with 5 left shows "5".
    if (label) label->SetText(std::to_string(slots->itemMaxLevels[i] > 1 ? slots->itemLevels[i] : slots->itemQuantity[i]));
  }
  // The hero needs no check of its own here, since HeroSlots answers null without one and the
  // method has then already returned.
  if (playerLevel) playerLevel->SetText("Level " + std::to_string(heroUnit->levelCurrent));
}

void MultiPlayerStoreManager::UpdateButtons() {
  for (ItemTemplateInGame_MP* row : GetComponentsInChildren<ItemTemplateInGame_MP>(true)) row->UpdateButton();
}

namespace {
constexpr const char* kLogContext = "MultiPlayerStoreManager";
}  // namespace

// Without a scene initializer to show the message, it goes to the log.
void MultiPlayerStoreManager::Tell(const std::string& message) {
  if (NetSceneInitializer* scene = NetSceneInitializer::instance.get()) scene->ShowMessage(message);
  else Engine::Debug::Log(message, kLogContext);
}

void MultiPlayerStoreManager::UpdateCash() {
  const NetAttributesController* hero = Hero();
  // The cast drops the fraction, so 149.9 orbs show as "149" and the display does not overstate
  // what the hero has.
  if (orbAmount && hero) orbAmount->SetText(std::to_string(static_cast<int>(hero->currOrbs)));
}

void MultiPlayerStoreManager::OnSelectItemSlot(int slot) {
  // Slots are numbered from 1 by the caller and from 0 here, so slot 1 becomes index 0. The value
  // is stored even when it is out of range, which is why SelectStoredItem checks it again.
  iSelectedSlot = slot - 1;
  if (iSelectedSlot < 0 || iSelectedSlot >= static_cast<int>(itemSlots.size())) return;
  if (selectedSlotMark && itemSlots[iSelectedSlot]) {
    selectedSlotMark->SetPosition(itemSlots[iSelectedSlot]->position() + selectedOffset);
  }
}

// Answers the first entry with that name, or -1, which callers must test before using it as an
// index.
int MultiPlayerStoreManager::StoreIndexOf(const std::string& itemName) const {
  for (int i = 0; i < static_cast<int>(inGameStoreItems.size()); ++i) {
    if (const NetSkill* sold = StoreSkill(i); sold && sold->sName == itemName) return i;
  }
  return -1;
}

bool MultiPlayerStoreManager::HasItem(int index) const {
  const NetSkill* sold = StoreSkill(index);
  const NetSkillController* slots = HeroSlots();
  if (!sold || !slots) return false;
  for (int i = 0; i < NetSkillController::kItems; ++i) {
    if (const NetSkill* held = slots->itemOf(i); held && held->sName == sold->sName) return true;
  }
  return false;
}

bool MultiPlayerStoreManager::HasEmptySlots() const {
  const NetSkillController* slots = HeroSlots();
  if (!slots) return false;
  for (int i = 0; i < NetSkillController::kItems; ++i) {
    if (!slots->itemOf(i) || slots->itemState[i] == NetSkillController::state::Empty) return true;
  }
  return false;
}

// A dead hero may use the store from any distance; a living one must be strictly nearer to the
// spawn point than maxStoreDistance. With no hero or spawn point the answer is false, even for a
// dead hero.
bool MultiPlayerStoreManager::StoreButtonEnabled() const {
  const NetAttributesController* hero = Hero();
  if (!hero || !hero->spawnPoint) return false;
  if (hero->isDead) return true;
  return Engine::Vector3::Distance(hero->transform()->position(), hero->spawnPoint->position()) < maxStoreDistance;
}

void MultiPlayerStoreManager::FixedUpdate() { storeEnabled = StoreButtonEnabled(); }

// Saves the level for an item with two or more levels and the count otherwise, so one stored
// number serves both kinds. The caller must pass the store index of the item that is in the slot
// now.
void MultiPlayerStoreManager::KeepSlotCount(int index, int slot) {
  const NetSkillController* slots = HeroSlots();
  const NetSkill* held = slots ? slots->itemOf(slot) : nullptr;
  if (!held) return;
  SaveItemQuantity(index, held->itemMaxLevel >= 2 ? slots->itemLevels[slot] : slots->itemQuantity[slot]);
}

void MultiPlayerStoreManager::SelectStoredItem(int index) {
  NetSkillController* slots = HeroSlots();
  if (!slots || iSelectedSlot < 0 || iSelectedSlot >= NetSkillController::kItems) return;
  // The outgoing item's count is kept under its own store index, not the incoming one's.
  if (const NetSkill* outgoing = slots->itemOf(iSelectedSlot)) {
    const int outgoingIndex = StoreIndexOf(outgoing->sName);
    if (outgoingIndex >= 0) KeepSlotCount(outgoingIndex, iSelectedSlot);
  }
  // An item the hero has owned before already has an object in usedItems and is put back; one
  // without is created.
  const bool kept = std::any_of(usedItems.begin(), usedItems.end(), [index](const auto& pair) { return pair.first == index; });
  if (kept) {
    slots->ReUseItem(index, iSelectedSlot);
  } else {
    slots->CreateItem(index, iSelectedSlot);
    // A newly created item takes over the number saved under its store index, which is 0 if none
    // was saved.
    slots->SyncLevelQuantity(iSelectedSlot, GetQuantity(index));
  }
}

// Tries three cases in order: add to a slot that already holds the item, fill an empty slot, or
// swap the item into the selected slot. The answer is true only for the first two when they
// succeed; the swap answers false.
bool MultiPlayerStoreManager::ConfirmPurchase(int index, int price) {
  NetAttributesController* hero = Hero();
  NetSkillController* slots = HeroSlots();
  if (hero) hero->waitForShopResponse = false;  // the answer has come
  const NetSkill* sold = StoreSkill(index);
  if (!slots || !sold) {
    Engine::Debug::LogWarning("a purchase with no local hero or no store item " + std::to_string(index), kLogContext);
    return false;
  }
  // Held items are searched before empty slots, so buying an item again raises the slot it is in
  // and does not take a second one.
  for (int i = 0; i < NetSkillController::kItems; ++i) {
    const NetSkill* held = slots->itemOf(i);
    if (!held || held->sName != sold->sName) continue;
    if (!slots->AddItem(i)) return false;
    // The saved number is refreshed after AddItem has changed the slot; saving before it would
    // keep the old level or count.
    KeepSlotCount(index, i);
    return true;
  }
  for (int i = 0; i < NetSkillController::kItems; ++i) {
    if (slots->itemState[i] != NetSkillController::state::Empty) continue;
    const bool kept = std::any_of(usedItems.begin(), usedItems.end(), [index](const auto& pair) { return pair.first == index; });
    if (!kept) {
      slots->CreateItem(index, i);
      return true;
    }
    if (!slots->ReUseItem(index, i)) return false;
    KeepSlotCount(index, i);
    return true;
  }
  SelectStoredItem(index);
  return false;
}

void MultiPlayerStoreManager::NotEnoughOrbsPopUp() {
  if (NetAttributesController* hero = Hero()) hero->waitForShopResponse = false;  // the answer has come
  Tell(Strings::ORBS_NOTENOUGH.str());
}

void MultiPlayerStoreManager::ShowItemInfo(int index) {
  ItemInformationPopUp* popup = informationPopUp.get();
  if (!popup) {
    Engine::Debug::LogWarning("Information Pop up is missing.", kLogContext);
    return;
  }
  // The hero's own object is preferred, so the pop-up describes the item as the hero has it. Pairs
  // whose object is gone are passed over, and the store's entry serves when none is left.
  NetSkill* item = nullptr;
  for (const auto& [kept, object] : usedItems) {
    if (kept == index && object) {
      item = object->GetComponentInChildren<NetSkill>(true);
      break;
    }
  }
  if (!item) item = StoreSkill(index);
  popup->UpdatePopUp(item, index);
  popup->Show();
}
