#include "items/ItemsComponents.h"

#include "items/ItemManager.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterItemsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ItemManager>("ItemManager")
      .Method("AwakeMe", &ItemManager::AwakeMe)
      .Method("Initialize", &ItemManager::Initialize)
      .Method("StartMe", &ItemManager::StartMe);
}
