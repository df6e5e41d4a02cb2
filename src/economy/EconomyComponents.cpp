#include "economy/EconomyComponents.h"

#include "economy/ChestUI.h"
#include "economy/NGChest.h"
#include "economy/NGFreeChest.h"
#include "economy/NGStore.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterEconomyComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ChestUI>("ChestUI");
  registry.Register<NGChest>("NGChest");
  registry.Register<NGFreeChest>("NGFreeChest");
  registry.Register<NGStore>("NGStore").Method("ShowTab", &NGStore::ShowTab).Method("Close", &NGStore::Close);
}
