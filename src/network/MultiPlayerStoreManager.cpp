#include "network/MultiPlayerStoreManager.h"

#include <algorithm>

#include "menus/PauseCharacterStats.h"
#include "network/ItemTemplateInGame_MP.h"
#include "network/NetAttributesController.h"
#include "network/NetInputController.h"
#include "network/NetSkill.h"
#include "network/NetSkillController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UITexture.h"

void MultiPlayerStoreManager::Reflect(Engine::Reflector& r) {
  r.Field("inGameStoreItems", inGameStoreItems);
  r.Field("itemSlotIcons", itemSlotIcons);
  r.Field("itemSlotsQuantity", itemSlotsQuantity);
  r.Field("playerLevel", playerLevel);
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

NetSkill* MultiPlayerStoreManager::StoreSkill(int index) const {
  if (index < 0 || index >= static_cast<int>(inGameStoreItems.size()) || !inGameStoreItems[index]) return nullptr;
  return inGameStoreItems[index]->GetComponentInChildren<NetSkill>(true);
}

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
  return 0;
}

void MultiPlayerStoreManager::UpdateStoreSlots() {
  const NetInputController* input = NetInputController::instance.get();
  const NetAttributesController* heroUnit = input ? input->heroInfo.get() : nullptr;
  const NetSkillController* slots = heroUnit ? heroUnit->skillController.get() : nullptr;
  if (!slots) return;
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
    if (label) label->SetText(std::to_string(slots->itemMaxLevels[i] > 1 ? slots->itemLevels[i] : slots->itemQuantity[i]));
  }
  if (playerLevel) playerLevel->SetText("Level " + std::to_string(heroUnit->levelCurrent));
}

void MultiPlayerStoreManager::UpdateButtons() {
  for (ItemTemplateInGame_MP* row : GetComponentsInChildren<ItemTemplateInGame_MP>(true)) row->UpdateButton();
}
