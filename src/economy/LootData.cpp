/*
 * Ties each loot asset class to its class name in the data registry. Find repeats this before
 * every lookup, so registering the same names again has to stay harmless.
 */
#include "economy/LootData.h"

#include "economy/LootChestData.h"
#include "economy/LootCycleData.h"
#include "economy/LootDropData.h"
#include "economy/LootDropTableData.h"
#include "economy/LootTableData.h"

namespace Loot {

void RegisterLootData() {
  using Vantiry::Game::GameDataManager;
  GameDataManager::RegisterClass<LootDropData>(LootDropData::kClassName);
  GameDataManager::RegisterClass<LootChestData>(LootChestData::kClassName);
  GameDataManager::RegisterClass<LootTableData>(LootTableData::kClassName);
  GameDataManager::RegisterClass<LootCycleData>(LootCycleData::kClassName);
  GameDataManager::RegisterClass<LootDropTableData>(LootDropTableData::kClassName);
}

}  // namespace Loot
