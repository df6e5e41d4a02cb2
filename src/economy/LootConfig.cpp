/*
 * Adjusts the loaded loot assets in place from the game's constants. It takes three independent
 * steps, for chest opening times, drop tables and free chest gold, and a step whose asset or
 * setting is absent is skipped without stopping the others.
 */
#include "economy/LootConfig.h"

#include <stdexcept>

#include "config/Constants.h"
#include "core/GameDataManager.h"
#include "economy/LootChestData.h"
#include "economy/LootData.h"
#include "economy/LootDropTableData.h"
#include "economy/LootTableData.h"
#include "platform/base/Log.h"

namespace Loot {

void ApplyLootConfig() {
  const bool premium = Constants::VERSION == Constants::VERSIONS::PREMIUM;
  if (LootChestData* chests = Find<LootChestData>()) {
    if (LootChest* basic = chests->GetChest(1))
      basic->openSecconds = premium ? Constants::BASIC_CHEST_OPEN_SECONDS_PREMIUM : Constants::BASIC_CHEST_OPEN_SECONDS;
    if (LootChest* third = chests->GetChest(3); third && premium) third->openSecconds = 3;
  }
  if (Constants::dropTableDataJson && !Constants::dropTableDataJson->empty()) {
    try {
      Vantiry::Game::GameDataManager::OverwriteDataFromJson<LootDropTableData>(*Constants::dropTableDataJson);
    } catch (const std::exception& error) {
      Engine::Debug::LogError(std::string("lootDropTableJson: ") + error.what() + "; the packaged drop tables stay",
                              "Loot");
    }
  }
  // The condition asks whether a value is present, not whether it is non-zero, so a configured 0
  // is still passed on to chest 0.
  if (Constants::FREECHEST_BASE_GOLD)
    if (LootTableData* tables = Find<LootTableData>()) tables->SetGoldForChest(0, *Constants::FREECHEST_BASE_GOLD);
}

}  // namespace Loot
