/*
 * Connects the unit and profile code to the items through callbacks, so those layers need not
 * include the item classes. Each callback looks up its target when it is called instead of
 * capturing it, which lets installation come before the manager or store exists; while the target
 * is missing, the call does nothing.
 */
#include "items/ItemsRegistration.h"

#include "config/Profile.h"
#include "items/InGameStoreManager.h"
#include "items/ItemManager.h"
#include "platform/engine/GameObject.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

void InstallItemsServices() {
  ItemServices services;
  services.checkDeadHeroes = [] {
    if (ItemManager* items = ItemManager::instance()) items->CheckDeadHeros();
  };
  // One callback serves both directions: the active flag chooses between switching on and
  // switching off all passives of that hero.
  services.passiveItems = [](int heroIndex, bool active) {
    ItemManager* items = ItemManager::instance();
    if (!items) return;
    if (active) items->ActivateAllPassives(heroIndex);
    else items->DeactivateAllPassives(heroIndex);
  };
  services.useItem = [](int slot, Engine::GameObject* hero, bool tutorial) {
    if (ItemManager* items = ItemManager::instance()) items->UseItem(slot, hero, tutorial);
  };
  services.failedItem = [](int slot) {
    if (ItemManager* items = ItemManager::instance()) items->FailedItem(slot);
  };
  services.setPlayerHero = [](AttributesController* unit) {
    if (ItemManager* items = ItemManager::instance()) items->playerHero = unit;
  };
  UnitServices::Install(std::move(services));
  // A credit of gold or crystals refreshes an open store's purse.
  Profile::Install(CurrencyDisplayServices{[] {
    // Finds the store by object name and sends a message, so a currency change outside a match,
    // with no such object, is simply ignored.
    if (Engine::GameObject* store = Engine::GameObject::Find(InGameStoreManager::kObjectName)) {
      store->SendMessage("UpdateCash", {}, Engine::SendMessageOptions::DontRequireReceiver);
    }
  }});
}
