/*
 * Runs one entry of the in-match store: its labels, its price and its buy button. SetTemplate ties
 * the entry to a store item; SetNewAttributes swaps in another skill object and marks it as an
 * instance, which moves UpdateButton on to the next level's price. BuyProduct sends the price last
 * worked out in iPrice, so the entry must be refreshed after a level change.
 */
#include "network/ItemTemplateInGame_MP.h"

#include <algorithm>

#include "localization/Strings.h"
#include "menus/PauseCharacterStats.h"
#include "network/MultiPlayerStoreManager.h"
#include "network/MultiplayerItemStoreButton.h"
#include "network/NetAttributesController.h"
#include "network/NetSceneInitializer.h"
#include "network/NetSkill.h"
#include "network/OlderDepth.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UITexture.h"

void ItemTemplateInGame_MP::Reflect(Engine::Reflector& r) {
  r.Field("stName", stName);
  r.Field("icon", icon);
  r.Field("price", price);
  r.Field("itemQuantity", itemQuantity);
  r.Field("orbIcon", orbIcon);
  r.Field("buttonParent", buttonParent);
  r.Field("attributes", attributes);
  r.Field("indexStoreItem", indexStoreItem);
  r.Field("button", button);
}

void ItemTemplateInGame_MP::SetTemplate(Engine::GameObject* item, int index) {
  indexStoreItem = index;
  NetSkill* skill = item ? item->GetComponent<NetSkill>() : nullptr;
  attributes = skill;
  // Without a skill the index is already set and attributes is null, which makes UpdateButton
  // return at once.
  if (!skill) return;
  skill->myInGameTemplate = this;
  sName = skill->sName;
  const auto& names = Strings::EQUIPMENT_DESCRIPTION;
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one.
  if (stName && names && index >= 0 && static_cast<size_t>(index) < names->size()) {
    stName->SetText((*names)[static_cast<size_t>(index)].EquipmentName.str());
  }
  if (!skill->itemOrbs.empty()) {
    // The level is held within the price list: with 3 prices, level 5 reads the last one. The list
    // must not be empty, as the upper bound would then fall below the lower.
    iPrice = skill->itemOrbs[std::clamp(skill->indexLevel, 0, static_cast<int>(skill->itemOrbs.size()) - 1)];
  }
  PauseCharacterStats::ShowPixels(icon, skill->picture);
  if (price) price->SetText(std::to_string(iPrice));
  instanceCreated = false;
  if (button) button->UpdateButton();
}

void ItemTemplateInGame_MP::SetNewAttributes(NetSkill* newAttributes) {
  attributes = newAttributes;
  instanceCreated = true;
}

void ItemTemplateInGame_MP::UpdateButton() {
  const NetSkill* item = attributes.get();
  if (!item || item->itemOrbs.empty()) return;
  const int last = static_cast<int>(item->itemOrbs.size()) - 1;
  const int level = item->indexLevel;
  if (instanceCreated) {
    // An instance shows the price of its next level: with 3 prices, level 0 reads entry 1 and
    // level 2 stays on entry 2.
    iPrice = item->itemOrbs[std::clamp(level + 1, 0, last)];
    // Items with levels show the level counted from 1; the others show how many are held.
    if (itemQuantity) itemQuantity->SetText(std::to_string(item->itemMaxLevel > 1 ? level + 1 : item->itemQuantity));
  } else {
    iPrice = item->itemOrbs[std::clamp(level, 0, last)];
    if (itemQuantity) itemQuantity->SetText("0");
  }
  // Levels count from 0: with a maximum of 3, level 1 still shows a price and level 2 shows the
  // maximum text. Items without levels keep their price.
  if (item->itemMaxLevel < 2 || level + 1 < item->itemMaxLevel) {
    if (price) price->SetText(std::to_string(iPrice));
  } else {
    OlderDepth::Hide(orbIcon.get());
    OlderDepth::Hide(buttonParent.get());
    if (price) price->SetText(Strings::MULTIPLAYER_MAX.str());
  }
  if (button) button->UpdateButton();
}

int ItemTemplateInGame_MP::GetQuantity() const {
  const MultiPlayerStoreManager* store = MultiPlayerStoreManager::instance.get();
  // Without a store the quantity reads as 0, the same as an item not held.
  return store ? store->GetQuantity(indexStoreItem) : 0;
}

void ItemTemplateInGame_MP::ShowInfo() {
  if (MultiPlayerStoreManager* store = MultiPlayerStoreManager::instance.get()) store->ShowItemInfo(indexStoreItem);
}

void ItemTemplateInGame_MP::BuyProduct() {
  MultiPlayerStoreManager* store = MultiPlayerStoreManager::instance.get();
  if (!store) return;
  if (!store->StoreButtonEnabled()) {
    if (NetSceneInitializer* scene = NetSceneInitializer::instance.get()) scene->ShowMessage(Strings::MULTIPLAYER_ALTAR_TIP.str());
    return;
  }
  NetAttributesController* hero = MultiPlayerStoreManager::Hero();
  const auto request = [&] {
    // While the hero waits for an earlier answer from the shop, a further press sends nothing.
    if (hero && !hero->waitForShopResponse) hero->BuyItemClient(indexStoreItem, iPrice);
  };
  // With no slot free for a new item, one that is already in stock is selected rather than bought
  // again; one with no stock is still requested.
  if (!store->HasItem(indexStoreItem) && !store->HasEmptySlots()) {
    if (GetQuantity() < 1) request();
    else store->SelectStoredItem(indexStoreItem);
    store->UpdateStoreSlots();
    store->UpdateCash();
    store->UpdateButtons();
    return;
  }
  request();
}
